// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <string>

#include "app/canvas_image.h"
#include "graphics/delgraph.h"
#include "graphics/world_window.h"

namespace {

// A ColorValue keeps red in its low byte, the reverse of the 0xRRGGBB order of QRgb.
constexpr ColorValue kPureRed = 0x0000FF;

// Scans the whole surface, so a count next to checks of single pixels also proves that nothing was
// painted elsewhere.
int CountColor(const Canvas& canvas, ColorValue color) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) == color;
  }
  return count;
}

// The window the program works in: world x -200..400 and y -300..300 over 641 x 481 pixels.
void SelectProgramWindow(Layer& layer_) {
  layer_.Windows() = WorldWindows{};
  layer_.Windows().DeviceMaxX = layer_.GetMaxPixelX();
  layer_.Windows().DeviceMaxY = layer_.GetMaxPixelY();
  layer_.DefineWorldWindow(2, -200.0, -300.0, 400.0, 300.0);
  layer_.SelectWorldWindow(2);
}

}  // namespace

// Each test draws through `layer_` and reads the result from `canvas_`, or checks the mapping from
// world to pixel directly. The expected pixels rest on the window that init() selects, unless a
// test defines its own.
class TestWorldWindow : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void programWindowScales();
  void mapping_data();
  void mapping();
  void halvesGoToTheEvenPixel_data();
  void halvesGoToTheEvenPixel();
  void selectIgnoresNumbersOutsideTheTable_data();
  void selectIgnoresNumbersOutsideTheTable();
  void defineIgnoresNumbersOutsideTheTable();
  void redefiningTheCurrentWindowMovesTheOriginButKeepsTheScales();
  void worldCircleDrawsInItsColourAndRestoresThePenColour();
  void pixelColumnIsGapFreeInEitherOrder_data();
  void pixelColumnIsGapFreeInEitherOrder();
  void rectangleLeavesItsFarCornerUnpainted();
  void worldLineMapsBothEnds();
  void worldDashedLineIsRedWhateverTheColour();
  void worldTextLeavesAClearBrushAndTheDefaultFont();
  void heldWorldTextsAreKeptNotWritten();

 private:
  // Smaller than the 641 x 481 pixels the window maps to, so world points near the right and
  // bottom edges fall off the surface. The scales follow the device limits, not this size.
  Canvas canvas_{457, 417};
  Layer layer_;
};

// Qt Test calls this before each test function and each data row, so all start with a blank
// canvas, a plain pen and window 2.
void TestWorldWindow::init() {
  canvas_ = Canvas(457, 417);
  layer_.AttachCanvas(canvas_);
  layer_.SetPenStyle(0, 0, 1);
  SelectProgramWindow(layer_);
}

void TestWorldWindow::programWindowScales() {
  const WorldWindows& mapping = layer_.Windows();
  QCOMPARE(mapping.CurrentWindow, std::uint8_t{2});
  // Both ends of a range count: (640 + 1) pixels over 400 - (-200) + 1 = 601 world units.
  QCOMPARE(mapping.XScale, 641.0 / 601.0);
  QCOMPARE(mapping.YScale, 481.0 / 601.0);
}

void TestWorldWindow::mapping_data() {
  QTest::addColumn<bool>("vertical");
  QTest::addColumn<double>("world");
  QTest::addColumn<int>("pixel");
  QTest::newRow("x -200 left edge") << false << -200.0 << 0;
  // The distance from the left edge is scaled and rounded: (0 + 200) * 641 / 601 = 213.3, so 213.
  // Left of the window the result simply goes negative, as in the row for -210: -10.67 becomes
  // -11.
  QTest::newRow("x 0") << false << 0.0 << 213;
  QTest::newRow("x 400 right edge") << false << 400.0 << 640;
  QTest::newRow("x -210 left of the window") << false << -210.0 << -11;
  QTest::newRow("y 300 top edge") << true << 300.0 << 0;
  QTest::newRow("y 0 ground line") << true << 0.0 << 240;
  QTest::newRow("y -300 bottom edge") << true << -300.0 << 480;
  // Vertical distances are measured down from the top edge and lose their sign: 310 and 290 both
  // lie 10 units from 300, and 10 * 481 / 601 = 8.003 gives 8 for each.
  QTest::newRow("y 310 mirrors above the top") << true << 310.0 << 8;
  QTest::newRow("y 290") << true << 290.0 << 8;
}

