// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/render.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/rounding.h"
#include "graphics/palette.h"
#include "translation/notation.h"
#include "translation/translate.h"
#include "view3d/construction_render.h"
#include "view3d/polygon_fill.h"

namespace {

namespace colors = view3d_colors;

constexpr int kSolidPen = 0;
constexpr int kDashPen = 1;
constexpr int kDotPen = 2;
constexpr int kDashDotDotPen = 4;
constexpr int kSolidBrush = 0;
constexpr int kClearBrush = 1;
constexpr int kFallingHatch = 4;
constexpr int kRisingHatch = 5;
constexpr int kLabelPoints = 12;  // the picture's label size, on a screen of ratio 1
constexpr int kOffCanvas = 100;   // pixels at ratio 1; farther than any mark and its label reach

struct Pixel {
  int x;
  int y;
};

Pixel Round(const ScreenPoint& p) { return {RoundHalfEven(p.x), RoundHalfEven(p.y)}; }

/// Pixels of the canvas for n pixels of a screen of ratio 1.
int Scaled(double n, double scale) { return RoundHalfEven(n * scale); }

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

/// A filled disc of radius r pixels centred on the pixel.
void Dot(Canvas& canvas, Pixel at, int r, Color color) {
  SetPen(canvas, color, kSolidPen, 1);
  canvas.SetBrushStyle(kSolidBrush);
  canvas.SetBrushColor(PaletteColor(color));
  canvas.Ellipse(at.x - r, at.y - r, at.x + r + 1, at.y + r + 1);
}

/// A circle of radius r pixels centred on the pixel.
void Ring(Canvas& canvas, Pixel at, int r, Color color) {
  SetPen(canvas, color, kSolidPen, 1);
  canvas.SetBrushStyle(kClearBrush);
  canvas.Ellipse(at.x - r, at.y - r, at.x + r + 1, at.y + r + 1);
}

void Label(Canvas& canvas, int x, int y, const std::string& text, Color color, double scale) {
  canvas.SetBrushStyle(kClearBrush);
  canvas.SetFontName("Default");
  canvas.SetFontSize(std::max(1, Scaled(kLabelPoints, scale)));
  canvas.SetFontColor(PaletteColor(color));
  canvas.TextOut(x, y, text);
}

/// A label on a plate of its own colour: its cell is filled first, so that it reads the same
/// on every half-plane, hatch and edge under it.
void PlatedLabel(Canvas& canvas, int x, int y, const std::string& text, LabelColors colors,
                 double scale) {
  canvas.SetFontName("Default");
  canvas.SetFontSize(std::max(1, Scaled(kLabelPoints, scale)));
  canvas.SetFontColor(PaletteColor(colors.text));
  canvas.SetBrushColor(PaletteColor(colors.plate));
  canvas.SetBrushStyle(kSolidBrush);
  canvas.TextOut(x, y, text);
}

void FillFace(Canvas& canvas, const ViewProjection& projection,
              const std::array<WorldPoint, 4>& corners, int brushStyle, Color color) {
  std::array<ScreenPoint, 4> screen;
  for (std::size_t i = 0; i < corners.size(); ++i) screen[i] = Project(projection, corners[i]);
  // The colour first: setting it turns a clear brush solid.
  canvas.SetBrushColor(PaletteColor(color));
  canvas.SetBrushStyle(brushStyle);
  FillConvexPolygon(canvas, screen.data(), screen.size());
}

/// The four half-planes: flat colours, nearest last, so each shows where nothing hides it;
/// then each one's hatch over all of them, so that where another face covers it, it still
/// shows through as lines of its own colour.
void DrawPlanes(Canvas& canvas, const ViewModel& model, const ViewProjection& projection) {
  std::array<const PlaneFace*, 4> order;
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = &model.planes[i];
  // Half-planes share the ground line: the one turned more towards the camera covers the other
  // wherever both are seen.
  std::stable_sort(order.begin(), order.end(),
                   [&projection](const PlaneFace* p, const PlaneFace* q) {
                     return Nearness(projection, p->inward) < Nearness(projection, q->inward);
                   });
  for (const PlaneFace* face : order) {
    FillFace(canvas, projection, face->corners, kSolidBrush, FaceColorsOf(face->half).fill);
  }
  for (const PlaneFace* face : order) {
    const bool horizontal =
        face->half == Region::HorizontalFront || face->half == Region::HorizontalBack;
    FillFace(canvas, projection, face->corners, horizontal ? kRisingHatch : kFallingHatch,
             FaceColorsOf(face->half).fill);
  }
  for (const PlaneFace* face : order) {
    SetPen(canvas, FaceColorsOf(face->half).edge, kSolidPen, 1);
    const auto& c = face->corners;
    Line(canvas, projection, c[1], c[2]);
    Line(canvas, projection, c[2], c[3]);
    Line(canvas, projection, c[3], c[0]);
  }
}

void DrawProfilePlane(Canvas& canvas, const ViewModel& model, const ViewProjection& projection) {
  if (!model.profile) return;
  FillFace(canvas, projection, model.profilePlane, kFallingHatch, colors::kProfilePlane);
  SetPen(canvas, colors::kProfilePlane, kSolidPen, 1);
  const auto& c = model.profilePlane;
  for (std::size_t i = 0; i < c.size(); ++i) Line(canvas, projection, c[i], c[(i + 1) % c.size()]);
}

void DrawSegments(Canvas& canvas, const ViewModel& model, const ViewProjection& projection) {
  for (const WorldSegment& segment : model.segments) {
    switch (segment.kind) {
      case SegmentKind::SeenStretch:
        SetPen(canvas, colors::kSeenStretch, kSolidPen, 3);
        break;
      case SegmentKind::HiddenStretch:
        SetPen(canvas, colors::kHiddenStretch, kDashPen, 1);
        break;
      case SegmentKind::HorizontalProjection:
      case SegmentKind::VerticalProjection:
        SetPen(canvas, colors::kProjection, kSolidPen, 1);
        break;
      case SegmentKind::SeenProjection:
        SetPen(canvas, colors::kSeenProjection, kSolidPen, 3);
        break;
      case SegmentKind::Projecting:
        SetPen(canvas, colors::kProjecting, kDotPen, 1);
        break;
      case SegmentKind::Reference:
        SetPen(canvas, colors::kReference, kSolidPen, 1);
        break;
      case SegmentKind::TraceReference:
        SetPen(canvas, colors::kTraceReference, kDashDotDotPen, 1);
        break;
    }
    Line(canvas, projection, segment.from, segment.to);
  }
}

/// Where the labels went so far, so that a label never covers another: marks that fall
/// together (a trace on the ground line, a point on a plane) get their labels stacked.
class LabelPlaces {
 public:
  /// The top-left corner for a label wanted at (x, y): moved down a line at a time while it
  /// would overlap a label placed before.
  explicit LabelPlaces(double scale)
      : charWidth_(Scaled(kCharWidth, scale)), lineHeight_(Scaled(kLineHeight, scale)) {}

