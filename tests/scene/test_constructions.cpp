// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions beyond the traces, drawn over the picture of the line: each mark, triangle
// and profile projection looked for at the pixels of its world point, and looked for in vain on
// the picture without it.
#include <QtTest>

#include "scene/constructions.h"
#include "scene/scene.h"
#include "scene_fixture.h"

Q_DECLARE_METATYPE(Constructions)

namespace {

constexpr UserLine kOblique = {-40, 20, 60, 40, 40, 20};
constexpr UserLine kHorizontal = {-30, 20, 50, 30, 50, 50};
constexpr UserLine kProfile = {0, 20, 100, 0, 50, 20};
// Meets the second bisector at (0, 5, -5): j on ab and a`b` where they cross.
constexpr UserLine kCrossing = {-40, 30, -10, 40, -20, 0};

Constructions Only(bool bisectors, bool trueLength, bool third, bool point) {
  Constructions shown;
  shown.bisectors = bisectors;
  shown.trueLength = trueLength;
  shown.thirdProjection = third;
  shown.pointOnLine = point;
  return shown;
}

/// The picture of the line, with the constructions drawn over it.
struct Picture : SceneFixture {
  Picture(const UserLine& u, const Constructions& shown) {
    Attach();
    SolveLine(u);
    DrawScene(line, layer);
    DrawConstructions(line, {u.ax, u.ad, u.ah, u.bx, u.bd, u.bh}, shown, layer);
  }
  /// A box of the given half size round the pixel of a world point.
  QRect Around(int x, int y, int half) const {
    const int px = layer.WorldToPixelX(x);
    const int py = layer.WorldToPixelY(y);
    return QRect(QPoint(px - half, py - half), QPoint(px + half, py + half));
  }
};

bool SamePixels(const Canvas& a, const Canvas& b) {
  for (int y = 0; y < 417; ++y) {
    for (int x = 0; x < 457; ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

class TestConstructions : public QObject {
  Q_OBJECT

 private slots:
  // Each row: a construction switched on, a world point where it must leave the colour, and
  // the same box on the picture without it, which must not hold that colour.
  void drawsAtItsPoint_data() {
    QTest::addColumn<UserLine>("line");
    QTest::addColumn<Constructions>("shown");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("half");
    QTest::addColumn<ColorValue>("color");
    const Constructions bisectors = Only(true, false, false, false);
    const Constructions length = Only(false, true, false, false);
    const Constructions third = Only(false, false, true, false);
    const Constructions point = Only(false, false, false, true);
    // I at (40/3, 100/3, 100/3): i below the ground line, i` mirrored above it.
    QTest::newRow("i") << kOblique << bisectors << 13 << -33 << 4 << kYellow;
    QTest::newRow("i`") << kOblique << bisectors << 13 << 33 << 4 << kYellow;
    QTest::newRow("j = j`") << kCrossing << bisectors << 0 << -5 << 4 << kYellow;
    // C at the abscissa 0 of the oblique line: (0, 30, 40).
    QTest::newRow("c") << kOblique << point << 0 << -30 << 4 << kYellow;
    QTest::newRow("c`") << kOblique << point << 0 << 40 << 4 << kYellow;
    // A profile line reads C's place as its depth: depth 35 is half-way, height 60.
    Constructions profilePoint = point;
    profilePoint.pointAbscissa = 35;
    QTest::newRow("c on a profile line") << kProfile << profilePoint << 0 << -35 << 4 << kYellow;
    // The profile plane at 150: a point of depth d and height z lands at (150 + d, z).
    QTest::newRow("a``") << kOblique << third << 170 << 60 << 4 << kYellow;
    QTest::newRow("b``") << kOblique << third << 190 << 20 << 4 << kYellow;
    QTest::newRow("profile trace") << kOblique << third << 150 << 150 << 0 << kLightMagenta;
    QTest::newRow("45-degree line") << kOblique << third << 200 << -50 << 1 << kGreen;
    // On ab the height difference -40 set off at b: the tip near (30, -79), the hypotenuse
    // from a through (-5, -50), the leg from b through (35, -60).
    QTest::newRow("hypotenuse on ab") << kOblique << length << -5 << -50 << 2 << kCyan;
    QTest::newRow("leg on ab") << kOblique << length << 35 << -60 << 2 << kLightRed;
    // A horizontal line is in true length in ab itself: the hypotenuse covers it.
    QTest::newRow("horizontal: ab") << kHorizontal << length << 0 << -35 << 1 << kCyan;
  }

  void drawsAtItsPoint() {
    QFETCH(UserLine, line);
    QFETCH(Constructions, shown);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, half);
    QFETCH(ColorValue, color);
    const Picture on(line, shown);
    const Picture off(line, Constructions{});
    const QRect box = on.Around(x, y, half);
    QVERIFY2(on.Count(box, color) > 0, "the construction is missing");
    QCOMPARE(off.Count(box, color), 0);
  }

  // Where the construction has nothing to show, it draws nothing at all.
  void drawsNothingWithoutAnAnswer_data() {
    QTest::addColumn<UserLine>("line");
    QTest::addColumn<Constructions>("shown");
    const Constructions all = Only(true, true, false, true);
    QTest::newRow("A = B") << UserLine{10, 20, 30, 10, 20, 30} << all;
    QTest::newRow("every switch off") << kOblique << Constructions{};
    // Parallel to the ground line, at height 40 and depth 40: in the first bisector, and
    // parallel to the second, which it meets nowhere.
    QTest::newRow("bisectors of a line in the first bisector")
        << UserLine{-40, 40, 40, 40, 40, 40} << Only(true, false, false, false);
  }

  void drawsNothingWithoutAnAnswer() {
    QFETCH(UserLine, line);
    QFETCH(Constructions, shown);
    const Picture on(line, shown);
    const Picture off(line, Constructions{});
    QVERIFY(SamePixels(on.canvas, off.canvas));
  }

  // A C far beyond the frame would land on mirrored rows: it is left out instead.
  void pointOutsideTheFrameIsLeftOut() {
    Constructions shown = Only(false, false, false, true);
    shown.pointAbscissa = -150;  // on the oblique line: height 115, inside the frame
    const Picture inside(kOblique, shown);
    shown.pointAbscissa = 150;  // depth 320 and height 640 on this steep line
    const Picture far({-10, 0, 0, 10, 40, 80}, shown);
    const Picture off({-10, 0, 0, 10, 40, 80}, Constructions{});
    QVERIFY(SamePixels(far.canvas, off.canvas));
    QVERIFY(inside.Count(inside.Around(-150, 115, 4), kYellow) > 0);
  }
};

QTEST_GUILESS_MAIN(TestConstructions)
#include "test_constructions.moc"
