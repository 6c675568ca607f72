// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/chapter.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

#include "geometry/fraction.h"

namespace {

Fraction Whole(std::int64_t v) { return {v, 1}; }

// Each operand is reduced first, so the products stay as small as the result allows.
Fraction Sum(const Fraction& a, const Fraction& b) {
  const std::int64_t g = std::gcd(a.den, b.den);
  return ReducedFraction(a.num * (b.den / g) + b.num * (a.den / g), a.den / g * b.den);
}

Fraction Difference(const Fraction& a, const Fraction& b) { return Sum(a, {-b.num, b.den}); }

Fraction Product(const Fraction& a, const Fraction& b) {
  const std::int64_t g1 = std::gcd(a.num, b.den);
  const std::int64_t g2 = std::gcd(b.num, a.den);
  return ReducedFraction((a.num / g1) * (b.num / g2), (a.den / g2) * (b.den / g1));
}

/// a / b, b nonzero.
Fraction Quotient(const Fraction& a, const Fraction& b) { return Product(a, {b.den, b.num}); }

int Sign(const Fraction& f) { return (f.num > 0) - (f.num < 0); }

/// The line as A + t (B - A), each coordinate in 64 bits: abscissa, depth, height.
struct Line {
  std::int64_t a[3];
  std::int64_t step[3];

  explicit Line(const LinePoints& p)
      : a{p.ax, p.ad, p.az},
        step{std::int64_t{p.bx} - p.ax, std::int64_t{p.bd} - p.ad, std::int64_t{p.bz} - p.az} {}

  bool IsPoint() const { return step[0] == 0 && step[1] == 0 && step[2] == 0; }

  ExactPoint At(const Fraction& t) const {
    Fraction c[3];
    for (int i = 0; i < 3; ++i) c[i] = Sum(Whole(a[i]), Product(t, Whole(step[i])));
    return {c[0], c[1], c[2]};
  }
};

/// Where the line meets the bisector whose points have height = sign * depth: the function
/// g = height - sign * depth is g0 at A and g0 + t gs along the line, zero at t = -g0 / gs.
PlaneMeeting MeetBisector(const LinePoints& points, int sign) {
  const Line line(points);
  if (line.IsPoint()) return {};
  const std::int64_t g0 = line.a[2] - sign * line.a[1];
  const std::int64_t gs = line.step[2] - sign * line.step[1];
  if (gs == 0) {
    // the line keeps its distance to the bisector: parallel to it, or lying in it
    return {g0 == 0 ? Meeting::Contained : Meeting::Parallel, {}};
  }
  return {Meeting::Point, line.At(ReducedFraction(-g0, gs))};
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

PlaneMeeting MeetFirstBisector(const LinePoints& points) { return MeetBisector(points, 1); }

PlaneMeeting MeetSecondBisector(const LinePoints& points) { return MeetBisector(points, -1); }

TrueLength TrueLengthOf(const LinePoints& points) {
  const Line line(points);
  const std::int64_t dx = line.step[0];
  const std::int64_t dd = line.step[1];
  const std::int64_t dz = line.step[2];
  TrueLength result;
  result.squared = dx * dx + dd * dd + dz * dz;
  result.length = std::sqrt(static_cast<double>(result.squared));
  if (result.squared == 0) return result;  // one point: no direction, no angles
  // The angle with a plane rises from the horizontal projection's length to the change of
  // height (alpha, against H), or from the vertical projection's to the change of depth (beta).
  const double onH = std::sqrt(static_cast<double>(dx * dx + dd * dd));
  const double onV = std::sqrt(static_cast<double>(dx * dx + dz * dz));
  result.alphaDegrees = Degrees(std::atan2(static_cast<double>(std::llabs(dz)), onH));
  result.betaDegrees = Degrees(std::atan2(static_cast<double>(std::llabs(dd)), onV));
  return result;
}

std::optional<ExactPoint> PointOfLineAt(const LinePoints& points, const Fraction& along) {
  const Line line(points);
  if (line.IsPoint()) return std::nullopt;
  // The first coordinate that changes along the line gives the parameter:
  // t = (along - start) / step.
  int key = 0;
  while (line.step[key] == 0) ++key;
  const Fraction t = Quotient(Difference(along, Whole(line.a[key])), Whole(line.step[key]));
  ExactPoint point = line.At(t);
  // the coordinate read from `along` is taken as given, not recomputed
  (key == 0 ? point.x : key == 1 ? point.depth : point.height) = along;
  return point;
}

OnLine IsPointOnLine(const LinePoints& points, const ExactPoint& point) {
  const Line line(points);
  if (line.IsPoint()) return {false, "no_line"};
  int key = 0;
  while (line.step[key] == 0) ++key;
  const Fraction given[3] = {point.x, point.depth, point.height};
  const std::optional<ExactPoint> onLine = PointOfLineAt(points, given[key]);
  const Fraction found[3] = {onLine->x, onLine->depth, onLine->height};
  static constexpr const char* kReasons[3] = {"abscissa", "depth", "height"};
  for (int i = 0; i < 3; ++i) {
    if (!(given[i] == found[i])) return {false, kReasons[i]};
  }
  return {true, ""};
}

int QuadrantOf(const ExactPoint& point) {
  const int depth = Sign(point.depth);
  const int height = Sign(point.height);
  if (depth == 0 || height == 0) return 0;  // on V or on H
  if (height > 0) return depth > 0 ? 1 : 2;
  return depth < 0 ? 3 : 4;
}

std::string FractionText(const Fraction& f) {
  const Fraction r = ReducedFraction(f.num, f.den);
  if (r.den == 1) return std::to_string(r.num);
  return std::to_string(r.num) + "/" + std::to_string(r.den);
}
