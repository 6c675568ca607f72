// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/canvas_image.h"
#include "graphics/canvas.h"

namespace {

// Checks a software drawing surface by drawing a few shapes and reading the result back as single
// pixels, as a row turned into a string of ones and zeros, or as a count over the surface. The
// tests build their own canvases, so no drawing state passes between them. A case sets up the pen
// first, since a line uses the pen current when it is drawn, and then draws towards an end point
// that stays unpainted. Colours are compared as 24-bit values with red in the low byte, while the
// raw buffer holds red and blue the other way round under a top byte of 0xFF.
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kRed = 0x0000FF;
// Blue 0x54, green 0xFC, red 0xFC, reading from the high byte down.
constexpr ColorValue kYellow = 0x54FCFC;

// The pixels of one row from x0 to x1 as a string: '1' where the pixel has the colour.
QString RowPattern(const Canvas& canvas, int y, int x0, int x1, ColorValue color) {
  QString pattern;
  // Both ends are included, so columns 2 to 25 give 24 characters; expected strings must be x1 -
  // x0 + 1 long.
  for (int x = x0; x <= x1; ++x) pattern += canvas.Pixel(x, y) == color ? '1' : '0';
  return pattern;
}

int CountColor(const Canvas& canvas, ColorValue color) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) == color;
  }
  return count;
}

void Line(Canvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

}  // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test
// itself: it fills the table for the slot of the same name without the suffix, which then runs
// once per row and reads its columns with QFETCH. The column names and types must match on both
// sides.
class TestCanvas : public QObject {
  Q_OBJECT

 private slots:
  void startsBlackAndStoresColoursRedLowest();
  void lineLeavesOutItsEndPixel_data();
  void lineLeavesOutItsEndPixel();
  void shallowLineHasOnePixelPerColumnNearTheTrueLine();
  void clippedLineKeepsThePixelsOfTheWholeLine();
  void penStylesAtWidthOne_data();
  void penStylesAtWidthOne();
  void widePenDrawsEveryStyleSolidWithRoundEnds();
  void rasterModes_data();
  void rasterModes();
  void xorWidePenPaintsEachPixelOnce();
  void geometricPenDrawsDashesOfTwelveAndGapsOfSix();
  void anyPenSetterDropsTheGeometricPen_data();
  void anyPenSetterDropsTheGeometricPen();
  void dirtyRectCoversWhatWasDrawnAndIsTakenOnce();
  void restoringTheChangedAreasGivesTheOtherCanvasBack();
};

void TestCanvas::startsBlackAndStoresColoursRedLowest() {
  Canvas canvas(457, 417);
  QCOMPARE(canvas.Width(), 457);
  QCOMPARE(canvas.Height(), 417);
  QCOMPARE(canvas.Stride(), 457);
  QCOMPARE(CountColor(canvas, 0), 457 * 417);
  // Black is 0 as a colour value, but the stored word still has its top byte set.
  QCOMPARE(canvas.Bits()[0], 0xFF000000u);

  canvas.SetPixel(3, 4, 0x0054FC);  // orange: red 252, green 84, blue 0
  // The stride counts 32-bit pixels, not bytes, so pixel (3, 4) is word 4 * 457 + 3 = 1831. Red
  // 0xFC moves from the low byte of the colour value to bits 16 to 23 of the word.
  QCOMPARE(canvas.Bits()[4 * canvas.Stride() + 3], 0xFFFC5400u);
  QCOMPARE(canvas.Pixel(3, 4), ColorValue{0x0054FC});
  // The face's image shares the buffer: it shows the pixel without a copy.
  const QImage image = CanvasImage(canvas);
  QCOMPARE(image.size(), QSize(457, 417));
  QCOMPARE(image.format(), QImage::Format_RGB32);
  QCOMPARE(image.constBits(), reinterpret_cast<const uchar*>(canvas.Bits()));
  QCOMPARE(image.pixel(3, 4), qRgb(252, 84, 0));
  // Without a check on x, these two writes would land inside the buffer: (-1, 4) is the last pixel
  // of row 3 and (457, 4) the first of row 5. The count of white over the whole surface catches
  // such a wrap, and reading outside must give 0.
  canvas.SetPixel(-1, 4, kWhite);
  canvas.SetPixel(457, 4, kWhite);
  QCOMPARE(canvas.Pixel(-1, 4), ColorValue{0});
  QCOMPARE(CountColor(canvas, kWhite), 0);
}