  Pixel Place(int x, int y, const std::string& text) {
    const int width = charWidth_ * Characters(text);
    for (int tries = 0; tries < kMaxShifts && Overlaps(x, y, width); ++tries) y += lineHeight_;
    boxes_.push_back({x, y, width});
    return {x, y};
  }

 private:
  // A little wider and taller than the letters at the labels' 12 points, so that two labels
  // never touch: a prime or a subscript counts as a character of its own.
  static constexpr int kCharWidth = 9;
  static constexpr int kLineHeight = 17;
  static constexpr int kMaxShifts = 4;
  /// Characters of UTF-8 text: every byte that does not continue a sequence.
  static int Characters(const std::string& text) {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
  }
  int charWidth_;
  int lineHeight_;
  struct Box {
    int x;
    int y;
    int width;
  };
  bool Overlaps(int x, int y, int width) const {
    for (const Box& b : boxes_) {
      if (x < b.x + b.width && b.x < x + width && y < b.y + lineHeight_ && b.y < y + lineHeight_) {
        return true;
      }
    }
    return false;
  }
  std::vector<Box> boxes_;
};

void DrawMarks(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
               double scale) {
  LabelPlaces places(scale);
  // The marks carry their designed letters; the labels show them in the current lettering.
  const auto label = [&canvas, &places, scale](int x, int y, const std::string& designed) {
    const std::string text = Lettered(designed);
    const Pixel at = places.Place(x, y, text);
    Label(canvas, at.x, at.y, text, colors::kLabel, scale);
  };
  const auto px = [scale](double n) { return Scaled(n, scale); };
  const int offCanvas = px(kOffCanvas);
  for (const ViewMark& mark : model.marks) {
    const Pixel at = Round(Project(projection, mark.at));
    // A mark this far off the canvas shows nothing of itself or of its label.
    if (at.x < -offCanvas || at.y < -offCanvas || at.x > canvas.Width() + offCanvas ||
        at.y > canvas.Height() + offCanvas) {
      continue;
    }
    switch (mark.kind) {
      case MarkKind::Quadrant:
        continue;  // part of the background
      case MarkKind::SpacePoint:
        Dot(canvas, at, px(3), colors::kPointMark);
        label(at.x + px(6), at.y - px(20), mark.label);
        continue;
      case MarkKind::Projection:
        Ring(canvas, at, px(4), colors::kRing);
        Dot(canvas, at, px(2), colors::kProjectionMark);
        break;
      case MarkKind::Trace:
        Dot(canvas, at, px(3), colors::kTraceMark);
        break;
      case MarkKind::GroundLineTrace:
        Dot(canvas, at, px(2), colors::kGroundTraceMark);
        break;
    }
    label(at.x + px(6), at.y, mark.label);
  }
}

/// The names of the upper half of V and the front half of H, where the lettering names the
/// planes: each near the corner of its far edge that the quadrant labels' end holds.
void LetterPlanes(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
                  double scale) {
  for (const PlaneFace& face : model.planes) {
    if (face.half != Region::VerticalUpper && face.half != Region::HorizontalFront) continue;
    const std::string name = PlaneName(face.half == Region::HorizontalFront);
    if (name.empty()) continue;
    // A tenth of the way along the diagonal from the far corner c[3] to the ground line's c[1].
    const WorldPoint& far = face.corners[3];
    const WorldPoint& near = face.corners[1];
    const WorldPoint at{far.x + 0.1 * (near.x - far.x), far.depth + 0.1 * (near.depth - far.depth),
                        far.height + 0.1 * (near.height - far.height)};
    const Pixel p = Round(Project(projection, at));
    Label(canvas, p.x - Scaled(8, scale), p.y - Scaled(8, scale), name, colors::kLabel, scale);
  }
}

}  // namespace