void TestWorldWindow::mapping() {
  QFETCH(bool, vertical);
  QFETCH(double, world);
  QFETCH(int, pixel);
  QCOMPARE(vertical ? layer_.WorldToPixelY(world) : layer_.WorldToPixelX(world), pixel);
}

void TestWorldWindow::halvesGoToTheEvenPixel_data() {
  QTest::addColumn<bool>("vertical");
  QTest::addColumn<double>("world");
  QTest::addColumn<int>("pixel");
  QTest::newRow("x 1.25 -> 2.5") << false << 1.25 << 2;
  QTest::newRow("x 1.75 -> 3.5") << false << 1.75 << 4;
  // Measured from the top edge at 9: (9 - 8.25) * 2 = 1.5 goes up to 2, while (9 - 7.75) * 2 = 2.5
  // goes down to 2.
  QTest::newRow("y 8.25 -> 1.5") << true << 8.25 << 2;
  QTest::newRow("y 7.75 -> 2.5") << true << 7.75 << 2;
}

void TestWorldWindow::halvesGoToTheEvenPixel() {
  QFETCH(bool, vertical);
  QFETCH(double, world);
  QFETCH(int, pixel);
  // Makes both scales exactly 2, (19 + 1) / (9 - 0 + 1), so that quarters of a world unit land on
  // exact halves of a pixel with no rounding error to tip them.
  layer_.Windows().DeviceMaxX = 19;
  layer_.Windows().DeviceMaxY = 19;
  layer_.DefineWorldWindow(1, 0.0, 0.0, 9.0, 9.0);
  layer_.SelectWorldWindow(1);
  QCOMPARE(layer_.Windows().XScale, 2.0);
  QCOMPARE(layer_.Windows().YScale, 2.0);
  QCOMPARE(vertical ? layer_.WorldToPixelY(world) : layer_.WorldToPixelX(world), pixel);
}

void TestWorldWindow::selectIgnoresNumbersOutsideTheTable_data() {
  QTest::addColumn<int>("index");
  // Valid numbers run from 1 to 5; the rows take the neighbours on either side and the largest
  // value a std::uint8_t holds.
  QTest::newRow("0") << 0;
  QTest::newRow("6") << 6;
  QTest::newRow("255") << 255;
}

void TestWorldWindow::selectIgnoresNumbersOutsideTheTable() {
  QFETCH(int, index);
  const WorldWindows before = layer_.Windows();
  layer_.SelectWorldWindow(static_cast<std::uint8_t>(index));
  QCOMPARE(layer_.Windows().CurrentWindow, before.CurrentWindow);
  QCOMPARE(layer_.Windows().XScale, before.XScale);
  QCOMPARE(layer_.Windows().YScale, before.YScale);
  // The origin must stay that of window 2 as well, since the mapping reads it from the current
  // window's entry.
  QCOMPARE(layer_.WorldToPixelX(0), 213);
}

void TestWorldWindow::defineIgnoresNumbersOutsideTheTable() {
  const WorldWindows before = layer_.Windows();
  for (int index : {0, 6, 200}) {
    layer_.DefineWorldWindow(static_cast<std::uint8_t>(index), 1.0, 2.0, 3.0, 4.0);
  }
  for (std::size_t i = 0; i < before.WorldWindow.size(); ++i) {
    QCOMPARE(layer_.Windows().WorldWindow[i].x1, before.WorldWindow[i].x1);
    QCOMPARE(layer_.Windows().WorldWindow[i].y2, before.WorldWindow[i].y2);
  }
  // Window numbers start at 1 and the array at 0, so the last valid number, 5, fills entry 4.
  layer_.DefineWorldWindow(5, 1.0, 2.0, 3.0, 4.0);
  QCOMPARE(layer_.Windows().WorldWindow[4].x2, 3.0);
}

// The origin is read from the table at each mapping, but the scales are stored when a window is
// selected. After redefining the current window, select it again to bring the two into step.
void TestWorldWindow::redefiningTheCurrentWindowMovesTheOriginButKeepsTheScales() {
  layer_.DefineWorldWindow(2, -100.0, -300.0, 1000.0, 200.0);
  QCOMPARE(layer_.Windows().XScale, 641.0 / 601.0);
  QCOMPARE(layer_.WorldToPixelX(-100), 0);
  QCOMPARE(layer_.WorldToPixelY(200), 0);
  // (500 + 100) * 641 / 601 = 639.9, so 640.
  QCOMPARE(layer_.WorldToPixelX(500), 640);  // the old scale over the new origin
  layer_.SelectWorldWindow(2);
  QCOMPARE(layer_.Windows().XScale, 641.0 / 1101.0);
}

