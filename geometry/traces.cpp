// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/traces.h"

#include <cmath>
#include <cstdlib>

#include "base/rounding.h"
#include "geometry/exact_traces.h"
#include "geometry/work_line.h"

namespace {

std::int32_t Sign(std::int32_t value) { return (value > 0) - (value < 0); }

WorkLine Through(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return {static_cast<long double>(x1), static_cast<long double>(y1), static_cast<long double>(x2),
          static_cast<long double>(y2)};
}

// Perpendicular to H: the foot A is the horizontal trace; there is no vertical trace.
void TracesVertical(TLineState& line) {
  line.HX = line.AX;
  line.HY = line.AY;
  line.TraceVFlag = "NO";
}

// Perpendicular to V: A's vertical projection is the vertical trace; there is no horizontal one.
void TracesDePunta(TLineState& line) {
  line.VX = line.AX;
  line.VY = line.AZ;
  line.TraceHFlag = "NO";
}

// Parallel to V: h' is where a'b' meets the ground line, h lies on the level projection ab.
void TracesFrontal(TLineState& line) {
  line.HX = RoundHalfEven(LineCrossX(Through(line.AX, line.AZ, line.BX, line.BZ), 0));
  line.SignV = 0;
  line.TraceVFlag = "NO";
  line.HY = RoundHalfEven(HorizontalYAt(line, line.HX));
}

// Parallel to H: v is where ab meets the ground line, v' lies on the level projection a'b'.
void TracesHorizontal(TLineState& line) {
  line.VX = RoundHalfEven(LineCrossX(Through(line.AX, line.AY, line.BX, line.BY), 0));
  line.VY = RoundHalfEven(VerticalYAt(line, line.VX));
  line.SignH = 0;
  line.TraceHFlag = "NO";
}

// Each trace's abscissa is where one projection meets the ground line. Its other coordinate is
// the line's own at that crossing, worked out exactly and rounded only at the end: read off the
// other projection at the rounded abscissa instead, a steep projection lands far from the trace.
void TracesOblique(TLineState& line) {
  line.VX = RoundHalfEven(LineCrossX(Through(line.AX, line.AY, line.BX, line.BY), 0));
  line.HX = RoundHalfEven(LineCrossX(Through(line.AX, line.AZ, line.BX, line.BZ), 0));
  line.ProjVY = RoundHalfEven(LineYAt(Through(line.AX, line.AZ, line.BX, line.BZ), line.VX));
  line.ProjHY = RoundHalfEven(HorizontalYAt(line, line.HX));
  const ExactTraces exact = TracesOf(line.AX, Negated(line.AY), line.AZ, line.BX,
                                     Negated(line.BY), line.BZ);
  line.VY = RoundHalfEven(exact.v.height);
  line.HY = Negated(RoundHalfEven(exact.h.depth));
  line.SignH = Sign(line.ProjHY);
  line.SignV = Sign(line.ProjVY);
  ComputeClipPoints(line);
}

// In the profile plane a point's depth is x and its height y: H is where the profile projection
// reaches height 0, V where it reaches depth 0. The construction sits on abscissa 0.
void TracesProfile(TLineState& line) {
  line.AX = 0;
  line.BX = 0;
  line.ProfAX = Negated(line.AY);
  line.ProfAY = line.AZ;
  line.ProfBX = Negated(line.BY);
  line.ProfBY = line.BZ;
  const WorkLine profile = Through(line.ProfAX, line.ProfAY, line.ProfBX, line.ProfBY);
  line.HY = RoundHalfEven(LineCrossX(profile, 0));
  // height at depth 0; the depths differ in this case, so the work line is not vertical
  line.VY = RoundHalfEven(LineYAt(profile, 0));
  line.VX = 0;
  line.HX = 0;
}

}  // namespace

LineCase ClassifyCase(const TLineState& line) {
  // Magnitudes in 64 bits: a spin edit can hold INT32_MIN, whose magnitude no int32 holds.
  const auto magnitude = [](std::int32_t v) { return std::abs(std::int64_t{v}); };
  if (magnitude(line.AY) == magnitude(line.BY) && magnitude(line.AZ) == magnitude(line.BZ)) {
    return LineCase::CaseSymmetric;
  }
  if (line.AY == line.BY && line.AX == line.BX) return LineCase::CaseVertical;
  if (line.AY == line.BY) return LineCase::CaseFrontal;
  if (line.AZ == line.BZ && line.AX == line.BX) return LineCase::CaseDePunta;
  if (line.AZ == line.BZ) return LineCase::CaseHorizontal;
  if (line.AX == line.BX) return LineCase::CaseProfile;
  return LineCase::CaseOblique;
}

long double HorizontalYAt(const TLineState& line, long double x) {
  return LineYAt(Through(line.AX, line.AY, line.BX, line.BY), x);
}

long double VerticalYAt(const TLineState& line, long double x) {
  return LineYAt(Through(line.AX, line.AZ, line.BX, line.BZ), x);
}

void ComputeTraces(TLineState& line) {
  switch (ClassifyCase(line)) {
    case LineCase::CaseSymmetric:
      return;  // nothing is computed; every trace field keeps its value
    case LineCase::CaseVertical:
      TracesVertical(line);
      break;
    case LineCase::CaseFrontal:
      TracesFrontal(line);
      break;
    case LineCase::CaseDePunta:
      TracesDePunta(line);
      break;
    case LineCase::CaseHorizontal:
      TracesHorizontal(line);
      break;
    case LineCase::CaseProfile:
      TracesProfile(line);
      break;
    case LineCase::CaseOblique:
      TracesOblique(line);
      return;
  }
  // Elsewhere the traces lie on the drawn projections.
  line.ProjHY = line.HY;
  line.ProjVY = line.VY;
}

void ComputeClipPoints(TLineState& line) {
  const double hx = line.HX;
  const double hy = line.ProjHY;
  const double vx = line.VX;
  const double vy = line.ProjVY;
  const double left = line.FrameLeft;
  const double right = line.FrameRight;
  const double top = line.FrameTop;
  // horizontal projection: through (HX, ProjHY) and v (VX, 0); vertical: through (VX, ProjVY)
  // and h' (HX, 0);
  // each end of the ground line: the vertical line through (end, 0) and (end, top)
  IntersectLines(hx, hy, vx, 0, left, 0, left, top, line.HLeftX, line.HLeftY);
  IntersectLines(vx, vy, hx, 0, left, 0, left, top, line.VLeftX, line.VLeftY);
  IntersectLines(hx, hy, vx, 0, right, 0, right, top, line.HRightX, line.HRightY);
  IntersectLines(vx, vy, hx, 0, right, 0, right, top, line.VRightX, line.VRightY);
}
