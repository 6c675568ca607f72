// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/work_line.h"

namespace {

/// A difference counts as zero when, rounded to double, it is 0 or not a number.
bool IsZeroDifference(long double difference) {
  const double rounded = static_cast<double>(difference);
  return !(rounded < 0.0 || rounded > 0.0);
}

}  // namespace

long double LineCrossX(const WorkLine& line, long double level) {
  // parallel to the ground line: no crossing
  if (IsZeroDifference(line.P1Y - line.P2Y)) return level;
  // x where the line meets y = 0: x = x1 - y1 (x1 - x2) / (y1 - y2), over one division. For
  // integer points the numerator is exact and the one rounding left cannot move an exact half
  // such as -37.5 off itself; dividing first gives -37.4999..., which Round takes to -37.
  return (line.P1X * (line.P1Y - line.P2Y) - line.P1Y * (line.P1X - line.P2X)) /
         (line.P1Y - line.P2Y);
}

long double LineYAt(const WorkLine& line, long double x) {
  // vertical work line: no single y
  if (IsZeroDifference(line.P1X - line.P2X)) return -1.0L;
  // y = y1 + (y1 - y2) (x - x1) / (x1 - x2), over one division for the same reason
  return (line.P1Y * (line.P1X - line.P2X) + (line.P1Y - line.P2Y) * (x - line.P1X)) /
         (line.P1X - line.P2X);
}

bool IsCollinear(double x1, double y1, double x2, double y2, double x3, double y3) {
  return (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1) == 0;
}

void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& rx, double& ry) {
  const double dx1 = x2 - x1;
  const double dy1 = y2 - y1;
  const double dx2 = x4 - x3;
  const double dy2 = y4 - y3;
  const double ex = x1 - x3;
  const double ey = y1 - y3;
  const double den = dx1 * dy2 - dy1 * dx2;
  // parallel lines, or one of them is a single point
  if (IsZeroDifference(den)) {
    if (IsCollinear(x1, y1, x2, y2, x3, y3)) {
      rx = x3;
      ry = y3;
    } else {
      rx = x4;
      ry = y4;
    }
    return;
  }
  // the point (x1, y1) + u (dx1, dy1) with u = (dx2 ey - ex dy2) / den, taken over one division:
  // for integer ends the numerators are exact, so a clip point at an exact half (y = -72.5)
  // stays exact and its mark rounds to the even neighbour, not to whichever side u erred to
  const double num = dx2 * ey - ex * dy2;
  rx = (x1 * den + num * dx1) / den;
  ry = (y1 * den + num * dy1) / den;
}