void TestCanvas::lineLeavesOutItsEndPixel_data() {
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<QPoint>("to");
  QTest::newRow("rightwards") << QPoint(0, 0) << QPoint(10, 0);
  QTest::newRow("leftwards") << QPoint(10, 0) << QPoint(0, 0);
  QTest::newRow("down") << QPoint(5, 2) << QPoint(5, 9);
  QTest::newRow("up") << QPoint(5, 9) << QPoint(5, 2);
  QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(8, 8);
  QTest::newRow("steep") << QPoint(20, 3) << QPoint(17, 30);
  QTest::newRow("zero length") << QPoint(6, 6) << QPoint(6, 6);
}

void TestCanvas::lineLeavesOutItsEndPixel() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  Canvas canvas(40, 40);
  canvas.SetPenColor(kWhite);
  Line(canvas, from.x(), from.y(), to.x(), to.y());
  // A line has one pixel per step along its longer axis, the end pixel excluded. The steep row
  // moves 3 across and 27 down, so 27 pixels are expected; the zero length row expects none.
  const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
  QCOMPARE(CountColor(canvas, kWhite), length);
  QCOMPARE(canvas.Pixel(to.x(), to.y()), ColorValue{0});
  // With zero length the start is also the end pixel, which must stay black, so the start is
  // checked only for real lines.
  if (length > 0) QCOMPARE(canvas.Pixel(from.x(), from.y()), kWhite);
}

void TestCanvas::shallowLineHasOnePixelPerColumnNearTheTrueLine() {
  Canvas canvas(40, 20);
  canvas.SetPenColor(kWhite);
  Line(canvas, 0, 0, 30, 7);
  int previous = 0;
  for (int x = 0; x < 30; ++x) {
    // The -1 serves two checks: a second white pixel in the column fails the comparison below, and
    // an empty column leaves -1, which is at least 1 away from the true line and fails the
    // distance check.
    int found = -1;
    for (int y = 0; y < 20; ++y) {
      if (canvas.Pixel(x, y) == kWhite) {
        QCOMPARE(found, -1);
        found = y;
      }
    }
    // At x = 10 the true height is 2.33, so only row 2 passes; at x = 15 it is exactly 3.5 and
    // either row 3 or row 4 is accepted.
    QVERIFY(std::abs(found - x * 7.0 / 30.0) <= 0.5);
    QVERIFY(found - previous == 0 || found - previous == 1);
    previous = found;
  }
}

void TestCanvas::clippedLineKeepsThePixelsOfTheWholeLine() {
  // The same long line drawn on a surface that holds all of it and on a small one that sees
  // only a window of it must agree pixel for pixel inside that window.
  const QPoint offset(650, 250);
  Canvas whole(1300, 500);
  Canvas part(60, 40);
  for (Canvas* canvas : {&whole, &part}) canvas->SetPenColor(kWhite);
  // The offset moves the line to (50, 47) to (1250, 447), wholly inside the large canvas. On the
  // small one it comes in through the top edge near column 9, so clipping must keep the rounding
  // of the full line rather than start afresh at the edge.
  Line(whole, -600 + offset.x(), -203 + offset.y(), 600 + offset.x(), 197 + offset.y());
  Line(part, -600, -203, 600, 197);
  for (int y = 0; y < part.Height(); ++y) {
    for (int x = 0; x < part.Width(); ++x) {
      QCOMPARE(part.Pixel(x, y), whole.Pixel(x + offset.x(), y + offset.y()));
    }
  }
  // Two blank canvases would also agree, so the window must have caught part of the line.
  QVERIFY(CountColor(part, kWhite) > 0);

  // A line between far-away points crosses the surface at once.
  Canvas small(50, 10);
  small.SetPenColor(kWhite);
  // The ends are 4,000,000,000 apart, more than a 32-bit int holds, so the line's own arithmetic
  // needs a wider type.
  Line(small, -2000000000, 5, 2000000000, 5);
  QCOMPARE(RowPattern(small, 5, 0, 49, kWhite), QString(50, '1'));
  // This line runs along x + y = -1 and so never meets the surface; the count must stay at the 50
  // pixels of the previous line. The lowest int is written as a subtraction because 2147483648
  // does not fit an int literal.
  Line(small, 2147483647, -2147483647 - 1, -2147483647 - 1, 2147483647);
  QCOMPARE(CountColor(small, kWhite), 50);
}

