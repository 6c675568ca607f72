// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D view in the Portuguese lettering: the x axis points to the left, as in the mirrored
// picture, and the projection planes are named φ₀ and ν₀.
#include <QtTest>

#include "base/rounding.h"
#include "graphics/palette.h"
#include "translation/notation.h"
#include "view3d/projection.h"
#include "view3d/render.h"
#include "view3d/view_model.h"
#include "view3d/view_state.h"

namespace {

constexpr SpacePoint kA{-40, 20, 60};
constexpr SpacePoint kB{40, 40, 20};

const ViewMark& MarkNamed(const ViewModel& model, const char* label) {
  for (const ViewMark& mark : model.marks) {
    if (mark.label == label) return mark;
  }
  qFatal("no mark %s", label);
}

bool SamePixels(const Canvas& a, const Canvas& b) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

class TestView3DMirror : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetNotation(Notation::Designed); }

  void xAxisPointsLeftInThePortugueseLettering_data() {
    QTest::addColumn<bool>("portuguese");
    QTest::newRow("designed") << false;
    QTest::newRow("Portuguese") << true;
  }

  void xAxisPointsLeftInThePortugueseLettering() {
    QFETCH(bool, portuguese);
    SetNotation(portuguese ? Notation::Portuguese : Notation::Designed);
    const ViewModel model = LetteredViewModel(kA, kB, 0);
    const ViewProjection projection = ProjectionFor(DefaultView(), 457, 417);
    // A has the smaller abscissa: left of B as designed, right of it mirrored.
    const double ax = Project(projection, MarkNamed(model, "A").at).x;
    const double bx = Project(projection, MarkNamed(model, "B").at).x;
    QCOMPARE(ax > bx, portuguese);
    // The ground line keeps its ends; its abscissas run the other way along it.
    const ViewModel designed = BuildViewModel(kA, kB, 0);
    QCOMPARE(MarkNamed(model, "A").at.x, portuguese ? 65.0 : -40.0);
    QCOMPARE(MarkNamed(model, "A").at.height, MarkNamed(designed, "A").at.height);
  }

  void pictureViewLandsOnTheMirroredPicture() {
    SetNotation(Notation::Portuguese);
    const ViewModel model = LetteredViewModel(kA, kB, kMaxFold);
    const ViewProjection projection = ProjectionFor(PictureView(), 457, 417);
    // The mirrored picture draws abscissa x on column 453 minus its designed column.
    for (const auto& [label, x] : {std::pair{"a`", kA.x}, std::pair{"b`", kB.x}}) {
      const int designedColumn = RoundHalfEven((x + 200) * 641.0L / 601.0L);
      const double column = Project(projection, MarkNamed(model, label).at).x;
      QVERIFY2(std::abs(column - (453 - designedColumn)) <= 1.0,
               qPrintable(QStringLiteral("%1 at %2").arg(label).arg(column)));
    }
  }

  void planesAreNamedOnlyInThePortugueseLettering() {
    SetNotation(Notation::Portuguese);
    const ViewModel model = LetteredViewModel(kA, kB, 0);
    const ViewProjection projection = ProjectionFor(DefaultView(), 457, 417);
    Canvas named(457, 417);
    RenderBackground(named, model, projection);
    SetNotation(Notation::Designed);
    Canvas unnamed(457, 417);
    RenderBackground(unnamed, model, projection);
    // The two names are the only difference, in white letters near the end of the ground line
    // where the quadrants are labelled: one above it on the vertical plane and one below it on
    // the horizontal plane, which comes towards the camera.
    const ColorValue white = PaletteColor(Color::White);
    const ColorValue magenta = PaletteColor(Color::LightMagenta);
    const ScreenPoint ground = Project(projection, {kGroundRight, 0, 0});
    int above = 0;
    int below = 0;
    for (int y = 0; y < named.Height(); ++y) {
      for (int x = 0; x < named.Width(); ++x) {
        if (named.Pixel(x, y) == unnamed.Pixel(x, y)) continue;
        // The ground line's letters stand at the other end in the Portuguese lettering.
        if (named.Pixel(x, y) == magenta || unnamed.Pixel(x, y) == magenta) continue;
        QCOMPARE(named.Pixel(x, y), white);
        (y < ground.y ? above : below) += 1;
      }
    }
    QVERIFY2(above > 15 && below > 15, qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
  }

  void groundLineLettersStayAtTheEndOfTheLargestAbscissas_data() {
    QTest::addColumn<bool>("portuguese");
    QTest::newRow("designed: right of the right end") << false;
    QTest::newRow("Portuguese: left of the left end") << true;
  }

  void groundLineLettersStayAtTheEndOfTheLargestAbscissas() {
    QFETCH(bool, portuguese);
    SetNotation(portuguese ? Notation::Portuguese : Notation::Designed);
    const ViewProjection projection = ProjectionFor(DefaultView(), 457, 417);
    Canvas canvas(457, 417);
    RenderBackground(canvas, LetteredViewModel(kA, kB, 0), projection);
    // The letters, in the ground line's colour, lie beyond one end of it and never beyond the
    // other.
    const double left = Project(projection, {kGroundLeft, 0, 0}).x;
    const double right = Project(projection, {kGroundRight, 0, 0}).x;
    const ColorValue magenta = PaletteColor(Color::LightMagenta);
    int beyondLeft = 0;
    int beyondRight = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        if (canvas.Pixel(x, y) != magenta) continue;
        beyondLeft += x < left - 2;
        beyondRight += x > right + 2;
      }
    }
    QCOMPARE(beyondLeft > 5, portuguese);
    QCOMPARE(beyondRight > 5, !portuguese);
  }

  void keptBackgroundFollowsTheLettering() {
    View3DRenderer renderer;
    Canvas kept(457, 417);
    renderer.Render(kept, kA, kB, DefaultView());
    SetNotation(Notation::Portuguese);
    renderer.Render(kept, kA, kB, DefaultView());
    Canvas fresh(457, 417);
    RenderView3D(fresh, kA, kB, DefaultView());
    QVERIFY(SamePixels(kept, fresh));
  }
};

QTEST_APPLESS_MAIN(TestView3DMirror)
#include "test_view3d_mirror.moc"
