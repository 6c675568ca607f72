// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/construction_render.h"

#include <array>
#include <cstddef>
#include <string>

#include "base/rounding.h"
#include "translation/notation.h"
#include "view3d/polygon_fill.h"
#include "view3d/render.h"

namespace {

namespace colors = construction_colors;

constexpr int kSolidPen = 0;
constexpr int kDotPen = 2;
constexpr int kSolidBrush = 0;
constexpr int kClearBrush = 1;
constexpr int kHorizontalHatch = 2;
constexpr int kVerticalHatch = 3;
constexpr int kLabelPoints = 12;  // as the view's other labels

struct Pixel {
  int x;
  int y;
};

Pixel Round(const ScreenPoint& p) { return {RoundHalfEven(p.x), RoundHalfEven(p.y)}; }

void SetPen(Canvas& canvas, Color color, int style, int width) {
  canvas.SetPenColor(PaletteColor(color));
  canvas.SetPenStyle(style);
  canvas.SetPenMode(4);  // copy
  canvas.SetPenWidth(width);
}

void Line(Canvas& canvas, const ViewProjection& projection, const WorldPoint& from,
          const WorldPoint& to) {
  const Pixel p = Round(Project(projection, from));
  const Pixel q = Round(Project(projection, to));
  canvas.MoveTo(p.x, p.y);
  canvas.LineTo(q.x, q.y);
}

void Dot(Canvas& canvas, Pixel at, int r, Color color) {
  SetPen(canvas, color, kSolidPen, 1);
  canvas.SetBrushStyle(kSolidBrush);
  canvas.SetBrushColor(PaletteColor(color));
  canvas.Ellipse(at.x - r, at.y - r, at.x + r + 1, at.y + r + 1);
}

void Ring(Canvas& canvas, Pixel at, int r, Color color) {
  SetPen(canvas, color, kSolidPen, 1);
  canvas.SetBrushStyle(kClearBrush);
  canvas.Ellipse(at.x - r, at.y - r, at.x + r + 1, at.y + r + 1);
}

void Label(Canvas& canvas, int x, int y, const std::string& designed) {
  canvas.SetBrushStyle(kClearBrush);
  canvas.SetFontName("Default");
  canvas.SetFontSize(kLabelPoints);
  canvas.SetFontColor(PaletteColor(view3d_colors::kLabel));
  canvas.TextOut(x, y, Lettered(designed));
}

}  // namespace

void RenderConstructionPlanes(Canvas& canvas, const ConstructionModel& model,
                              const ViewProjection& projection) {
  for (const BisectorPlane& plane : model.planes) {
    const bool first = plane.which == 1;
    const Color color = first ? colors::kFirstBisector : colors::kSecondBisector;
    std::array<ScreenPoint, 4> screen;
    for (std::size_t i = 0; i < screen.size(); ++i)
      screen[i] = Project(projection, plane.corners[i]);
    // The colour first: setting it turns a clear brush solid.
    canvas.SetBrushColor(PaletteColor(color));
    canvas.SetBrushStyle(first ? kHorizontalHatch : kVerticalHatch);
    FillConvexPolygon(canvas, screen.data(), screen.size());
    SetPen(canvas, color, kSolidPen, 1);
    const auto& c = plane.corners;
    for (std::size_t i = 0; i < c.size(); ++i)
      Line(canvas, projection, c[i], c[(i + 1) % c.size()]);
  }
}

void RenderConstructionItems(Canvas& canvas, const ConstructionModel& model,
                             const ViewProjection& projection) {
  for (const ConstructionSegment& segment : model.segments) {
    switch (segment.kind) {
      case ConstructionSegmentKind::AlphaLeg:
        SetPen(canvas, colors::kAlphaLeg, kSolidPen, 2);
        break;
      case ConstructionSegmentKind::BetaLeg:
        SetPen(canvas, colors::kBetaLeg, kSolidPen, 2);
        break;
      case ConstructionSegmentKind::PointProjecting:
        SetPen(canvas, view3d_colors::kProjecting, kDotPen, 1);
        break;
      case ConstructionSegmentKind::PointReference:
        SetPen(canvas, view3d_colors::kReference, kSolidPen, 1);
        break;
    }
    Line(canvas, projection, segment.from, segment.to);
  }
  for (const ConstructionMark& mark : model.marks) {
    const Pixel at = Round(Project(projection, mark.at));
    switch (mark.kind) {
      case ConstructionMarkKind::BisectorPoint:
        Ring(canvas, at, 5, colors::kBisectorPoint);
        Dot(canvas, at, 2, colors::kBisectorPoint);
        // left of the mark: A and B are lettered to their right
        Label(canvas, at.x - 14, at.y - 18, mark.label);
        break;
      case ConstructionMarkKind::RightAngle:
        Dot(canvas, at, 2, view3d_colors::kLabel);
        break;
      case ConstructionMarkKind::LinePoint:
        Dot(canvas, at, 3, colors::kPointC);
        Label(canvas, at.x + 6, at.y - 20, mark.label);
        break;
      case ConstructionMarkKind::PointProjection:
        Ring(canvas, at, 4, view3d_colors::kRing);
        Dot(canvas, at, 2, view3d_colors::kProjectionMark);
        Label(canvas, at.x + 6, at.y, mark.label);
        break;
    }
  }
}
