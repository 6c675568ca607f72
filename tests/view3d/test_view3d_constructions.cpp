// SPDX-License-Identifier: GPL-3.0-or-later
// The chapter's constructions in the 3D view: what the model holds for each switch, that the
// renderer shows it, and that with every switch off the view is the plain one, pixel for pixel.
#include <QtTest>
#include <cmath>
#include <string>
#include <vector>

#include "base/rounding.h"
#include "graphics/palette.h"
#include "view3d/construction_model.h"
#include "view3d/construction_render.h"
#include "view3d/projection.h"
#include "view3d/render.h"
#include "view3d/view_state.h"
#include "view3d_examples.h"

Q_DECLARE_METATYPE(SpacePoint)
Q_DECLARE_METATYPE(WorldPoint)

namespace {

bool Near(const WorldPoint& p, const WorldPoint& q) {
  return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.depth - q.depth) < 1e-9 &&
         std::fabs(p.height - q.height) < 1e-9;
}

const ConstructionMark* MarkNamed(const ConstructionModel& model, const std::string& label) {
  for (const ConstructionMark& mark : model.marks) {
    if (mark.label == label) return &mark;
  }
  return nullptr;
}

int CountSegments(const ConstructionModel& model, ConstructionSegmentKind kind) {
  int count = 0;
  for (const ConstructionSegment& s : model.segments) count += s.kind == kind;
  return count;
}

Constructions Only(bool bisectors, bool trueLength, bool pointOnLine, std::int32_t along = 0) {
  Constructions shown;
  shown.bisectors = bisectors;
  shown.trueLength = trueLength;
  shown.pointOnLine = pointOnLine;
  shown.pointAbscissa = along;
  return shown;
}

bool Same(const Canvas& p, const Canvas& q) {
  if (p.Width() != q.Width() || p.Height() != q.Height()) return false;
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) {
      if (p.Pixel(x, y) != q.Pixel(x, y)) return false;
    }
  }
  return true;
}

bool ColorNear(const Canvas& canvas, const ScreenPoint& p, Color color, int reach = 1) {
  const int cx = RoundHalfEven(p.x);
  const int cy = RoundHalfEven(p.y);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (canvas.Pixel(cx + dx, cy + dy) == PaletteColor(color)) return true;
    }
  }
  return false;
}

constexpr SpacePoint kObliqueA{-40, 20, 60};
constexpr SpacePoint kObliqueB{40, 40, 20};
// a line that meets both bisectors within the planes
constexpr SpacePoint kBothA{-60, 10, 50};
constexpr SpacePoint kBothB{60, -30, -10};

}  // namespace

class TestView3DConstructions : public QObject {
  Q_OBJECT

 private slots:
  void AllOffBuildsNothingAndDrawsThePlainView() {
    const ViewState views[] = {DefaultView(), PictureView(), Folded(DefaultView(), 40)};
    for (const Example& e : kExamples) {
      for (const ViewState& view : views) {
        QVERIFY(BuildConstructionModel(e.a, e.b, view.fold, Constructions{}).Empty());
        // The profile projection alone belongs to the picture: nothing in space either.
        Constructions third;
        third.thirdProjection = true;
        QVERIFY(BuildConstructionModel(e.a, e.b, view.fold, third).Empty());
        Canvas plain(320, 240);
        Canvas off(320, 240);
        RenderView3D(plain, e.a, e.b, view);
        RenderView3D(off, e.a, e.b, view, Constructions{});
        QVERIFY2(Same(plain, off), e.name);
      }
    }
  }

