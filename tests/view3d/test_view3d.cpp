// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include "base/rounding.h"
#include "geometry/line_state.h"
#include "geometry/solve.h"
#include "graphics/delgraph.h"
#include "graphics/world_window.h"
#include "view3d/projection.h"
#include "view3d/render.h"
#include "view3d/view_model.h"
#include "view3d/view_state.h"
#include "view3d_examples.h"

Q_DECLARE_METATYPE(SpacePoint)
Q_DECLARE_METATYPE(ViewState)

namespace {

struct Pixel {
  int x;
  int y;
};

Pixel ToPixel(const ScreenPoint& p) { return {RoundHalfEven(p.x), RoundHalfEven(p.y)}; }

/// How many pixels of the colour the canvas holds.
int CountColor(const Canvas& canvas, ColorValue color) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) == color;
  }
  return count;
}

/// Whether the colour appears within `reach` pixels of (x, y).
bool ColorNear(const Canvas& canvas, Pixel at, ColorValue color, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (canvas.Pixel(at.x + dx, at.y + dy) == color) return true;
    }
  }
  return false;
}

/// The segment of the kind that is longest on the canvas, or nullptr.
const WorldSegment* LongestSegment(const ViewModel& model, const ViewProjection& projection,
                                   SegmentKind kind) {
  const WorldSegment* longest = nullptr;
  double longestLength = -1;
  for (const WorldSegment& s : model.segments) {
    const ScreenPoint p = Project(projection, s.from);
    const ScreenPoint q = Project(projection, s.to);
    const double length = std::hypot(q.x - p.x, q.y - p.y);
    if (s.kind == kind && length > longestLength) {
      longest = &s;
      longestLength = length;
    }
  }
  return longest;
}

/// Area of a convex polygon on the canvas.
double Area(const ViewProjection& projection, const std::array<WorldPoint, 4>& corners) {
  double twice = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const ScreenPoint p = Project(projection, corners[i]);
    const ScreenPoint q = Project(projection, corners[(i + 1) % corners.size()]);
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) / 2;
}

