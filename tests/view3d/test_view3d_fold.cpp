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

/// A layer mapping world units as the main window's picture does: world window 2 as its
/// activation sets it up.
Layer PictureMapping() {
  Layer layer;
  layer.Windows().DeviceMaxX = Layer::GetMaxPixelX();
  layer.Windows().DeviceMaxY = Layer::GetMaxPixelY();
  layer.DefineWorldWindow(2, -200.0, -300.0, 400.0, 300.0);
  layer.SelectWorldWindow(2);
  return layer;
}

/// A mark of the dihedral picture: its label and its drawing position in world units.
struct PicturePlace {
  QString name;
  int x;
  int y;
};

/// Where the dihedral picture draws the marks of the line: a, a`, b, b` always, h and v where
/// the line's case shows them, at the positions the scene computes.
std::vector<PicturePlace> PicturePlaces(SpacePoint a, SpacePoint b) {
  const TLineState line = Solve({a.x, a.depth, a.height, b.x, b.depth, b.height}, nullptr);
  const LineCase lineCase = line.Case;
  std::vector<PicturePlace> places = {
      {"a", line.AX, line.AY},
      {"a`", line.AX, line.AZ},
      {"b", line.BX, line.BY},
      {"b`", line.BX, line.BZ},
  };
  switch (lineCase) {
    case LineCase::CaseOblique:
      places.push_back({"h", line.HX, line.HY});
      places.push_back({"v", line.VX, 0});
      break;
    case LineCase::CaseFrontal:
    case LineCase::CaseVertical:
      places.push_back({"h", line.HX, line.HY});
      break;
    case LineCase::CaseHorizontal:
    case LineCase::CaseDePunta:
      places.push_back({"v", line.VX, 0});
      break;
    case LineCase::CaseProfile:
      // drawn on abscissa 0, with HY the depth of H
      places.push_back({"h", 0, -line.HY});
      places.push_back({"v", 0, 0});
      break;
    case LineCase::CaseSymmetric:
      break;
  }
  return places;
}

Pixel PicturePixel(const PicturePlace& place) {
  static const Layer mapping = PictureMapping();
  return {mapping.WorldToPixelX(place.x), mapping.WorldToPixelY(place.y)};
}

/// Empty when every mark the picture shows falls within a pixel of the same mark in the view
/// folded flat and seen square-on at the picture's size; else what differs.
QString FoldDifferences(SpacePoint a, SpacePoint b) {
  const ViewModel model = BuildViewModel(a, b, PictureView().fold);
  const ViewProjection projection = ProjectionFor(PictureView(), kPictureWidth, kPictureHeight);
  QStringList differences;
  for (const PicturePlace& place : PicturePlaces(a, b)) {
    const Pixel expected = PicturePixel(place);
    // Marks off the picture are clipped there; above its top edge the rows mirror.
    if (expected.x < 0 || expected.x >= kPictureWidth || expected.y >= kPictureHeight ||
        place.y > 300) {
      continue;
    }
    const auto mark =
        std::find_if(model.marks.begin(), model.marks.end(),
                     [&place](const ViewMark& m) { return m.label == place.name.toStdString(); });
    if (mark == model.marks.end()) {
      differences << place.name + " missing";
      continue;
    }
    const ScreenPoint p = Project(projection, mark->at);
    const int x = RoundHalfEven(p.x);
    const int y = RoundHalfEven(p.y);
    if (std::abs(x - expected.x) > 1 || std::abs(y - expected.y) > 1) {
      differences << QString("%1 at (%2, %3), picture (%4, %5)")
                         .arg(place.name)
                         .arg(x)
                         .arg(y)
                         .arg(expected.x)
                         .arg(expected.y);
    }
  }
  if (differences.isEmpty()) return {};
  return QString("A (%1, %2, %3), B (%4, %5, %6): ")
             .arg(a.x)
             .arg(a.depth)
             .arg(a.height)
             .arg(b.x)
             .arg(b.depth)
             .arg(b.height) +
         differences.join("; ");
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

}  // namespace

class TestView3DFold : public QObject {
  Q_OBJECT

 private slots:
  // Folded flat and seen square-on at the picture's size, the view is the dihedral picture.
  void foldMatchesPicture_data() {
    QTest::addColumn<SpacePoint>("a");
    QTest::addColumn<SpacePoint>("b");
    for (const Example& e : kExamples) QTest::newRow(e.name) << e.a << e.b;
  }

  void foldMatchesPicture() {
    QFETCH(SpacePoint, a);
    QFETCH(SpacePoint, b);
    QCOMPARE(FoldDifferences(a, b), QString());
  }

  void foldMatchesPictureForRandomLines() {
    std::mt19937 random(3141);
    // The sliders' ranges: abscissa of A -90..0 and of B 0..90, depths -50..50, heights
    // -100..100.
    std::uniform_int_distribution<int> ax(-90, 0), bx(0, 90), depth(-50, 50), height(-100, 100);
    for (int n = 0; n < 200; ++n) {
      const SpacePoint a{ax(random), depth(random), height(random)};
      const SpacePoint b{bx(random), depth(random), height(random)};
      QCOMPARE(FoldDifferences(a, b), QString());
    }
  }

  // The marks are drawn where the model puts them: the folded view of the oblique example on a
  // canvas of the picture's size shows a and b at the picture's places, and A and B, seen
  // square-on, over a` and b`.
  void marksDrawnAtThePictureSPlaces() {
    const Example& e = ExampleNamed("oblicua");
    Canvas canvas(kPictureWidth, kPictureHeight);
    RenderView3D(canvas, e.a, e.b, PictureView());
    for (const PicturePlace& place : PicturePlaces(e.a, e.b)) {
      if (place.name == "a" || place.name == "b") {
        QVERIFY2(
            ColorNear(canvas, PicturePixel(place), PaletteColor(view3d_colors::kProjectionMark)),
            qPrintable(place.name));
      } else if (place.name == "a`" || place.name == "b`") {
        QVERIFY2(ColorNear(canvas, PicturePixel(place), PaletteColor(view3d_colors::kPointMark)),
                 qPrintable(place.name));
      }
    }
  }

  void foldTurnsTheFrontOfHDown_data() {
    QTest::addColumn<double>("fold");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("height");
    QTest::newRow("upright") << 0.0 << 150.0 << 0.0;
    QTest::newRow("30 degrees") << 30.0 << 150 * std::sqrt(3.0) / 2 << -75.0;
    QTest::newRow("flat") << 90.0 << 0.0 << -150.0;
    QTest::newRow("beyond flat stays flat") << 120.0 << 0.0 << -150.0;
  }

  void foldTurnsTheFrontOfHDown() {
    QFETCH(double, fold);
    QFETCH(double, depth);
    QFETCH(double, height);
    const ViewModel model = BuildViewModel({-40, 20, 60}, {40, 40, 20}, Folded({}, fold).fold);
    for (const PlaneFace& face : model.planes) {
      if (face.half != Region::HorizontalFront) continue;
      const WorldPoint far = face.corners[2];
      QVERIFY(std::fabs(far.depth - depth) < 1e-9);
      QVERIFY(std::fabs(far.height - height) < 1e-9);
    }
  }
};

QTEST_GUILESS_MAIN(TestView3DFold)
#include "test_view3d_fold.moc"
