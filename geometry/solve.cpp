// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/solve.h"

#include "base/rounding.h"
#include "geometry/traces.h"

namespace {

/// Both projections read at the extension abscissa x.
SeenStretch StretchTo(const TLineState& line, SeenKind kind, std::int32_t x, bool showsY) {
  return {kind, x, HorizontalYAt(line, x), VerticalYAt(line, x), showsY};
}

/// A frontal line, or an oblique one whose v' lies on the ground line, is seen from h onwards,
/// towards the side where it rises; nothing of it when A lies behind the vertical plane.
SeenStretch BeyondH(const TLineState& line) {
  if (line.AY > 0) return {};
  const std::int32_t x = line.AZ < line.BZ ? line.ExtendRight : line.ExtendLeft;
  return StretchTo(line, SeenKind::BeyondH, x, false);
}

/// A horizontal line, or an oblique one whose h lies on the ground line, is seen from v onwards,
/// towards the side where it comes forward.
SeenStretch BeyondV(const TLineState& line) {
  const std::int32_t x = line.AY > line.BY ? line.ExtendRight : line.ExtendLeft;
  return StretchTo(line, SeenKind::BeyondV, x, false);
}

/// The seen stretch of an oblique line, chosen by the half-planes its traces lie in.
SeenStretch ObliqueStretch(const TLineState& line) {
  const std::int32_t h = line.SignH;
  const std::int32_t v = line.SignV;
  if (h == -1 && v == 1) return {SeenKind::BetweenTraces};
  if (h == 1 && v == 1) {
    if (line.HX < line.VX) return StretchTo(line, SeenKind::FromVRight, line.ExtendRight, true);
    return StretchTo(line, SeenKind::FromVLeft, line.ExtendLeft, false);
  }
  if ((h == -1 && v == -1) || (h == 0 && v == 0)) {
    const std::int32_t x = line.HX >= line.VX ? line.ExtendRight : line.ExtendLeft;
    return StretchTo(line, SeenKind::FromH, x, true);
  }
  // h behind V and v below H: the line never enters the first quadrant
  if (h == 1 && v == -1) return {};
  if (v == 0) return BeyondH(line);
  return BeyondV(line);
}

/// The trace captions of a line whose points mirror each other's depth and height: a mirrored
/// height (depth) puts the midpoint of AB on H (V), so the trace lies at its abscissa.
void MirroredTraces(TLineState& line) {
  const bool sameDepth = line.AY == line.BY;
  const bool sameHeight = line.AZ == line.BZ;
  const std::int64_t middle = RoundHalfEven((static_cast<long double>(line.AX) + line.BX) / 2.0L);
  line.ShownH = {};
  line.ShownV = {};
  if (sameDepth && sameHeight) return;  // a single point, or a line parallel to the ground line
  if (sameDepth) {
    line.ShownH = {true, middle, -std::int64_t{line.AY}};  // H half-way, at the common depth
  } else if (sameHeight) {
    line.ShownV = {true, middle, line.AZ};  // V half-way, at the common height
  } else {
    // both mirrored: the midpoint lies on the ground line and is both traces
    line.ShownH = {true, middle, 0};
    line.ShownV = {true, middle, 0};
  }
}

}  // namespace

TLineState StoreOnly(const LinePoints& points, const TLineState* previous) {
  TLineState line = previous != nullptr ? *previous : TLineState{};
  StoreLinePoints(line, points);
  SetFrameConstants(line);
  line.UserAX = points.ax;
  return line;
}

TLineState Solve(const LinePoints& points, const TLineState* previous) {
  TLineState line = StoreOnly(points, previous);
  line.TraceVFlag = "SI";
  line.TraceHFlag = "SI";
  line.Case = ClassifyCase(line);
  ComputeTraces(line);

  line.Seen = {};
  switch (line.Case) {
    case LineCase::CaseSymmetric:
      MirroredTraces(line);
      break;
    case LineCase::CaseProfile:
      // The construction sits on abscissa 0; the captions give the user's abscissa.
      line.ShownH = {true, points.ax, line.HY};  // HY holds the depth itself here
      line.ShownV = {true, points.ax, line.VY};
      break;
    default:
      // HY is minus the depth of H; the caption gives the depth itself.
      line.ShownH = {line.TraceHFlag == "SI", line.HX, -std::int64_t{line.HY}};
      line.ShownV = {line.TraceVFlag == "SI", line.VX, line.VY};
      break;
  }
  if (line.Case == LineCase::CaseFrontal) line.Seen = BeyondH(line);
  if (line.Case == LineCase::CaseHorizontal) line.Seen = BeyondV(line);
  if (line.Case == LineCase::CaseOblique) line.Seen = ObliqueStretch(line);

  const SpacePoint a{points.ax, points.ad, points.az};
  const SpacePoint b{points.bx, points.bd, points.bz};
  line.Exact = TracesOf(points.ax, points.ad, points.az, points.bx, points.bd, points.bz);
  line.Quadrants = DescribeQuadrants(points.ax, Negated(points.ad), points.az, points.bx,
                                     Negated(points.bd), points.bz);
  line.Stretches = DescribeStretches(a, b);
  return line;
}
