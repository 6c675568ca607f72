// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/traces.h"

#include <cmath>
#include <cstdlib>

#include "geometry/rounding.h"

namespace {

/// A difference counts as zero when, rounded to double, it is 0 or not a number.
bool IsZeroDifference(long double difference) {
  const double rounded = static_cast<double>(difference);
  return !(rounded < 0.0 || rounded > 0.0);
}

std::int32_t Sign(std::int32_t value) { return (value > 0) - (value < 0); }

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
  LoadWorkLine(line, line.AX, line.AZ, line.BX, line.BZ);
  LineCrossX(line);
  line.HX = RoundHalfEven(line.CrossX);
  line.SignV = 0;
  line.TraceVFlag = "NO";
  line.HY = RoundHalfEven(HorizontalYAt(line, line.HX));
}

// Parallel to H: v is where ab meets the ground line, v' lies on the level projection a'b'.
void TracesHorizontal(TLineState& line) {
  LoadWorkLine(line, line.AX, line.AY, line.BX, line.BY);
  LineCrossX(line);
  line.VX = RoundHalfEven(line.CrossX);
  line.VY = RoundHalfEven(VerticalYAt(line, line.VX));
  line.SignH = 0;
  line.TraceHFlag = "NO";
}

// Each trace's abscissa is where one projection meets the ground line; the other projection is
// then read at that rounded abscissa, so the published trace lies on the drawn projection.
void TracesOblique(TLineState& line) {
  LoadWorkLine(line, line.AX, line.AY, line.BX, line.BY);
  LineCrossX(line);
  line.VX = RoundHalfEven(line.CrossX);
  LoadWorkLine(line, line.AX, line.AZ, line.BX, line.BZ);
  LineCrossX(line);
  line.HX = RoundHalfEven(line.CrossX);
  line.ProbeX = line.VX;
  line.ProbeY = LineYAt(line, line.ProbeX);
  line.VY = RoundHalfEven(line.ProbeY);
  line.HY = RoundHalfEven(HorizontalYAt(line, line.HX));
  line.SignH = Sign(line.HY);
  line.SignV = Sign(line.VY);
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
  LoadWorkLine(line, line.ProfAX, line.ProfAY, line.ProfBX, line.ProfBY);
  LineCrossX(line);
  line.HY = RoundHalfEven(line.CrossX);
  // height at depth 0; the depths differ in this case, so the work line is not vertical
  line.VY = RoundHalfEven(LineYAt(line, 0));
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

void LoadWorkLine(TLineState& line, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2) {
  line.P1X = x1;
  line.P1Y = y1;
  line.P2X = x2;
  line.P2Y = y2;
}

void LineCrossX(TLineState& line) {
  // parallel to the ground line: no crossing, CrossX stays
  if (IsZeroDifference(line.P1Y - line.P2Y)) return;
  // x where the line meets y = 0: x = x1 - y1 (x1 - x2) / (y1 - y2), over one division. For
  // integer points the numerator is exact and the one rounding left cannot move an exact half
  // such as -37.5 off itself; dividing first gives -37.4999..., which Round takes to -37.
  line.CrossX =
      (line.P1X * (line.P1Y - line.P2Y) - line.P1Y * (line.P1X - line.P2X)) / (line.P1Y - line.P2Y);
}

long double LineYAt(const TLineState& line, long double x) {
  // vertical work line: no single y
  if (IsZeroDifference(line.P1X - line.P2X)) return -1.0L;
  // y = y1 + (y1 - y2) (x - x1) / (x1 - x2), over one division for the same reason
  return (line.P1Y * (line.P1X - line.P2X) + (line.P1Y - line.P2Y) * (x - line.P1X)) /
         (line.P1X - line.P2X);
}

long double HorizontalYAt(TLineState& line, std::int32_t x) {
  LoadWorkLine(line, line.AX, line.AY, line.BX, line.BY);
  line.ProbeX = x;
  line.ProbeY = LineYAt(line, line.ProbeX);
  return line.ProbeY;
}

long double VerticalYAt(TLineState& line, std::int32_t x) {
  LoadWorkLine(line, line.AX, line.AZ, line.BX, line.BZ);
  line.ProbeX = x;
  line.ProbeY = LineYAt(line, line.ProbeX);
  return line.ProbeY;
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

void ComputeTraces(TLineState& line) {
  switch (ClassifyCase(line)) {
    case LineCase::CaseSymmetric:
      break;  // nothing is computed; every trace field keeps its value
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
      break;
  }
}

void ComputeClipPoints(TLineState& line) {
  const double hx = line.HX;
  const double hy = line.HY;
  const double vx = line.VX;
  const double vy = line.VY;
  const double left = line.FrameLeft;
  const double right = line.FrameRight;
  const double top = line.FrameTop;
  // horizontal projection: through h (HX, HY) and v (VX, 0); vertical: through v' and h' (HX, 0);
  // each end of the ground line: the vertical line through (end, 0) and (end, top)
  IntersectLines(hx, hy, vx, 0, left, 0, left, top, line.HLeftX, line.HLeftY);
  IntersectLines(vx, vy, hx, 0, left, 0, left, top, line.VLeftX, line.VLeftY);
  IntersectLines(hx, hy, vx, 0, right, 0, right, top, line.HRightX, line.HRightY);
  IntersectLines(vx, vy, hx, 0, right, 0, right, top, line.VRightX, line.VRightY);
}
