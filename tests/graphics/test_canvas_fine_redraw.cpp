// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <random>
#include <vector>

#include "graphics/canvas.h"

namespace {

/// One drawing call of a random drawing: its kind and its numbers.
struct RandomCall {
  int kind;
  int v[10];
};

/// A random drawing's calls: pens of every style and width, raster modes, dashes, ellipses,
/// hatched fills, text on a brush, plotted pixels, lines that leave the canvas.
std::vector<RandomCall> RandomCalls(std::mt19937& random, int count) {
  std::vector<RandomCall> calls(static_cast<std::size_t>(count));
  for (RandomCall& call : calls) {
    call.kind = static_cast<int>(random() % 6);
    for (int& v : call.v) v = static_cast<int>(random() % 1000);
  }
  return calls;
}

/// Draws the calls on a canvas of width x height, after a clear of the whole picture.
void DrawCalls(Canvas& canvas, const std::vector<RandomCall>& calls) {
  const int w = canvas.Width();
  const int h = canvas.Height();
  canvas.SetBrushStyle(0);
  canvas.SetBrushColor(0x202020);
  canvas.FillRect(0, 0, w, h);
  for (const RandomCall& call : calls) {
    const int* v = call.v;
    // coordinates up to 10 pixels out of the canvas on every side
    const auto x = [&](int i) { return v[i] % (w + 20) - 10; };
    const auto y = [&](int i) { return v[i] % (h + 20) - 10; };
    const ColorValue color = static_cast<ColorValue>(v[4] * 0x10307);
    const int mode = v[5] % 3 == 0 ? 14 : v[5] % 3 == 1 ? 4 : v[5] % 16;
    if (v[6] % 4 == 0) {
      const int pattern[4] = {1 + v[7] % 9, 1 + v[8] % 5, 1 + v[7] % 3, 1 + v[8] % 4};
      canvas.SetPenMode(mode);
      canvas.InstallGeometricPen(color, 1 + v[9] % 4, pattern, v[9] % 3 == 0 ? 0 : 2 + v[9] % 3);
    } else {
      canvas.SetPenColor(color);
      canvas.SetPenMode(mode);
      canvas.SetPenStyle(v[7] % 7);
      canvas.SetPenWidth(1 + v[8] % 4);
    }
    canvas.SetBrushStyle(v[9] % 8);
    canvas.SetBrushColor(color ^ 0x808080);
    switch (call.kind) {
      case 0:
      case 1:
        canvas.MoveTo(x(0), y(1));
        canvas.LineTo(x(2), y(3));
        break;
      case 2:
        canvas.Ellipse(x(0), y(1), x(0) + v[2] % 25 - 5, y(1) + v[3] % 25 - 5);
        break;
      case 3:
        canvas.FillRect(x(0), y(1), x(0) + v[2] % 15, y(1) + v[3] % 15);
        break;
      case 4:
        canvas.SetFontSize(7 + v[2] % 6);
        canvas.SetFontColor(color);
        canvas.TextOut(x(0), y(1), v[3] % 2 == 0 ? "Ab1" : "traza H");
        break;
      default:
        canvas.SetPixel(x(0), y(1), color);
        break;
    }
  }
}

}  // namespace

class TestCanvasFineRedraw : public QObject {
  Q_OBJECT

 private slots:
  void redrawingWhereCallsChangedMatchesAWholeDrawing();
};

void TestCanvasFineRedraw::redrawingWhereCallsChangedMatchesAWholeDrawing() {
  // Each drawing clears the picture and draws it anew with a few calls changed, moved, added
  // or dropped; the twin, drawn again only where the calls differ, equals the twin of a canvas
  // that drew only the last drawing.
  // On the larger canvas lines run through many tiles, most of them unchanged, dashed ones
  // included. The twins have whole scales (16 and 24 eighths of a pixel to a picture pixel)
  // and scales such as 1.25, where the squares of the picture pixels are of two sizes.
  struct Size {
    int width;
    int height;
  };
  for (const Size size : {Size{61, 43}, Size{250, 170}})
    for (int eighths : {10, 12, 14, 16, 21, 24}) {
      std::mt19937 random(static_cast<unsigned>(eighths));
      Canvas stepped(size.width, size.height);
      stepped.SetFineEighths(eighths);
      std::vector<RandomCall> calls = RandomCalls(random, 60);
      DrawCalls(stepped, calls);
      stepped.Fine();
      for (int step = 0; step < 40; ++step) {
        for (int change = 0; change < 1 + static_cast<int>(random() % 3); ++change) {
          const std::size_t at = random() % calls.size();
          const int what = static_cast<int>(random() % 4);
          if (what == 0) {
            calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(at));
          } else if (what == 1) {
            calls.insert(calls.begin() + static_cast<std::ptrdiff_t>(at),
                         RandomCalls(random, 1)[0]);
          } else {
            calls[at].v[random() % 10] += 1;
          }
        }
        DrawCalls(stepped, calls);
        Canvas whole(size.width, size.height);
        whole.SetFineEighths(eighths);
        DrawCalls(whole, calls);
        const Canvas& a = *stepped.Fine();
        const Canvas& b = *whole.Fine();
        int differing = 0;
        for (int i = 0; i < a.Width() * a.Height(); ++i) differing += a.Bits()[i] != b.Bits()[i];
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%4 wide, scale %1/8, step %2: %3 pixels differ")
                                .arg(eighths)
                                .arg(step)
                                .arg(differing)
                                .arg(size.width)));
      }
    }
}

QTEST_GUILESS_MAIN(TestCanvasFineRedraw)
#include "test_canvas_fine_redraw.moc"
