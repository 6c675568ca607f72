// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/palette.h"
#include "graphics/world_window.h"

/// A text WorldText held back instead of writing it: its world point and its text.
struct HeldWorldText {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string text;
};

/// The raster layer: one target canvas, the sixteen-colour palette, integer pixel coordinates
/// and the world windows that map the drawing's own units to pixels. Pen, brush and font live on
/// the canvas and persist between calls. Whoever draws holds a layer; every drawing call does
/// nothing while no canvas is attached.
class Layer {
 public:
  Layer() = default;
  /// A layer attached to `canvas` (AttachCanvas); the canvas must outlive the layer's drawing.
  explicit Layer(Canvas& canvas) { AttachCanvas(canvas); }

  /// Binds the layer to the canvas, resets fill pattern and font, and clears the surface to
  /// black.
  void AttachCanvas(Canvas& canvas);
  /// The canvas the layer draws on, or nullptr before AttachCanvas.
  Canvas* TargetCanvas() const { return target_; }

  /// Pen colour := the palette colour.
  void SetDrawColor(Color color);
  /// Pen style, then mode (0 means copy), then width.
  void SetPenStyle(int style, int mode, std::uint16_t width);
  /// Brush style from the fill pattern code, then brush colour; remembered for FillBox.
  void SetFillPattern(std::uint16_t pattern, Color color);
  void SetBrushStyle(int style);
  /// Face 0..4 of the face table ("Default", "Arial", "MS Serif", "MS Sans Serif",
  /// "MS LineDraw"); a size of 0 means 8 points.
  void SetTextFont(std::uint16_t face, std::uint16_t size);

  /// The pen's colour value (not a palette colour).
  ColorValue GetPenColor() const;
  static int GetMaxPixelX();
  static int GetMaxPixelY();
  std::uint16_t FillPatternCode() const { return fillPatternCode_; }
  Color FillColor() const { return fillColor_; }

  /// Sets one pixel to a palette colour.
  void PlotPixel(int x, int y, Color color);
  /// Line from (x1, y1) to (x2, y2) in the current pen, end pixel left out.
  void DrawLine(int x1, int y1, int x2, int y2);
  /// Line in the red dashed pen: width 3, round ends, dashes of 12 and gaps of 6.
  void DrawDashedLine(int x1, int y1, int x2, int y2);
  /// Circle outline in the current pen inside (x - r, y - r)-(x + r, y + r); the inside stays.
  void DrawCircle(int x, int y, std::uint16_t radius);
  /// Fills the box (x1, y1)-(x2, y2), corners included, with the fill pattern and colour.
  void FillBox(int x1, int y1, int x2, int y2);
  /// FillBox over (0, 0)-(640, 480).
  void ClearSurface();
  /// Writes text at its top-left corner in the pen's colour and the current font.
  void WriteText(int x, int y, std::string_view text);

  // World windows (world_window.cpp).
  WorldWindows& Windows() { return windows_; }
  const WorldWindows& Windows() const { return windows_; }
  /// Stores the bounds of window index (1..5; other numbers are ignored). Scales stay as they
  /// are.
  void DefineWorldWindow(std::uint8_t index, double x1, double y1, double x2, double y2);
  /// Makes window index current and computes the scales; 0 and 6..255 are ignored.
  void SelectWorldWindow(std::uint8_t index);
  /// Draws abscissas growing leftwards (`mirrored`) or rightwards from now on: mirrored, world
  /// x `left` lands on the column of `right` and back, every x between in its mirror place, and
  /// each text's box moves to its mirror place while the letters still read left to right.
  void MirrorWorldX(bool mirrored, double left, double right);
  bool WorldXMirrored() const { return windows_.MirrorX; }
  /// Pixel column of world x in the current window.
  std::int32_t WorldToPixelX(double x) const;
  /// Pixel row of world y; rows above the top edge mirror below it.
  std::int32_t WorldToPixelY(double y) const;
  /// Circle of radius pixels around the world point in a palette colour; the pen colour stays.
  void WorldCircle(std::int32_t x, std::int32_t y, std::uint16_t radius, Color color);
  void WorldLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void WorldDashedLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  /// Text with its top-left corner at the world point, default face at 12 points, no
  /// background; with abscissas mirrored, its top-right corner, so the text's box is the mirror
  /// of the unmirrored one.
  void WorldText(std::int32_t x, std::int32_t y, std::string_view text);
  /// While `into` is set, WorldText writes nothing and appends each text to it instead, so that
  /// a drawing may place its labels itself; nullptr writes them again.
  void HoldWorldTexts(std::vector<HeldWorldText>* into) { heldTexts_ = into; }
  /// Outline of the rectangle as four lines; the far corner pixel stays unpainted.
  void WorldRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  /// Yellow pixels at world x, one per world unit from y1 to y2 (either order).
  void WorldPixelColumn(double y1, double y2, double x);

 private:
  /// Column of world x in the current window, abscissas growing rightwards.
  std::int32_t UnmirroredPixelX(double x) const;
  /// The column sum that swaps the mirror's two ends, for the current window.
  void UpdateMirrorColumns();

  Canvas* target_ = nullptr;
  std::uint16_t fillPatternCode_ = 0;
  Color fillColor_ = Color::Black;
  WorldWindows windows_;
  std::vector<HeldWorldText>* heldTexts_ = nullptr;
};
