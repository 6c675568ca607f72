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

constexpr std::array<const char*, 5> kFontFaces = {"Default", "Arial", "MS Serif", "MS Sans Serif",
                                                   "MS LineDraw"};

int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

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

void Layer::AttachCanvas(Canvas& canvas) {
  target_ = &canvas;
  SetFillPattern(1, Color::Black);
  SetTextFont(1, 8);
  canvas.MoveTo(0, 0);
  canvas.ReleaseObjects();
  ClearSurface();
}

ColorValue PaletteColor(Color color) {
  const auto index = static_cast<std::size_t>(color);
  return index < kColorPalette.size() ? kColorPalette[index] : 0;
}

void Layer::SetDrawColor(Color color) {
  if (target_) target_->SetPenColor(PaletteColor(color));
}

void Layer::SetPenStyle(int style, int mode, std::uint16_t width) {
  if (!target_) return;
  target_->SetPenStyle(style);
  target_->SetPenMode(mode == 0 ? 4 : mode);  // black is never wanted: 0 means copy
  target_->SetPenWidth(width);
}

void Layer::SetFillPattern(std::uint16_t pattern, Color color) {
  if (target_) {
    target_->SetBrushStyle(pattern < kPatternBrush.size() ? kPatternBrush[pattern] : 0);
    target_->SetBrushColor(PaletteColor(color));
  }
  fillPatternCode_ = pattern;
  fillColor_ = color;
}

void Layer::SetBrushStyle(int style) {
  if (target_) target_->SetBrushStyle(style);
}

void Layer::SetTextFont(std::uint16_t face, std::uint16_t size) {
  if (!target_) return;
  target_->SetFontCharset(kTextCharset);
  if (face < kFontFaces.size()) target_->SetFontName(kFontFaces[face]);
  target_->SetFontSize(size == 0 ? 8 : size);
}

ColorValue Layer::GetPenColor() const { return target_ ? target_->PenColor() : 0; }

int Layer::GetMaxPixelX() { return kMaxPixelX; }
int Layer::GetMaxPixelY() { return kMaxPixelY; }

void Layer::PlotPixel(int x, int y, Color color) {
  if (target_) target_->SetPixel(x, y, PaletteColor(color));
}

void Layer::DrawLine(int x1, int y1, int x2, int y2) {
  if (!target_) return;
  target_->MoveTo(x1, y1);
  target_->LineTo(x2, y2);
}

void Layer::DrawDashedLine(int x1, int y1, int x2, int y2) {
  if (!target_) return;
  const int width = 3;
  // dashes of four widths and gaps of two, measured along the line
  const int pattern[4] = {4 * width, 2 * width, 4 * width, 2 * width};
  target_->InstallGeometricPen(kDashColor, width, pattern, 4);
  target_->MoveTo(x1, y1);
  target_->LineTo(x2, y2);
}

void Layer::DrawCircle(int x, int y, std::uint16_t radius) {
  if (!target_) return;
  const int brushStyle = target_->BrushStyle();
  target_->SetBrushStyle(kClearBrush);
  target_->Ellipse(
      Saturate(static_cast<long long>(x) - radius), Saturate(static_cast<long long>(y) - radius),
      Saturate(static_cast<long long>(x) + radius), Saturate(static_cast<long long>(y) + radius));
  target_->SetBrushStyle(brushStyle);
}

void Layer::FillBox(int x1, int y1, int x2, int y2) {
  if (!target_) return;
  if (fillPatternCode_ == 10 || fillPatternCode_ == 11) {
    // Dot patterns: both loops run over 16-bit unsigned coordinates and include x2 + 1 and
    // y2 + 1; a loop whose end lies below its start runs no step.
    const unsigned step = fillPatternCode_ == 10 ? 5 : 2;
    const unsigned xFrom = static_cast<std::uint16_t>(x1);
    const unsigned xTo = static_cast<std::uint16_t>(x2 + 1U);
    const unsigned yFrom = static_cast<std::uint16_t>(y1);
    const unsigned yTo = static_cast<std::uint16_t>(y2 + 1U);
    const auto firstMultiple = [step](unsigned from) { return (from + step - 1) / step * step; };
    for (unsigned x = firstMultiple(xFrom); x <= xTo; x += step) {
      for (unsigned y = firstMultiple(yFrom); y <= yTo; y += step) {
        PlotPixel(static_cast<int>(x), static_cast<int>(y), fillColor_);
      }
    }
    return;
  }
  target_->SetBrushColor(PaletteColor(fillColor_));
  target_->FillRect(x1, y1, Saturate(x2 + 1LL), Saturate(y2 + 1LL));
}

void Layer::ClearSurface() { FillBox(0, 0, GetMaxPixelX(), GetMaxPixelY()); }

void Layer::WriteText(int x, int y, std::string_view text) {
  if (!target_) return;
  target_->SetFontColor(target_->PenColor());
  target_->TextOut(x, y, text);
}
