// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rest of the chapter of the line, beyond its traces: where it meets the two bisector planes,
// the true length of segment AB and its angles with the projection planes, the profile
// projections, and the points that lie on it. Every point is given in the user's terms (abscissa,
// depth positive in front of V, height), exactly where the answer is rational.

#include <cstdint>
#include <optional>
#include <string>

#include "geometry/exact_traces.h"
#include "geometry/line_state.h"

/// A point in exact coordinates: abscissa, depth (positive in front of V) and height.
struct ExactPoint {
  Fraction x;
  Fraction depth;
  Fraction height;
  friend bool operator==(const ExactPoint&, const ExactPoint&) = default;
};

/// How the line stands to a plane: it meets it in one point, runs parallel to it, or lies in it.
/// A and B at one place make no line: `NoLine`.
enum class Meeting { Point, Parallel, Contained, NoLine };

struct PlaneMeeting {
  Meeting kind = Meeting::NoLine;
  ExactPoint point;  // only for Meeting::Point
};

/// The first bisector holds the points whose height equals their depth (quadrants I and III); the
/// second those whose height equals minus their depth (II and IV).
PlaneMeeting MeetFirstBisector(const LinePoints& points);
PlaneMeeting MeetSecondBisector(const LinePoints& points);

/// The true length of AB and its angles with H (alpha) and with V (beta), in degrees.
struct TrueLength {
  std::int64_t squared = 0;  // (bx-ax)^2 + (bd-ad)^2 + (bz-az)^2, exact
  double length = 0.0;
  std::optional<double> alphaDegrees;  // none when A = B
  std::optional<double> betaDegrees;
};
TrueLength TrueLengthOf(const LinePoints& points);

/// The point of the line at the given abscissa; for a line whose points share one abscissa
/// (a profile line, or one perpendicular to H or to V) `along` is read as the depth, and when
/// the depth is fixed too, as the height. None when the line holds no such point (A = B).
std::optional<ExactPoint> PointOfLineAt(const LinePoints& points, const Fraction& along);

/// Whether the point lies on the line through A and B, exactly; when it does not, `reason`
/// holds a short key telling why ("abscissa", "depth", "height": the first coordinate that
/// differs from the line's point with the same parameter, or "no_line" when A = B).
struct OnLine {
  bool on = false;
  std::string reason;
};
OnLine IsPointOnLine(const LinePoints& points, const ExactPoint& point);

/// Which quadrant a point stands in: 1 to 4, or 0 on a projection plane.
int QuadrantOf(const ExactPoint& point);

/// "p" for an integer, "p/q" in lowest terms with q > 1 otherwise.
std::string FractionText(const Fraction& f);
