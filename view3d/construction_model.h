// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "geometry/stretches.h"
#include "scene/constructions.h"
#include "view3d/projection.h"

// The constructions of the chapter of the line as the 3D view shows them, in world space with
// the fold applied: the two bisector planes and where the line meets them, the right triangles
// of the true length, and a point C of the line with its projections. Empty when every
// construction is off, so that the view is then the plain one.

/// The first bisector holds height = depth (quadrants I and III), the second height = -depth
/// (II and IV); each is drawn across the whole box of the view.
struct BisectorPlane {
  int which = 1;  // 1 or 2
  std::array<WorldPoint, 4> corners;
};

enum class ConstructionSegmentKind {
  AlphaLeg,         // the true-length triangle for alpha: legs parallel and square to H
  BetaLeg,          // the true-length triangle for beta: legs parallel and square to V
  PointProjecting,  // from C to c or c`
  PointReference,   // from c or c` to the ground line
};

struct ConstructionSegment {
  WorldPoint from;
  WorldPoint to;
  ConstructionSegmentKind kind = ConstructionSegmentKind::AlphaLeg;
};

enum class ConstructionMarkKind {
  BisectorPoint,    // i and j: where the line meets the first and the second bisector
  RightAngle,       // the corner of a true-length triangle
  LinePoint,        // C
  PointProjection,  // c on H, c` on V
};

struct ConstructionMark {
  std::string label;  // designed letters; empty for a mark that carries none
  WorldPoint at;
  ConstructionMarkKind kind = ConstructionMarkKind::BisectorPoint;
};

struct ConstructionModel {
  std::vector<BisectorPlane> planes;
  std::vector<ConstructionSegment> segments;  // in drawing order
  std::vector<ConstructionMark> marks;        // in drawing order

  bool Empty() const { return planes.empty() && segments.empty() && marks.empty(); }
};

/// The constructions switched on in `shown` for the line AB, with the horizontal plane folded
/// by fold degrees. The profile projection belongs to the picture alone and adds nothing here.
ConstructionModel BuildConstructionModel(SpacePoint a, SpacePoint b, double fold,
                                         const Constructions& shown);
