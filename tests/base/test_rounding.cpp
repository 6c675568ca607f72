// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "base/rounding.h"

class TestRounding : public QObject {
  Q_OBJECT

 private slots:
  void halvesGoToTheEvenNeighbour_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("-72.5") << -72.5 << -72;
    QTest::newRow("-57.5") << -57.5 << -58;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("2.5000001") << 2.5000001 << 3;
  }

  void halvesGoToTheEvenNeighbour() {
    QFETCH(double, x);
    QFETCH(int, expected);
    QCOMPARE(RoundHalfEven(x), expected);
  }

  // The one-instruction path of the default rounding mode and the explicit path of the others
  // must agree everywhere: on halves and their neighbours, at the edge of the quick path's range
  // and beyond, on NaN and infinities, and on world-to-pixel products.
  void sameResultInEveryRoundingMode() {
    std::vector<long double> values = {0.0L,
                                       -0.0L,
                                       0.5L,
                                       -0.5L,
                                       1.5L,
                                       2.5L,
                                       -72.5L,
                                       12.5L,
                                       13.5L,
                                       0x1p30L,
                                       -0x1p30L,
                                       0x1p30L - 0.5L,
                                       -0x1p30L + 0.5L,
                                       2147483647.5L,
                                       -2147483648.5L,
                                       1e30L,
                                       -1e30L,
                                       std::numeric_limits<long double>::infinity(),
                                       -std::numeric_limits<long double>::infinity(),
                                       std::numeric_limits<long double>::quiet_NaN(),
                                       std::numeric_limits<long double>::denorm_min()};
    for (long double k = -3000; k <= 3000; k += 1) {
      for (long double half : {k + 0.5L, k - 0.5L, k}) {
        values.push_back(half);
        values.push_back(std::nextafter(half, 1e9L));
        values.push_back(std::nextafter(half, -1e9L));
      }
    }
    // World-to-pixel products as the mapping forms them: a double difference times a scale.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> world(-1000.0, 1000.0);
    for (int i = 0; i < 200000; ++i) {
      values.push_back(static_cast<long double>(world(random)) * (641.0 / 601.0));
    }
    std::vector<std::int32_t> nearest;
    for (long double x : values) nearest.push_back(RoundHalfEven(x));
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
      std::fesetround(mode);
      for (std::size_t i = 0; i < values.size(); ++i) {
        const long double x = values[i];
        const std::int32_t quick = nearest[i];
        const std::int32_t exact = RoundHalfEven(x);
        if (quick != exact) {
          std::fesetround(FE_TONEAREST);
          QFAIL(qPrintable(QStringLiteral("rounding mode %1: %2 gives %3, not %4")
                               .arg(mode)
                               .arg(static_cast<double>(x), 0, 'g', 21)
                               .arg(quick)
                               .arg(exact)));
        }
      }
    }
    std::fesetround(FE_TONEAREST);
  }
};

QTEST_GUILESS_MAIN(TestRounding)
#include "test_rounding.moc"
