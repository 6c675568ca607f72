// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/quadrants.h"

#include <cstdint>

namespace {

int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

// Quadrant of a side of V (depth sign) and a side of H (height sign), both nonzero.
int Quadrant(int depthSign, int heightSign) {
  if (heightSign > 0) return depthSign > 0 ? 1 : 2;
  return depthSign < 0 ? 3 : 4;
}

// The parameter t = num / den (den > 0) at which base + t * step reaches zero; step != 0.
struct Root {
  std::int64_t num;
  std::int64_t den;
};

Root ZeroOf(std::int64_t base, std::int64_t step) {
  return step > 0 ? Root{-base, step} : Root{base, -step};
}

// -1, 0 or +1 as p is before, at or after q.
int Compare(Root p, Root q) { return Sign(p.num * q.den - q.num * p.den); }

}  // namespace

QuadrantReport DescribeQuadrants(std::int32_t ax, std::int32_t ay, std::int32_t az, std::int32_t bx,
                                 std::int32_t by, std::int32_t bz) {
  QuadrantReport report;
  // The line is A + t (B - A), in user terms: depth d0 + t dd, height z0 + t dz.
  const std::int64_t d0 = -static_cast<std::int64_t>(ay);
  const std::int64_t z0 = az;
  const std::int64_t dx = static_cast<std::int64_t>(bx) - ax;
  std::int64_t dd = static_cast<std::int64_t>(ay) - by;
  std::int64_t dz = static_cast<std::int64_t>(bz) - az;
  // Orient t so that it grows with the abscissa, else with the depth, else with the height.
  const std::int64_t key = dx != 0 ? dx : (dd != 0 ? dd : dz);
  if (key < 0) {
    dd = -dd;
    dz = -dz;
  }

  if (key == 0) {
    report.isPoint = true;
    report.inV = d0 == 0;
    report.inH = z0 == 0;
    if (!report.inV && !report.inH) report.quadrants.push_back(Quadrant(Sign(d0), Sign(z0)));
    return report;
  }

  report.inV = d0 == 0 && dd == 0;
  report.inH = z0 == 0 && dz == 0;
  // a line that changes both depth and height sign at the same parameter passes through LT
  if (dd != 0 && dz != 0) {
    report.crossesGroundLine = Compare(ZeroOf(d0, dd), ZeroOf(z0, dz)) == 0;
  } else if (dd == 0 && d0 == 0 && dz != 0) {
    report.crossesGroundLine = true;  // lies in V and is not parallel to LT
  } else if (dz == 0 && z0 == 0 && dd != 0) {
    report.crossesGroundLine = true;  // lies in H and is not parallel to LT
  }
  if (report.inV || report.inH) return report;

  // Far back along the line each sign is that of -step, or of the constant value; each plane
  // crossed flips its sign, and the line enters the next quadrant.
  int depthSign = dd != 0 ? -Sign(dd) : Sign(d0);
  int heightSign = dz != 0 ? -Sign(dz) : Sign(z0);
  report.quadrants.push_back(Quadrant(depthSign, heightSign));
  const auto cross = [&](bool throughV, bool throughH) {
    if (throughV) depthSign = -depthSign;
    if (throughH) heightSign = -heightSign;
    report.quadrants.push_back(Quadrant(depthSign, heightSign));
  };
  const int order = dd != 0 && dz != 0 ? Compare(ZeroOf(d0, dd), ZeroOf(z0, dz)) : 0;
  if (dd != 0 && dz != 0 && order == 0) {
    cross(true, true);  // through LT, into the opposite quadrant
  } else if (dd != 0 && dz != 0) {
    const bool throughVFirst = order < 0;
    cross(throughVFirst, !throughVFirst);
    cross(!throughVFirst, throughVFirst);
  } else if (dd != 0 || dz != 0) {
    cross(dd != 0, dz != 0);
  }  // else parallel to LT: one quadrant throughout
  return report;
}
