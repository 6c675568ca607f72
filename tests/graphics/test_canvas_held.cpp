// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <functional>
#include <random>
#include <vector>

#include "graphics/canvas.h"

namespace {

constexpr int kWidth = 57;
constexpr int kHeight = 41;

/// One step of a drawing; an empty step reads the pixels there.
using Step = std::function<void(Canvas&)>;
const Step kRead;

/// Whether `outer` holds every pixel of `inner`.
bool Holds(const PixelRect& outer, const PixelRect& inner) {
  if (inner.Empty()) return true;
  return !outer.Empty() && outer.left <= inner.left && outer.top <= inner.top &&
         outer.left + outer.width >= inner.left + inner.width &&
         outer.top + outer.height >= inner.top + inner.height;
}

/// How many pixels of the two canvases differ, read through Bits().
int DifferingBits(const Canvas& a, const Canvas& b) {
  int differing = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      differing += a.Bits()[y * a.Stride() + x] != b.Bits()[y * b.Stride() + x];
    }
  }
  return differing;
}

/// How many pixels differ, read one at a time through Pixel(); the first read paints.
int DifferingPixels(const Canvas& a, const Canvas& b) {
  int differing = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
  }
  return differing;
}

void Clear(Canvas& c, ColorValue color) {
  c.SetBrushStyle(0);
  c.SetBrushColor(color);
  c.FillRect(0, 0, c.Width(), c.Height());
}

void Line(Canvas& c, int x0, int y0, int x1, int y1) {
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

/// A random drawing of `count` calls with reads among them: every kind of call, pens of every
/// style, width and raster mode, hatched brushes, text on a brush, shapes leaving the canvas.
std::vector<Step> RandomSteps(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::vector<Step> steps;
  for (int i = 0; i < count; ++i) {
    int v[10];
    for (int& n : v) n = static_cast<int>(random() % 1000);
    const int kind = static_cast<int>(random() % 7);
    steps.push_back([=](Canvas& c) {
      const auto x = [&](int k) { return v[k] % (kWidth + 20) - 10; };
      const auto y = [&](int k) { return v[k] % (kHeight + 20) - 10; };
      const ColorValue color = static_cast<ColorValue>(v[4] * 0x10307);
      if (v[6] % 4 == 0) {
        const int pattern[2] = {1 + v[7] % 5, 1 + v[8] % 4};
        c.SetPenMode(v[5] % 16);
        c.InstallGeometricPen(color, 1 + v[9] % 4, pattern, v[9] % 2 * 2);
      } else {
        c.SetPenColor(color);
        c.SetPenMode(v[5] % 2 == 0 ? 14 : v[5] % 16);
        c.SetPenStyle(v[7] % 7);
        c.SetPenWidth(1 + v[8] % 4);
      }
      c.SetBrushStyle(v[9] % 8);
      c.SetBrushColor(color ^ 0x808080);
      switch (kind) {
        case 0:
          Line(c, x(0), y(1), x(2), y(3));
          break;
        case 1:  // a line on from the present position
          c.LineTo(x(0), y(1));
          break;
        case 2:
          c.Ellipse(x(0), y(1), x(0) + v[2] % 25 - 5, y(1) + v[3] % 25 - 5);
          break;
        case 3:
          c.FillRect(x(0), y(1), x(0) + v[2] % 15, y(1) + v[3] % 15);
          break;
        case 4:
          c.SetFontSize(7 + v[2] % 6);
          c.SetFontColor(color);
          c.TextOut(x(0), y(1), v[3] % 2 == 0 ? "Ab1" : "traza H");
          break;
        case 5:
          c.SetPixel(x(0), y(1), color);
          break;
        default:
          Clear(c, color);
          break;
      }
    });
    if (random() % 5 == 0) steps.push_back(kRead);
  }
  return steps;
}

}  // namespace

class TestCanvasHeld : public QObject {
  Q_OBJECT

 private slots:
  void heldDrawingPaintsAsDrawingAtOnce();
  void twinAndCopiesStartFromThePaintedPicture();
};

