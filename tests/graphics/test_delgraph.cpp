// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/canvas_image.h"
#include "graphics/delgraph.h"

namespace {

// Drives a Layer and judges it by the pixels, pen, brush and font it leaves on its attached
// Canvas. Both are members shared by the whole run: initTestCase uses the layer while it has no
// target, then init gives canvas_ fresh contents, attaches it and sets a thin solid pen before
// every test and data row. Tests touch the canvas directly to paint a known ground or plant a
// setting. A test that attaches a canvas of its own must attach canvas_ again before that one goes
// out of scope.
constexpr ColorValue kPureRed = 0x0000FF;
constexpr ColorValue kYellow = 0x54FCFC;
constexpr ColorValue kWhite = 0xFCFCFC;
constexpr ColorValue kGrey = 0x545454;

// Both ends count, so 0 to 11 gives twelve characters. As a string, a failed comparison prints the
// whole row.
QString RowPattern(const Canvas& canvas, int y, int x0, int x1, ColorValue color) {
  QString pattern;
  for (int x = x0; x <= x1; ++x) pattern += canvas.Pixel(x, y) == color ? '1' : '0';
  return pattern;
}

// QRect built from a width ends at left + width - 1: QRect(0, 0, 641, 481) covers columns 0 to
// 640.
int CountColor(const Canvas& canvas, ColorValue color, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += canvas.Pixel(x, y) == color;
  }
  return count;
}

// Paints the whole canvas in one colour behind the layer's back.
void Paint(Canvas& canvas, ColorValue color) {
  const int style = canvas.BrushStyle();
  const ColorValue brush = canvas.BrushColor();
  canvas.SetBrushStyle(0);
  canvas.SetBrushColor(color);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  canvas.SetBrushStyle(style);
  canvas.SetBrushColor(brush);
}

}  // namespace

class TestDelgraph : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void paletteColours_data();
  void paletteColours();
  void attachResetsBrushFontAndClearsTheFixedSurface();
  void drawLineLeavesOutItsEndPixel();
  void dashedLineIsPureRedWhateverTheDrawColour();
  void drawColourAfterADashedLineGivesAThinSolidPen();
  void clearSurfaceAfterAClearBrushPaintsBlackAndLeavesItSolid();
  void fillBoxByPattern_data();
  void fillBoxByPattern();
  void dotPatternLoopsOverUnsignedCoordinates();
  void circleIsAnOutlineAndTheBrushComesBack();
  void penStyle_data();
  void penStyle();
  void textFont_data();
  void textFont();
  void writeTextTakesThePenColour();

 private:
  // Larger than the 640 by 480 the layer reports, so that pixels beyond its surface can be
  // checked.
  Canvas canvas_{700, 500};
  Layer layer_;
};

void TestDelgraph::initTestCase() {
  // before any AttachCanvas every drawing call does nothing
  QCOMPARE(layer_.TargetCanvas(), nullptr);
  layer_.SetDrawColor(Color::Red);
  layer_.SetPenStyle(0, 0, 3);
  layer_.DrawLine(0, 0, 10, 10);
  layer_.DrawDashedLine(0, 0, 10, 10);
  layer_.DrawCircle(5, 5, 3);
  layer_.PlotPixel(1, 1, Color::White);
  layer_.ClearSurface();
  layer_.WriteText(0, 0, "a");
  QCOMPARE(layer_.GetPenColor(), ColorValue{0});
  QCOMPARE(layer_.GetMaxPixelX(), 640);
  QCOMPARE(layer_.GetMaxPixelY(), 480);
}

void TestDelgraph::init() {
  // The assignment replaces the contents in place. It comes before AttachCanvas, which clears the
  // surface and resets brush and font on the canvas it is given.
  canvas_ = Canvas(700, 500);
  layer_.AttachCanvas(canvas_);
  layer_.SetPenStyle(0, 0, 1);
}

