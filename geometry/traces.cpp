#include "geometry/traces.h"

#include <cmath>
#include <cstdlib>

#include "geometry/rounding.h"

namespace {

// A difference counts as zero once rounded to double; NaN counts as zero too.
bool IsZero(long double difference) {
  const double d = static_cast<double>(difference);
  return d == 0.0 || std::isnan(d);
}

std::int32_t Sign(std::int32_t v) { return (v > 0) - (v < 0); }

}  // namespace

LineCase ClassifyCase(const TLineState& s) {
  if (std::abs(s.AY) == std::abs(s.BY) && std::abs(s.AZ) == std::abs(s.BZ)) {
    return LineCase::CaseSymmetric;
  }
  if (s.AY == s.BY && s.AX == s.BX) return LineCase::CaseVertical;
  if (s.AY == s.BY) return LineCase::CaseFrontal;
  if (s.AZ == s.BZ && s.AX == s.BX) return LineCase::CaseDePunta;
  if (s.AZ == s.BZ) return LineCase::CaseHorizontal;
  if (s.AX == s.BX) return LineCase::CaseProfile;
  return LineCase::CaseOblique;
}

void LoadWorkLine(TLineState& s, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2) {
  s.P1X = x1;
  s.P1Y = y1;
  s.P2X = x2;
  s.P2Y = y2;
}

void LineCrossX(TLineState& s) {
  // parallel to the ground line: no crossing, CrossX keeps its value
  if (IsZero(s.P1Y - s.P2Y)) return;
  // x where the line meets y = 0: x = x1 - y1 (x1 - x2) / (y1 - y2)
  s.CrossX = ((s.P1X - s.P2X) / (s.P1Y - s.P2Y)) * (-s.P1Y) + s.P1X;
}

long double LineYAt(const TLineState& s, long double x) {
  // vertical work line: no single y
  if (IsZero(s.P1X - s.P2X)) return -1;
  return ((s.P1Y - s.P2Y) / (s.P1X - s.P2X)) * (x - s.P1X) + s.P1Y;
}

long double HorizontalYAt(TLineState& s, std::int32_t x) {
  LoadWorkLine(s, s.AX, s.AY, s.BX, s.BY);
  s.ProbeX = x;
  s.ProbeY = LineYAt(s, s.ProbeX);
  return s.ProbeY;
}

long double VerticalYAt(TLineState& s, std::int32_t x) {
  LoadWorkLine(s, s.AX, s.AZ, s.BX, s.BZ);
  s.ProbeX = x;
  s.ProbeY = LineYAt(s, s.ProbeX);
  return s.ProbeY;
}

bool IsCollinear(double x1, double y1, double x2, double y2, double x3, double y3) {
  return (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1) == 0;
}

void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& rx, double& ry) {
  const double dx1 = x2 - x1;
  const double dy1 = y2 - y1;
  const double dy2 = y4 - y3;
  const double dx2 = x4 - x3;
  const double ex = x1 - x3;
  const double ey = y1 - y3;
  const double den = dx1 * dy2 - dy1 * dx2;
  if (den != 0.0 && !std::isnan(den)) {
    // (x1, y1) + u (dx1, dy1) lies on the second line
    const double u = ((x4 - x3) * ey - ex * dy2) / den;
    rx = u * dx1 + x1;
    ry = u * dy1 + y1;
    return;
  }
  // parallel, or one line shrunk to a point
  if (IsCollinear(x1, y1, x2, y2, x3, y3)) {
    rx = x3;
    ry = y3;
  } else {
    rx = x4;
    ry = y4;
  }
}

void ComputeClipPoints(TLineState& s) {
  // h-v is the horizontal projection, v'-h' the vertical one; each end of the ground line is
  // the vertical through (end, 0) and (end, FrameTop).
  IntersectLines(s.HX, s.HY, s.VX, 0, s.FrameLeft, 0, s.FrameLeft, s.FrameTop, s.HLeftX, s.HLeftY);
  IntersectLines(s.VX, s.VY, s.HX, 0, s.FrameLeft, 0, s.FrameLeft, s.FrameTop, s.VLeftX, s.VLeftY);
  IntersectLines(s.HX, s.HY, s.VX, 0, s.FrameRight, 0, s.FrameRight, s.FrameTop, s.HRightX,
                 s.HRightY);
  IntersectLines(s.VX, s.VY, s.HX, 0, s.FrameRight, 0, s.FrameRight, s.FrameTop, s.VRightX,
                 s.VRightY);
}

void ComputeTraces(TLineState& s) {
  switch (ClassifyCase(s)) {
    case LineCase::CaseSymmetric:
      // nothing is computed: every trace field keeps what it held
      return;

    case LineCase::CaseVertical:
      // the foot of the line is H; it never meets V
      s.HX = s.AX;
      s.HY = s.AY;
      s.TraceVFlag = "NO";
      return;

    case LineCase::CaseDePunta:
      // the line pierces V at A's vertical projection; it never meets H
      s.VX = s.AX;
      s.VY = s.AZ;
      s.TraceHFlag = "NO";
      return;

    case LineCase::CaseFrontal:
      LoadWorkLine(s, s.AX, s.AZ, s.BX, s.BZ);
      LineCrossX(s);
      s.HX = RoundHalfEven(s.CrossX);
      s.SignV = 0;
      s.TraceVFlag = "NO";
      s.HY = RoundHalfEven(HorizontalYAt(s, s.HX));
      return;

    case LineCase::CaseHorizontal:
      LoadWorkLine(s, s.AX, s.AY, s.BX, s.BY);
      LineCrossX(s);
      s.VX = RoundHalfEven(s.CrossX);
      s.VY = RoundHalfEven(VerticalYAt(s, s.VX));
      s.SignH = 0;
      s.TraceHFlag = "NO";
      return;

    case LineCase::CaseProfile: {
      // drawn on abscissa 0; in the profile view a point's depth is its x, its height its y
      s.AX = 0;
      s.BX = 0;
      s.ProfAX = -s.AY;
      s.ProfAY = s.AZ;
      s.ProfBX = -s.BY;
      s.ProfBY = s.BZ;
      LoadWorkLine(s, s.ProfAX, s.ProfAY, s.ProfBX, s.ProfBY);
      LineCrossX(s);
      s.HY = RoundHalfEven(s.CrossX);  // the depth of H itself
      // height at depth 0; the two depths always differ here
      s.VY = RoundHalfEven(((s.P1Y - s.P2Y) / (s.P1X - s.P2X)) * (-s.P1X) + s.P1Y);
      s.VX = 0;
      s.HX = 0;
      return;
    }

    case LineCase::CaseOblique:
      // v lies where the horizontal projection crosses the ground line, h' where the vertical
      // one does; each trace is then read on the other projection at the rounded abscissa.
      LoadWorkLine(s, s.AX, s.AY, s.BX, s.BY);
      LineCrossX(s);
      s.VX = RoundHalfEven(s.CrossX);
      LoadWorkLine(s, s.AX, s.AZ, s.BX, s.BZ);
      LineCrossX(s);
      s.HX = RoundHalfEven(s.CrossX);
      s.VY = RoundHalfEven(VerticalYAt(s, s.VX));
      s.HY = RoundHalfEven(HorizontalYAt(s, s.HX));
      s.SignH = Sign(s.HY);
      s.SignV = Sign(s.VY);
      ComputeClipPoints(s);
      return;
  }
}