void TestCanvas::penStylesAtWidthOne_data() {
  QTest::addColumn<int>("style");
  // The pattern repeats within 24 pixels for every style listed: dash is 18 on and 6 off, dash-dot
  // is 9, 6, 3, 6, and dash-dot-dot is 9 on followed by five runs of 3.
  QTest::addColumn<QString>("period");
  QTest::newRow("solid") << 0 << "111111111111111111111111";
  QTest::newRow("dash") << 1 << "111111111111111111000000";
  QTest::newRow("dot") << 2 << "111000111000111000111000";
  QTest::newRow("dash-dot") << 3 << "111111111000000111000000";
  QTest::newRow("dash-dot-dot") << 4 << "111111111000111000111000";
  QTest::newRow("clear") << 5 << "000000000000000000000000";
  QTest::newRow("inside frame") << 6 << "111111111111111111111111";
}

void TestCanvas::penStylesAtWidthOne() {
  QFETCH(int, style);
  QFETCH(QString, period);
  Canvas canvas(60, 10);
  canvas.SetPenColor(kWhite);
  canvas.SetPenStyle(style);
  Line(canvas, 2, 5, 52, 5);
  // The line paints at most columns 2 to 51, room for two full periods. The first shows that the
  // pattern starts at the line's first pixel, the second that it repeats without a shift.
  QCOMPARE(RowPattern(canvas, 5, 2, 25, kWhite), period);
  QCOMPARE(RowPattern(canvas, 5, 26, 49, kWhite), period);
  // Equal counts mean that nothing was painted outside row 5.
  QCOMPARE(CountColor(canvas, kWhite), RowPattern(canvas, 5, 0, 59, kWhite).count('1'));
}

void TestCanvas::widePenDrawsEveryStyleSolidWithRoundEnds() {
  for (int style : {0, 3, 4}) {
    Canvas canvas(60, 20);
    canvas.SetPenColor(kWhite);
    canvas.SetPenStyle(style);
    canvas.SetPenWidth(3);
    Line(canvas, 10, 10, 40, 10);
    // a 3 x 3 tip on every pixel 10..39 of the path
    for (int y = 9; y <= 11; ++y) QCOMPARE(RowPattern(canvas, y, 9, 40, kWhite), QString(32, '1'));
    // The tip adds one column at either end of the 30 path pixels, giving 32, and the total of 96
    // rules out paint in other rows.
    QCOMPARE(CountColor(canvas, kWhite), 3 * 32);
  }
}

void TestCanvas::rasterModes_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<uint>("expected");
  // The green bytes 0xF0 and 0x33 contain all four pairings of a pen bit with a surface bit, so
  // the sixteen modes give sixteen different results. Xor, for example, gives 0x48C369 and mask
  // gives 0x123084.
  const ColorValue pen = 0x12F0CC;
  const ColorValue dst = 0x5A33A5;
  const ColorValue mask = 0xFFFFFF;
  QTest::newRow("0 black") << 0 << 0u;
  QTest::newRow("1 white") << 1 << uint{mask};
  QTest::newRow("2 nop") << 2 << uint{dst};
  // Inverting also sets the top eight bits, which are not part of a colour, so they are masked
  // off. Modes 7 and 9 need no mask because the and with a 24-bit value already clears them.
  QTest::newRow("3 not") << 3 << uint{~dst & mask};
  QTest::newRow("4 copy") << 4 << uint{pen};
  QTest::newRow("5 not copy") << 5 << uint{~pen & mask};
  QTest::newRow("6 merge pen not") << 6 << uint{(pen | ~dst) & mask};
  QTest::newRow("7 mask pen not") << 7 << uint{pen & ~dst};
  QTest::newRow("8 merge not pen") << 8 << uint{(~pen | dst) & mask};
  QTest::newRow("9 mask not pen") << 9 << uint{~pen & dst};
  QTest::newRow("10 merge") << 10 << uint{pen | dst};
  QTest::newRow("11 not merge") << 11 << uint{~(pen | dst) & mask};
  QTest::newRow("12 mask") << 12 << uint{pen & dst};
  QTest::newRow("13 not mask") << 13 << uint{~(pen & dst) & mask};
  QTest::newRow("14 xor") << 14 << uint{pen ^ dst};
  QTest::newRow("15 not xor") << 15 << uint{~(pen ^ dst) & mask};
}

