// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// A point as the user gives it: abscissa, depth (positive in front of V) and height.
struct SpacePoint {
  std::int32_t x = 0;
  std::int32_t depth = 0;
  std::int32_t height = 0;
};

/// A place on the line P(t) = A + t (B - A), kept exact as t = num / den with den > 0.
struct LineParameter {
  std::int64_t num = 0;
  std::int64_t den = 1;

  double Value() const { return static_cast<double>(num) / static_cast<double>(den); }
  friend bool operator==(const LineParameter&, const LineParameter&) = default;
};

/// Where a stretch of the line lies: in one of the four quadrants, in one half of a projection
/// plane, or on the ground line.
enum class Region {
  QuadrantI,        // in front of V, above H
  QuadrantII,       // behind V, above H
  QuadrantIII,      // behind V, below H
  QuadrantIV,       // in front of V, below H
  HorizontalFront,  // on H, in front of V
  HorizontalBack,   // on H, behind V
  VerticalUpper,    // on V, above H
  VerticalLower,    // on V, below H
  GroundLine,
};

/// Whether the viewer of the dihedral system, who stands in the first quadrant, sees a stretch,
/// and which plane hides it otherwise.
enum class Hiding { Seen, ByVertical, ByHorizontal, ByBoth };

/// What separates one stretch from the next: the horizontal trace h, the vertical trace v, or
/// both at once where the line cuts the ground line.
enum class Border { H, V, GroundLine };

/// How the whole line stands against the projection planes.
enum class Attitude {
  Point,                 // A = B
  InGroundLine,          // lies in both planes
  InHorizontal,          // lies in H only
  InVertical,            // lies in V only
  ParallelToGroundLine,  // keeps its depth and its height, outside both planes
  ParallelToVertical,    // keeps its depth, outside V: no vertical trace
  ParallelToHorizontal,  // keeps its height, outside H: no horizontal trace
  CutsGroundLine,        // both traces fall on one point of the ground line
  Oblique,               // two distinct traces
};

/// One stretch of the line between two of its borders.
struct Stretch {
  Region region = Region::QuadrantI;
  Hiding hiding = Hiding::Seen;
  // The open interval of t the stretch covers; an empty bound means the line runs on for ever.
  std::optional<LineParameter> tMin;
  std::optional<LineParameter> tMax;

  bool Seen() const { return hiding == Hiding::Seen; }
};

/// The line AB cut at its traces into stretches.
struct StretchReport {
  Attitude attitude = Attitude::Point;
  bool profile = false;  // a line of constant abscissa whose depth and height both change
  // In order along the line: increasing abscissa; for a constant abscissa increasing depth; for
  // a constant abscissa and depth increasing height. A point is one stretch without bounds.
  std::vector<Stretch> stretches;
  std::vector<Border> borders;  // borders[i] ends stretches[i] and starts stretches[i + 1]
  // Where the line pierces H and V in a single point; empty when it is parallel to the plane or
  // lies in it.
  std::optional<LineParameter> traceH;
  std::optional<LineParameter> traceV;
};

/// The quadrant, half-plane or ground line that a region names, seen or hidden.
Hiding HidingOf(Region region);

/// Cuts the line through A and B at its traces, in exact integer arithmetic.
StretchReport DescribeStretches(SpacePoint a, SpacePoint b);
