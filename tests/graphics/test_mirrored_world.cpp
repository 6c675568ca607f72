// SPDX-License-Identifier: GPL-3.0-or-later
// Abscissas growing leftwards: the world window maps x the other way round the frame, line work
// lands exactly on the mirror of its unmirrored pixels and text moves its box without turning
// its letters round.
#include <QtTest>
#include <functional>
#include <string>

#include "graphics/delgraph.h"
#include "graphics/world_window.h"

using Drawing = std::function<void(Layer&)>;
Q_DECLARE_METATYPE(Drawing)

namespace {

// The picture's frame: world x -200 at column 0 and 225 at column 453.
constexpr double kFrameLeft = -200;
constexpr double kFrameRight = 225;
constexpr int kMirrorColumns = 453;

void SelectProgramWindow(Layer& layer, bool mirrored) {
  layer.Windows() = WorldWindows{};
  layer.Windows().DeviceMaxX = Layer::GetMaxPixelX();
  layer.Windows().DeviceMaxY = Layer::GetMaxPixelY();
  layer.DefineWorldWindow(2, -200.0, -300.0, 400.0, 300.0);
  layer.SelectWorldWindow(2);
  layer.MirrorWorldX(mirrored, kFrameLeft, kFrameRight);
}

/// A 457 x 417 picture drawn by `draw` on a layer mapping abscissas as `mirrored` says.
Canvas Drawn(bool mirrored, const Drawing& draw) {
  Canvas canvas(457, 417);
  Layer layer(canvas);
  SelectProgramWindow(layer, mirrored);
  draw(layer);
  return canvas;
}

/// Columns 0..kMirrorColumns of `mirrored` hold the pixels of `plain` turned left to right; the
/// first differing pixel otherwise, as text.
QString FirstUnmirroredPixel(const Canvas& plain, const Canvas& mirrored) {
  for (int y = 0; y < plain.Height(); ++y) {
    for (int x = 0; x <= kMirrorColumns; ++x) {
      if (plain.Pixel(x, y) != mirrored.Pixel(kMirrorColumns - x, y)) {
        return QStringLiteral("(%1, %2): %3 against %4")
            .arg(x)
            .arg(y)
            .arg(plain.Pixel(x, y), 6, 16, QLatin1Char('0'))
            .arg(mirrored.Pixel(kMirrorColumns - x, y), 6, 16, QLatin1Char('0'));
      }
    }
  }
  return {};
}

int CountColor(const Canvas& canvas, ColorValue color) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) == color;
  }
  return count;
}

}  // namespace

class TestMirroredWorld : public QObject {
  Q_OBJECT

 private slots:
  void frameEndsTradeColumns_data();
  void frameEndsTradeColumns();
  void mirrorOutlivesAReselectedWindow();
  void lineWorkIsTheMirrorImage_data();
  void lineWorkIsTheMirrorImage();
  void textMovesItsBoxAndKeepsItsLetters_data();
  void textMovesItsBoxAndKeepsItsLetters();
};

void TestMirroredWorld::frameEndsTradeColumns_data() {
  QTest::addColumn<bool>("mirrored");
  QTest::addColumn<double>("world");
  QTest::addColumn<int>("column");
  QTest::newRow("left end, unmirrored") << false << -200.0 << 0;
  QTest::newRow("right end, unmirrored") << false << 225.0 << 453;
  QTest::newRow("origin, unmirrored") << false << 0.0 << 213;
  QTest::newRow("left end, mirrored") << true << -200.0 << 453;
  QTest::newRow("right end, mirrored") << true << 225.0 << 0;
  QTest::newRow("origin, mirrored") << true << 0.0 << 240;
  QTest::newRow("A's abscissa -40, mirrored") << true << -40.0 << 282;
  QTest::newRow("left of the window, mirrored") << true << -210.0 << 464;
}

void TestMirroredWorld::frameEndsTradeColumns() {
  QFETCH(bool, mirrored);
  QFETCH(double, world);
  QFETCH(int, column);
  Canvas canvas(457, 417);
  Layer layer(canvas);
  SelectProgramWindow(layer, mirrored);
  QCOMPARE(layer.WorldXMirrored(), mirrored);
  QCOMPARE(layer.WorldToPixelX(world), column);
  // Rows never move.
  QCOMPARE(layer.WorldToPixelY(0), 240);
}

void TestMirroredWorld::mirrorOutlivesAReselectedWindow() {
  Canvas canvas(457, 417);
  Layer layer(canvas);
  SelectProgramWindow(layer, true);
  layer.DefineWorldWindow(1, -100.0, -300.0, 500.0, 300.0);
  layer.SelectWorldWindow(1);
  // The frame's ends still trade places, on the new window's columns: -107 and 347.
  QCOMPARE(layer.WorldToPixelX(kFrameLeft), 347);
  QCOMPARE(layer.WorldToPixelX(kFrameRight), -107);
  layer.MirrorWorldX(false, kFrameLeft, kFrameRight);
  QCOMPARE(layer.WorldToPixelX(kFrameLeft), -107);
  QCOMPARE(layer.WorldToPixelX(kFrameRight), 347);
}

