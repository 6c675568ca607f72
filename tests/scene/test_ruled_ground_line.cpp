// SPDX-License-Identifier: GPL-3.0-or-later
// The ground line ruled as a worksheet's: ticks every 10 units, numbers every 50, the origin
// across the line, with abscissas growing either way.
#include <QtTest>
#include <string>

#include "scene/ruled_ground_line.h"
#include "scene/scene_fixture.h"

namespace {

const ColorValue kLightGrey = PaletteColor(Color::LightGrey);
constexpr int kRow = 240;  // the ground line's row in the paint box

/// Whether the text written alone with its top-left corner at (x, y) in the numbers' font
/// inks exactly the light grey pixels the canvas shows in the text's box.
bool ShowsText(const Canvas& canvas, int x, int y, const std::string& text) {
  Canvas alone(canvas.Width(), canvas.Height());
  Layer layer(alone);
  layer.SetTextFont(0, 8);
  layer.SetBrushStyle(1);
  layer.SetDrawColor(Color::LightGrey);
  layer.WriteText(x, y, text);
  int inked = 0;
  for (int row = y; row < y + 12; ++row) {
    for (int column = x - 1; column <= x + alone.TextWidth(text); ++column) {
      const bool ink = alone.Pixel(column, row) == kLightGrey;
      inked += ink;
      if (ink != (canvas.Pixel(column, row) == kLightGrey)) return false;
    }
  }
  return inked > 0;
}

}  // namespace

class TestRuledGroundLine : public QObject {
  Q_OBJECT

 private:
  SceneFixture f_;

  void Draw(bool mirrored) {
    f_.Attach();
    f_.layer.MirrorWorldX(mirrored, f_.line.FrameLeft, f_.line.FrameRight);
    DrawRuledGroundLine(f_.layer, f_.line.FrameLeft, f_.line.FrameRight);
  }

 private slots:
  void ticks_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("abscissas rightwards") << false;
    QTest::newRow("abscissas leftwards") << true;
  }
  void ticks() {
    QFETCH(bool, mirrored);
    Draw(mirrored);
    const Layer& layer = f_.layer;
    for (int x = -190; x <= 220; x += 10) {
      const int column = layer.WorldToPixelX(x);
      const QString where = QStringLiteral("abscissa %1").arg(x);
      QVERIFY2(f_.canvas.Pixel(column, kRow) == kLightMagenta, qPrintable(where));
      // Every tick hangs under the line; every fifth reaches twice as far.
      const bool fifth = x % 50 == 0;
      QVERIFY2(f_.Count(QRect(column, kRow + 1, 1, 3), kLightMagenta) == 3, qPrintable(where));
      QVERIFY2((f_.canvas.Pixel(column, kRow + 6) == kLightMagenta) == fifth, qPrintable(where));
      QVERIFY2(f_.canvas.Pixel(column, kRow + 7) != kLightMagenta, qPrintable(where));
      // Only the origin's stroke crosses to the other side.
      QVERIFY2(f_.Count(QRect(column, kRow - 6, 1, 6), kLightMagenta) == (x == 0 ? 6 : 0),
               qPrintable(where));
      // Between two ticks the line stands alone (its end pixel, at 225, is left out).
      if (x + 5 >= 225) continue;
      const int between = layer.WorldToPixelX(x + 5);
      QVERIFY2(f_.Count(QRect(between, kRow - 6, 1, 13), kLightMagenta) == 1, qPrintable(where));
    }
  }

  void numbersEveryFifty_data() { ticks_data(); }
  void numbersEveryFifty() {
    QFETCH(bool, mirrored);
    Draw(mirrored);
    for (int x = -150; x <= 200; x += 50) {
      const std::string number = std::to_string(x);
      const int left = f_.layer.WorldToPixelX(x) - f_.canvas.TextWidth(number) / 2;
      QVERIFY2(ShowsText(f_.canvas, left, kRow + 8, number), number.c_str());
    }
    // Nothing written midway between two numbers, nor at the line's ends, where a number
    // would not fit.
    for (int x = -180; x <= 220; x += 50) {
      const int column = f_.layer.WorldToPixelX(x) + (mirrored ? -5 : 5);
      QCOMPARE(f_.Count(QRect(column - 2, kRow + 8, 5, 12), kLightGrey), 0);
    }
    QCOMPARE(f_.Count(QRect(0, kRow + 8, 12, 12), kLightGrey), 0);
    QCOMPARE(f_.Count(QRect(445, kRow + 8, 12, 12), kLightGrey), 0);
  }

  void leftwardsIsTheMirrorOfRightwardsForTheTicks() {
    Draw(false);
    const Canvas plain = f_.canvas;
    Draw(true);
    const int sum = f_.layer.Windows().MirrorColumns;
    for (int row = kRow - 6; row <= kRow + 7; ++row) {
      for (int column = 0; column <= sum; ++column) {
        QCOMPARE(f_.canvas.Pixel(sum - column, row) == kLightMagenta,
                 plain.Pixel(column, row) == kLightMagenta);
      }
    }
  }

  void nothingOutsideTheRuledStretch() {
    f_.Attach();
    f_.layer.MirrorWorldX(false, 0, 0);
    DrawRuledGroundLine(f_.layer, -100, 100);
    const int left = f_.layer.WorldToPixelX(-100);
    const int right = f_.layer.WorldToPixelX(100);
    QCOMPARE(f_.Count(QRect(0, 0, left, 417), kLightMagenta), 0);
    QCOMPARE(f_.Count(QRect(right + 1, 0, 457 - right - 1, 417), kLightMagenta), 0);
    // A number that would stick out past an end is left out.
    QVERIFY(ShowsText(f_.canvas, f_.layer.WorldToPixelX(-50) - f_.canvas.TextWidth("-50") / 2,
                      kRow + 8, "-50"));
    QCOMPARE(f_.Count(QRect(0, 0, left + 12, 417), kLightGrey), 0);
    QCOMPARE(f_.Count(QRect(right - 12, 0, 457 - right + 12, 417), kLightGrey), 0);
  }

  void leavesSolidThinLightMagentaPen() {
    Draw(false);
    QCOMPARE(f_.canvas.PenStyle(), 0);
    QCOMPARE(f_.canvas.PenWidth(), 1);
    QCOMPARE(f_.canvas.PenColor(), kLightMagenta);
  }
};

QTEST_APPLESS_MAIN(TestRuledGroundLine)
#include "test_ruled_ground_line.moc"
