#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A colour value: red in the lowest byte, then green, then blue (0x00BBGGRR).
using ColorValue = std::uint32_t;

/// Pen style codes: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 clear, 6 inside-frame.
/// Pen mode codes: the sixteen raster operations, 0 black ... 4 copy ... 14 xor, 15 not-xor.
/// Brush style codes: 0 solid, 1 clear, 2 horizontal, 3 vertical, 4 falling diagonal,
/// 5 rising diagonal, 6 cross, 7 diagonal cross.
///
/// A raster canvas over one off-screen image. Pen, brush and font persist from call to call,
/// as on a device context. Everything outside the image is clipped, nothing is antialiased.
class Canvas {
 public:
  /// A black canvas of width x height pixels.
  Canvas(int width, int height);

  const QImage& Image() const { return image_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  /// The colour of one pixel, or 0 outside the image.
  ColorValue Pixel(int x, int y) const;
  /// Sets one pixel to the colour, whatever the pen mode; nothing happens outside the image.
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
  /// is filled with the brush colour first when the brush is solid.
  void TextOut(int x, int y, std::string_view text);
  /// Forgets the selected pen, brush and font objects; the attributes stay.
  void ReleaseObjects();

  /// The part of the image changed since the last call, and clears it.
  QRect TakeDirty();

 private:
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

  std::uint32_t* Bits();
  void MarkDirty(long long left, long long top, long long right, long long bottom);
  int PenWidthInUse() const;
  void Stroke(int x0, int y0, int x1, int y1);
  void PaintRow(std::uint32_t* bits, long long y, long long x0, long long x1, std::uint32_t rgb,
                int mode);
  void PaintBrushRow(std::uint32_t* bits, long long y, long long x0, long long x1, int mode);
  void PrepareDisc(int width);
  void StampDisc(int set, long long x, long long y);
  void FlushSpans(std::uint32_t rgb, int mode, bool mergeSets);
  /// One text in one font as TextOut draws it, measured and rendered once.
  struct TextShape {
    std::string fontName;
    int fontSize = 0;
    std::string text;
    int advance = 0;
    int height = 0;
    int ascent = 0;
    QRect bounds;             // the ink's bounding box, relative to the start of the baseline
    bool solidInk = false;    // every inked pixel takes the font colour whole
    std::vector<QPoint> ink;  // inked pixels, relative to the start of the baseline
  };

  void DropGeometricPen();
  const QFont& Font();
  const TextShape& ShapeOf(std::string_view text);

  QImage image_;
  // The image keeps its size for the canvas's life; its sizes are asked for on every pixel.
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  Pen pen_;
  GeometricPen geometric_;
  int brushStyle_ = 0;
  ColorValue brushColor_ = 0xFFFFFF;
  std::string fontName_ = "Default";
  int fontSize_ = 8;
  int fontCharset_ = 1;
  ColorValue fontColor_ = 0;
  QFont font_;
  bool fontValid_ = false;
  // Shaping and rasterising a text costs far more than drawing it, and the picture draws the
  // same few labels on every change.
  std::vector<TextShape> textShapes_;
  int curX_ = 0;
  int curY_ = 0;
  // The changed part, kept as plain bounds: single pixels mark it thousands of times per
  // picture. Empty while dirtyLeft_ > dirtyRight_.
  int dirtyLeft_ = 0;
  int dirtyTop_ = 0;
  int dirtyRight_ = -1;
  int dirtyBottom_ = -1;
  // Row coverage of a wide stroke, two spans per image row, so that each pixel under a
  // stroke is painted once even where the pen discs overlap (raster modes such as xor).
  std::vector<Span> spans_;
  int spanTop_ = 0;  // rows touched since the last flush; empty while top > bottom
  int spanBottom_ = -1;
  // Row extents of the round pen tip, relative to the pixel it is centred on.
  std::vector<Span> disc_;
  int discWidth_ = 0;
  int discTop_ = 0;
};