void TestMirroredWorld::lineWorkIsTheMirrorImage_data() {
  QTest::addColumn<Drawing>("draw");
  QTest::newRow("thin lines at every slope") << Drawing([](Layer& l) {
    l.SetDrawColor(Color::LightRed);
    for (int dx = -60; dx <= 60; dx += 7) l.WorldLine(10, 20, 10 + dx, 20 + 61 - std::abs(dx));
    l.WorldLine(-190, -5, 215, -5);
    l.WorldLine(-30, -100, -30, 100);
  });
  QTest::newRow("thick lines") << Drawing([](Layer& l) {
    l.SetPenStyle(0, 0, 3);
    l.SetDrawColor(Color::Cyan);
    l.WorldLine(-150, 80, 40, -30);
    l.WorldLine(120, 0, 60, 150);
  });
  QTest::newRow("dashed line") << Drawing([](Layer& l) { l.WorldDashedLine(-170, -120, 190, 60); });
  QTest::newRow("dash-dot-dot reference line") << Drawing([](Layer& l) {
    l.SetPenStyle(4, 0, 1);
    l.SetDrawColor(Color::Yellow);
    l.WorldLine(80, 90, 80, -70);
  });
  QTest::newRow("circles of both pens") << Drawing([](Layer& l) {
    l.WorldCircle(-40, 20, 2, Color::LightRed);
    l.WorldCircle(-40, 20, 4, Color::Yellow);
    l.SetPenStyle(4, 0, 3);
    l.WorldCircle(77, -33, 2, Color::Cyan);
  });
  QTest::newRow("frame, pixel column and plotted pixels") << Drawing([](Layer& l) {
    l.SetDrawColor(Color::LightMagenta);
    l.WorldRectangle(-200, -220, 225, 240);
    l.WorldRectangle(-199, -219, 224, 239);
    l.WorldPixelColumn(-40, 70, 33);
    for (int x = -200; x <= 225; x += 3) {
      l.PlotPixel(l.WorldToPixelX(x), l.WorldToPixelY(x / 2), Color::Green);
    }
  });
}

void TestMirroredWorld::lineWorkIsTheMirrorImage() {
  QFETCH(Drawing, draw);
  const Canvas plain = Drawn(false, draw);
  const Canvas mirrored = Drawn(true, draw);
  QVERIFY(CountColor(plain, 0) < plain.Width() * plain.Height());  // something was drawn
  const QString difference = FirstUnmirroredPixel(plain, mirrored);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestMirroredWorld::textMovesItsBoxAndKeepsItsLetters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("x");
  QTest::newRow("a label right of its point") << QStringLiteral("a") << -32;
  QTest::newRow("a wide label") << QStringLiteral("A₂ F₂") << 100;
  QTest::newRow("the planes' letters") << QStringLiteral("φ₀ ν₀") << 0;
}

void TestMirroredWorld::textMovesItsBoxAndKeepsItsLetters() {
  QFETCH(QString, text);
  QFETCH(int, x);
  const std::string utf8 = text.toStdString();
  const auto write = [&](Layer& l) {
    l.SetDrawColor(Color::White);
    l.WorldText(x, 20, utf8);
  };
  const Canvas plain = Drawn(false, write);
  const Canvas mirrored = Drawn(true, write);
  Canvas measure(1, 1);
  Layer unmirrored(measure);
  SelectProgramWindow(unmirrored, false);
  measure.SetFontName("Default");
  measure.SetFontSize(12);
  const int width = measure.TextWidth(utf8);
  QVERIFY(width > 0);

  // Unmirrored the box starts at the point's column; mirrored it ends at the mirror of that
  // column, so the same letters stand shifted, not turned round.
  const int start = unmirrored.WorldToPixelX(x);
  const int shift = (kMirrorColumns - start - width + 1) - start;
  const ColorValue white = PaletteColor(Color::White);
  int inked = 0;
  for (int row = 0; row < plain.Height(); ++row) {
    for (int col = 0; col < plain.Width(); ++col) {
      const bool ink = plain.Pixel(col, row) == white;
      inked += ink;
      QCOMPARE(mirrored.Pixel(col + shift, row) == white, ink);
    }
  }
  QCOMPARE(CountColor(mirrored, white), inked);
  QVERIFY(inked > 10);
  // Every letter of the mirrored text stands within the mirror of the unmirrored box.
  for (int row = 0; row < mirrored.Height(); ++row) {
    for (int col = 0; col < mirrored.Width(); ++col) {
      if (mirrored.Pixel(col, row) != white) continue;
      QVERIFY(col > kMirrorColumns - start - width - 2 && col <= kMirrorColumns - start + 2);
    }
  }
}

QTEST_APPLESS_MAIN(TestMirroredWorld)
#include "test_mirrored_world.moc"
