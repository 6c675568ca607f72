// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/delgraph.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

namespace {

constexpr std::array<ColorValue, 16> kColorPalette = {
    0x000000,  // black
    0xA80000,  // blue
    0x00A800,  // green
    0xA8A800,  // cyan
    0x0000A8,  // red
    0xA800A8,  // magenta
    0x0054FC,  // orange
    0xA8A8A8,  // light grey
    0x545454,  // dark grey
    0xFC5454,  // light blue
    0x54FC54,  // light green
    0xFCFC54,  // light cyan
    0x5454FC,  // light red
    0xFC54FC,  // light magenta
    0x54FCFC,  // yellow
    0xFCFCFC,  // white
};

constexpr int kMaxPixelX = 640;
constexpr int kMaxPixelY = 480;
constexpr int kTextCharset = 1;
constexpr int kClearBrush = 1;
constexpr ColorValue kDashColor = 0x0000FF;  // pure red, not a palette colour

// The layer's own state; pen, brush and font live on the target canvas.
struct LayerState {
  Canvas* target = nullptr;
  std::array<std::string, 5> fontFaces;
  std::uint16_t fillPatternCode = 0;
  std::uint32_t fillColorIndex = 0;
};

int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

LayerState& Layer() {
  static LayerState state;
  return state;
}

// Brush style chosen by each fill pattern code 0..9; 10, 11 and above are solid.
constexpr std::array<int, 10> kPatternBrush = {
    1,  // clear, turned solid at once by the brush colour that follows
    0,  // solid
    2,  // horizontal
    5,  // rising diagonal
    5,  // rising diagonal
    4,  // falling diagonal
    4,  // falling diagonal
    6,  // cross
    7,  // diagonal cross
    3,  // vertical
};

}  // namespace

Canvas* TargetCanvas() { return Layer().target; }

void AttachCanvas(Canvas& canvas) {
  LayerState& layer = Layer();
  layer.fontFaces = {"Default", "Arial", "MS Serif", "MS Sans Serif", "MS LineDraw"};
  layer.target = &canvas;
  SetFillPattern(1, 0);
  SetTextFont(1, 8);
  canvas.MoveTo(0, 0);
  canvas.ReleaseObjects();
  ClearSurface();
}

ColorValue PaletteColor(std::uint8_t index) {
  return index < kColorPalette.size() ? kColorPalette[index] : 0;
}

void SetDrawColor(std::uint8_t index) {
  if (Canvas* canvas = TargetCanvas()) canvas->SetPenColor(PaletteColor(index));
}

void SetPenStyle(int style, int mode, std::uint16_t width) {
  Canvas* canvas = TargetCanvas();
  if (!canvas) return;
  canvas->SetPenStyle(style);
  canvas->SetPenMode(mode == 0 ? 4 : mode);  // black is never wanted: 0 means copy
  canvas->SetPenWidth(width);
}

void SetFillPattern(std::uint16_t pattern, std::uint8_t color) {
  LayerState& layer = Layer();
  if (layer.target) {
    layer.target->SetBrushStyle(pattern < kPatternBrush.size() ? kPatternBrush[pattern] : 0);
    layer.target->SetBrushColor(PaletteColor(color));
  }
  layer.fillPatternCode = pattern;
  layer.fillColorIndex = color;
}

void SetBrushStyle(int style) {
  if (Canvas* canvas = TargetCanvas()) canvas->SetBrushStyle(style);
}

void SetTextFont(std::uint16_t face, std::uint16_t size) {
  LayerState& layer = Layer();
  if (!layer.target) return;
  layer.target->SetFontCharset(kTextCharset);
  if (face < layer.fontFaces.size()) layer.target->SetFontName(layer.fontFaces[face]);
  layer.target->SetFontSize(size == 0 ? 8 : size);
}

ColorValue GetPenColor() {
  const Canvas* canvas = TargetCanvas();
  return canvas ? canvas->PenColor() : 0;
}

int GetMaxPixelX() { return kMaxPixelX; }
int GetMaxPixelY() { return kMaxPixelY; }
std::uint16_t FillPatternCode() { return Layer().fillPatternCode; }
std::uint8_t FillColorIndex() { return static_cast<std::uint8_t>(Layer().fillColorIndex); }

void PlotPixel(int x, int y, std::uint8_t color) {
  if (Canvas* canvas = TargetCanvas()) canvas->SetPixel(x, y, PaletteColor(color));
}

void DrawLine(int x1, int y1, int x2, int y2) {
  Canvas* canvas = TargetCanvas();
  if (!canvas) return;
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

void DrawDashedLine(int x1, int y1, int x2, int y2) {
  Canvas* canvas = TargetCanvas();
  if (!canvas) return;
  const int width = 3;
  // dashes of four widths and gaps of two, measured along the line
  const int pattern[4] = {4 * width, 2 * width, 4 * width, 2 * width};
  canvas->InstallGeometricPen(kDashColor, width, pattern, 4);
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

void DrawCircle(int x, int y, std::uint16_t radius) {
  Canvas* canvas = TargetCanvas();
  if (!canvas) return;
  const int brushStyle = canvas->BrushStyle();
  canvas->SetBrushStyle(kClearBrush);
  canvas->Ellipse(
      Saturate(static_cast<long long>(x) - radius), Saturate(static_cast<long long>(y) - radius),
      Saturate(static_cast<long long>(x) + radius), Saturate(static_cast<long long>(y) + radius));
  canvas->SetBrushStyle(brushStyle);
}

void FillBox(int x1, int y1, int x2, int y2) {
  LayerState& layer = Layer();
  Canvas* canvas = layer.target;
  if (!canvas) return;
  const std::uint8_t color = static_cast<std::uint8_t>(layer.fillColorIndex);
  if (layer.fillPatternCode == 10 || layer.fillPatternCode == 11) {
    // Dot patterns: both loops run over 16-bit unsigned coordinates and include x2 + 1 and
    // y2 + 1; a loop whose end lies below its start runs no step.
    const unsigned step = layer.fillPatternCode == 10 ? 5 : 2;
    const unsigned xFrom = static_cast<std::uint16_t>(x1);
    const unsigned xTo = static_cast<std::uint16_t>(x2 + 1U);
    const unsigned yFrom = static_cast<std::uint16_t>(y1);
    const unsigned yTo = static_cast<std::uint16_t>(y2 + 1U);
    const auto firstMultiple = [step](unsigned from) { return (from + step - 1) / step * step; };
    for (unsigned x = firstMultiple(xFrom); x <= xTo; x += step) {
      for (unsigned y = firstMultiple(yFrom); y <= yTo; y += step) {
        PlotPixel(static_cast<int>(x), static_cast<int>(y), color);
      }
    }
    return;
  }
  canvas->SetBrushColor(PaletteColor(color));
  canvas->FillRect(x1, y1, Saturate(x2 + 1LL), Saturate(y2 + 1LL));
}

void ClearSurface() { FillBox(0, 0, GetMaxPixelX(), GetMaxPixelY()); }

void WriteText(int x, int y, std::string_view text) {
  Canvas* canvas = TargetCanvas();
  if (!canvas) return;
  canvas->SetFontColor(canvas->PenColor());
  canvas->TextOut(x, y, text);
}