void TestWorldWindow::worldCircleDrawsInItsColourAndRestoresThePenColour() {
  layer_.SetDrawColor(Color::Cyan);
  layer_.WorldCircle(0, 0, 4, Color::LightRed);
  QCOMPARE(layer_.GetPenColor(), PaletteColor(Color::Cyan));
  const ColorValue lightRed = PaletteColor(Color::LightRed);
  int painted = 0;
  for (int y = 0; y < canvas_.Height(); ++y) {
    for (int x = 0; x < canvas_.Width(); ++x) {
      if (canvas_.Pixel(x, y) != lightRed) continue;
      ++painted;
      // The centre maps to (213, 240). The bounds run from 213 - 4 to 213 + 4 - 1, and likewise
      // down, since the far edges of the box are not painted.
      QVERIFY(x >= 209 && x <= 216 && y >= 236 && y <= 243);
    }
  }
  QVERIFY(painted >= 16);
  // The centre stays black: the circle is an outline, not a disc.
  QCOMPARE(canvas_.Pixel(213, 240), ColorValue{0});

  // the colour comes back even when it is not a palette colour
  layer_.DrawDashedLine(0, 300, 10, 300);
  // Set on the canvas directly, so the circle can only give this colour back if it saved the pen's
  // actual value rather than a palette index.
  canvas_.SetPenColor(0x010203);
  layer_.WorldCircle(50, 50, 2, Color::Yellow);
  QCOMPARE(layer_.GetPenColor(), ColorValue{0x010203});
}

void TestWorldWindow::pixelColumnIsGapFreeInEitherOrder_data() {
  QTest::addColumn<double>("y1");
  QTest::addColumn<double>("y2");
  QTest::newRow("upwards") << -20.0 << 30.0;
  QTest::newRow("downwards") << 30.0 << -20.0;
  // The ends are rounded to whole world units before they are mapped: -20.5 becomes -20 and 29.5
  // becomes 30, hence the same column as the other rows.
  QTest::newRow("ends rounded half to even") << -20.5 << 29.5;
}

void TestWorldWindow::pixelColumnIsGapFreeInEitherOrder() {
  QFETCH(double, y1);
  QFETCH(double, y2);
  layer_.WorldPixelColumn(y1, y2, 0);
  const ColorValue yellow = PaletteColor(Color::Yellow);
  // World 30 maps to 270 * 481 / 601 = 216.1 and world -20 to 256.1, so rows 216 to 256. Both ends
  // are painted, 41 pixels, whereas a world line leaves out its last one.
  for (int y = 216; y <= 256; ++y) QCOMPARE(canvas_.Pixel(213, y), yellow);
  QCOMPARE(canvas_.Pixel(213, 215), ColorValue{0});
  QCOMPARE(canvas_.Pixel(213, 257), ColorValue{0});
  QCOMPARE(CountColor(canvas_, yellow), 41);
}

void TestWorldWindow::rectangleLeavesItsFarCornerUnpainted() {
  layer_.SetDrawColor(Color::White);
  layer_.WorldRectangle(0, 0, 100, -100);
  const ColorValue white = PaletteColor(Color::White);
  const int left = layer_.WorldToPixelX(0), top = layer_.WorldToPixelY(0);
  const int right = layer_.WorldToPixelX(100), bottom = layer_.WorldToPixelY(-100);
  QCOMPARE(QPoint(right, bottom), QPoint(320, 320));
  QCOMPARE(canvas_.Pixel(left, top), white);
  QCOMPARE(canvas_.Pixel(right, top), white);
  QCOMPARE(canvas_.Pixel(left, bottom), white);
  // Each side stops one pixel short of its end, and no side starts at this corner, so it is the
  // one pixel of the outline left out.
  QCOMPARE(canvas_.Pixel(right, bottom), ColorValue{0});
  // top and bottom 107 pixels each, left 80 less the shared corner, right 80
  QCOMPARE(CountColor(canvas_, white), 107 + 107 + 79 + 80);
}

