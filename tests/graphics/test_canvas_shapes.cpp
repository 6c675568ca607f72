// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/canvas_image.h"
#include "graphics/canvas.h"
#include "graphics/font_faces.h"

namespace {

// Reads pixels back to check what Canvas draws: ellipse outlines and insides, filled and hatched
// rectangles, and the cell behind text. One more test checks the names that font faces resolve to.
// A drawing test sets pen, brush or font on a local canvas, draws, then compares sampled pixels or
// whole-canvas counts with what the shape should cover. No canvas outlives its test, so no drawing
// state passes between tests. Slots ending in _data supply the rows for the slot of the same name,
// and an unpainted pixel reads 0.
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kYellow = 0x54FCFC;

int CountColor(const Canvas& canvas, ColorValue color) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) == color;
  }
  return count;
}

}  // namespace

class TestCanvasShapes : public QObject {
  Q_OBJECT

 private slots:
  void ellipseOutlineStaysInsideItsBoxAndIsSymmetric_data();
  void ellipseOutlineStaysInsideItsBoxAndIsSymmetric();
  void ellipseOutlineIsAClosedRing();
  void ellipseInsideTakesTheBrush();
  void wideEllipseKeepsItsInsideOpen();
  void fillRectLeavesOutRightAndBottom();
  void hatchBrushesPaintOnlyTheirLines_data();
  void hatchBrushesPaintOnlyTheirLines();
  void brushColourMakesAClearBrushSolidButKeepsHatches();
  void fontFacesResolveToInstalledFamilies_data();
  void fontFacesResolveToInstalledFamilies();
  void textCellIsFilledOnlyUnderASolidBrush();
};

void TestCanvasShapes::ellipseOutlineStaysInsideItsBoxAndIsSymmetric_data() {
  QTest::addColumn<QRect>("box");  // left, top, right, bottom with right and bottom excluded
  // Centre (100, 100) less and plus 4; with 104 excluded the circle is 8 pixels across, 96 to 103.
  QTest::newRow("circle of radius 4") << QRect(QPoint(96, 96), QPoint(104, 104));
  QTest::newRow("odd square") << QRect(QPoint(10, 10), QPoint(15, 15));
  QTest::newRow("wide even") << QRect(QPoint(20, 40), QPoint(90, 60));
  QTest::newRow("tall odd") << QRect(QPoint(30, 5), QPoint(41, 110));
  QTest::newRow("two by two") << QRect(QPoint(50, 50), QPoint(52, 52));
  QTest::newRow("one column") << QRect(QPoint(7, 20), QPoint(8, 30));
}

void TestCanvasShapes::ellipseOutlineStaysInsideItsBoxAndIsSymmetric() {
  QFETCH(QRect, box);
  // QRect hands back the corner points it was built from, though Qt counts them as inside; width()
  // would give 9 for the 8-pixel circle.
  const int left = box.left(), top = box.top(), right = box.right(), bottom = box.bottom();
  Canvas canvas(130, 130);
  canvas.SetPenColor(kWhite);
  canvas.SetBrushStyle(1);
  canvas.Ellipse(left, top, right, bottom);
  bool touches[4] = {};
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const bool painted = canvas.Pixel(x, y) == kWhite;
      if (!painted) continue;
      QVERIFY(x >= left && x < right && y >= top && y < bottom);
      // The last column is right - 1, so the mirror of x is left + right - 1 - x: with 96 and 104,
      // column 96 pairs with 103.
      QCOMPARE(canvas.Pixel(left + right - 1 - x, y), kWhite);
      QCOMPARE(canvas.Pixel(x, top + bottom - 1 - y), kWhite);
      touches[0] |= x == left;
      touches[1] |= x == right - 1;
      touches[2] |= y == top;
      touches[3] |= y == bottom - 1;
    }
  }
  // Symmetry alone would also hold for a ring too small for its box; reaching all four edges pins
  // its size.
  QVERIFY(touches[0] && touches[1] && touches[2] && touches[3]);

  // The same box given with its corners swapped draws the same ellipse.
  Canvas swapped(130, 130);
  swapped.SetPenColor(kWhite);
  swapped.SetBrushStyle(1);
  swapped.Ellipse(right, bottom, left, top);
  QCOMPARE(CanvasImage(swapped), CanvasImage(canvas));
}

