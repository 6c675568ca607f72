// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a student constructs on: marks coloured by their check, lines through two marks
// cut at the frame, the seen stretch thick, and the keyboard cursor.
#include <QtTest>

#include "graphics/canvas.h"
#include "scene/construct_picture.h"
#include "session/session.h"

Q_DECLARE_METATYPE(FigureSegment)

namespace {

/// Whether the colour shows within `reach` pixels of the world point.
bool ShowsNear(const Canvas& canvas, const Layer& layer, double x, double y, Color color,
               int reach = 3) {
  const int column = layer.WorldToPixelX(x);
  const int row = layer.WorldToPixelY(y);
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      if (canvas.Pixel(column + dx, row + dy) == PaletteColor(color)) return true;
    }
  }
  return false;
}

}  // namespace

class TestConstructPicture : public QObject {
  Q_OBJECT

 private slots:
  void clipToFrame_data() {
    QTest::addColumn<FigureSegment>("through");
    QTest::addColumn<bool>("meets");
    QTest::addColumn<FigureSegment>("expected");
    const FigureFrame f = ConstructFrame();
    QTest::newRow("parallel to the ground line")
        << FigureSegment{0, 20, 10, 20} << true << FigureSegment{f.left, 20, f.right, 20};
    QTest::newRow("on a reference line")
        << FigureSegment{30, 0, 30, 5} << true << FigureSegment{30, f.bottom, 30, f.top};
    QTest::newRow("through the origin, rising")
        << FigureSegment{0, 0, 1, 1} << true << FigureSegment{f.left, f.left, f.right, f.right};
    QTest::newRow("one point") << FigureSegment{5, 5, 5, 5} << false << FigureSegment{};
    QTest::newRow("past the frame") << FigureSegment{0, 500, 1, 500} << false << FigureSegment{};
  }
  void clipToFrame() {
    QFETCH(FigureSegment, through);
    QFETCH(bool, meets);
    QFETCH(FigureSegment, expected);
    FigureSegment clipped;
    QCOMPARE(ClipToFrame(through, ConstructFrame(), clipped), meets);
    if (!meets) return;
    // Either way round.
    const bool same = qFuzzyCompare(clipped.x1 + 1000, expected.x1 + 1000) &&
                      qFuzzyCompare(clipped.y1 + 1000, expected.y1 + 1000) &&
                      qFuzzyCompare(clipped.x2 + 1000, expected.x2 + 1000) &&
                      qFuzzyCompare(clipped.y2 + 1000, expected.y2 + 1000);
    const bool swapped = qFuzzyCompare(clipped.x1 + 1000, expected.x2 + 1000) &&
                         qFuzzyCompare(clipped.y1 + 1000, expected.y2 + 1000) &&
                         qFuzzyCompare(clipped.x2 + 1000, expected.x1 + 1000) &&
                         qFuzzyCompare(clipped.y2 + 1000, expected.y1 + 1000);
    QVERIFY(same || swapped);
  }

  void marksLinesStretchAndCursor() {
    Canvas canvas(Session::kPictureWidth, Session::kPictureHeight);
    Layer layer(canvas);
    SetConstructWindow(layer);
    ConstructFigure figure;
    figure.marks = {{-40, 60, "a`", true}, {40, 20, "b`", false}};
    figure.lines = {{-40, 60, 40, 20}};
    figure.seen = {{-100, -100, -60, -100}};
    figure.seenRight = true;
    figure.cursorShown = true;
    figure.cursorX = 100;
    figure.cursorY = -150;
    DrawConstructPicture(figure, layer);
    QVERIFY(ShowsNear(canvas, layer, -40, 60, Color::LightGreen));
    QVERIFY(ShowsNear(canvas, layer, 40, 20, Color::LightRed));
    QVERIFY(!ShowsNear(canvas, layer, 40, 20, Color::LightGreen));
    // The line through both marks runs on to the frame: at x = 120 it stands at height -20.
    QVERIFY(ShowsNear(canvas, layer, 120, -20, Color::White, 1));
    QVERIFY(ShowsNear(canvas, layer, -80, -100, Color::LightGreen, 0));
    // Thick: three pixels across.
    const int column = layer.WorldToPixelX(-80);
    const int row = layer.WorldToPixelY(-100);
    QCOMPARE(canvas.Pixel(column, row - 1), PaletteColor(Color::LightGreen));
    QCOMPARE(canvas.Pixel(column, row + 1), PaletteColor(Color::LightGreen));
    QVERIFY(ShowsNear(canvas, layer, 100, -150, Color::Yellow, 0));
  }
};

QTEST_APPLESS_MAIN(TestConstructPicture)
#include "test_construct_picture.moc"
