// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/world_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/rounding.h"
#include "graphics/delgraph.h"

namespace {

constexpr std::uint8_t kWindowCount = 5;
constexpr Color kColumnColor = Color::Yellow;
constexpr std::size_t kMaxTextLength = 255;

// The first n characters of UTF-8 text: a character starts at every byte that is not a
// continuation byte (10xxxxxx).
std::string_view FirstCharacters(std::string_view text, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == n) {
      return text.substr(0, i);
    }
  }
  return text;
}

}  // namespace

void Layer::DefineWorldWindow(std::uint8_t index, double x1, double y1, double x2, double y2) {
  if (index < 1 || index > kWindowCount) return;
  windows_.WorldWindow[index - 1] = WorldBounds{x1, y1, x2, y2};
}

void Layer::SelectWorldWindow(std::uint8_t index) {
  if (index < 1 || index > kWindowCount) return;
  windows_.CurrentWindow = index;
  const WorldBounds& bounds = windows_.WorldWindow[index - 1];
  // Both edges count: x1 .. x2 spans x2 - x1 + 1 units over DeviceMaxX + 1 columns.
  const double windowWidth = std::fabs(bounds.x2 - bounds.x1 + 1);
  const double windowHeight = std::fabs(bounds.y2 - bounds.y1 + 1);
  windows_.XScale = (windows_.DeviceMaxX + 1.0) / windowWidth;
  windows_.YScale = (windows_.DeviceMaxY + 1.0) / windowHeight;
  UpdateMirrorColumns();
}

void Layer::MirrorWorldX(bool mirrored, double left, double right) {
  windows_.MirrorX = mirrored;
  windows_.MirrorLeft = left;
  windows_.MirrorRight = right;
  UpdateMirrorColumns();
}

void Layer::UpdateMirrorColumns() {
  // The sum of the ends' own columns, not twice the middle's: both ends then land exactly on
  // each other's column, whatever the rounding of the scale.
  const long long sum = static_cast<long long>(UnmirroredPixelX(windows_.MirrorLeft)) +
                        UnmirroredPixelX(windows_.MirrorRight);
  windows_.MirrorColumns =
      static_cast<std::int32_t>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

std::int32_t Layer::UnmirroredPixelX(double x) const {
  if (windows_.CurrentWindow == 0) return 0;  // nothing is mapped before a window is selected
  const WorldBounds& bounds = windows_.WorldWindow[windows_.CurrentWindow - 1];
  return RoundHalfEven(static_cast<long double>(x - bounds.x1) * windows_.XScale);
}

std::int32_t Layer::WorldToPixelX(double x) const {
  const std::int32_t column = UnmirroredPixelX(x);
  if (!windows_.MirrorX) return column;
  const long long mirrored = static_cast<long long>(windows_.MirrorColumns) - column;
  return static_cast<std::int32_t>(std::clamp<long long>(mirrored, INT32_MIN, INT32_MAX));
}

std::int32_t Layer::WorldToPixelY(double y) const {
  if (windows_.CurrentWindow == 0) return 0;
  const WorldBounds& bounds = windows_.WorldWindow[windows_.CurrentWindow - 1];
  // A y above the top edge lands on the row of its mirror image below it.
  const std::int32_t row = RoundHalfEven(static_cast<long double>(bounds.y2 - y) * windows_.YScale);
  return row == INT32_MIN ? INT32_MAX : std::abs(row);
}

void Layer::WorldCircle(std::int32_t x, std::int32_t y, std::uint16_t radius, Color color) {
  if (!target_) return;
  const ColorValue penColor = GetPenColor();
  SetDrawColor(color);
  // A circle's box leaves out its right column, so it stands half a pixel left of its centre;
  // mirrored, one column further right keeps it the mirror of the unmirrored circle.
  const std::int32_t column = WorldToPixelX(x);
  DrawCircle(windows_.MirrorX && column < INT32_MAX ? column + 1 : column, WorldToPixelY(y),
             radius);
  target_->SetPenColor(penColor);
}

void Layer::WorldLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  DrawLine(WorldToPixelX(x1), WorldToPixelY(y1), WorldToPixelX(x2), WorldToPixelY(y2));
}

void Layer::WorldDashedLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  DrawDashedLine(WorldToPixelX(x1), WorldToPixelY(y1), WorldToPixelX(x2), WorldToPixelY(y2));
}

void Layer::WorldText(std::int32_t x, std::int32_t y, std::string_view text) {
  if (heldTexts_ != nullptr) {
    heldTexts_->push_back({x, y, std::string(text)});
    return;
  }
  SetTextFont(0, 12);
  SetBrushStyle(1);  // no background behind the text
  const std::string_view shown = FirstCharacters(text, kMaxTextLength);
  std::int32_t column = WorldToPixelX(x);
  if (windows_.MirrorX && target_) {
    // The box's first column c goes to the mirror's c; the text then ends there.
    column = static_cast<std::int32_t>(std::clamp<long long>(
        static_cast<long long>(column) - target_->TextWidth(shown) + 1, INT32_MIN, INT32_MAX));
  }
  WriteText(column, WorldToPixelY(y), shown);
}

void Layer::WorldRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const std::int32_t left = WorldToPixelX(x1);
  const std::int32_t top = WorldToPixelY(y1);
  const std::int32_t right = WorldToPixelX(x2);
  const std::int32_t bottom = WorldToPixelY(y2);
  DrawLine(left, top, right, top);
  DrawLine(left, top, left, bottom);
  DrawLine(right, top, right, bottom);
  DrawLine(left, bottom, right, bottom);
}

void Layer::WorldPixelColumn(double y1, double y2, double x) {
  if (!target_) return;
  const long long a = RoundHalfEven(y1);
  const long long b = RoundHalfEven(y2);
  const std::int32_t column = WorldToPixelX(x);
  if (column < 0 || column >= target_->Width()) return;  // the whole column is clipped
  long long low = std::min(a, b);
  long long high = std::max(a, b);
  if (windows_.CurrentWindow != 0 && windows_.YScale > 0) {
    // Rows of the surface lie within (Height + 1) / YScale world units of the top edge, on
    // either side of it; world units farther away would only be clipped.
    const long long top = RoundHalfEven(windows_.WorldWindow[windows_.CurrentWindow - 1].y2);
    const long long reach = RoundHalfEven((target_->Height() + 1.0L) / windows_.YScale) + 2;
    low = std::max(low, top - reach);
    high = std::min(high, top + reach);
  }
  for (long long y = low; y <= high; ++y) {
    PlotPixel(column, WorldToPixelY(static_cast<double>(y)), kColumnColor);
  }
}