void TestWorldWindow::worldLineMapsBothEnds() {
  layer_.SetDrawColor(Color::White);
  layer_.WorldLine(0, 0, 10, 0);
  const ColorValue white = PaletteColor(Color::White);
  // World 10 maps to 210 * 641 / 601 = 223.98, so 224; the line covers 213 to 223, which is 11
  // pixels.
  for (int x = 213; x < layer_.WorldToPixelX(10); ++x) QCOMPARE(canvas_.Pixel(x, 240), white);
  QCOMPARE(canvas_.Pixel(layer_.WorldToPixelX(10), 240), ColorValue{0});
  QCOMPARE(CountColor(canvas_, white), layer_.WorldToPixelX(10) - 213);
}

void TestWorldWindow::worldDashedLineIsRedWhateverTheColour() {
  layer_.SetDrawColor(Color::LightGreen);
  layer_.WorldDashedLine(-150, 100, 150, 100);
  const int y = layer_.WorldToPixelY(100);
  const int x = layer_.WorldToPixelX(-150);
  // Read through CanvasImage to check that the canvas's low-byte red arrives as red in Qt's order
  // too.
  QCOMPARE(CanvasImage(canvas_).pixel(x, y), qRgb(255, 0, 0));
  // The row below the mapped one is painted as well, so the line is thicker than one pixel.
  QCOMPARE(canvas_.Pixel(x + 5, y + 1), kPureRed);
  QCOMPARE(CountColor(canvas_, PaletteColor(Color::LightGreen)), 0);
  // Unlike WorldCircle, this call does not give the pen its colour back: it ends as 0, so set a
  // colour again before drawing on.
  QCOMPARE(layer_.GetPenColor(), ColorValue{0});
}

void TestWorldWindow::worldTextLeavesAClearBrushAndTheDefaultFont() {
  layer_.SetFillPattern(1, Color::Red);
  layer_.SetTextFont(2, 8);
  layer_.SetDrawColor(Color::Yellow);
  // Spaces leave no strokes, so any red pixel counted below could only come from a filled text
  // background.
  layer_.WorldText(0, 0, std::string(300, ' '));
  QCOMPARE(canvas_.BrushStyle(), 1);
  QCOMPARE(QString::fromStdString(canvas_.FontName()), QString("Default"));
  QCOMPARE(canvas_.FontSize(), 12);
  QCOMPARE(canvas_.FontColor(), PaletteColor(Color::Yellow));
  QCOMPARE(CountColor(canvas_, PaletteColor(Color::Red)), 0);  // no background behind the text

  // a later clear still paints the whole surface in the fill colour
  layer_.ClearSurface();
  // The text left the brush clear, so clearing has to make it solid again, or the fill would paint
  // nothing.
  QCOMPARE(CountColor(canvas_, PaletteColor(Color::Red)), 457 * 417);
  QCOMPARE(canvas_.BrushStyle(), 0);
}

void TestWorldWindow::heldWorldTextsAreKeptNotWritten() {
  std::vector<HeldWorldText> held;
  layer_.SetDrawColor(Color::White);
  // From here the layer appends to `held` through the pointer, so the vector must outlive the
  // holding, which ends with the nullptr call below.
  layer_.HoldWorldTexts(&held);
  layer_.WorldText(-40, 30, "a`");
  layer_.WorldText(25, -10, "h");
  QCOMPARE(CountColor(canvas_, PaletteColor(Color::White)), 0);
  QCOMPARE(held.size(), std::size_t{2});
  // The held positions are the world coordinates as passed in, not pixels, and the texts keep the
  // order of the calls.
  QCOMPARE(held[0].x, -40);
  QCOMPARE(held[0].y, 30);
  QCOMPARE(QString::fromStdString(held[0].text), QStringLiteral("a`"));
  QCOMPARE(QString::fromStdString(held[1].text), QStringLiteral("h"));

  // Released, the layer writes again.
  layer_.HoldWorldTexts(nullptr);
  layer_.WorldText(-40, 30, "a`");
  QVERIFY(CountColor(canvas_, PaletteColor(Color::White)) > 0);
  // Still two entries: the text written after the release went to the canvas and not to the list.
  QCOMPARE(held.size(), std::size_t{2});
}

QTEST_MAIN(TestWorldWindow)
#include "test_world_window.moc"