void TestCanvas::rasterModes() {
  QFETCH(int, mode);
  QFETCH(uint, expected);
  Canvas canvas(20, 20);
  // The brush and pen colours here must equal dst and pen in the data function, or the expected
  // values no longer apply.
  canvas.SetBrushColor(0x5A33A5);
  canvas.FillRect(0, 0, 20, 20);
  canvas.SetPenColor(0x12F0CC);
  canvas.SetPenMode(mode);
  Line(canvas, 2, 5, 12, 5);
  QCOMPARE(canvas.Pixel(7, 5), ColorValue{expected});
  // Inverting modes must leave the top byte of the stored word alone, even though it takes no part
  // in the colour.
  QCOMPARE(CanvasImage(canvas).pixel(7, 5) >> 24, 0xFFu);
  QCOMPARE(canvas.Pixel(7, 6), ColorValue{0x5A33A5});
}

void TestCanvas::xorWidePenPaintsEachPixelOnce() {
  // Where the round tips overlap, painting twice in xor would turn pixels back to black:
  // xor over black must give exactly the picture that copy gives.
  Canvas copy(120, 60);
  Canvas xored(120, 60);
  const int pattern[4] = {12, 6, 12, 6};
  for (Canvas* canvas : {&copy, &xored}) {
    // Only the mode differs between the canvases. White xor black is white, and a second hit on
    // the same pixel gives black again. The shapes are kept apart, since two separate calls that
    // crossed would cancel in xor and not in copy.
    canvas->SetPenMode(canvas == &copy ? 4 : 14);
    canvas->SetPenColor(kWhite);
    canvas->SetPenWidth(3);
    canvas->SetBrushStyle(1);
    Line(*canvas, 10, 5, 40, 20);
    Line(*canvas, 50, 2, 55, 25);
    canvas->Ellipse(5, 30, 45, 55);
    canvas->Ellipse(50, 35, 54, 39);
    // Installed after the other setters, because a later pen setter would drop this pen; the
    // raster mode set above stays in force.
    canvas->InstallGeometricPen(kWhite, 3, pattern, 4);
    Line(*canvas, 60, 58, 115, 40);
  }
  // Guards against both pictures matching merely because hardly anything was drawn.
  QVERIFY(CountColor(copy, kWhite) > 300);
  QCOMPARE(CanvasImage(xored), CanvasImage(copy));
}

void TestCanvas::geometricPenDrawsDashesOfTwelveAndGapsOfSix() {
  Canvas canvas(220, 20);
  const int pattern[4] = {12, 6, 12, 6};
  // An ordinary pen colour set beforehand, to show that the installed pen paints in its own red
  // and that this green is not what PenColor returns afterwards.
  canvas.SetPenColor(0x00A800);
  canvas.InstallGeometricPen(kRed, 3, pattern, 4);
  Line(canvas, 10, 10, 200, 10);
  QCOMPARE(CanvasImage(canvas).pixel(10, 10), qRgb(255, 0, 0));
  // One dash and one gap make 18 pixels. Starts run 10, 28 and so on up to 172, so ten complete
  // periods are checked and the cut-off rest of the line is left out.
  for (int start = 10; start + 18 <= 200; start += 18) {
    for (int y = 9; y <= 11; ++y) {
      QCOMPARE(RowPattern(canvas, y, start, start + 11, kRed), QString(12, '1'));
    }
    // the gap of 6 keeps its middle open once the round tips have spread into it
    QCOMPARE(RowPattern(canvas, 10, start + 13, start + 16, 0), QString(4, '1'));
  }
  QCOMPARE(RowPattern(canvas, 8, 0, 219, 0), QString(220, '1'));
  QCOMPARE(RowPattern(canvas, 12, 0, 219, 0), QString(220, '1'));
  // The ordinary pen reads back as colour 0, width 1 and style 0, not as the installed pen's red
  // and width 3.
  QCOMPARE(canvas.PenColor(), ColorValue{0});
  QCOMPARE(canvas.PenWidth(), 1);
  QCOMPARE(canvas.PenStyle(), 0);
}

void TestCanvas::anyPenSetterDropsTheGeometricPen_data() {
  QTest::addColumn<int>("setter");
  QTest::addColumn<ColorValue>("color");
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("width");
  // The rows hold the pen after one setter: colour 0, style 0, mode 10 and width 1, with just the
  // setter's own value changed.
  QTest::newRow("colour") << 0 << ColorValue{kYellow} << 0 << 10 << 1;
  QTest::newRow("style") << 1 << ColorValue{0} << 4 << 10 << 1;
  QTest::newRow("mode") << 2 << ColorValue{0} << 0 << 4 << 1;
  QTest::newRow("width") << 3 << ColorValue{0} << 0 << 10 << 2;
}