void TestDelgraph::paletteColours_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QRgb>("rgb");
  // Red, green, blue from 0 to 255, while a ColorValue keeps red in the lowest byte: entry 4,
  // (168, 0, 0), is 0x0000A8 on the canvas.
  const int components[16][3] = {
      {0, 0, 0},     {0, 0, 168},    {0, 168, 0},    {0, 168, 168},
      {168, 0, 0},   {168, 0, 168},  {252, 84, 0},   {168, 168, 168},
      {84, 84, 84},  {84, 84, 252},  {84, 252, 84},  {84, 252, 252},
      {252, 84, 84}, {252, 84, 252}, {252, 252, 84}, {252, 252, 252},
  };
  for (int i = 0; i < 16; ++i) {
    QTest::addRow("%d", i) << i << qRgb(components[i][0], components[i][1], components[i][2]);
  }
}

void TestDelgraph::paletteColours() {
  QFETCH(int, index);
  QFETCH(QRgb, rgb);
  // A colour outside the palette: on the black surface left by init, plotting entry 0 would pass
  // without painting.
  Paint(canvas_, 0x123456);
  layer_.PlotPixel(7, 9, static_cast<Color>(index));
  QCOMPARE(CanvasImage(canvas_).pixel(7, 9), rgb);
  QCOMPARE(PaletteColor(static_cast<Color>(index)), canvas_.Pixel(7, 9));
}

void TestDelgraph::attachResetsBrushFontAndClearsTheFixedSurface() {
  Canvas canvas(700, 500);
  // Colour, brush and font all start away from their expected values, so each reset has to be made
  // by AttachCanvas.
  Paint(canvas, kWhite);
  canvas.SetBrushStyle(6);
  canvas.SetFontName("MS LineDraw");
  canvas.SetFontSize(30);
  canvas.SetFontCharset(0);
  layer_.AttachCanvas(canvas);
  QCOMPARE(layer_.TargetCanvas(), &canvas);
  // the box (0, 0)-(640, 480), corners included, whatever the real size
  QCOMPARE(CountColor(canvas, 0, QRect(0, 0, 641, 481)), 641 * 481);
  QCOMPARE(canvas.Pixel(641, 0), kWhite);
  QCOMPARE(canvas.Pixel(0, 481), kWhite);
  QCOMPARE(canvas.BrushStyle(), 0);
  QCOMPARE(canvas.BrushColor(), ColorValue{0});
  QCOMPARE(layer_.FillPatternCode(), std::uint16_t{1});
  QCOMPARE(layer_.FillColor(), Color::Black);
  QCOMPARE(QString::fromStdString(canvas.FontName()), QString("Arial"));
  QCOMPARE(canvas.FontSize(), 8);
  QCOMPARE(canvas.FontCharset(), 1);
  // The layer refers to the canvas by address and this one dies at the end of the test, so canvas_
  // takes its place again.
  layer_.AttachCanvas(canvas_);
}

void TestDelgraph::drawLineLeavesOutItsEndPixel() {
  layer_.SetDrawColor(Color::White);
  layer_.DrawLine(0, 0, 10, 0);
  // Ten pixels, 0 to 9, are painted and the end at 10 is not; a line that ends where it starts
  // therefore paints nothing.
  QCOMPARE(RowPattern(canvas_, 0, 0, 11, kWhite), QString("111111111100"));
  layer_.DrawLine(20, 20, 20, 20);
  QCOMPARE(canvas_.Pixel(20, 20), ColorValue{0});
}

