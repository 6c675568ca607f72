// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/canvas_record.h"

struct GlyphFace;
struct GlyphFamily;
class FineCanvas;
namespace raster {
struct LineSteps;
}

/// A colour value: red in the lowest byte, then green, then blue (0x00BBGGRR).
using ColorValue = std::uint32_t;

/// A rectangle of pixels: its top-left pixel and its size; empty unless both sides are positive.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  /// Whether the pixel (x, y) lies inside.
  bool Contains(int x, int y) const {
    return !Empty() && x >= left && y >= top && static_cast<long long>(x) - left < width &&
           static_cast<long long>(y) - top < height;
  }
};

/// How a finer canvas lays the picture's pixels on its own: a picture pixel's side is `eighths`
/// eighths of a buffer pixel (8 one to one, 16 twice as fine, 10 a quarter finer).
/// Picture pixel p covers buffer pixels Edge(p) .. Edge(p + 1) - 1, so that at a whole scale s
/// it is the square s p .. s p + s - 1, and otherwise squares of two sizes alternate. Every
/// eighth picture pixel's edge lies on a whole buffer pixel: a tile of 8 picture pixels is
/// `eighths` buffer pixels wide.
struct FineGrid {
  int eighths = 8;

  /// a / b rounded down, for b > 0.
  static long long FloorDiv(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
  }
  bool Whole() const { return eighths % 8 == 0; }
  /// The first buffer pixel of picture pixel p: p eighths / 8, rounded half up.
  long long Edge(long long p) const { return FloorDiv(p * eighths + 4, 8); }
  /// The picture pixel that buffer pixel b lies in: the last p with Edge(p) <= b, that is
  /// p eighths + 4 < 8 (b + 1).
  long long PictureOf(long long b) const { return FloorDiv(8 * b + 3, eighths); }
  /// The buffer pixel in the middle of picture pixel p's square, the upper one of two middles.
  long long Middle(long long p) const {
    const long long edge = Edge(p);
    return edge + (Edge(p + 1) - edge - 1) / 2;
  }
  /// A pen's way of n 64ths of a picture pixel in whole buffer pixels, rounded down: where a
  /// finer glyph starts.
  long long From64ths(long long n) const { return FloorDiv(n * eighths, 8 * 64); }
  /// A length of n picture pixels in buffer pixels, rounded half up.
  long long Length(long long n) const { return FloorDiv(n * eighths + 4, 8); }
  /// The picture pixels a buffer length of t (t >= 0) covers at least (rounded down) and at
  /// most (rounded up).
  long long LengthBelow(long long t) const { return 8 * t / eighths; }
  long long LengthAbove(long long t) const { return (8 * t + eighths - 1) / eighths; }
};

/// How a buffer keeps a pixel: the word 0xFFRRGGBB of an RGB32 image, or the bytes R, G, B, A in
/// memory (the little-endian word 0xFFBBGGRR) as a browser's canvas takes them.
enum class PixelOrder { kRgb32, kRgbaBytes };

/// Makes a canvas paint the drawing it holds (see Canvas::SetFineScale) before it is copied or
/// moved from, so that no copy holds any, a const one least of all.
class PaintBeforeCopy {
 protected:
  PaintBeforeCopy() = default;
  PaintBeforeCopy(const PaintBeforeCopy& other);
  PaintBeforeCopy& operator=(const PaintBeforeCopy& other);
  ~PaintBeforeCopy() = default;
};

/// Pen style codes: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 clear, 6 inside-frame.
/// Pen mode codes: the sixteen raster operations, 0 black ... 4 copy ... 14 xor, 15 not-xor.
/// Brush style codes: 0 solid, 1 clear, 2 horizontal, 3 vertical, 4 falling diagonal,
/// 5 rising diagonal, 6 cross, 7 diagonal cross.
///
/// A raster canvas over one pixel buffer of its own. Pen, brush and font persist from call to
/// call, as on a device context. Everything outside the buffer is clipped, nothing is
/// antialiased.
///
/// The buffer holds one 32-bit pixel 0xFFRRGGBB per pixel, rows from the top, Stride() pixels
/// apart: the layout of an RGB32 image, so that a face can show it without copying; or, set to
/// PixelOrder::kRgbaBytes, red and blue trade places, the layout of a browser's ImageData.
class Canvas : private PaintBeforeCopy {
 public:
  /// A black canvas of width x height pixels.
  Canvas(int width, int height);