void TestCanvasHeld::heldDrawingPaintsAsDrawingAtOnce() {
  // A canvas with a twin holds its drawing until its pixels are read; read through Pixel,
  // Bits or a copy, they equal those of a canvas without a twin that drew the same calls, and
  // its changed part takes in the other's.
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const auto xorPen = [](Canvas& c) {
    c.SetPenColor(0x00FF7F);
    c.SetPenMode(14);
    c.SetPenWidth(3);
  };
  std::vector<Step> manyPixels;
  // more calls than are ever held without a clear
  for (int i = 0; i < 20100; ++i) {
    manyPixels.push_back(
        [i](Canvas& c) { c.SetPixel(i % kWidth, (i / kWidth) % kHeight, 0x10101u * (i % 251)); });
  }
  manyPixels.push_back(kRead);
  const std::vector<Case> cases = {
      {"xor over xor",
       {[&](Canvas& c) { xorPen(c); }, [](Canvas& c) { Line(c, 0, 0, 50, 30); }, kRead,
        [](Canvas& c) { Line(c, 50, 0, 0, 30); }, [](Canvas& c) { Line(c, 2, 1, 52, 31); },
        [](Canvas& c) { c.Ellipse(5, 5, 30, 25); }, kRead, kRead}},
      {"pen, brush and position kept across a read",
       {[&](Canvas& c) { xorPen(c); }, [](Canvas& c) { c.MoveTo(3, 30); }, kRead,
        [](Canvas& c) { c.LineTo(40, 4); }, [](Canvas& c) { c.SetBrushStyle(6); }, kRead,
        [](Canvas& c) { c.SetBrushColor(0x3366CC); }, kRead,
        [](Canvas& c) { c.Ellipse(10, 8, 44, 36); }, [](Canvas& c) { c.LineTo(56, 40); }}},
      {"text on a brush, fonts changing",
       {[](Canvas& c) { Clear(c, 0xFFFFFF); },
        [](Canvas& c) {
          c.SetFontName("Arial");
          c.SetFontSize(12);
          c.SetFontColor(0x0000FF);
          c.SetBrushColor(0x00FFFF);
          c.TextOut(2, 3, "Hola Ñ");
        },
        kRead,
        [](Canvas& c) {
          c.SetFontSize(8);
          c.SetBrushStyle(1);
          c.TextOut(-3, 30, "traza");
          c.ReleaseObjects();
          c.TextOut(30, 20, "V2");
        }}},
      {"hatched brushes under raster modes",
       {[](Canvas& c) { Clear(c, 0x404040); },
        [](Canvas& c) {
          c.SetPenMode(7);
          c.SetBrushStyle(4);
          c.SetBrushColor(0xA0C0E0);
          c.Ellipse(-5, -5, 40, 30);
          c.SetBrushStyle(7);
          c.FillRect(20, 10, 60, 45);
        },
        kRead, [](Canvas& c) { c.Ellipse(10, 10, 50, 38); }}},
      {"a clear between reads",
       {[](Canvas& c) { Line(c, 0, 5, 56, 5); }, [](Canvas& c) { Clear(c, 0x112233); },
        [&](Canvas& c) { xorPen(c); }, [](Canvas& c) { Line(c, 0, 40, 56, 0); }, kRead,
        [](Canvas& c) { Clear(c, 0x332211); }, kRead}},
      {"random drawing 1", RandomSteps(1, 120)},
      {"random drawing 2", RandomSteps(2, 120)},
      {"a long drawing without a clear", manyPixels},
  };
  for (const Case& test : cases) {
    for (const int scale : {2, 3}) {
      Canvas eager(kWidth, kHeight);
      Canvas held(kWidth, kHeight);
      held.SetFineScale(scale);
      int reads = 0;
      const auto read = [&] {
        QVERIFY2(
            Holds(held.TakeDirty(), eager.TakeDirty()),
            qPrintable(QStringLiteral("%1, scale %2: changed part").arg(test.name).arg(scale)));
        int differing = 0;
        switch (reads++ % 3) {
          case 0:
            differing = DifferingPixels(held, eager);
            break;
          case 1:
            differing = DifferingBits(held, eager);
            break;
          default: {
            const Canvas copy = held;  // copying paints the held drawing first
            differing = DifferingBits(copy, eager);
          }
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1, scale %2, read %3: %4 differ")
                                                .arg(test.name)
                                                .arg(scale)
                                                .arg(reads)
                                                .arg(differing)));
      };
      for (const Step& step : test.steps) {
        if (step) {
          step(eager);
          step(held);
        } else {
          read();
        }
      }
      read();
      read();
      QCOMPARE(held.FineScale(), scale);
    }
  }
}

void TestCanvasHeld::twinAndCopiesStartFromThePaintedPicture() {
  // A new twin, a dropped twin and a restored canvas all start from the picture with its held
  // drawing painted.
  const std::vector<Step> drawing = RandomSteps(7, 60);
  Canvas eager(kWidth, kHeight);
  Canvas held(kWidth, kHeight);
  held.SetFineScale(2);
  for (const Step& step : drawing) {
    if (step) {
      step(eager);
      step(held);
    }
  }
  Canvas restored(kWidth, kHeight);
  restored.RestoreFrom(held, {PixelRect{0, 0, 4, 4}});
  QCOMPARE(DifferingBits(restored, eager), 0);

  // A twin of another scale starts as the picture made of squares.
  Canvas rescaled = held;
  rescaled.SetFineScale(3);
  Canvas reference = eager;
  reference.SetFineScale(3);
  const Canvas& a = *rescaled.Fine();
  const Canvas& b = *reference.Fine();
  QCOMPARE(DifferingBits(a, b), 0);

  // Without a twin the canvas paints as it draws again.
  held.SetFineScale(1);
  QCOMPARE(held.FineScale(), 1);
  for (const Step& step : RandomSteps(8, 30)) {
    if (step) {
      step(eager);
      step(held);
    }
  }
  QCOMPARE(DifferingBits(held, eager), 0);
}

QTEST_GUILESS_MAIN(TestCanvasHeld)
#include "test_canvas_held.moc"