void TestDelgraph::dashedLineIsPureRedWhateverTheDrawColour() {
  layer_.SetPenStyle(4, 0, 1);  // the dashes take neither the drawing colour nor its style
  layer_.SetDrawColor(Color::Green);
  layer_.DrawDashedLine(10, 10, 200, 10);
  QCOMPARE(CanvasImage(canvas_).pixel(10, 10), qRgb(255, 0, 0));
  QCOMPARE(layer_.GetPenColor(), ColorValue{0});
  // Each period is 12 pixels of dash and 6 of gap. Starts run 10, 28 and on to 172; from 190 a
  // full period would end past 200.
  for (int start = 10; start + 18 <= 200; start += 18) {
    for (int y = 9; y <= 11; ++y) {
      QCOMPARE(RowPattern(canvas_, y, start, start + 11, kPureRed), QString(12, '1'));
    }
    QCOMPARE(RowPattern(canvas_, 10, start + 13, start + 16, 0), QString(4, '1'));
  }
  QCOMPARE(CountColor(canvas_, kPureRed, QRect(0, 0, 700, 9)), 0);
  QCOMPARE(CountColor(canvas_, kPureRed, QRect(0, 12, 700, 488)), 0);
  QCOMPARE(CountColor(canvas_, 0x00A800, QRect(0, 0, 700, 500)), 0);

  // each dashed line builds its pen again: a colour set in between does not stick
  layer_.SetDrawColor(Color::LightGreen);
  layer_.DrawDashedLine(10, 30, 100, 30);
  QCOMPARE(canvas_.Pixel(10, 30), kPureRed);
}

void TestDelgraph::drawColourAfterADashedLineGivesAThinSolidPen() {
  layer_.SetPenStyle(4, 0, 3);
  layer_.DrawDashedLine(10, 10, 100, 10);
  // The style 4 and width 3 chosen before the dashes do not return: the new pen is solid and one
  // pixel wide.
  layer_.SetDrawColor(Color::LightMagenta);
  QCOMPARE(layer_.GetPenColor(), PaletteColor(Color::LightMagenta));
  layer_.DrawLine(10, 50, 100, 50);
  QCOMPARE(RowPattern(canvas_, 50, 10, 99, PaletteColor(Color::LightMagenta)), QString(90, '1'));
  QCOMPARE(canvas_.Pixel(50, 49), ColorValue{0});
  QCOMPARE(canvas_.Pixel(50, 51), ColorValue{0});

  // a style change after a dashed line starts from black
  layer_.DrawDashedLine(10, 10, 100, 10);
  layer_.SetPenStyle(0, 0, 1);
  QCOMPARE(layer_.GetPenColor(), ColorValue{0});
}

void TestDelgraph::clearSurfaceAfterAClearBrushPaintsBlackAndLeavesItSolid() {
  Paint(canvas_, kWhite);
  layer_.SetBrushStyle(1);
  layer_.ClearSurface();
  QCOMPARE(CountColor(canvas_, 0, QRect(0, 0, 641, 481)), 641 * 481);
  QCOMPARE(canvas_.Pixel(641, 481), kWhite);
  QCOMPARE(canvas_.BrushStyle(), 0);
}

void TestDelgraph::fillBoxByPattern_data() {
  QTest::addColumn<int>("pattern");
  QTest::addColumn<QString>("painted");  // which pixels of 0..11 x 0..11 turn yellow
  QTest::newRow("0 clear made solid") << 0 << "box";
  QTest::newRow("1 solid") << 1 << "box";
  QTest::newRow("7 cross hatch") << 7 << "cross";
  QTest::newRow("10 dots every 5") << 10 << "dots5";
  QTest::newRow("11 dots every 2") << 11 << "dots2";
  QTest::newRow("12 solid") << 12 << "box";
  QTest::newRow("65535 solid") << 65535 << "box";
}

