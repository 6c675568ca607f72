// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/constructions.h"

#include <algorithm>
#include <optional>

#include "base/rounding.h"
#include "geometry/chapter.h"
#include "scene/construction_parts.h"
#include "scene/point_projections.h"

bool InFrame(const TLineState& line, std::int32_t x, std::int32_t y) {
  return x >= line.FrameLeft && x <= line.FrameRight && y >= line.FrameBottom && y <= line.FrameTop;
}

void MarkPoint(const TLineState& line, std::int32_t x, std::int32_t y, Layer& layer) {
  if (!InFrame(line, x, y)) return;
  layer.WorldCircle(x, y, 2, Color::LightRed);
  layer.WorldCircle(x, y, 4, Color::Yellow);
}

void LabelPointAt(const TLineState& line, std::string_view text, LabelPoint at, Layer& layer) {
  if (!InFrame(line, at.x, at.y)) return;
  DrawLabel(text, at, layer);
}

PicturePoint PictureOf(const TLineState& line, const ExactPoint& point) {
  return {PictureAbscissa(line, RoundHalfEven(point.x)), -RoundHalfEven(point.depth),
          RoundHalfEven(point.height)};
}

void ReferenceLine(const TLineState& line, std::int32_t x, std::int32_t y1, std::int32_t y2,
                   Layer& layer) {
  // A point seen in neither projection gets no reference line either.
  if (!InFrame(line, x, y1) && !InFrame(line, x, y2)) return;
  const std::int32_t low = std::max(std::min(y1, y2), line.FrameBottom);
  const std::int32_t high = std::min(std::max(y1, y2), line.FrameTop);
  if (low > high || x < line.FrameLeft || x > line.FrameRight) return;
  layer.SetDrawColor(Color::LightRed);
  layer.WorldLine(x, low, x, high);
}

namespace {

/// The first bisector's point: i and i` mirror each other about the ground line, joined by
/// their reference line.
void DrawFirstBisectorPoint(const TLineState& line, const LinePoints& points, Layer& layer) {
  const PlaneMeeting meeting = MeetFirstBisector(points);
  if (meeting.kind != Meeting::Point) return;  // parallel to it, in it, or no line at all
  const PicturePoint p = PictureOf(line, meeting.point);
  ReferenceLine(line, p.x, p.y, p.z, layer);
  MarkPoint(line, p.x, p.y, layer);
  MarkPoint(line, p.x, p.z, layer);
  // Left of the marks: b and b` are lettered to their right, and the point often lies near B.
  LabelPointAt(line, "i", {p.x - 14, p.y}, layer);
  LabelPointAt(line, "i`", {p.x - 18, p.z + 16}, layer);
}

/// The second bisector's point: its two projections fall on one place, where ab and a`b`
/// cross.
void DrawSecondBisectorPoint(const TLineState& line, const LinePoints& points, Layer& layer) {
  const PlaneMeeting meeting = MeetSecondBisector(points);
  if (meeting.kind != Meeting::Point) return;
  const PicturePoint p = PictureOf(line, meeting.point);
  MarkPoint(line, p.x, p.z, layer);
  LabelPointAt(line, "j", {p.x + 8, p.z}, layer);
  LabelPointAt(line, "j`", {p.x - 20, p.z + 16}, layer);
}

/// C at the chosen abscissa (depth, on a line of one abscissa): c and c` on the projections,
/// joined by their reference line.
void DrawPointC(const TLineState& line, const LinePoints& points, std::int32_t along,
                Layer& layer) {
  const std::optional<ExactPoint> c = PointOfLineAt(points, Fraction{along, 1});
  if (!c) return;  // A = B: no line to hold C
  const PicturePoint p = PictureOf(line, *c);
  ReferenceLine(line, p.x, p.y, p.z, layer);
  MarkPoint(line, p.x, p.y, layer);
  MarkPoint(line, p.x, p.z, layer);
  LabelPointAt(line, "c", {p.x + 8, p.y}, layer);
  LabelPointAt(line, "c`", {p.x + 8, p.z + 16}, layer);
}

}  // namespace

void DrawConstructions(const TLineState& line, const LinePoints& points, const Constructions& shown,
                       Layer& layer) {
  if (!shown.Any()) return;
  layer.SetPenStyle(0, 0, 1);
  if (shown.thirdProjection) DrawThirdProjection(line, shown.profileAbscissa, layer);
  if (shown.trueLength) DrawTrueLength(line, layer);
  if (shown.bisectors) {
    DrawFirstBisectorPoint(line, points, layer);
    DrawSecondBisectorPoint(line, points, layer);
  }
  if (shown.pointOnLine) DrawPointC(line, points, shown.pointAbscissa, layer);
  layer.SetPenStyle(0, 0, 1);
}
