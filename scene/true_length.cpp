// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "base/rounding.h"
#include "scene/construction_parts.h"

namespace {

constexpr long double kArcRadius = 14;
constexpr int kArcSteps = 40;

struct Vec {
  long double x = 0;
  long double y = 0;
};

// The arc's points are placed by turning a unit vector in double precision, far cheaper than
// the extended sine and cosine of each angle and within 1e-12 world units of where those put
// them. A point farther than this from the edge between two pixels, in pixels, falls on the same
// pixel either way; only a point nearer an edge is placed again the extended way.
constexpr double kEdgeSlack = 1e-6;

/// Whether the coordinate `u` of the picture, in pixels before rounding, lies so near the edge
/// between two pixels that a point placed a little differently could round the other way.
bool NearPixelEdge(double u) { return std::fabs(u - std::floor(u) - 0.5) < kEdgeSlack; }

/// Yellow pixels on the shorter arc of the given radius round `centre`, from the direction
/// `from` to the direction `to`. Nothing for a null direction or a null angle.
void DrawAngleArc(Vec centre, Vec from, Vec to, long double radius, Layer& layer) {
  if ((from.x == 0 && from.y == 0) || (to.x == 0 && to.y == 0)) return;
  const long double start = std::atan2(from.y, from.x);
  long double sweep = std::atan2(to.y, to.x) - start;
  // The shorter way round: the sweep brought into (-pi, pi].
  if (sweep > std::numbers::pi_v<long double>) sweep -= 2 * std::numbers::pi_v<long double>;
  if (sweep <= -std::numbers::pi_v<long double>) sweep += 2 * std::numbers::pi_v<long double>;
  if (std::fabs(sweep) < 1e-9L) return;  // the angle is zero: nothing to mark
  // The current world window puts x1 on column 0 and y2 on row 0; it tells only how near an
  // edge a point falls, the layer still maps it. Before a window is chosen every point is
  // placed the extended way.
  const WorldWindows& windows = layer.Windows();
  const bool mapped = windows.CurrentWindow != 0;
  const WorldBounds bounds =
      mapped ? windows.WorldWindow[windows.CurrentWindow - 1] : WorldBounds{};
  const double cx = static_cast<double>(centre.x);
  const double cy = static_cast<double>(centre.y);
  const double r = static_cast<double>(radius);
  const double turn = static_cast<double>(sweep / kArcSteps);
  const double turnCos = std::cos(turn);
  const double turnSin = std::sin(turn);
  double c = std::cos(static_cast<double>(start));
  double s = std::sin(static_cast<double>(start));
  // The pixel of the last point placed the cheap way, as the nearest whole column and row before
  // the layer's mapping: a point on the same one need not be mapped and plotted again.
  double lastColumn = std::numeric_limits<double>::quiet_NaN();
  double lastRow = lastColumn;
  for (int i = 0; i <= kArcSteps; ++i) {
    const double x = cx + r * c;
    const double y = cy + r * s;
    const double u = (x - bounds.x1) * windows.XScale;
    const double v = (bounds.y2 - y) * windows.YScale;
    if (mapped && !NearPixelEdge(u) && !NearPixelEdge(v)) {
      const double column = std::floor(u + 0.5);
      const double row = std::floor(v + 0.5);
      if (column != lastColumn || row != lastRow) {
        layer.PlotPixel(layer.WorldToPixelX(x), layer.WorldToPixelY(y), Color::Yellow);
        lastColumn = column;
        lastRow = row;
      }
    } else {
      const long double t = start + sweep * i / kArcSteps;
      layer.PlotPixel(layer.WorldToPixelX(static_cast<double>(centre.x + radius * std::cos(t))),
                      layer.WorldToPixelY(static_cast<double>(centre.y + radius * std::sin(t))),
                      Color::Yellow);
    }
    // One step further round: (c, s) turned by the step's angle.
    const double turned = c * turnCos - s * turnSin;
    s = s * turnCos + c * turnSin;
    c = turned;
  }
}

/// The right triangle on the projection from p to q: the other coordinate's difference `rise`
/// set off at right angles at q, the hypotenuse from p to its end (the true length) and the arc
/// of the angle at p. A projection that is a single point holds no triangle.
void DrawTriangle(const TLineState& line, Vec p, Vec q, long double rise, Layer& layer) {
  const Vec along{q.x - p.x, q.y - p.y};
  const long double length = std::hypot(along.x, along.y);
  if (length == 0) return;  // the line is perpendicular to this plane
  // The unit normal (-dy, dx) / |pq|, scaled by the difference of the other coordinate.
  const Vec tip{q.x - along.y / length * rise, q.y + along.x / length * rise};
  const std::int32_t tx = RoundHalfEven(tip.x);
  const std::int32_t ty = RoundHalfEven(tip.y);
  // The tip may leave the picture: the world window mirrors what lies above it.
  if (!InFrame(line, tx, ty)) return;
  const std::int32_t px = RoundHalfEven(p.x);
  const std::int32_t py = RoundHalfEven(p.y);
  const std::int32_t qx = RoundHalfEven(q.x);
  const std::int32_t qy = RoundHalfEven(q.y);
  if (rise != 0) {
    layer.SetDrawColor(Color::LightRed);
    layer.WorldLine(qx, qy, tx, ty);
  }
  layer.SetDrawColor(Color::Cyan);
  layer.WorldLine(px, py, tx, ty);
  DrawAngleArc(p, along, {tip.x - p.x, tip.y - p.y}, kArcRadius, layer);
}

/// A profile line's profile projection is in true length already: the arc of alpha from the
/// horizontal, the arc of beta from the vertical, both at a``.
void DrawProfileAngles(const TLineState& line, Layer& layer) {
  const Vec a{static_cast<long double>(line.ProfAX), static_cast<long double>(line.ProfAY)};
  const Vec along{static_cast<long double>(line.ProfBX) - line.ProfAX,
                  static_cast<long double>(line.ProfBY) - line.ProfAY};
  const Vec horizontal{along.x < 0 ? -1.0L : 1.0L, 0};
  const Vec vertical{0, along.y < 0 ? -1.0L : 1.0L};
  DrawAngleArc(a, horizontal, along, kArcRadius, layer);
  DrawAngleArc(a, vertical, along, kArcRadius + 6, layer);
}

}  // namespace

void DrawTrueLength(const TLineState& line, Layer& layer) {
  if (line.AX == line.BX && line.AY == line.BY && line.AZ == line.BZ) return;  // A = B
  if (line.Case == LineCase::CaseProfile) {
    DrawProfileAngles(line, layer);
    return;
  }
  const auto v = [](std::int32_t x, std::int32_t y) {
    return Vec{static_cast<long double>(x), static_cast<long double>(y)};
  };
  // On ab the difference of heights, on a`b` the difference of depths (AY holds minus the
  // depth, so BY - AY is minus the difference: the side of the triangle, not its size).
  DrawTriangle(line, v(line.AX, line.AY), v(line.BX, line.BY),
               static_cast<long double>(line.BZ) - line.AZ, layer);
  DrawTriangle(line, v(line.AX, line.AZ), v(line.BX, line.BZ),
               static_cast<long double>(line.AY) - line.BY, layer);
}