void TestDelgraph::fillBoxByPattern() {
  QFETCH(int, pattern);
  QFETCH(QString, painted);
  Paint(canvas_, kGrey);
  layer_.SetFillPattern(static_cast<std::uint16_t>(pattern), Color::Yellow);
  // The end corner belongs to the box: 0 to 9 is ten pixels each way. The 12 by 12 window of the
  // loops shows what lies just past it.
  layer_.FillBox(0, 0, 9, 9);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool box = x <= 9 && y <= 9;
      bool expected = box;
      if (painted == "cross") expected = box && (x % 8 == 0 || y % 8 == 0);
      // The dots may fall one pixel past the end corner. With 9 given they reach 10: columns 0, 5
      // and 10 for a step of 5.
      if (painted == "dots5") expected = x % 5 == 0 && y % 5 == 0 && x <= 10 && y <= 10;
      if (painted == "dots2") expected = x % 2 == 0 && y % 2 == 0 && x <= 10 && y <= 10;
      QCOMPARE(canvas_.Pixel(x, y), expected ? kYellow : kGrey);
    }
  }
  QCOMPARE(layer_.FillPatternCode(), static_cast<std::uint16_t>(pattern));
  QCOMPARE(layer_.FillColor(), Color::Yellow);
  QCOMPARE(canvas_.BrushStyle() == 1, false);
}

void TestDelgraph::dotPatternLoopsOverUnsignedCoordinates() {
  // A start below 0 is a large unsigned number, above the end: the loop runs no step.
  Paint(canvas_, kGrey);
  layer_.SetFillPattern(10, Color::Yellow);
  layer_.FillBox(-3, 0, 9, 9);
  QCOMPARE(CountColor(canvas_, kYellow, QRect(0, 0, 700, 500)), 0);
  layer_.FillBox(3, 3, 14, 4);
  // Dots sit on multiples of 5 counted from the canvas origin, not from the box's corner at 3.
  // Columns 5, 10 and 15 qualify, 15 being one past the end; of rows 3 to 5 just row 5 does, which
  // makes three dots.
  QCOMPARE(RowPattern(canvas_, 5, 0, 16, kYellow), QString("00000100001000010"));
  QCOMPARE(CountColor(canvas_, kYellow, QRect(0, 0, 700, 500)), 3);
}

void TestDelgraph::circleIsAnOutlineAndTheBrushComesBack() {
  layer_.SetFillPattern(1, Color::Green);
  layer_.SetDrawColor(Color::White);
  layer_.DrawCircle(100, 100, 4);
  QCOMPARE(canvas_.BrushStyle(), 0);
  QCOMPARE(canvas_.Pixel(100, 100), ColorValue{0});
  // Radius 4 about 100 gives 96 up to but not including 104, eight pixels each way.
  const QRect box(QPoint(96, 96), QPoint(103, 103));
  const int outline = CountColor(canvas_, kWhite, box);
  QVERIFY(outline >= 16);
  QCOMPARE(CountColor(canvas_, kWhite, QRect(0, 0, 700, 500)), outline);
  QCOMPARE(CountColor(canvas_, PaletteColor(Color::Green), QRect(0, 0, 700, 500)), 0);
  QVERIFY(CountColor(canvas_, kWhite, QRect(96, 96, 1, 8)) > 0);
  QVERIFY(CountColor(canvas_, kWhite, QRect(103, 96, 1, 8)) > 0);
  QVERIFY(CountColor(canvas_, kWhite, QRect(96, 96, 8, 1)) > 0);
  QVERIFY(CountColor(canvas_, kWhite, QRect(96, 103, 8, 1)) > 0);

  layer_.SetBrushStyle(6);
  layer_.DrawCircle(200, 100, 4);
  QCOMPARE(canvas_.BrushStyle(), 6);
}

void TestDelgraph::penStyle_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("expectedMode");
  QTest::addColumn<QString>("centre");  // row 50 from x 10 to 33
  QTest::addColumn<bool>("thick");
  // At width 3 the dashes vanish on the canvas, although PenStyle() still returns 4.
  QTest::newRow("dash-dot-dot width 3 draws solid")
      << 4 << 0 << 3 << 4 << "111111111111111111111111" << true;
  // The pattern repeats after 24 pixels: 9 on, then 3 off and 3 on in turn, ending in a gap.
  QTest::newRow("dash-dot-dot width 1") << 4 << 0 << 1 << 4 << "111111111000111000111000" << false;
  QTest::newRow("dash-dot width 1") << 3 << 0 << 1 << 4 << "111111111000000111000000" << false;
  // Over black, xor leaves the pen colour itself, so the row reads as solid yellow. Mode 0 in the
  // rows above comes out as 4, copy.
  QTest::newRow("solid in xor") << 0 << 14 << 1 << 14 << "111111111111111111111111" << false;
}

