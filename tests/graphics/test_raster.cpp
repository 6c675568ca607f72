// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "base/rounding.h"
#include "graphics/raster.h"

class TestRaster : public QObject {
  Q_OBJECT

 private slots:
  // The runs of a line, walked out step by step, are its steps: the same pixels in the same
  // order, over every slope and direction and from any step on, long lines included.
  void runsAreTheSteps() {
    std::mt19937 random(18122026);
    const auto pick = [&random](int lo, int hi) {
      return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1));
    };
    for (int i = 0; i < 3000; ++i) {
      const int reach = i % 3 == 0 ? 100000 : 40;
      const raster::LineSteps line(pick(-reach, reach), pick(-reach, reach), pick(-reach, reach),
                                   pick(-reach, reach));
      if (line.major == 0) continue;
      const long long from = pick(0, static_cast<int>(line.major - 1));
      const long long to = std::min(line.major - 1, from + pick(0, 300));
      std::vector<std::array<long long, 2>> steps;
      raster::WalkSteps(line, from, to,
                        [&](long long, long long x, long long y) { steps.push_back({x, y}); });
      std::vector<std::array<long long, 2>> runs;
      raster::WalkRuns(line, from, to, [&](long long aFirst, long long aLast, long long b) {
        for (long long a = aFirst;; a += line.sa) {
          runs.push_back(line.xMajor ? std::array{a, b} : std::array{b, a});
          if (a == aLast) break;
        }
      });
      QVERIFY2(runs == steps, qPrintable(QStringLiteral("line %1").arg(i)));
    }
  }

  // Every length around the short head and the doublings, at an odd offset, leaves the pixels
  // before and after the run alone.
  void fillPixelsSetsExactlyTheRun() {
    constexpr std::uint32_t kGuard = 0x12345678u;
    constexpr std::uint32_t kValue = 0xFF54FCFCu;
    for (std::size_t n = 0; n <= 300; ++n) {
      for (const bool byTwos : {false, true}) {
        std::vector<std::uint32_t> pixels(n + 6, kGuard);
        if (byTwos) {
          raster::FillPixelsByTwos(pixels.data() + 3, n, kValue);
        } else {
          raster::FillPixels(pixels.data() + 3, n, kValue);
        }
        for (std::size_t i = 0; i < pixels.size(); ++i) {
          const bool inside = i >= 3 && i < n + 3;
          QVERIFY2(pixels[i] == (inside ? kValue : kGuard),
                   qPrintable(QStringLiteral("length %1, pixel %2, by twos %3")
                                  .arg(n)
                                  .arg(i)
                                  .arg(byTwos)));
        }
      }
    }
  }

  // Rows filled at once, short and long, leave the pixels between and around them alone.
  void fillRowsSetsExactlyTheRows() {
    constexpr std::uint32_t kGuard = 0x12345678u;
    constexpr std::uint32_t kValue = 0xFF0000FFu;
    constexpr long long kStride = 301;
    for (const std::size_t n : {0, 1, 2, 15, 16, 17, 255, 256, 257, 298}) {
      for (const long long rows : {1, 2, 5}) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kStride * 7), kGuard);
        raster::FillRows(pixels.data() + kStride + 1, n, rows, kStride, kValue);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
          const long long y = static_cast<long long>(i) / kStride;
          const long long x = static_cast<long long>(i) % kStride;
          const bool inside = y >= 1 && y <= rows && x >= 1 && x <= static_cast<long long>(n);
          QVERIFY2(pixels[i] == (inside ? kValue : kGuard),
                   qPrintable(QStringLiteral("length %1, rows %2, pixel %3, %4")
                                  .arg(n)
                                  .arg(rows)
                                  .arg(x)
                                  .arg(y)));
        }
      }
    }
  }

  // The dash position along a line must be fmod's to the last bit, or dashes shift by a pixel
  // where a step lands on the end of a period.
  void wholePeriodRemainderIsFmod() {
    const double periods[] = {1, 7, 36, 4096};
    const double steps[] = {
        1.0,       std::sqrt(2.0), 1.0000000000000002, 1.4142135623730951, 1.0540925533894598,
        3.0 / 3.0, 1.0 / 3.0 * 3.0};
    for (double period : periods) {
      for (double step : steps) {
        for (long long t = 0; t < 20000; ++t) {
          const double x = static_cast<double>(t) * step;
          const double expected = std::fmod(x, period);
          const double got = raster::WholePeriodRemainder(x, period);
          if (got != expected) {
            QFAIL(qPrintable(QStringLiteral("fmod(%1, %2) = %3, got %4")
                                 .arg(x, 0, 'g', 17)
                                 .arg(period)
                                 .arg(expected, 0, 'g', 17)
                                 .arg(got, 0, 'g', 17)));
          }
        }
      }
    }
    // multiples of the period and the values just below them
    for (double period : periods) {
      for (double k = 1; k < 5000; ++k) {
        const double x = k * period;
        QCOMPARE(raster::WholePeriodRemainder(x, period), std::fmod(x, period));
        const double below = std::nextafter(x, 0.0);
        QCOMPARE(raster::WholePeriodRemainder(below, period), std::fmod(below, period));
      }
    }
    // outside the fast path: fractional period, negative and huge values
    QCOMPARE(raster::WholePeriodRemainder(10.0, 2.5), std::fmod(10.0, 2.5));
    QCOMPARE(raster::WholePeriodRemainder(-7.0, 3.0), std::fmod(-7.0, 3.0));
    QCOMPARE(raster::WholePeriodRemainder(0x1p60, 36.0), std::fmod(0x1p60, 36.0));
  }

  // The walk takes only the steps near the surface, yet must give each of them the pixel a
  // walk through every step gives it: lines from all sides, through corners, and far off.
  void walkLineVisitsTheStepsNearTheSurface() {
    std::mt19937 random(7);
    const int cols = 23;
    const int rows = 17;
    for (int line = 0; line < 4000; ++line) {
      const auto coordinate = [&] { return static_cast<int>(random() % 121) - 50; };
      const int x0 = coordinate();
      const int y0 = coordinate();
      const int x1 = coordinate();
      const int y1 = coordinate();
      const long long margin = random() % 6;
      // every step, its minor offset worked out on its own
      std::vector<std::array<long long, 3>> expected;
      const long long dx = x1 - x0;
      const long long dy = y1 - y0;
      const long long major = std::max(std::llabs(dx), std::llabs(dy));
      for (long long t = 0; t < major; ++t) {
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
        const long long q = (2 * t * minor + major) / (2 * major);
        const long long along = (xMajor ? dx : dy) < 0 ? -t : t;
        const long long across = (xMajor ? dy : dx) < 0 ? -q : q;
        const long long x = x0 + (xMajor ? along : across);
        const long long y = y0 + (xMajor ? across : along);
        if (x >= -margin && x < cols + margin && y >= -margin && y < rows + margin) {
          expected.push_back({t, x, y});
        }
      }
      std::vector<std::array<long long, 3>> got;
      raster::WalkLine(x0, y0, x1, y1, cols, rows, margin,
                       [&](long long t, long long x, long long y) {
                         got.push_back({t, x, y});
                       });
      QVERIFY2(got == expected, qPrintable(QStringLiteral("line %1,%2 - %3,%4, margin %5")
                                               .arg(x0)
                                               .arg(y0)
                                               .arg(x1)
                                               .arg(y1)
                                               .arg(margin)));
    }
    // Lines across the whole range of coordinates meet a small surface in a few steps, and
    // the steps just before and after those lie outside it.
    const int far[][4] = {{-2147483647, -2147483647, 2147483647, 2147483646},
                          {2147483647, -2147483000, -2147483648, 2147483000},
                          {-5, 2147483647, 12, -2147483648}};
    for (const auto& f : far) {
      const raster::Wide dx = static_cast<raster::Wide>(f[2]) - f[0];
      const raster::Wide dy = static_cast<raster::Wide>(f[3]) - f[1];
      const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
      const raster::Wide major = xMajor ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
      const raster::Wide minor = xMajor ? (dy < 0 ? -dy : dy) : (dx < 0 ? -dx : dx);
      const auto pixel = [&](raster::Wide t) {
        const raster::Wide q = (2 * t * minor + major) / (2 * major);
        const raster::Wide along = (xMajor ? dx : dy) < 0 ? -t : t;
        const raster::Wide across = (xMajor ? dy : dx) < 0 ? -q : q;
        return std::array<long long, 2>{static_cast<long long>(f[0] + (xMajor ? along : across)),
                                        static_cast<long long>(f[1] + (xMajor ? across : along))};
      };
      const auto inside = [](std::array<long long, 2> p) {
        return p[0] >= 0 && p[0] < 10 && p[1] >= 0 && p[1] < 10;
      };
      std::vector<long long> steps;
      raster::WalkLine(f[0], f[1], f[2], f[3], 10, 10, 0,
                       [&](long long t, long long x, long long y) {
                         QCOMPARE((std::array<long long, 2>{x, y}), pixel(t));
                         QVERIFY(inside({x, y}));
                         steps.push_back(t);
                       });
      QVERIFY(!steps.empty());
      QVERIFY(!inside(pixel(steps.front() - 1)));
      QVERIFY(!inside(pixel(steps.back() + 1)));
      for (std::size_t i = 1; i < steps.size(); ++i) QCOMPARE(steps[i], steps[i - 1] + 1);
    }
  }

  // Rows of a small box come from a memo; they must be the rows OutlineAt works out, for
  // every size on both sides of the memo's limit and wherever the box lies.
  void outlineMemoIsOutlineAt() {
    const long long places[][2] = {{0, 0}, {-7, 3}, {100, -50}, {-2147483000LL, 2147483000LL}};
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first stored
      for (long long w = 1; w <= 36; ++w) {
        for (long long h = 1; h <= 36; ++h) {
          for (const auto& place : places) {
            const raster::EllipseBox box{place[0], place[1], w, h};
            for (long long y = box.top - 2; y <= box.top + h + 1; ++y) {
              raster::OutlineRow expected{};
              raster::OutlineRow got{};
              const bool hit = raster::OutlineAt(box, y, expected);
              QCOMPARE(raster::OutlineAtMemo(box, y, got), hit);
              if (!hit) continue;
              const bool same = got.l0 == expected.l0 && got.l1 == expected.l1 &&
                                got.r0 == expected.r0 && got.r1 == expected.r1 &&
                                got.i0 == expected.i0 && got.i1 == expected.i1;
              QVERIFY2(same, qPrintable(QStringLiteral("box %1x%2 at %3,%4, row %5")
                                            .arg(w)
                                            .arg(h)
                                            .arg(box.left)
                                            .arg(box.top)
                                            .arg(y)));
            }
          }
        }
      }
    }
  }
};

QTEST_MAIN(TestRaster)
#include "test_raster.moc"