ViewModel LetteredViewModel(SpacePoint a, SpacePoint b, double fold) {
  ViewModel model = BuildViewModel(a, b, fold);
  if (!AbscissasGrowLeftward(CurrentNotation())) return model;
  // The ground line's two ends trade places, and so does every abscissa between them.
  const auto mirror = [](WorldPoint& p) { p.x = kGroundLeft + kGroundRight - p.x; };
  for (PlaneFace& face : model.planes) {
    for (WorldPoint& corner : face.corners) mirror(corner);
  }
  for (WorldPoint& corner : model.profilePlane) mirror(corner);
  for (WorldSegment& segment : model.segments) {
    mirror(segment.from);
    mirror(segment.to);
  }
  for (ViewMark& mark : model.marks) mirror(mark.at);
  return model;
}

ConstructionModel LetteredConstructionModel(SpacePoint a, SpacePoint b, double fold,
                                            const Constructions& shown) {
  ConstructionModel model = BuildConstructionModel(a, b, fold, shown);
  if (!AbscissasGrowLeftward(CurrentNotation())) return model;
  const auto mirror = [](WorldPoint& p) { p.x = kGroundLeft + kGroundRight - p.x; };
  for (BisectorPlane& plane : model.planes) {
    for (WorldPoint& corner : plane.corners) mirror(corner);
  }
  for (ConstructionSegment& segment : model.segments) {
    mirror(segment.from);
    mirror(segment.to);
  }
  for (ConstructionMark& mark : model.marks) mirror(mark.at);
  return model;
}

FaceColors FaceColorsOf(Region half) {
  switch (half) {
    case Region::VerticalUpper:
      return {Color::Blue, Color::LightBlue};
    case Region::VerticalLower:
      return {Color::Red, Color::LightRed};
    case Region::HorizontalFront:
      return {Color::Green, Color::LightGreen};
    default:
      break;
  }
  return {Color::DarkGrey, Color::LightGrey};  // the back of H
}

LabelColors QuadrantLabelColors(const std::string& numeral) {
  return {numeral == "I" ? colors::kLabel : colors::kHiddenQuadrant, colors::kQuadrantPlate};
}