void TestDelgraph::penStyle() {
  QFETCH(int, style);
  QFETCH(int, mode);
  QFETCH(int, width);
  QFETCH(int, expectedMode);
  QFETCH(QString, centre);
  QFETCH(bool, thick);
  layer_.SetDrawColor(Color::Yellow);
  layer_.SetPenStyle(style, mode, static_cast<std::uint16_t>(width));
  QCOMPARE(canvas_.PenStyle(), style);
  QCOMPARE(canvas_.PenMode(), expectedMode);
  QCOMPARE(canvas_.PenWidth(), width);
  QCOMPARE(layer_.GetPenColor(), kYellow);
  // The line's 48 pixels, 10 to 57, hold the 24-pixel pattern twice; the second comparison shows
  // that it repeats.
  layer_.DrawLine(10, 50, 58, 50);
  QCOMPARE(RowPattern(canvas_, 50, 10, 33, kYellow), centre);
  QCOMPARE(RowPattern(canvas_, 50, 34, 57, kYellow), centre);
  // A thick line also covers rows 49 and 51, a thin one must not; row 52 stays black for both.
  QCOMPARE(canvas_.Pixel(20, 49) == kYellow, thick);
  QCOMPARE(canvas_.Pixel(20, 51) == kYellow, thick);
  QCOMPARE(canvas_.Pixel(20, 52), ColorValue{0});
}

void TestDelgraph::textFont_data() {
  QTest::addColumn<int>("face");
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("points");
  // Size 0 gives 8 points; the sizes in the other rows pass through unchanged.
  QTest::newRow("MS Serif, size 0") << 2 << 0 << "MS Serif" << 8;
  QTest::newRow("Default at 12") << 0 << 12 << "Default" << 12;
  QTest::newRow("Arial at 10") << 1 << 10 << "Arial" << 10;
  QTest::newRow("MS Sans Serif at 9") << 3 << 9 << "MS Sans Serif" << 9;
  QTest::newRow("MS LineDraw at 14") << 4 << 14 << "MS LineDraw" << 14;
}

void TestDelgraph::textFont() {
  QFETCH(int, face);
  QFETCH(int, size);
  QFETCH(QString, name);
  QFETCH(int, points);
  // Set to something else first, so that the 1 below must come from SetTextFont.
  canvas_.SetFontCharset(0);
  layer_.SetTextFont(static_cast<std::uint16_t>(face), static_cast<std::uint16_t>(size));
  QCOMPARE(QString::fromStdString(canvas_.FontName()), name);
  QCOMPARE(canvas_.FontSize(), points);
  QCOMPARE(canvas_.FontCharset(), 1);
}

void TestDelgraph::writeTextTakesThePenColour() {
  layer_.SetDrawColor(Color::Yellow);
  layer_.SetFillPattern(1, Color::Red);
  // Drops the dirty area left by init, so that the one read below belongs to WriteText.
  canvas_.TakeDirty();
  layer_.WriteText(30, 40, "   ");
  QCOMPARE(canvas_.FontColor(), kYellow);
  QCOMPARE(canvas_.Pixel(30, 40), PaletteColor(Color::Red));  // the cell takes the solid brush
  QVERIFY(canvas_.TakeDirty().Contains(30, 40));

  layer_.SetBrushStyle(1);
  layer_.WriteText(30, 100, "   ");
  QCOMPARE(canvas_.Pixel(30, 100), ColorValue{0});
}

QTEST_MAIN(TestDelgraph)
#include "test_delgraph.moc"
