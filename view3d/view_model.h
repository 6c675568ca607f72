// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/stretches.h"
#include "view3d/projection.h"

// What the 3D view shows, in world space and with the fold applied, before any camera: the
// projection planes, the line cut into its stretches, the points, their projections and the
// traces. The renderer draws it; tests read it.

/// How far the planes reach from the ground line, in depth and in height.
constexpr double kPlaneReach = 150;
/// Beyond this fold the quadrants are no longer labelled: two of them have nearly closed.
constexpr double kQuadrantLabelFold = 45;

/// One half of a projection plane: HorizontalFront, HorizontalBack, VerticalUpper or
/// VerticalLower, as a rectangle from the ground line outwards.
struct PlaneFace {
  Region half = Region::VerticalUpper;
  std::array<WorldPoint, 4> corners;  // two on the ground line, two on the far edge
  WorldPoint inward;                  // unit vector from the ground line into the half-plane
};

enum class SegmentKind {
  SeenStretch,           // the line in the first quadrant (or on its faces)
  HiddenStretch,         // the line elsewhere
  HorizontalProjection,  // the line projected on H (folded with it)
  VerticalProjection,    // the line projected on V
  SeenProjection,        // the seen stretch projected on H (folded) or on V, as the picture has it
  Projecting,            // from A or B to one of its projections
  Reference,             // from a projection to the ground line, square to it
  TraceReference,        // from a trace to its other projection on the ground line
};

struct WorldSegment {
  WorldPoint from;
  WorldPoint to;
  SegmentKind kind = SegmentKind::SeenStretch;
};

enum class MarkKind {
  SpacePoint,       // A, B
  Projection,       // a, b on H; a`, b` on V
  Trace,            // h on H, v` on V: the traces themselves
  GroundLineTrace,  // h`, v: the traces' other projections, on the ground line
  Quadrant,         // I to IV, in the middle of each quadrant
};

struct ViewMark {
  std::string label;
  WorldPoint at;
  MarkKind kind = MarkKind::SpacePoint;
};

struct ViewModel {
  std::array<PlaneFace, 4> planes;
  bool profile = false;  // a profile line: its profile plane is drawn
  std::array<WorldPoint, 4> profilePlane;
  std::vector<WorldSegment> segments;  // in drawing order
  std::vector<ViewMark> marks;         // in drawing order
};

/// The traces as the picture places them: the case of the line decides which it shows and they
/// lie on whole units, read the way the picture reads them, so that the view and the picture
/// agree point for point. Lines for which the picture computes no traces get their exact ones.
struct TracePlaces {
  std::optional<WorldPoint> h;  // on H: height 0
  std::optional<WorldPoint> v;  // on V: depth 0
};
TracePlaces PublishedTraces(SpacePoint a, SpacePoint b);

/// Everything the view draws for the line AB with the horizontal plane folded by fold degrees.
ViewModel BuildViewModel(SpacePoint a, SpacePoint b, double fold);
