// SPDX-License-Identifier: GPL-3.0-or-later
// Wide strokes keep their pixels: lines and outlines of every slope and width, in and across
// the canvas's edges, at scales 1 to 3, give the pixels recorded here. Each is reduced to a
// hash of its pixels, so a change in how a wide tip is walked, gathered or painted shows.
#include <QtTest>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "graphics/canvas.h"

Q_DECLARE_METATYPE(std::function<void(Canvas&)>)

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

/// FNV-1a over the pixels of the canvas that holds the drawing at its scale.
std::uint64_t PixelHash(const Canvas& canvas) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      std::uint32_t word = canvas.Bits()[static_cast<std::size_t>(y) * canvas.Stride() + x];
      for (int byte = 0; byte < 4; ++byte, word >>= 8) {
        hash = (hash ^ (word & 0xFFu)) * 1099511628211ULL;
      }
    }
  }
  return hash;
}

/// Lines of every width from 1 to 7 (a twin draws even width 1 with a wide tip), in copy and
/// xor (a pixel painted twice by one stroke would show in xor), from random points inside and
/// well outside the canvas. The numbers come straight from the engine, whose sequence is the
/// same everywhere.
void RandomWideLines(Canvas& c) {
  std::mt19937 random(20261218);
  const auto pick = [&random](int lo, int hi) {
    return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1));
  };
  for (int i = 0; i < 120; ++i) {
    c.SetPenColor(0x101010 * static_cast<unsigned>(i % 15 + 1));
    c.SetPenMode(i % 3 == 0 ? 14 : 4);  // xor, copy
    c.SetPenWidth(pick(1, 7));
    const int x0 = pick(-20, kWidth + 20);
    const int y0 = pick(-20, kHeight + 20);
    const int x1 = pick(-20, kWidth + 20);
    const int y1 = pick(-20, kHeight + 20);
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
  }
}

/// Short wide lines of every direction around one point near each corner and the middle.
void Fans(Canvas& c) {
  c.SetPenMode(14);
  int colour = 0x0F3050;
  for (const auto& [cx, cy] : {std::pair{1, 1}, std::pair{62, 2}, std::pair{32, 24},
                               std::pair{0, 47}, std::pair{63, 46}}) {
    for (int dx = -9; dx <= 9; dx += 3) {
      for (int dy = -9; dy <= 9; dy += 4) {
        c.SetPenWidth(2 + (dx + dy + 18) % 5);
        c.SetPenColor(colour += 0x030507);
        c.MoveTo(cx, cy);
        c.LineTo(cx + dx, cy + dy);
      }
    }
  }
}

}  // namespace

class TestCanvasStrokes : public QObject {
  Q_OBJECT

 private slots:
  void widePixelsStayAsRecorded_data();
  void widePixelsStayAsRecorded();
};

void TestCanvasStrokes::widePixelsStayAsRecorded_data() {
  QTest::addColumn<int>("scale");
  QTest::addColumn<std::function<void(Canvas&)>>("draw");
  QTest::addColumn<quint64>("hash");
  const std::function<void(Canvas&)> random = RandomWideLines;
  const std::function<void(Canvas&)> fans = Fans;
  const std::function<void(Canvas&)> dashed = [](Canvas& c) {
    const int pattern[] = {5, 2, 1, 3};
    for (int i = 0; i < 6; ++i) {
      c.InstallGeometricPen(0x204060 + 0x100 * static_cast<unsigned>(i), 2 + i % 3, pattern, 4);
      c.MoveTo(-5 + 3 * i, 50 - 9 * i);
      c.LineTo(70 - 11 * i, -3 + 7 * i);
    }
  };
  const std::function<void(Canvas&)> outlines = [](Canvas& c) {
    c.SetBrushStyle(1);
    c.SetPenMode(14);
    for (int i = 0; i < 6; ++i) {
      c.SetPenWidth(2 + i);
      c.SetPenColor(0x305070 + 0x10203 * static_cast<unsigned>(i));
      c.Ellipse(-6 + 9 * i, -4 + 5 * i, 20 + 8 * i, 30 + 4 * i);
    }
    const int pattern[] = {3, 3};
    c.InstallGeometricPen(0xA0C000, 3, pattern, 2);
    c.Ellipse(4, 6, 60, 44);
  };
  const std::vector<std::tuple<const char*, std::function<void(Canvas&)>, quint64, quint64,
                               quint64>>
      drawings = {
          {"random wide lines", random, 5034429610755050291ULL, 10554785670728185283ULL,
           12001616391838440611ULL},
          {"fans at the corners", fans, 16750268594612196957ULL, 1296040587261165977ULL,
           4666493612900770440ULL},
          {"geometric dashes", dashed, 3770221759214192536ULL, 8302566535015801029ULL,
           15709106865026902600ULL},
          {"wide outlines", outlines, 1461738185139964091ULL, 17665348437944611335ULL,
           10526652231661220215ULL},
      };
  for (const auto& [name, draw, one, two, three] : drawings) {
    QTest::addRow("%s, scale 1", name) << 1 << draw << one;
    QTest::addRow("%s, scale 2", name) << 2 << draw << two;
    QTest::addRow("%s, scale 3", name) << 3 << draw << three;
  }
}

void TestCanvasStrokes::widePixelsStayAsRecorded() {
  QFETCH(int, scale);
  QFETCH(std::function<void(Canvas&)>, draw);
  QFETCH(quint64, hash);
  Canvas canvas(kWidth, kHeight);
  canvas.SetFineScale(scale);
  draw(canvas);
  const Canvas& drawn = scale > 1 ? static_cast<const Canvas&>(*canvas.Fine()) : canvas;
  QCOMPARE(PixelHash(drawn), hash);
}

QTEST_GUILESS_MAIN(TestCanvasStrokes)
#include "test_canvas_strokes.moc"