  // Where the line meets each bisector: none when it runs parallel to one or lies in it.
  void BisectorMeetings_data() {
    QTest::addColumn<SpacePoint>("a");
    QTest::addColumn<SpacePoint>("b");
    QTest::addColumn<bool>("hasI");
    QTest::addColumn<bool>("hasJ");
    // x = -40 + 80t, depth 20 + 20t, height 60 - 40t: i at t = 2/3, j at t = 4, at x = 280
    // beyond the planes' right edge
    QTest::newRow("oblique") << kObliqueA << kObliqueB << true << false;
    QTest::newRow("both within the planes") << kBothA << kBothB << true << true;
    QTest::newRow("parallel to the first")
        << SpacePoint{0, 10, 20} << SpacePoint{50, 30, 40} << false << true;
    QTest::newRow("in the first") << SpacePoint{0, 10, 10} << SpacePoint{50, 30, 30} << false
                                  << true;
    QTest::newRow("parallel to the second")
        << SpacePoint{0, 10, 20} << SpacePoint{50, 30, 0} << true << false;
    QTest::newRow("A = B") << SpacePoint{5, 10, 10} << SpacePoint{5, 10, 10} << false << false;
  }
  void BisectorMeetings() {
    QFETCH(SpacePoint, a);
    QFETCH(SpacePoint, b);
    QFETCH(bool, hasI);
    QFETCH(bool, hasJ);
    const ConstructionModel model = BuildConstructionModel(a, b, 0, Only(true, false, false));
    QCOMPARE(model.planes.size(), std::size_t{2});
    const ConstructionMark* i = MarkNamed(model, "i");
    const ConstructionMark* j = MarkNamed(model, "j");
    QCOMPARE(i != nullptr, hasI);
    QCOMPARE(j != nullptr, hasJ);
    if (i) QVERIFY(std::fabs(i->at.height - i->at.depth) < 1e-9);
    if (j) QVERIFY(std::fabs(j->at.height + j->at.depth) < 1e-9);
    // every corner of a bisector plane lies in it
    for (const BisectorPlane& plane : model.planes) {
      for (const WorldPoint& c : plane.corners) {
        QCOMPARE(c.height, plane.which == 1 ? c.depth : -c.depth);
      }
    }
  }

  void ObliqueBisectorPoints() {
    const ConstructionModel oblique =
        BuildConstructionModel(kObliqueA, kObliqueB, 0, Only(true, false, false));
    QVERIFY(Near(MarkNamed(oblique, "i")->at, {40.0 / 3, 100.0 / 3, 100.0 / 3}));
    // x = -60 + 120t, depth 10 - 40t, height 50 - 60t: i at t = 2, j at t = 3/5
    const ConstructionModel both =
        BuildConstructionModel(kBothA, kBothB, 0, Only(true, false, false));
    QVERIFY(Near(MarkNamed(both, "i")->at, {180, -70, -70}));
    QVERIFY(Near(MarkNamed(both, "j")->at, {12, -14, 14}));
  }

  // The true-length triangles: a leg of no length means an angle of 0 or 90 degrees and no
  // triangle for it.
  void TrueLengthTriangles_data() {
    QTest::addColumn<SpacePoint>("a");
    QTest::addColumn<SpacePoint>("b");
    QTest::addColumn<int>("alphaLegs");
    QTest::addColumn<int>("betaLegs");
    QTest::newRow("oblique") << kObliqueA << kObliqueB << 2 << 2;
    const Example& horizontal = ExampleNamed("horizontal");
    QTest::newRow("horizontal") << horizontal.a << horizontal.b << 0 << 2;
    const Example& frontal = ExampleNamed("frontal");
    QTest::newRow("frontal") << frontal.a << frontal.b << 2 << 0;
    const Example& vertical = ExampleNamed("vertical");
    QTest::newRow("vertical") << vertical.a << vertical.b << 0 << 0;
    QTest::newRow("A = B") << SpacePoint{5, 10, 10} << SpacePoint{5, 10, 10} << 0 << 0;
  }
  void TrueLengthTriangles() {
    QFETCH(SpacePoint, a);
    QFETCH(SpacePoint, b);
    QFETCH(int, alphaLegs);
    QFETCH(int, betaLegs);
    const ConstructionModel model = BuildConstructionModel(a, b, 0, Only(false, true, false));
    QCOMPARE(CountSegments(model, ConstructionSegmentKind::AlphaLeg), alphaLegs);
    QCOMPARE(CountSegments(model, ConstructionSegmentKind::BetaLeg), betaLegs);
    for (const ConstructionSegment& s : model.segments) {
      // each triangle runs A - corner - B, and its corner is square: the legs are orthogonal
      if (s.to.x == b.x && s.to.depth == b.depth && s.to.height == b.height) {
        const WorldPoint& k = s.from;
        const double dot = (k.x - a.x) * (b.x - k.x) + (k.depth - a.depth) * (b.depth - k.depth) +
                           (k.height - a.height) * (b.height - k.height);
        QCOMPARE(dot, 0.0);
        if (s.kind == ConstructionSegmentKind::AlphaLeg) QCOMPARE(k.height, double(a.height));
        if (s.kind == ConstructionSegmentKind::BetaLeg) QCOMPARE(k.depth, double(a.depth));
      }
    }
  }