void TestCanvasShapes::ellipseOutlineIsAClosedRing() {
  Canvas canvas(100, 100);
  canvas.SetPenColor(kWhite);
  canvas.SetBrushStyle(1);
  canvas.Ellipse(10, 20, 81, 70);
  QCOMPARE(canvas.Pixel(45, 45), ColorValue{0});
  int painted = 0;
  // The outermost pixels are left out so that x + dx and y + dy stay between 0 and 99.
  for (int y = 1; y < 99; ++y) {
    for (int x = 1; x < 99; ++x) {
      if (canvas.Pixel(x, y) != kWhite) continue;
      ++painted;
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
          neighbours += (dx || dy) && canvas.Pixel(x + dx, y + dy) == kWhite;
      }
      // A loose end of the ring would have fewer than two white neighbours, a thick clump more
      // than four.
      QVERIFY2(neighbours >= 2 && neighbours <= 4, qPrintable(QString("%1,%2").arg(x).arg(y)));
    }
  }
  // With nothing painted the loop above would check nothing and pass.
  QVERIFY(painted > 150);
  // an empty box draws nothing
  Canvas empty(20, 20);
  empty.SetPenColor(kWhite);
  empty.Ellipse(5, 5, 5, 15);
  QCOMPARE(CountColor(empty, kWhite), 0);
}

void TestCanvasShapes::ellipseInsideTakesTheBrush() {
  Canvas canvas(40, 40);
  canvas.SetPenColor(kWhite);
  canvas.SetBrushColor(kYellow);
  canvas.Ellipse(5, 5, 25, 25);
  QCOMPARE(canvas.Pixel(15, 15), kYellow);
  QCOMPARE(canvas.Pixel(5, 15), kWhite);
  QCOMPARE(canvas.Pixel(15, 5), kWhite);
  QCOMPARE(canvas.Pixel(5, 5), ColorValue{0});
  // The three counts add up to all 1600 pixels, so no other colour, such as a blended edge, has
  // crept in.
  QCOMPARE(CountColor(canvas, kYellow) + CountColor(canvas, kWhite) + CountColor(canvas, 0),
           40 * 40);

  // a clear pen leaves the whole ellipse to the brush
  Canvas noOutline(40, 40);
  noOutline.SetPenStyle(5);
  noOutline.SetBrushColor(kYellow);
  noOutline.Ellipse(5, 5, 25, 25);
  QCOMPARE(noOutline.Pixel(5, 15), kYellow);
  QCOMPARE(CountColor(noOutline, kWhite), 0);
}

void TestCanvasShapes::wideEllipseKeepsItsInsideOpen() {
  Canvas canvas(60, 60);
  canvas.SetPenColor(kWhite);
  canvas.SetPenWidth(3);
  canvas.SetBrushStyle(1);
  canvas.Ellipse(10, 10, 50, 50);
  QCOMPARE(canvas.Pixel(30, 30), ColorValue{0});
  // A width of 3 is centred on the outline's path: at the left edge, column 10, it reaches one
  // pixel out to 9 and one in to 11, and 13 is inside already.
  QCOMPARE(canvas.Pixel(9, 30), kWhite);
  QCOMPARE(canvas.Pixel(11, 30), kWhite);
  QCOMPARE(canvas.Pixel(13, 30), ColorValue{0});

  // inside frame keeps the wide outline within the box
  Canvas inside(60, 60);
  inside.SetPenColor(kWhite);
  inside.SetPenStyle(6);
  inside.SetPenWidth(3);
  inside.SetBrushStyle(1);
  inside.Ellipse(10, 10, 50, 50);
  // The box covers columns 10 to 49, so the outline now starts at 10 instead of 9 and ends at 49.
  QCOMPARE(inside.Pixel(9, 30), ColorValue{0});
  QCOMPARE(inside.Pixel(10, 30), kWhite);
  QCOMPARE(inside.Pixel(49, 30), kWhite);
  QCOMPARE(inside.Pixel(50, 30), ColorValue{0});
}

void TestCanvasShapes::fillRectLeavesOutRightAndBottom() {
  Canvas canvas(20, 20);
  canvas.SetBrushColor(kYellow);
  canvas.FillRect(2, 3, 7, 9);
  QCOMPARE(CountColor(canvas, kYellow), 5 * 6);
  QCOMPARE(canvas.Pixel(2, 3), kYellow);
  QCOMPARE(canvas.Pixel(6, 8), kYellow);
  QCOMPARE(canvas.Pixel(7, 8), ColorValue{0});
  QCOMPARE(canvas.Pixel(6, 9), ColorValue{0});

  canvas.SetBrushStyle(1);
  canvas.FillRect(0, 0, 20, 20);
  QCOMPARE(CountColor(canvas, kYellow), 5 * 6);

  canvas.SetBrushStyle(0);
  // The rectangle reaches far beyond the canvas on all sides, so the fill must be clipped to its
  // 400 pixels.
  canvas.FillRect(-100, -100, 100, 100);
  QCOMPARE(CountColor(canvas, kYellow), 20 * 20);
}

void TestCanvasShapes::hatchBrushesPaintOnlyTheirLines_data() {
  QTest::addColumn<int>("style");
  QTest::newRow("horizontal") << 2;
  QTest::newRow("vertical") << 3;
  QTest::newRow("falling diagonal") << 4;
  QTest::newRow("rising diagonal") << 5;
  QTest::newRow("cross") << 6;
  QTest::newRow("diagonal cross") << 7;
}