void TestCanvas::anyPenSetterDropsTheGeometricPen() {
  QFETCH(int, setter);
  QFETCH(ColorValue, color);
  QFETCH(int, style);
  QFETCH(int, mode);
  QFETCH(int, width);
  Canvas canvas(40, 10);
  // Style and width start away from their defaults, so a setter that brought back the pen from
  // before the installation would be noticed. Mode 10 is expected to survive.
  canvas.SetPenStyle(3);
  canvas.SetPenWidth(3);
  canvas.SetPenMode(10);
  const int pattern[4] = {12, 6, 12, 6};
  canvas.InstallGeometricPen(kRed, 3, pattern, 4);
  QVERIFY(canvas.HasGeometricPen());
  QCOMPARE(canvas.PenMode(), 10);
  switch (setter) {
    case 0:
      canvas.SetPenColor(kYellow);
      break;
    case 1:
      canvas.SetPenStyle(4);
      break;
    case 2:
      canvas.SetPenMode(4);
      break;
    default:
      canvas.SetPenWidth(2);
      break;
  }
  QVERIFY(!canvas.HasGeometricPen());
  QCOMPARE(canvas.PenColor(), color);
  QCOMPARE(canvas.PenStyle(), style);
  QCOMPARE(canvas.PenMode(), mode);
  QCOMPARE(canvas.PenWidth(), width);
}

void TestCanvas::dirtyRectCoversWhatWasDrawnAndIsTakenOnce() {
  Canvas canvas(100, 100);
  canvas.SetPenColor(kWhite);
  QVERIFY(canvas.TakeDirty().Empty());
  Line(canvas, 10, 20, 30, 25);
  canvas.SetPixel(50, 60, kWhite);
  const PixelRect dirty = canvas.TakeDirty();
  // The end pixel (30, 25) is unpainted, so the checks stop at column 29. One rectangle has to
  // hold both the line and the separate pixel.
  QVERIFY(dirty.Contains(10, 20) && dirty.Contains(29, 24));
  QVERIFY(dirty.Contains(50, 60));
  QVERIFY(dirty.left >= 0 && dirty.top >= 0);
  QVERIFY(dirty.left + dirty.width <= 100 && dirty.top + dirty.height <= 100);
  QVERIFY(canvas.TakeDirty().Empty());
  // Drawing wholly outside the surface must not report a change.
  canvas.SetPixel(-5, 60, kWhite);
  Line(canvas, -50, -50, -10, -10);
  QVERIFY(canvas.TakeDirty().Empty());
}

void TestCanvas::restoringTheChangedAreasGivesTheOtherCanvasBack() {
  // A background left with a wide red pen, a yellow brush and the current position at (70, 80).
  Canvas background(100, 100);
  background.SetBrushColor(kWhite);
  background.FillRect(0, 0, 100, 100);
  background.SetPenColor(kRed);
  background.SetPenWidth(3);
  background.SetBrushColor(kYellow);
  background.MoveTo(70, 80);
  // Clears the record of the setup drawing before the canvas is copied.
  background.TakeDirty();

  // A frame drawn over it with other pens, then the background put back where it differed.
  Canvas frame = background;
  frame.SetPenColor(kWhite);
  frame.SetPenWidth(1);
  Line(frame, 5, 5, 40, 20);
  frame.SetBrushColor(kRed);
  frame.FillRect(60, 60, 70, 75);
  // Moves the position away from (70, 80), so the final lines agree only if the restore brings the
  // position back along with pen and brush.
  frame.MoveTo(0, 0);
  // Empties the record again, so that the next rectangle taken comes from the restore alone.
  frame.TakeDirty();
  // The areas are left, top, width and height, and together must hold everything drawn on the
  // frame. The second covers columns 56 to 71 and rows 56 to 79, enough for the filled box; (71,
  // 79) is its last pixel.
  frame.RestoreFrom(background, {PixelRect{0, 0, 48, 32}, PixelRect{56, 56, 16, 24}});
  const PixelRect restored = frame.TakeDirty();
  QVERIFY(restored.Contains(0, 0) && restored.Contains(71, 79));

  // The next drawing starts from the background's pen, brush and position on both.
  for (Canvas* canvas : {&background, &frame}) {
    canvas->LineTo(90, 95);
    canvas->FillRect(10, 50, 20, 60);
  }
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) QCOMPARE(frame.Pixel(x, y), background.Pixel(x, y));
  }
}

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