void RenderBackground(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
                      double scale) {
  canvas.SetBrushStyle(kSolidBrush);
  canvas.SetBrushColor(PaletteColor(colors::kBackground));
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  DrawPlanes(canvas, model, projection);
  LetterPlanes(canvas, model, projection, scale);
  for (const ViewMark& mark : model.marks) {
    if (mark.kind != MarkKind::Quadrant) continue;
    const Pixel at = Round(Project(projection, mark.at));
    PlatedLabel(canvas, at.x - Scaled(4, scale), at.y - Scaled(8, scale), mark.label,
                QuadrantLabelColors(mark.label), scale);
  }
  SetPen(canvas, colors::kGroundLine, kSolidPen, 1);
  Line(canvas, projection, {kGroundLeft, 0, 0}, {kGroundRight, 0, 0});
  const std::string letters = Tr("Vista3D", "LT");
  if (!AbscissasGrowLeftward(CurrentNotation())) {
    const Pixel end = Round(Project(projection, {kGroundRight, 0, 0}));
    Label(canvas, end.x + Scaled(4, scale), end.y - Scaled(8, scale), letters, colors::kGroundLine,
          scale);
    return;
  }
  // Mirrored, the end of the largest abscissas is the model's left end: the letters end there.
  const Pixel end = Round(Project(projection, {kGroundLeft, 0, 0}));
  canvas.SetFontName("Default");
  canvas.SetFontSize(std::max(1, Scaled(kLabelPoints, scale)));
  Label(canvas, end.x - Scaled(4, scale) - canvas.TextWidth(letters), end.y - Scaled(8, scale),
        letters, colors::kGroundLine, scale);
}

void RenderForeground(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
                      double scale) {
  DrawProfilePlane(canvas, model, projection);
  DrawSegments(canvas, model, projection);
  DrawMarks(canvas, model, projection, scale);
}

void RenderViewModel(Canvas& canvas, const ViewModel& model, const ViewProjection& projection,
                     double scale) {
  RenderBackground(canvas, model, projection, scale);
  RenderForeground(canvas, model, projection, scale);
}

void RenderView3D(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view, double scale) {
  RenderViewModel(canvas, LetteredViewModel(a, b, view.fold),
                  ProjectionFor(view, canvas.Width(), canvas.Height()), scale);
}

void RenderView3D(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view,
                  const Constructions& shown, double scale) {
  const ViewProjection projection = ProjectionFor(view, canvas.Width(), canvas.Height());
  const ConstructionModel constructions = LetteredConstructionModel(a, b, view.fold, shown);
  const ViewModel model = LetteredViewModel(a, b, view.fold);
  RenderBackground(canvas, model, projection, scale);
  RenderConstructionPlanes(canvas, constructions, projection);
  RenderForeground(canvas, model, projection, scale);
  RenderConstructionItems(canvas, constructions, projection);
}

void View3DRenderer::CopyBackground(Canvas& canvas, const ViewModel& model,
                                    const ViewProjection& projection, const ViewState& view,
                                    double scale) {
  if (!background_ || background_->Width() != canvas.Width() ||
      background_->Height() != canvas.Height() || !(backgroundView_ == view) ||
      backgroundScale_ != scale || backgroundNotation_ != CurrentNotation()) {
    background_ = std::make_unique<Canvas>(canvas.Width(), canvas.Height());
    RenderBackground(*background_, model, projection, scale);
    backgroundView_ = view;
    backgroundScale_ = scale;
    backgroundNotation_ = CurrentNotation();
  }
  canvas = *background_;
}

void View3DRenderer::Render(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view,
                            double scale) {
  const ViewModel model = LetteredViewModel(a, b, view.fold);
  const ViewProjection projection = ProjectionFor(view, canvas.Width(), canvas.Height());
  CopyBackground(canvas, model, projection, view, scale);
  RenderForeground(canvas, model, projection, scale);
}

void View3DRenderer::Render(Canvas& canvas, SpacePoint a, SpacePoint b, const ViewState& view,
                            const Constructions& shown, double scale) {
  const ViewModel model = LetteredViewModel(a, b, view.fold);
  const ViewProjection projection = ProjectionFor(view, canvas.Width(), canvas.Height());
  const ConstructionModel constructions = LetteredConstructionModel(a, b, view.fold, shown);
  CopyBackground(canvas, model, projection, view, scale);
  RenderConstructionPlanes(canvas, constructions, projection);
  RenderForeground(canvas, model, projection, scale);
  RenderConstructionItems(canvas, constructions, projection);
}