void TestCanvasShapes::hatchBrushesPaintOnlyTheirLines() {
  QFETCH(int, style);
  const auto hatched = [style](int x, int y) {
    const bool horizontal = y % 8 == 0, vertical = x % 8 == 0;
    // x - y may be negative, but a multiple of 8 leaves remainder 0 with either sign: (3, 11)
    // gives -8 and lies on a line. Rising lines join sums of 7, 15, 23 and so on, such as (7, 0)
    // and (0, 7).
    const bool falling = (x - y) % 8 == 0, rising = (x + y) % 8 == 7;
    switch (style) {
      case 2:
        return horizontal;
      case 3:
        return vertical;
      case 4:
        return falling;
      case 5:
        return rising;
      case 6:
        return horizontal || vertical;
      default:
        return falling || rising;
    }
  };
  Canvas canvas(40, 40);
  // A painted ground shows that the gaps between hatch lines keep the old pixels instead of taking
  // some background colour.
  canvas.SetBrushColor(0x545454);
  canvas.FillRect(0, 0, 40, 40);
  canvas.SetBrushStyle(style);
  canvas.SetBrushColor(kYellow);
  canvas.FillRect(3, 5, 30, 37);  // the pattern stays aligned to the image origin
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 3 && x < 30 && y >= 5 && y < 37;
      // The box starts at row 5, yet the first horizontal line inside it is row 8, a multiple of 8
      // on the canvas.
      const ColorValue expected = inside && hatched(x, y) ? kYellow : 0x545454;
      QCOMPARE(canvas.Pixel(x, y), expected);
    }
  }
}

// Setting a colour turns style 1 into 0 and leaves hatch 6 alone. Code that wants a clear brush
// must therefore set the colour first and the style last.
void TestCanvasShapes::brushColourMakesAClearBrushSolidButKeepsHatches() {
  Canvas canvas(10, 10);
  canvas.SetBrushStyle(1);
  canvas.SetBrushColor(kYellow);
  QCOMPARE(canvas.BrushStyle(), 0);
  canvas.SetBrushStyle(6);
  canvas.SetBrushColor(kWhite);
  QCOMPARE(canvas.BrushStyle(), 6);
  QCOMPARE(canvas.BrushColor(), kWhite);
}

void TestCanvasShapes::fontFacesResolveToInstalledFamilies_data() {
  QTest::addColumn<QString>("face");
  QTest::addColumn<QString>("family");
  QTest::newRow("Default") << "Default"
                           << "Liberation Sans";
  QTest::newRow("DEFAULT") << "DEFAULT"
                           << "Liberation Sans";
  QTest::newRow("default") << "default"
                           << "Liberation Sans";
  QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                 << "Liberation Sans";
  QTest::newRow("Arial") << "Arial"
                         << "Liberation Sans";
  QTest::newRow("MS Serif") << "MS Serif"
                            << "DejaVu Serif";
  QTest::newRow("MS LineDraw") << "MS LineDraw"
                               << "DejaVu Sans Mono";
  // A face without a substitute comes back under its own name.
  QTest::newRow("other") << "Courier New"
                         << "Courier New";
}

void TestCanvasShapes::fontFacesResolveToInstalledFamilies() {
  QFETCH(QString, face);
  QFETCH(QString, family);
  QCOMPARE(QString::fromStdString(ResolveFontFace(face.toStdString())), family);
}

void TestCanvasShapes::textCellIsFilledOnlyUnderASolidBrush() {
  Canvas canvas(200, 60);
  canvas.SetFontName("Default");
  canvas.SetFontSize(12);
  canvas.SetFontColor(kYellow);
  canvas.SetBrushColor(0xA80000);
  // Empties the dirty rectangle, so that the next TakeDirty reports what TextOut alone changed.
  canvas.TakeDirty();
  canvas.TextOut(10, 20, "    ");  // blanks: only the cell can show
  const PixelRect cell = canvas.TakeDirty();
  QCOMPARE(cell.left, 10);
  QCOMPARE(cell.top, 20);
  QVERIFY(cell.width > 4 && cell.height >= 16);  // 12 points are 16 pixels at 96 dpi
  QCOMPARE(canvas.Pixel(10, 20), ColorValue{0xA80000});
  // four blanks are wider than 4 pixels and a 16-pixel font is at least 16 rows high
  QCOMPARE(canvas.Pixel(13, 35), ColorValue{0xA80000});
  QCOMPARE(canvas.Pixel(9, 20), ColorValue{0});

  Canvas clear(200, 60);
  clear.SetBrushStyle(1);
  clear.TextOut(10, 20, "    ");
  // Blanks have no ink and a clear brush fills no cell, so the canvas stays untouched.
  QCOMPARE(CountColor(clear, 0), 200 * 60);
}

QTEST_MAIN(TestCanvasShapes)
#include "test_canvas_shapes.moc"