/// Along the middle of a segment as drawn: per step across its main direction, how many pixels
/// of the colour lie within 3 pixels of the path. Returns the counts, one per sampled step.
std::vector<int> CrossSections(const Canvas& canvas, const ViewProjection& projection,
                               const WorldSegment& segment, ColorValue color) {
  const ScreenPoint p = Project(projection, segment.from);
  const ScreenPoint q = Project(projection, segment.to);
  const bool mostlyHorizontal = std::fabs(q.x - p.x) >= std::fabs(q.y - p.y);
  const int steps = static_cast<int>(std::max(std::fabs(q.x - p.x), std::fabs(q.y - p.y)));
  std::vector<int> counts;
  for (int i = steps / 5; i <= steps * 4 / 5; ++i) {
    const double t = static_cast<double>(i) / steps;
    const Pixel at = ToPixel({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    int count = 0;
    for (int d = -3; d <= 3; ++d) {
      count += canvas.Pixel(mostlyHorizontal ? at.x : at.x + d,
                            mostlyHorizontal ? at.y + d : at.y) == color;
    }
    counts.push_back(count);
  }
  return counts;
}

}  // namespace

class TestView3D : public QObject {
  Q_OBJECT

 private slots:
  void cameraOrbitAndReset() {
    const ViewState start = DefaultView();
    // The default camera stands in the first quadrant, off to one side: no plane is edge-on.
    const ViewProjection camera = ProjectionFor(start, 600, 500);
    QVERIFY(camera.toward.x != 0 && camera.toward.depth > 0 && camera.toward.height > 0);
    QCOMPARE(start.fold, 0.0);

    ViewState moved = Zoomed(DragOrbit(Folded(start, 60), 40, -30), 2);
    QVERIFY(moved.azimuth != start.azimuth && moved.elevation != start.elevation);
    const ViewState reset = ResetView(moved);
    QCOMPARE(reset.azimuth, start.azimuth);
    QCOMPARE(reset.elevation, start.elevation);
    QCOMPARE(reset.zoom, start.zoom);
    QCOMPARE(reset.fold, 0.0);  // the initial view stands the plane up again

    // Turning wraps the azimuth and stops the elevation short of the poles.
    QCOMPARE(Orbit({170, 0, 1, 0}, 20, 0).azimuth, -170.0);
    QCOMPARE(Orbit({-170, 0, 1, 0}, -10, 0).azimuth, 180.0);
    QCOMPARE(Orbit({0, 80, 1, 0}, 0, 20).elevation, kMaxElevation);
    QCOMPARE(Orbit({0, -80, 1, 0}, 0, -20).elevation, kMinElevation);
    QCOMPARE(Zoomed({0, 0, 1, 0}, 100).zoom, kMaxZoom);
    QCOMPARE(Folded({}, -5).fold, 0.0);
    // An arrow key turns as a drag in its direction does.
    QCOMPARE(KeyOrbit(start, OrbitKey::Right),
             DragOrbit(start, kKeyDegrees / kDragDegreesPerPixel, 0));
    QCOMPARE(KeyOrbit(start, OrbitKey::Up),
             DragOrbit(start, 0, -kKeyDegrees / kDragDegreesPerPixel));
  }

  // The scene follows the pointer: a drag to the right carries a point in front of V to the
  // right, a drag downwards carries it down (the top of the scene tips towards the viewer).
  void dragMovesTheSceneWithThePointer() {
    const WorldPoint front{0, 100, 0};
    const ViewState start = DefaultView();
    const ScreenPoint before = Project(ProjectionFor(start, 600, 500), front);
    const ScreenPoint right = Project(ProjectionFor(DragOrbit(start, 40, 0), 600, 500), front);
    const ScreenPoint down = Project(ProjectionFor(DragOrbit(start, 0, 40), 600, 500), front);
    QVERIFY(right.x > before.x + 10);
    QVERIFY(down.y > before.y + 5);
  }

  // From the default view every half-plane shows its own colour (flat where it is in front,
  // hatched where another covers it) over a good part of the view, its corners lie on the
  // canvas, and the four quadrant labels are drawn apart.
  void defaultViewShowsAllFourQuadrants_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("600 x 500") << 600 << 500;
    QTest::newRow("wide") << 900 << 400;
    QTest::newRow("tall") << 400 << 700;
  }

  void defaultViewShowsAllFourQuadrants() {
    QFETCH(int, width);
    QFETCH(int, height);
    const Example& e = ExampleNamed("paralela");
    Canvas canvas(width, height);
    RenderView3D(canvas, e.a, e.b, DefaultView());
    const ViewModel model = BuildViewModel(e.a, e.b, 0);
    const ViewProjection projection = ProjectionFor(DefaultView(), width, height);
    for (const PlaneFace& face : model.planes) {
      const int shown = CountColor(canvas, PaletteColor(FaceColorsOf(face.half).fill));
      QVERIFY2(shown > Area(projection, face.corners) / 10,
               qPrintable(QString("face %1: %2").arg(static_cast<int>(face.half)).arg(shown)));
      for (const WorldPoint& corner : face.corners) {
        const Pixel p = ToPixel(Project(projection, corner));
        QVERIFY(p.x >= 0 && p.x < width && p.y >= 0 && p.y < height);
      }
    }
    // Behind the upper half of V, the back half of H still shows through its hatch.
    const Pixel behind = ToPixel(Project(projection, {0, -kPlaneReach / 2, 0}));
    QVERIFY(ColorNear(canvas, behind, PaletteColor(FaceColorsOf(Region::HorizontalBack).fill), 4));
    QVERIFY(ColorNear(canvas, behind, PaletteColor(FaceColorsOf(Region::VerticalUpper).fill), 4));
    std::vector<Pixel> labels;
    for (const ViewMark& mark : model.marks) {
      if (mark.kind == MarkKind::Quadrant) labels.push_back(ToPixel(Project(projection, mark.at)));
    }
    QCOMPARE(labels.size(), std::size_t{4});
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        QVERIFY(std::abs(labels[i].x - labels[j].x) + std::abs(labels[i].y - labels[j].y) > 30);
      }
    }
  }

  // The view draws on its own canvas through that canvas alone: the picture's layer keeps its
  // target, and the picture keeps its pixels and its pen, brush and font.
  void separateCanvases() {
    Canvas picture(kPictureWidth, kPictureHeight);
    Layer layer(picture);
    layer.SetDrawColor(Color::LightRed);
    layer.SetPenStyle(3, 0, 2);
    layer.DrawLine(10, 10, 200, 150);
    layer.SetFillPattern(5, Color::LightBlue);
    layer.SetTextFont(0, 12);
    const std::vector<std::uint32_t> pixels(picture.Bits(),
                                            picture.Bits() + picture.Stride() * picture.Height());
    const auto penState =
        std::tuple(picture.PenColor(), picture.PenStyle(), picture.PenWidth(), picture.BrushStyle(),
                   picture.BrushColor(), picture.FontName(), picture.FontSize());

    Canvas view(600, 500);
    for (const Example& e : kExamples) RenderView3D(view, e.a, e.b, DefaultView());

    QCOMPARE(layer.TargetCanvas(), &picture);
    QVERIFY(std::equal(pixels.begin(), pixels.end(), picture.Bits()));
    QVERIFY(penState == std::tuple(picture.PenColor(), picture.PenStyle(), picture.PenWidth(),
                                   picture.BrushStyle(), picture.BrushColor(), picture.FontName(),
                                   picture.FontSize()));
    // The layer still draws on the picture, and only there.
    const std::vector<std::uint32_t> viewPixels(view.Bits(),
                                                view.Bits() + view.Stride() * view.Height());
    layer.DrawLine(300, 10, 300, 200);
    QCOMPARE(picture.Pixel(300, 100), PaletteColor(Color::LightRed));
    QVERIFY(std::equal(viewPixels.begin(), viewPixels.end(), view.Bits()));
  }

  // A profile line gets its profile plane, in the one colour nothing else uses; other lines none.
  void profilePlaneDrawn_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("profile");
    QTest::newRow("de perfil") << "de perfil" << true;
    QTest::newRow("oblicua") << "oblicua" << false;
    QTest::newRow("vertical") << "vertical" << false;
  }

  void profilePlaneDrawn() {
    QFETCH(QString, example);
    QFETCH(bool, profile);
    const Example& e = ExampleNamed(example.toLatin1().constData());
    Canvas canvas(600, 500);
    RenderView3D(canvas, e.a, e.b, DefaultView());
    const ColorValue orange = PaletteColor(view3d_colors::kProfilePlane);
    QCOMPARE(CountColor(canvas, orange) > 0, profile);
    if (!profile) return;
    // Its back edge, below H, where nothing else is drawn.
    const ViewProjection projection = ProjectionFor(DefaultView(), 600, 500);
    const Pixel edge =
        ToPixel(Project(projection, {double(e.a.x), -kPlaneReach, -kPlaneReach / 2}));
    QVERIFY(ColorNear(canvas, edge, orange));
  }

  // Points as far out as a spin edit takes them: the view still draws its planes, and the
  // marks far off the canvas are left out rather than overflow.
  void farPointsStillDraw() {
    const SpacePoint far[] = {{INT32_MIN, INT32_MIN, INT32_MAX},
                              {INT32_MAX, INT32_MAX, INT32_MIN},
                              {INT32_MAX, 0, 1},
                              {0, 1, INT32_MIN}};
    Canvas canvas(300, 250);
    for (const SpacePoint& a : far) {
      for (const SpacePoint& b : far) {
        for (const ViewState& view : {DefaultView(), PictureView()}) {
          RenderView3D(canvas, a, b, view);
          QVERIFY(CountColor(canvas, PaletteColor(FaceColorsOf(Region::VerticalUpper).fill)) > 0);
        }
      }
    }
  }

  // Keeping the background between lines changes no pixel: line after line under one view,
  // then with the view turned, folded and zoomed, and on a canvas of another size.
  void keptBackgroundGivesTheSamePixels() {
    View3DRenderer renderer;
    const ViewState views[] = {DefaultView(), Orbit(DefaultView(), -70, 30),
                               Folded(DefaultView(), 50), Zoomed(PictureView(), 1.5)};
    for (const QSize size : {QSize(480, 360), QSize(300, 420)}) {
      Canvas kept(size.width(), size.height());
      Canvas full(size.width(), size.height());
      for (const ViewState& view : views) {
        for (const Example& e : kExamples) {
          renderer.Render(kept, e.a, e.b, view);
          RenderView3D(full, e.a, e.b, view);
          QVERIFY2(
              std::equal(full.Bits(), full.Bits() + full.Stride() * full.Height(), kept.Bits()),
              e.name);
        }
      }
    }
  }

  // The stretch in the first quadrant is thick and solid; a hidden one thin and dashed.
  void seenStretchThickHiddenDashed_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<ViewState>("view");
    QTest::newRow("oblicua, default") << "oblicua" << DefaultView();
    QTest::newRow("oblicua, from below") << "oblicua" << Orbit(DefaultView(), 60, -50);
    QTest::newRow("corta LT") << "corta LT" << DefaultView();
    QTest::newRow("frontal") << "frontal" << DefaultView();
  }

  void seenStretchThickHiddenDashed() {
    QFETCH(QString, example);
    QFETCH(ViewState, view);
    const Example& e = ExampleNamed(example.toLatin1().constData());
    Canvas canvas(600, 500);
    RenderView3D(canvas, e.a, e.b, view);
    const ViewModel model = BuildViewModel(e.a, e.b, view.fold);
    const ViewProjection projection = ProjectionFor(view, 600, 500);
    const WorldSegment* seen = LongestSegment(model, projection, SegmentKind::SeenStretch);
    const WorldSegment* hidden = LongestSegment(model, projection, SegmentKind::HiddenStretch);
    QVERIFY(seen && hidden);

    const std::vector<int> thick =
        CrossSections(canvas, projection, *seen, PaletteColor(view3d_colors::kSeenStretch));
    const auto solid = std::count_if(thick.begin(), thick.end(), [](int n) { return n >= 3; });
    // Most cross-sections are 3 pixels or more; the marks and labels of A and B interrupt it.
    QVERIFY2(solid >= static_cast<long>(thick.size() * 2 / 3),
             qPrintable(QString("%1 of %2").arg(solid).arg(thick.size())));

    const std::vector<int> thin =
        CrossSections(canvas, projection, *hidden, PaletteColor(view3d_colors::kHiddenStretch));
    const auto drawn = std::count_if(thin.begin(), thin.end(), [](int n) { return n > 0; });
    QVERIFY(std::all_of(thin.begin(), thin.end(), [](int n) { return n <= 1; }));
    // Dashes of 18 pixels with gaps of 6.
    QVERIFY2(drawn > static_cast<long>(thin.size() / 2) &&
                 drawn < static_cast<long>(thin.size() * 9 / 10),
             qPrintable(QString("%1 of %2").arg(drawn).arg(thin.size())));
  }
};

QTEST_GUILESS_MAIN(TestView3D)
#include "test_view3d.moc"
