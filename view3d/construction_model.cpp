// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/construction_model.h"

#include <optional>
#include <utility>

#include "geometry/chapter.h"
#include "view3d/view_model.h"

namespace {

double Real(const Fraction& f) { return static_cast<double>(f.num) / static_cast<double>(f.den); }

WorldPoint At(const ExactPoint& p) { return {Real(p.x), Real(p.depth), Real(p.height)}; }

LinePoints Points(SpacePoint a, SpacePoint b) {
  return {a.x, a.depth, a.height, b.x, b.depth, b.height};
}

/// Whether the point lies within the box the view draws the planes in.
bool InBox(const WorldPoint& p) {
  return p.x >= kGroundLeft && p.x <= kGroundRight && p.depth >= -kPlaneReach &&
         p.depth <= kPlaneReach && p.height >= -kPlaneReach && p.height <= kPlaneReach;
}

void AddBisectors(const LinePoints& points, ConstructionModel& model) {
  // Each bisector runs through the ground line and the box's opposite corners of the
  // cross-section: (r, r) and (-r, -r) for the first, (r, -r) and (-r, r) for the second.
  const double r = kPlaneReach;
  model.planes.push_back({1,
                          {WorldPoint{kGroundLeft, -r, -r}, WorldPoint{kGroundRight, -r, -r},
                           WorldPoint{kGroundRight, r, r}, WorldPoint{kGroundLeft, r, r}}});
  model.planes.push_back({2,
                          {WorldPoint{kGroundLeft, r, -r}, WorldPoint{kGroundRight, r, -r},
                           WorldPoint{kGroundRight, -r, r}, WorldPoint{kGroundLeft, -r, r}}});
  // A line parallel to a bisector, lying in it, or no line at all meets it in no one point;
  // a meeting beyond the planes' edges is left out, as the picture leaves out what falls
  // outside its frame.
  const std::pair<const char*, PlaneMeeting> meetings[] = {{"i", MeetFirstBisector(points)},
                                                           {"j", MeetSecondBisector(points)}};
  for (const auto& [label, meeting] : meetings) {
    if (meeting.kind != Meeting::Point || !InBox(At(meeting.point))) continue;
    model.marks.push_back({label, At(meeting.point), ConstructionMarkKind::BisectorPoint});
  }
}

void AddTrueLength(SpacePoint a, SpacePoint b, ConstructionModel& model) {
  const WorldPoint pa{double(a.x), double(a.depth), double(a.height)};
  const WorldPoint pb{double(b.x), double(b.depth), double(b.height)};
  // alpha: from A parallel to H to the point at B's abscissa and depth and A's height, then
  // square to H up or down to B; beta likewise parallel and square to V, at A's depth.
  const WorldPoint alphaCorner{pb.x, pb.depth, pa.height};
  const WorldPoint betaCorner{pb.x, pa.depth, pb.height};
  const auto triangle = [&](const WorldPoint& corner, ConstructionSegmentKind kind) {
    const bool flatLeg = corner.x != pa.x || corner.depth != pa.depth || corner.height != pa.height;
    const bool squareLeg =
        corner.x != pb.x || corner.depth != pb.depth || corner.height != pb.height;
    // A triangle with a leg of no length is AB itself: the angle is 0 or 90 degrees.
    if (!flatLeg || !squareLeg) return;
    model.segments.push_back({pa, corner, kind});
    model.segments.push_back({corner, pb, kind});
    model.marks.push_back({"", corner, ConstructionMarkKind::RightAngle});
  };
  triangle(alphaCorner, ConstructionSegmentKind::AlphaLeg);
  triangle(betaCorner, ConstructionSegmentKind::BetaLeg);
}

void AddPointC(const LinePoints& points, std::int32_t along, double fold,
               ConstructionModel& model) {
  const std::optional<ExactPoint> c = PointOfLineAt(points, Fraction{along, 1});
  if (!c) return;  // A = B: no line to hold C
  const WorldPoint p = At(*c);
  const WorldPoint onH = OnFoldedHorizontal(p.x, p.depth, fold);
  const WorldPoint onV{p.x, 0, p.height};
  const WorldPoint foot{p.x, 0, 0};
  model.segments.push_back({p, onH, ConstructionSegmentKind::PointProjecting});
  model.segments.push_back({p, onV, ConstructionSegmentKind::PointProjecting});
  model.segments.push_back({onH, foot, ConstructionSegmentKind::PointReference});
  model.segments.push_back({onV, foot, ConstructionSegmentKind::PointReference});
  model.marks.push_back({"c", onH, ConstructionMarkKind::PointProjection});
  model.marks.push_back({"c`", onV, ConstructionMarkKind::PointProjection});
  model.marks.push_back({"C", p, ConstructionMarkKind::LinePoint});
}

}  // namespace

ConstructionModel BuildConstructionModel(SpacePoint a, SpacePoint b, double fold,
                                         const Constructions& shown) {
  ConstructionModel model;
  const LinePoints points = Points(a, b);
  const bool isPoint = a.x == b.x && a.depth == b.depth && a.height == b.height;
  if (shown.bisectors) AddBisectors(points, model);
  if (shown.trueLength && !isPoint) AddTrueLength(a, b, model);
  if (shown.pointOnLine) AddPointC(points, shown.pointAbscissa, fold, model);
  return model;
}
