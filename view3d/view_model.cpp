// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/view_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "geometry/line_state.h"
#include "geometry/solve.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

WorldPoint At(SpacePoint p) { return {double(p.x), double(p.depth), double(p.height)}; }

/// A + t (B - A).
WorldPoint Along(const WorldPoint& a, const WorldPoint& b, double t) {
  return {a.x + t * (b.x - a.x), a.depth + t * (b.depth - a.depth),
          a.height + t * (b.height - a.height)};
}

/// Narrows [t0, t1] to the parameters where p + t * step lies within [lo, hi]; false when
/// nothing is left.
bool ClipSlab(double p, double step, double lo, double hi, double& t0, double& t1) {
  if (step == 0) return p >= lo && p <= hi;  // parallel to the slab: all in or all out
  double enter = (lo - p) / step;
  double leave = (hi - p) / step;
  if (enter > leave) std::swap(enter, leave);
  t0 = std::max(t0, enter);
  t1 = std::min(t1, leave);
  return t0 < t1;
}

/// The part of the line A + t (B - A) within the box of the view, or nothing.
std::optional<std::pair<double, double>> ClipToBox(const WorldPoint& a, const WorldPoint& b,
                                                   bool withDepth, bool withHeight) {
  double t0 = -kInfinity;
  double t1 = kInfinity;
  if (!ClipSlab(a.x, b.x - a.x, kGroundLeft, kGroundRight, t0, t1)) return std::nullopt;
  if (withDepth && !ClipSlab(a.depth, b.depth - a.depth, -kPlaneReach, kPlaneReach, t0, t1)) {
    return std::nullopt;
  }
  if (withHeight && !ClipSlab(a.height, b.height - a.height, -kPlaneReach, kPlaneReach, t0, t1)) {
    return std::nullopt;
  }
  return std::pair(t0, t1);
}

std::array<PlaneFace, 4> Planes(double fold) {
  const WorldPoint front = OnFoldedHorizontal(0, 1, fold);
  const WorldPoint back = OnFoldedHorizontal(0, -1, fold);
  const auto face = [](Region half, const WorldPoint& inward) {
    PlaneFace f{half, {}, inward};
    const auto edge = [&inward](double x) {
      return WorldPoint{x, kPlaneReach * inward.depth, kPlaneReach * inward.height};
    };
    f.corners = {WorldPoint{kGroundLeft, 0, 0}, WorldPoint{kGroundRight, 0, 0}, edge(kGroundRight),
                 edge(kGroundLeft)};
    return f;
  };
  return {face(Region::VerticalUpper, {0, 0, 1}), face(Region::VerticalLower, {0, 0, -1}),
          face(Region::HorizontalFront, front), face(Region::HorizontalBack, back)};
}

/// The quadrant labels, each on the bisector of the two half-planes that bound its quadrant.
void AddQuadrantLabels(double fold, std::vector<ViewMark>& marks) {
  // Angles in the cross-section, from the front half of H (0) up to the upper half of V (90);
  // the folded front half of H lies at -fold and its back half at 180 - fold.
  const std::pair<const char*, double> quadrants[] = {{"I", (90 - fold) / 2},
                                                      {"II", 135 - fold / 2},
                                                      {"III", 225 - fold / 2},
                                                      {"IV", 315 - fold / 2}};
  for (const auto& [label, degrees] : quadrants) {
    const double angle = degrees * kPi / 180;
    // in the cross-section at the far left end of the planes, clear of the line
    const double r = 0.5 * kPlaneReach;
    marks.push_back(
        {label, {kGroundLeft, r * std::cos(angle), r * std::sin(angle)}, MarkKind::Quadrant});
  }
}

}  // namespace

TracePlaces PublishedTraces(SpacePoint a, SpacePoint b) {
  const TLineState line = Solve({a.x, a.depth, a.height, b.x, b.depth, b.height}, nullptr);
  const LineCase lineCase = line.Case;

  TracePlaces places;
  // HY holds minus the depth of h, except on a profile line, where it holds the depth itself.
  switch (lineCase) {
    case LineCase::CaseOblique:
      places.h = WorldPoint{double(line.HX), -double(line.HY), 0};
      places.v = WorldPoint{double(line.VX), 0, double(line.VY)};
      break;
    case LineCase::CaseFrontal:
    case LineCase::CaseVertical:
      places.h = WorldPoint{double(line.HX), -double(line.HY), 0};
      break;
    case LineCase::CaseHorizontal:
    case LineCase::CaseDePunta:
      places.v = WorldPoint{double(line.VX), 0, double(line.VY)};
      break;
    case LineCase::CaseProfile:
      // The picture moves the profile construction onto abscissa 0; space keeps the abscissa.
      places.h = WorldPoint{double(a.x), double(line.HY), 0};
      places.v = WorldPoint{double(a.x), 0, double(line.VY)};
      break;
    case LineCase::CaseSymmetric: {
      const StretchReport& report = line.Stretches;
      if (report.traceH) places.h = Along(At(a), At(b), report.traceH->Value());
      if (report.traceV) places.v = Along(At(a), At(b), report.traceV->Value());
      if (places.h) places.h->height = 0;
      if (places.v) places.v->depth = 0;
      break;
    }
  }
  return places;
}

