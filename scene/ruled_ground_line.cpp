// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ruled_ground_line.h"

#include <algorithm>
#include <string>

namespace {

// Lengths in pixels under the ground line's row.
constexpr int kShortTick = 3;
constexpr int kLongTick = 6;
// The origin's stroke reaches this far on both sides of the line.
constexpr int kOriginReach = 6;
// Rows between the end of a long tick and the top of its number's cell.
constexpr int kNumberGap = 1;
constexpr std::uint16_t kNumberPoints = 8;

/// The least multiple of `step` not below x.
std::int64_t FirstMultiple(std::int64_t x, std::int64_t step) {
  const std::int64_t down = x / step * step;
  return down < x ? down + step : down;
}

}  // namespace

void DrawRuledGroundLine(Layer& layer, std::int32_t left, std::int32_t right) {
  Canvas* canvas = layer.TargetCanvas();
  if (canvas == nullptr || right < left) return;
  layer.SetPenStyle(0, 0, 1);
  layer.SetDrawColor(Color::LightMagenta);
  layer.WorldLine(left, 0, right, 0);

  const int row = layer.WorldToPixelY(0);
  for (std::int64_t x = FirstMultiple(left, 10); x <= right; x += 10) {
    const int column = layer.WorldToPixelX(static_cast<double>(x));
    if (x == 0) {
      layer.DrawLine(column, row - kOriginReach, column, row + kOriginReach + 1);
    } else {
      const int length = x % 50 == 0 ? kLongTick : kShortTick;
      layer.DrawLine(column, row + 1, column, row + 1 + length);
    }
  }

  // The numbers stay within the columns of the ruled stretch, whichever way abscissas grow.
  const int leftColumn = layer.WorldToPixelX(left);
  const int rightColumn = layer.WorldToPixelX(right);
  const int firstColumn = std::min(leftColumn, rightColumn);
  const int lastColumn = std::max(leftColumn, rightColumn);
  layer.SetTextFont(0, kNumberPoints);
  layer.SetBrushStyle(1);  // no background behind the numbers
  layer.SetDrawColor(Color::LightGrey);
  for (std::int64_t x = FirstMultiple(left, 50); x <= right; x += 50) {
    const std::string number = std::to_string(x);
    const int width = canvas->TextWidth(number);
    const int textLeft = layer.WorldToPixelX(static_cast<double>(x)) - width / 2;
    if (textLeft < firstColumn || textLeft + width - 1 > lastColumn) continue;
    layer.WriteText(textLeft, row + 1 + kLongTick + kNumberGap, number);
  }
  layer.SetDrawColor(Color::LightMagenta);
}
