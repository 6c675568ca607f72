// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>

void FillConvexPolygon(Canvas& canvas, const ScreenPoint* corners, std::size_t count) {
  if (count < 3) return;
  double top = std::numeric_limits<double>::infinity();
  double bottom = -top;
  for (std::size_t i = 0; i < count; ++i) {
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
  }
  // Rows whose centre y + 0.5 lies within [top, bottom], clipped to the canvas.
  const double firstRow = std::max(std::ceil(top - 0.5), 0.0);
  const double lastRow = std::min(std::floor(bottom - 0.5), canvas.Height() - 1.0);
  const double lastColumn = canvas.Width() - 1.0;
  for (double row = firstRow; row <= lastRow; ++row) {
    const double y = row + 0.5;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    for (std::size_t i = 0; i < count; ++i) {
      const ScreenPoint& p = corners[i];
      const ScreenPoint& q = corners[(i + 1) % count];
      // Each edge counts its upper end and not its lower one, so a shared corner counts once.
      if ((p.y <= y && y < q.y) || (q.y <= y && y < p.y)) {
        const double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    // Columns whose centre x + 0.5 lies within [left, right].
    const double from = std::max(std::ceil(left - 0.5), 0.0);
    const double to = std::min(std::floor(right - 0.5), lastColumn);
    if (!(from <= to)) continue;  // also when a corner was not a number
    const int r = static_cast<int>(row);
    canvas.FillRect(static_cast<int>(from), r, static_cast<int>(to) + 1, r + 1);
  }
}
