// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles a canvas notes while drawing hold every pixel the drawing changed, and a thin line
// notes the tiles along its path, not its whole box.
#include <QtTest>
#include <functional>
#include <vector>

#include "graphics/canvas.h"

Q_DECLARE_METATYPE(std::function<void(Canvas&)>)

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

/// A canvas of a colour no drawing below uses, so that every pixel drawn shows.
Canvas Ground() {
  Canvas canvas(kWidth, kHeight);
  canvas.SetBrushColor(0x123456);
  canvas.FillRect(0, 0, kWidth, kHeight);
  canvas.SetBrushColor(0xFFFFFF);
  canvas.TakeDirty();
  return canvas;
}

/// The first pixel that differs between the canvases outside the tiles of `reach`, or an empty
/// string.
QString ChangedOutside(const Canvas& before, const Canvas& after, const TileSet& reach) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (before.Pixel(x, y) == after.Pixel(x, y)) continue;
      if (!reach.Has(x / TileSet::kTileSide, y / TileSet::kTileSide)) {
        return QStringLiteral("(%1, %2)").arg(x).arg(y);
      }
    }
  }
  return {};
}

}  // namespace

class TestCanvasReach : public QObject {
  Q_OBJECT

 private slots:
  void reachHoldsEveryChangedPixel_data();
  void reachHoldsEveryChangedPixel();
  void thinLineReachesAlongItsPath();
};

void TestCanvasReach::reachHoldsEveryChangedPixel_data() {
  QTest::addColumn<std::function<void(Canvas&)>>("draw");
  const auto lines = [](int style, int mode, int width) {
    return [style, mode, width](Canvas& c) {
      c.SetPenColor(0x00C0FF);
      c.SetPenStyle(style);
      c.SetPenMode(mode);
      c.SetPenWidth(width);
      // steep, shallow, at 45 degrees, both ways, and running off the canvas
      const int ends[][4] = {{3, 2, 150, 117}, {150, 3, 5, 30},    {10, 110, 40, 0},
                             {0, 0, 119, 119}, {-30, 60, 200, 75}, {80, -20, 95, 140},
                             {20, 50, 21, 51}, {159, 119, 0, 118}};
      for (const auto& e : ends) {
        c.MoveTo(e[0], e[1]);
        c.LineTo(e[2], e[3]);
      }
    };
  };
  QTest::newRow("thin solid lines") << std::function<void(Canvas&)>(lines(0, 4, 1));
  QTest::newRow("thin dashed lines") << std::function<void(Canvas&)>(lines(2, 4, 1));
  QTest::newRow("thin xor lines") << std::function<void(Canvas&)>(lines(0, 14, 1));
  QTest::newRow("wide lines") << std::function<void(Canvas&)>(lines(0, 4, 5));
  QTest::newRow("geometric dashed pen") << std::function<void(Canvas&)>([](Canvas& c) {
    const int pattern[] = {6, 3, 1, 3};
    c.InstallGeometricPen(0xC03010, 4, pattern, 4);
    c.MoveTo(5, 100);
    c.LineTo(150, 8);
  });
  QTest::newRow("ellipses, fills, pixels and text") << std::function<void(Canvas&)>([](Canvas& c) {
    c.SetPenColor(0xFF0000);
    c.SetBrushStyle(1);
    c.Ellipse(10, 10, 90, 70);
    c.SetBrushStyle(0);
    c.SetBrushColor(0x00A0FF);
    c.Ellipse(100, 60, 140, 100);
    c.FillRect(120, 5, 135, 30);
    c.SetPixel(157, 118, 0x00FF00);
    c.SetFontColor(0x0000C0);
    c.SetFontSize(12);
    c.TextOut(30, 90, "Añ 9");
  });
}

void TestCanvasReach::reachHoldsEveryChangedPixel() {
  QFETCH(std::function<void(Canvas&)>, draw);
  const Canvas before = Ground();
  Canvas after = before;
  TileSet reach(kWidth, kHeight);
  after.NoteReach(&reach);
  draw(after);
  after.NoteReach(nullptr);
  QCOMPARE(ChangedOutside(before, after, reach), QString());
  QVERIFY(!reach.Empty());
}

void TestCanvasReach::thinLineReachesAlongItsPath() {
  Canvas canvas = Ground();
  TileSet reach(kWidth, kHeight);
  canvas.NoteReach(&reach);
  canvas.MoveTo(0, 0);
  canvas.LineTo(159, 119);
  canvas.NoteReach(nullptr);
  // The corners away from the diagonal are not reached, though they lie in the line's box.
  QVERIFY(!reach.Has(reach.Columns() - 1, 0));
  QVERIFY(!reach.Has(0, reach.Rows() - 1));
  // Drawing after the noting stopped adds nothing.
  canvas.MoveTo(159, 0);
  canvas.LineTo(0, 119);
  QVERIFY(!reach.Has(reach.Columns() - 1, 0));
}

QTEST_APPLESS_MAIN(TestCanvasReach)
#include "test_canvas_reach.moc"