ViewModel BuildViewModel(SpacePoint a, SpacePoint b, double fold) {
  ViewModel model;
  model.planes = Planes(fold);
  const WorldPoint pa = At(a);
  const WorldPoint pb = At(b);
  const bool isPoint = a.x == b.x && a.depth == b.depth && a.height == b.height;
  const StretchReport report = DescribeStretches(a, b);
  auto& segments = model.segments;

  if (report.profile) {
    model.profile = true;
    const double x = a.x;
    model.profilePlane = {
        WorldPoint{x, -kPlaneReach, -kPlaneReach}, WorldPoint{x, kPlaneReach, -kPlaneReach},
        WorldPoint{x, kPlaneReach, kPlaneReach}, WorldPoint{x, -kPlaneReach, kPlaneReach}};
  }

  // The projections of the line, each within its plane; none where it shrinks to a point.
  if (!isPoint) {
    const WorldPoint ha{pa.x, pa.depth, 0};
    const WorldPoint hb{pb.x, pb.depth, 0};
    if (a.x != b.x || a.depth != b.depth) {
      if (const auto clip = ClipToBox(ha, hb, true, false)) {
        const WorldPoint from = Along(ha, hb, clip->first);
        const WorldPoint to = Along(ha, hb, clip->second);
        segments.push_back({OnFoldedHorizontal(from.x, from.depth, fold),
                            OnFoldedHorizontal(to.x, to.depth, fold),
                            SegmentKind::HorizontalProjection});
      }
    }
    const WorldPoint va{pa.x, 0, pa.height};
    const WorldPoint vb{pb.x, 0, pb.height};
    if (a.x != b.x || a.height != b.height) {
      if (const auto clip = ClipToBox(va, vb, false, true)) {
        segments.push_back({Along(va, vb, clip->first), Along(va, vb, clip->second),
                            SegmentKind::VerticalProjection});
      }
    }
  }

  // The line in space, cut into its stretches, within the box of the view; the projections of
  // its seen stretches go under it, as the picture draws them.
  std::vector<WorldSegment> stretches;
  if (!isPoint) {
    if (const auto clip = ClipToBox(pa, pb, true, true)) {
      for (const Stretch& stretch : report.stretches) {
        const double from =
            std::max(clip->first, stretch.tMin ? stretch.tMin->Value() : -kInfinity);
        const double to = std::min(clip->second, stretch.tMax ? stretch.tMax->Value() : kInfinity);
        if (!(from < to)) continue;
        const WorldPoint p = Along(pa, pb, from);
        const WorldPoint q = Along(pa, pb, to);
        stretches.push_back(
            {p, q, stretch.Seen() ? SegmentKind::SeenStretch : SegmentKind::HiddenStretch});
        if (!stretch.Seen()) continue;
        segments.push_back({OnFoldedHorizontal(p.x, p.depth, fold),
                            OnFoldedHorizontal(q.x, q.depth, fold), SegmentKind::SeenProjection});
        segments.push_back({{p.x, 0, p.height}, {q.x, 0, q.height}, SegmentKind::SeenProjection});
      }
    }
  }

  // Projecting and reference lines of A and of B (of A alone for a single point).
  const TracePlaces traces = PublishedTraces(a, b);
  const WorldPoint onGroundA{pa.x, 0, 0};
  const WorldPoint onGroundB{pb.x, 0, 0};
  const WorldPoint aH = OnFoldedHorizontal(pa.x, pa.depth, fold);
  const WorldPoint bH = OnFoldedHorizontal(pb.x, pb.depth, fold);
  const WorldPoint aV{pa.x, 0, pa.height};
  const WorldPoint bV{pb.x, 0, pb.height};
  for (int i = 0; i < (isPoint ? 1 : 2); ++i) {
    const WorldPoint& p = i == 0 ? pa : pb;
    const WorldPoint& onH = i == 0 ? aH : bH;
    const WorldPoint& onV = i == 0 ? aV : bV;
    const WorldPoint& foot = i == 0 ? onGroundA : onGroundB;
    segments.push_back({p, onH, SegmentKind::Projecting});
    segments.push_back({p, onV, SegmentKind::Projecting});
    segments.push_back({onH, foot, SegmentKind::Reference});
    segments.push_back({onV, foot, SegmentKind::Reference});
  }
  std::optional<WorldPoint> hOnH;
  if (traces.h) {
    hOnH = OnFoldedHorizontal(traces.h->x, traces.h->depth, fold);
    segments.push_back({*hOnH, {traces.h->x, 0, 0}, SegmentKind::TraceReference});
  }
  if (traces.v) segments.push_back({*traces.v, {traces.v->x, 0, 0}, SegmentKind::TraceReference});
  segments.insert(segments.end(), stretches.begin(), stretches.end());

  auto& marks = model.marks;
  if (fold <= kQuadrantLabelFold) AddQuadrantLabels(fold, marks);
  marks.push_back({"a", aH, MarkKind::Projection});
  marks.push_back({"a`", aV, MarkKind::Projection});
  if (!isPoint) {
    marks.push_back({"b", bH, MarkKind::Projection});
    marks.push_back({"b`", bV, MarkKind::Projection});
  }
  // A trace on the ground line is its own other projection: one mark and one label.
  if (traces.h && traces.h->depth != 0) {
    marks.push_back({"h`", {traces.h->x, 0, 0}, MarkKind::GroundLineTrace});
  }
  if (traces.v) marks.push_back({"v", {traces.v->x, 0, 0}, MarkKind::GroundLineTrace});
  if (hOnH) marks.push_back({"h", *hOnH, MarkKind::Trace});
  if (traces.v && traces.v->height != 0) marks.push_back({"v`", *traces.v, MarkKind::Trace});
  marks.push_back({isPoint ? "A=B" : "A", pa, MarkKind::SpacePoint});
  if (!isPoint) marks.push_back({"B", pb, MarkKind::SpacePoint});
  return model;
}