  // C at the chosen abscissa; on a profile line the abscissa is read as the depth.
  void PointC_data() {
    QTest::addColumn<SpacePoint>("a");
    QTest::addColumn<SpacePoint>("b");
    QTest::addColumn<int>("along");
    QTest::addColumn<double>("fold");
    QTest::addColumn<WorldPoint>("c");
    QTest::addColumn<WorldPoint>("onH");
    QTest::newRow("oblique") << kObliqueA << kObliqueB << 0 << 0.0 << WorldPoint{0, 30, 40}
                             << WorldPoint{0, 30, 0};
    QTest::newRow("oblique, folded flat")
        << kObliqueA << kObliqueB << 0 << 90.0 << WorldPoint{0, 30, 40} << WorldPoint{0, 0, -30};
    const Example& profile = ExampleNamed("de perfil");  // (0, 20, 100) to (0, 50, 20)
    QTest::newRow("profile") << profile.a << profile.b << 35 << 0.0 << WorldPoint{0, 35, 60}
                             << WorldPoint{0, 35, 0};
  }
  void PointC() {
    QFETCH(SpacePoint, a);
    QFETCH(SpacePoint, b);
    QFETCH(int, along);
    QFETCH(double, fold);
    QFETCH(WorldPoint, c);
    QFETCH(WorldPoint, onH);
    const ConstructionModel model =
        BuildConstructionModel(a, b, fold, Only(false, false, true, along));
    QVERIFY(Near(MarkNamed(model, "C")->at, c));
    QVERIFY(Near(MarkNamed(model, "c")->at, onH));
    QVERIFY(Near(MarkNamed(model, "c`")->at, {c.x, 0, c.height}));
    QCOMPARE(CountSegments(model, ConstructionSegmentKind::PointProjecting), 2);
    QCOMPARE(CountSegments(model, ConstructionSegmentKind::PointReference), 2);
    QVERIFY(BuildConstructionModel({5, 10, 10}, {5, 10, 10}, 0, Only(false, false, true)).Empty());
  }

  // On the canvas: each construction's colour where the model puts it.
  void DrawnWhereTheModelSays() {
    const ViewState view = DefaultView();
    const Constructions all = Only(true, true, true, 0);
    Canvas canvas(457, 417);
    RenderView3D(canvas, kObliqueA, kObliqueB, view, all);
    const ViewProjection projection = ProjectionFor(view, canvas.Width(), canvas.Height());
    const ConstructionModel model = BuildConstructionModel(kObliqueA, kObliqueB, view.fold, all);
    QVERIFY(ColorNear(canvas, Project(projection, MarkNamed(model, "i")->at),
                      construction_colors::kBisectorPoint, 2));
    QVERIFY(ColorNear(canvas, Project(projection, MarkNamed(model, "C")->at),
                      construction_colors::kPointC));
    QVERIFY(ColorNear(canvas, Project(projection, MarkNamed(model, "c`")->at),
                      view3d_colors::kProjectionMark));
    for (const ConstructionSegment& s : model.segments) {
      if (s.kind != ConstructionSegmentKind::AlphaLeg &&
          s.kind != ConstructionSegmentKind::BetaLeg) {
        continue;
      }
      const WorldPoint middle{(s.from.x + s.to.x) / 2, (s.from.depth + s.to.depth) / 2,
                              (s.from.height + s.to.height) / 2};
      QVERIFY(ColorNear(canvas, Project(projection, middle),
                        s.kind == ConstructionSegmentKind::AlphaLeg
                            ? construction_colors::kAlphaLeg
                            : construction_colors::kBetaLeg));
    }
    // the second bisector's hatch, a colour the plain view never uses
    int magenta = 0;
    Canvas plain(457, 417);
    RenderView3D(plain, kObliqueA, kObliqueB, view);
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        magenta += canvas.Pixel(x, y) == PaletteColor(construction_colors::kSecondBisector);
        QVERIFY(plain.Pixel(x, y) != PaletteColor(construction_colors::kSecondBisector));
      }
    }
    QVERIFY(magenta > 1000);
  }

  // The renderer that keeps its background gives the same pixels, and a switch turned off
  // again leaves nothing behind.
  void RendererFollowsTheSwitches() {
    const ViewState view = DefaultView();
    const Constructions all = Only(true, true, true, 10);
    View3DRenderer renderer;
    Canvas kept(400, 300);
    Canvas once(400, 300);
    renderer.Render(kept, kObliqueA, kObliqueB, view, all);
    RenderView3D(once, kObliqueA, kObliqueB, view, all);
    QVERIFY(Same(kept, once));
    renderer.Render(kept, kObliqueA, kObliqueB, view, Constructions{});
    RenderView3D(once, kObliqueA, kObliqueB, view);
    QVERIFY(Same(kept, once));
  }
};

QTEST_GUILESS_MAIN(TestView3DConstructions)
#include "test_view3d_constructions.moc"