  /// The first pixel of the top row; nullptr for a canvas without pixels. The drawing not yet
  /// painted (see SetFineScale) is painted first.
  const std::uint32_t* Bits() const {
    PaintHeldCalls();
    return pixels_.data();
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Pixels from the start of one row to the start of the next.
  int Stride() const { return stride_; }

  PixelOrder Order() const { return order_; }
  /// Keeps the pixels in `order` from now on, the present ones converted; the picture and what
  /// Pixel reads stay the same.
  void SetPixelOrder(PixelOrder order);

  /// The colour of one pixel, or 0 outside the canvas.
  ColorValue Pixel(int x, int y) const;
  /// Sets one pixel to the colour, whatever the pen mode; nothing happens outside the canvas.
  void SetPixel(int x, int y, ColorValue color);

  // Pen. Changing any of these replaces an installed geometric pen by an ordinary one.
  ColorValue PenColor() const { return pen_.color; }
  int PenStyle() const { return pen_.style; }
  int PenMode() const { return pen_.mode; }
  int PenWidth() const { return pen_.width; }
  void SetPenColor(ColorValue color);
  void SetPenStyle(int style);
  void SetPenMode(int mode);
  void SetPenWidth(int width);
  /// Installs a geometric pen with round ends and joins and a dash pattern of on/off runs in
  /// pixels. The pen's recorded attributes become black, width 1, solid; the mode stays.
  void InstallGeometricPen(ColorValue color, int width, const int* pattern, int patternLength);
  bool HasGeometricPen() const { return geometric_.active; }

  // Brush. Setting the colour of a clear brush makes it solid.
  int BrushStyle() const { return brushStyle_; }
  ColorValue BrushColor() const { return brushColor_; }
  void SetBrushStyle(int style) { brushStyle_ = style; }
  void SetBrushColor(ColorValue color);

  // Font. The size is in points at 96 pixels per inch.
  const std::string& FontName() const { return fontName_; }
  int FontSize() const { return fontSize_; }
  int FontCharset() const { return fontCharset_; }
  ColorValue FontColor() const { return fontColor_; }
  void SetFontName(std::string_view name);
  void SetFontSize(int points);
  void SetFontCharset(int charset) { fontCharset_ = charset; }
  void SetFontColor(ColorValue color) { fontColor_ = color; }

  /// Moves the current position to (x, y) without drawing.
  void MoveTo(int x, int y);
  /// Draws from the current position to (x, y), leaving out the end pixel, and moves there.
  void LineTo(int x, int y);
  /// Outline of the ellipse inscribed in (left, top)-(right, bottom), right and bottom excluded;
  /// the inside is filled with the brush unless the brush is clear.
  void Ellipse(int left, int top, int right, int bottom);
  /// Fills (left, top)-(right, bottom) with the brush, right and bottom edges excluded.
  void FillRect(int left, int top, int right, int bottom);
  /// Writes UTF-8 text with its top-left corner at (x, y) in the font and font colour; the cell
  /// is filled with the brush colour first when the brush is solid. Characters the glyph table
  /// lacks ink nothing and take the width of '?'.
  void TextOut(int x, int y, std::string_view text);
  /// How many columns TextOut's cell for the text covers in the current font, in picture pixels.
  int TextWidth(std::string_view text);
  /// Forgets the selected pen, brush and font objects; the attributes stay.
  void ReleaseObjects();

  /// The part of the buffer changed since the last call, and clears it. Drawing not yet painted
  /// counts with all the pixels it may paint.
  PixelRect TakeDirty();
  /// Makes this canvas `other` again where its pixels may differ from those of `other` only
  /// inside `areas`: the pen, brush, font and position of `other`, and its pixels inside the
  /// areas, which count as changed. Cheaper than a copy when the areas are small; canvases of
  /// different sizes or with a twin are copied whole.
  void RestoreFrom(const Canvas& other, const std::vector<PixelRect>& areas);
  /// While `reach` is set, adds to it the tiles of every pixel the drawing may paint from now on:
  /// a thin line's, those under its path rather than its whole box. nullptr stops the noting;
  /// the set must cover this canvas's size and is copied with the canvas as a pointer.
  void NoteReach(TileSet* reach) { reach_ = reach; }

  // Drawing at a finer scale, for screens with more than one pixel per picture pixel.
  /// Draws everything from now on also into a twin canvas `scale` times as wide and as tall, as
  /// the same picture in finer pixels: coordinates, pen widths, dashes and letters grow by the
  /// scale. The twin starts as the present picture with each pixel made a square of the scale.
  /// A scale of 1 or less drops the twin; the scale in force is kept as it is.
  void SetFineScale(int scale) { SetFineEighths(8 * std::clamp(scale, 0, 64)); }
  /// The same with a twin whose pixels are `eighths` eighths of a picture pixel's side (see
  /// FineGrid), which need not make a whole scale: 10 for a screen of 1.25 device pixels per
  /// pixel. 8 or less drops the twin.
  void SetFineEighths(int eighths);
  /// The twin's scale rounded up to a whole number; 1 without a twin.
  int FineScale() const;
  /// A picture pixel's side on the twin in eighths of its pixels; 8 without a twin.
  int FineEighths() const;
  /// The twin, or nullptr; brought up to date with the picture first. The picture's drawing
  /// reaches the twin only when it is asked for, and then only where the picture changed.
  FineCanvas* Fine() {
    SyncFine();
    return fine_.get();
  }
  const FineCanvas* Fine() const {
    SyncFine();
    return fine_.get();
  }
  /// How this canvas's own drawing lays picture pixels on its buffer: a twin's grid, else one
  /// to one.
  FineGrid Grid() const { return grid_; }

 protected:
  /// A canvas whose picture pixels lie on its buffer as `grid` lays them: the fine twin's.
  Canvas(int width, int height, FineGrid grid);
  std::uint32_t* WritableBits() { return pixels_.data(); }
  void MarkDirty(long long left, long long top, long long right, long long bottom);
  /// Marks as changed the box of a thin line from (x0, y0) to (x1, y1), noting only the tiles
  /// along its path.
  void MarkLineDirty(int x0, int y0, int x1, int y1);
  /// The twin's rectangles drawn again where the picture changed since the last call, and
  /// what was drawn whole, and forgets them.
  std::vector<PixelRect> TakeRedrawn();

 private:
  friend class PaintBeforeCopy;

  /// Owns the twin; a copy of the canvas copies its twin too, into the same buffer where the
  /// sizes agree.
  class Twin {
   public:
    Twin() = default;
    Twin(const Twin& other);
    Twin(Twin&& other) noexcept;
    Twin& operator=(const Twin& other);
    Twin& operator=(Twin&& other) noexcept;
    ~Twin();
    explicit operator bool() const { return canvas_ != nullptr; }
    FineCanvas* get() const { return canvas_.get(); }
    FineCanvas* operator->() const { return canvas_.get(); }
    FineCanvas& operator*() const { return *canvas_; }
    void reset(std::unique_ptr<FineCanvas> canvas);
    /// The picture's calls behind the twin and those not yet on it.
    CallRecord& Record() const { return record_; }

   private:
    std::unique_ptr<FineCanvas> canvas_;
    mutable CallRecord record_;
  };

  struct Pen {
    ColorValue color = 0;
    int style = 0;
    int mode = 4;
    int width = 1;
  };
  struct GeometricPen {
    bool active = false;
    ColorValue color = 0;
    int width = 1;
    int pattern[8] = {};
    int patternLength = 0;
  };
  /// Columns lo..hi of one row; empty when lo > hi.
  struct Span {
    int lo;
    int hi;
  };

  /// The buffer's word for a colour, opaque, in the canvas's pixel order.
  std::uint32_t Word(ColorValue color) const;
  int PenWidthInUse() const;
  void Stroke(int x0, int y0, int x1, int y1);
  void PaintRow(std::uint32_t* bits, long long y, long long x0, long long x1, std::uint32_t rgb,
                int mode);
  void PaintBrushRow(std::uint32_t* bits, long long y, long long x0, long long x1, int mode);
  void PrepareDisc(int width);
  void StampDisc(int set, long long x, long long y);
  /// Stamps the tip at (x, y) as part of a run along one row or one column of centres; the
  /// run is taken into the spans at once when the next tip leaves it, or before the spans are
  /// painted.
  void StampTip(int set, long long x, long long y);
  void CloseTipRun(int set);
  /// Stamps the tips of steps aFirst..aLast of a run of a line along its longer side, at b
  /// along its shorter side.
  void StampStepRun(const raster::LineSteps& line, long long aFirst, long long aLast, long long b);
  /// Stamps the tips of steps from..to of a line, a run of them at a time.
  void StampSteps(const raster::LineSteps& line, long long from, long long to);
  void CloseTipRuns();
  void FlushSpans(std::uint32_t rgb, int mode, bool mergeSets);
  void DropGeometricPen();
  /// The glyph table's face for the font: its family at the nearest pixel size it holds.
  const GlyphFace& Face();
  /// The face of the same family nearest to the pixel size of `face` on `grid`.
  const GlyphFace& ScaledFace(const GlyphFace& face, FineGrid grid);

  // The twin and the scaled drawing (canvas_fine.cpp).
  void SetPixelFine(int x, int y, ColorValue color);
  void StrokeFine(int x0, int y0, int x1, int y1);
  void EllipseFine(int left, int top, int right, int bottom);
  void FillRectPixels(long long left, long long top, long long right, long long bottom);

  // The drawing held while there is a twin, until the pixels are read (canvas_held.cpp).
  /// Whether the call is a fill of the whole picture with a solid brush.
  bool ClearsWholePicture(DrawCall::Op op, int a, int b, int c, int d) const;
  /// Notes a call for the twin and holds it unpainted, marking the pixels it may paint as
  /// changed, when there is a twin; false when the call is to be painted now.
  bool Held(DrawCall::Op op, int a, int b, int c, int d, std::string_view text = {});
  /// Paints the calls held since the pixels were last read, in their order. Reading stays a
  /// const act: the picture the canvas stands for is the same before and after, and a const
  /// canvas holds no calls (PaintBeforeCopy).
  void PaintHeldCalls() const {
    if (!held_.empty()) const_cast<Canvas*>(this)->PaintHeld();
  }
  void PaintHeld();
  /// Everything a drawing call reads besides the pixels: pens, brush, font and position.
  struct DrawingState {
    Pen pen;
    GeometricPen geometric;
    int brushStyle;
    ColorValue brushColor;
    std::string fontName;
    int fontSize;
    int fontCharset;
    ColorValue fontColor;
    const GlyphFamily* family;
    const GlyphFace* face;
    int curX;
    int curY;
  };
  DrawingState SavedDrawingState() const;
  void PutDrawingState(DrawingState state);
  /// The picture pixels, left, top, right and bottom, that TextOut at (x, y) may paint on a
  /// canvas drawing on `grid`: its cell and the ink of the face of that grid (canvas_text.cpp).
  std::array<long long, 4> TextReach(int x, int y, std::string_view text, FineGrid grid);

  // The picture's calls kept for its twin (canvas_fine.cpp).
  /// Notes a call about to be drawn on the picture, with the picture pixels it may paint.
  void Record(DrawCall::Op op, int a, int b, int c, int d, std::string_view text = {});
  /// Adds the picture pixels that TextOut's drawing on a twin on `grid` may paint.
  void AddTextTiles(TileSet& tiles, int x, int y, std::string_view text, FineGrid grid);
  /// Draws the calls noted since the twin was last brought up to date onto it.
  void SyncFine() const;
  /// Draws one noted call with its pen, brush and font.
  void Replay(const DrawCall& call);
  /// Whether a twin's drawing may paint buffer pixel (x, y) (see clip_).
  bool Visible(long long x, long long y) const {
    return clip_ == nullptr ||
           clip_->Has(static_cast<int>(x / clipSide_), static_cast<int>(y / clipSide_));
  }

  // Drawing a twin under a clip of tiles (canvas_clip.cpp).
  /// Limits the drawing to the tiles of `clip`, or lifts the limit for nullptr.
  void SetClip(const TileSet* clip);
  void PaintClippedRow(std::uint32_t* row, long long y, long long x0, long long x1,
                       std::uint32_t rgb, int mode);
  /// Fills buffer rows yFrom..yTo, columns x0..x1, with one colour where the clip lets it.
  void FillClipped(long long x0, long long yFrom, long long x1, long long yTo, std::uint32_t rgb);
  /// Steps first..last of a line's walk.
  struct StepRun {
    long long first;
    long long last;
  };
  /// Sets stepRuns_ to the runs of steps from..to of the line whose tips, centred on its pixels,
  /// may reach the clip: every step left out has a tip that reaches none of its tiles.
  void ClipStepRuns(const raster::LineSteps& line, long long from, long long to);
  /// Whether buffer pixels left..right of rows top..bottom meet a tile of the clip.
  bool BoxMeetsClip(long long left, long long top, long long right, long long bottom) const;

  std::vector<std::uint32_t> pixels_;
  // The buffer keeps its size for the canvas's life.
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  PixelOrder order_ = PixelOrder::kRgb32;
  Pen pen_;
  GeometricPen geometric_;
  int brushStyle_ = 0;
  ColorValue brushColor_ = 0xFFFFFF;
  std::string fontName_ = "Default";
  int fontSize_ = 8;
  int fontCharset_ = 1;
  ColorValue fontColor_ = 0;
  const GlyphFamily* family_ = nullptr;
  const GlyphFace* face_ = nullptr;  // nullptr until the font is next used
  int curX_ = 0;
  int curY_ = 0;
  // The changed part, kept as plain bounds: single pixels mark it thousands of times per
  // picture. Empty while dirtyLeft_ > dirtyRight_.
  int dirtyLeft_ = 0;
  int dirtyTop_ = 0;
  int dirtyRight_ = -1;
  int dirtyBottom_ = -1;
  TileSet* reach_ = nullptr;  // see NoteReach
  // Row coverage of a wide stroke, two spans per image row, so that each pixel under a
  // stroke is painted once even where the pen discs overlap (raster modes such as xor).
  std::vector<Span> spans_;
  int spanTop_ = 0;  // rows touched since the last flush; empty while top > bottom
  int spanBottom_ = -1;
  // Row extents of the round pen tip, relative to the pixel it is centred on.
  std::vector<Span> disc_;
  int discWidth_ = 0;
  int discTop_ = 0;
  // Tips stamped along one row (y0 == y1) or one column (x0 == x1) of centres and not yet in
  // the spans; empty while x0 > x1. `backward` when they came from the high end.
  struct TipRun {
    long long x0 = 0;
    long long x1 = -1;
    long long y0 = 0;
    long long y1 = 0;
    bool backward = false;
  };
  TipRun tipRuns_[2];
  // How picture pixels lie on the buffer; only a twin's is finer than one to one.
  FineGrid grid_;
  // While a twin draws only where the picture changed: the picture's tiles it may paint, each
  // clipSide_ buffer pixels square.
  const TileSet* clip_ = nullptr;
  int clipSide_ = 1;
  /// A run of clip tiles in one row of tiles: columns first..last.
  struct TileRun {
    int first;
    int last;
  };
  // The clip's runs row of tiles after row of tiles; those of row r start at clipRowRuns_[r].
  std::vector<TileRun> clipRuns_;
  std::vector<int> clipRowRuns_;
  std::vector<int> clipTileOf_;    // the row or column of tiles of each buffer row or column
  std::vector<StepRun> stepRuns_;  // ClipStepRuns' answer, its memory kept from line to line
  // A twin's rectangles drawn under a clip since TakeRedrawn; its own dirty bounds hold what
  // was drawn without one.
  std::vector<PixelRect> redrawn_;
  /// Whether drawing is noted for a twin, which draws it when asked for (Fine()).
  bool Mirrored() const { return static_cast<bool>(fine_); }
  // While there is a twin: the calls drawn since the pixels were last painted, from the last
  // clear of the whole picture on; and whether they are being painted now.
  std::vector<DrawCall> held_;
  bool paintingHeld_ = false;
  Twin fine_;
};

/// The twin of a picture for a screen with more than one device pixel per picture pixel: the same
/// picture drawn `scale` times as wide and as tall, coordinates, pen widths, dashes and letters
/// grown by the scale. Its picture drawing mirrors into it (Canvas::SetFineScale).
class FineCanvas final : public Canvas {
 public:
  /// The twin of `picture` on `grid`, starting as the present picture with each pixel made its
  /// square.
  FineCanvas(const Canvas& picture, FineGrid grid);
  /// A picture pixel's side in eighths of a buffer pixel.
  int Eighths() const { return Grid().eighths; }
  /// The part changed since the last call, and clears it.
  PixelRect TakeDirty();
  /// The rectangles changed since the last call, row band after row band, and clears them.
  std::vector<PixelRect> TakeDirtyAreas() { return TakeRedrawn(); }
};

inline int Canvas::FineEighths() const { return fine_ ? fine_->Eighths() : 8; }
inline int Canvas::FineScale() const { return (FineEighths() + 7) / 8; }

inline std::uint32_t Canvas::Word(ColorValue color) const {
  // A colour keeps red in its lowest byte, as the bytes R, G, B, A do; an RGB32 word in its third.
  const std::uint32_t rgb = order_ == PixelOrder::kRgbaBytes
                                ? color & 0xFFFFFFu
                                : (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
  return 0xFF000000u | rgb;
}
