// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/delgraph.h"
#include "graphics/picture_scale.h"
#include "graphics/world_window.h"

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

constexpr ColorValue kRed = 0x0000FF;  // the dashed pen's pure red

// The layer every case draws through.
Layer layer_;

/// A 60 x 40 canvas attached to the graphics layer, with a twin of the given scale.
struct Fixture {
  Canvas canvas{60, 40};
  explicit Fixture(int scale) {
    canvas.SetFineScale(scale);
    layer_.AttachCanvas(canvas);
  }
  explicit Fixture(FineGrid grid) {
    canvas.SetFineEighths(grid.eighths);
    layer_.AttachCanvas(canvas);
  }
  const Canvas& Twin() const { return *canvas.Fine(); }
};

/// Whether every buffer pixel of the twin is the colour of the picture pixel whose square it
/// lies in; names the first that is not.
QString SquaresDiffer(const Canvas& canvas) {
  const FineCanvas& twin = *canvas.Fine();
  const FineGrid grid = twin.Grid();
  for (int y = 0; y < twin.Height(); ++y) {
    for (int x = 0; x < twin.Width(); ++x) {
      const int px = static_cast<int>(grid.PictureOf(x));
      const int py = static_cast<int>(grid.PictureOf(y));
      if (twin.Pixel(x, y) != canvas.Pixel(px, py)) {
        return QStringLiteral("buffer (%1, %2): %3, picture (%4, %5): %6")
            .arg(x)
            .arg(y)
            .arg(twin.Pixel(x, y), 6, 16)
            .arg(px)
            .arg(py)
            .arg(canvas.Pixel(px, py), 6, 16);
      }
    }
  }
  return {};
}

/// White one-pixel lines across at row 34 (columns 5 to 54) and down at column 52 (rows 2 to
/// 29), and a cyan one 3 pixels wide down at column 10 (rows 2 to 29).
void DrawThinAndWideLines() {
  layer_.SetDrawColor(Color::White);
  layer_.SetPenStyle(0, 0, 1);
  layer_.DrawLine(5, 34, 55, 34);
  layer_.DrawLine(52, 2, 52, 30);
  layer_.SetDrawColor(Color::Cyan);
  layer_.SetPenStyle(0, 0, 3);
  layer_.DrawLine(10, 2, 10, 30);
}

/// Rows (or columns) of `color` crossing the buffer at column (or row) `at`.
int Thickness(const Canvas& canvas, bool rows, int at, ColorValue color) {
  int count = 0;
  const int n = rows ? canvas.Height() : canvas.Width();
  for (int i = 0; i < n; ++i) count += (rows ? canvas.Pixel(at, i) : canvas.Pixel(i, at)) == color;
  return count;
}

/// A picture of width x height with a one-pixel white line across at row `row` and down at
/// column `column`, at scale `scale`: the twin's buffer.
Canvas LinesAtScale(int scale, int width, int height, int row, int column) {
  Canvas canvas(width, height);
  canvas.SetFineScale(scale);
  layer_.AttachCanvas(canvas);
  layer_.SetDrawColor(Color::White);
  layer_.SetPenStyle(0, 0, 1);
  layer_.DrawLine(0, row, width, row);
  layer_.DrawLine(column, 0, column, height);
  return *canvas.Fine();
}

/// The sum, across row y (or down column x), of how much of white each pixel is.
double Coverage(const std::vector<std::uint32_t>& pixels, int width, int height, bool across,
                int at) {
  double sum = 0;
  const int n = across ? width : height;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t p = across ? pixels[static_cast<std::size_t>(at) * width + i]
                                   : pixels[static_cast<std::size_t>(i) * width + at];
    sum += ((p >> 8) & 0xFF) / 252.0;
  }
  return sum;
}

}  // namespace

class TestCanvasFine : public QObject {
  Q_OBJECT

 private slots:
  void twinHasEveryPicturePixelAsASquare_data();
  void twinHasEveryPicturePixelAsASquare();
  void wideAndDashedPensGrowWithTheScale();
  void penKeepsOneWidthOnAnyGrid();
  void circleRingStaysInsideItsBox();
  void lettersComeFromTheFaceOfTheScale();
  void twinStartsFromThePresentPicture();
  void copyingACanvasCopiesItsTwin();
  void fineScaleFollowsTheRatio_data();
  void fineScaleFollowsTheRatio();
  void gridLaysEveryPicturePixelOnItsSquare();
  void resamplingKeepsEveryLineOneWidth_data();
  void resamplingKeepsEveryLineOneWidth();
  void resampledAreaCoversEverythingAChangeReaches();
};

void TestCanvasFine::twinHasEveryPicturePixelAsASquare_data() {
  QTest::addColumn<int>("eighths");
  QTest::addColumn<std::function<void()>>("draw");
  const std::vector<std::pair<const char*, std::function<void()>>> drawings = {
      {"clear surface", [] { layer_.ClearSurface(); }},
      {"plotted pixels",
       [] {
         layer_.PlotPixel(0, 0, Color::Yellow);
         layer_.PlotPixel(59, 39, Color::LightRed);
         layer_.PlotPixel(30, 20, Color::Green);
       }},
      {"pen lines, end pixel left out",
       [] {
         layer_.SetDrawColor(Color::LightMagenta);
         layer_.DrawLine(2, 5, 50, 5);
         layer_.DrawLine(50, 30, 3, 30);
         layer_.DrawLine(7, 2, 7, 38);
         layer_.DrawLine(40, 38, 40, 9);
       }},
      {"dash-dot-dot pen",
       [] {
         layer_.SetDrawColor(Color::Yellow);
         layer_.SetPenStyle(4, 0, 1);
         layer_.DrawLine(1, 10, 59, 10);
       }},
      {"solid and dotted fills",
       [] {
         layer_.SetFillPattern(1, Color::Yellow);
         layer_.FillBox(4, 4, 20, 12);
         layer_.SetFillPattern(11, Color::LightBlue);
         layer_.FillBox(30, 4, 40, 12);
       }},
      {"hatch fill",
       [] {
         layer_.SetFillPattern(7, Color::LightGreen);
         layer_.FillBox(0, 0, 59, 39);
       }},
      {"world pixel column",
       [] {
         layer_.Windows().DeviceMaxX = 59;
         layer_.Windows().DeviceMaxY = 39;
         layer_.DefineWorldWindow(1, 0, 0, 59, 39);
         layer_.SelectWorldWindow(1);
         layer_.WorldPixelColumn(-3, 30, 12);
       }},
  };
  // Whole scales, and 1.25, 1.5, 1.75 and 2.625, where the squares are of two sizes. There a
  // pen keeps one width in whole pixels rather than filling squares of two sizes (see
  // penKeepsOneWidthOnAnyGrid).
  for (int eighths : {16, 24, 10, 12, 14, 21}) {
    for (const auto& [name, draw] : drawings) {
      if (eighths % 8 != 0 && std::string_view(name).find("pen") != std::string_view::npos) {
        continue;
      }
      QTest::addRow("%s, scale %d/8", name, eighths) << eighths << draw;
    }
  }
}

void TestCanvasFine::twinHasEveryPicturePixelAsASquare() {
  QFETCH(int, eighths);
  QFETCH(std::function<void()>, draw);
  Fixture fixture(FineGrid{eighths});
  draw();
  // the picture's size at the scale, rounded as a screen rounds it
  QCOMPARE(fixture.Twin().Width(), static_cast<int>(std::lround(60 * eighths / 8.0 + 0.01)));
  QCOMPARE(fixture.Twin().Height(), static_cast<int>(std::lround(40 * eighths / 8.0 + 0.01)));
  const QString difference = SquaresDiffer(fixture.canvas);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestCanvasFine::penKeepsOneWidthOnAnyGrid() {
  // Wherever a line falls against squares of two sizes, it is as wide as its pen at the scale
  // rounded to whole pixels, halves up: thin ones 1 pixel at 1.25, 2 at 1.5 and 1.75; one 3
  // picture pixels wide 4, 5 and 5; and its ends reach the squares of its end pixels.
  for (int eighths : {10, 12, 14, 21}) {
    Fixture fixture(FineGrid{eighths});
    const FineGrid grid{eighths};
    DrawThinAndWideLines();
    const Canvas& twin = fixture.Twin();
    const ColorValue cyan = fixture.canvas.Pixel(10, 15);
    for (long long p = 6; p < 50; ++p) {  // short of the thin line down
      for (long long at = grid.Edge(p); at < grid.Edge(p + 1); ++at) {
        QCOMPARE(Thickness(twin, true, static_cast<int>(at), 0xFCFCFC), grid.Length(1));
      }
    }
    for (long long p = 3; p < 30; ++p) {
      for (long long at = grid.Edge(p); at < grid.Edge(p + 1); ++at) {
        QCOMPARE(Thickness(twin, false, static_cast<int>(at), 0xFCFCFC), grid.Length(1));
        QCOMPARE(Thickness(twin, false, static_cast<int>(at), cyan), grid.Length(3));
      }
    }
    // From the first pixel's square to the last one's, the end pixel left out, either way.
    layer_.SetDrawColor(Color::White);
    layer_.SetPenStyle(0, 0, 1);
    layer_.DrawLine(50, 37, 8, 37);
    const auto lit = [&](int y) {
      const Canvas& twin = fixture.Twin();  // drawn up to the last line
      QString span;
      for (int x = 0; x < twin.Width(); ++x) {
        if (twin.Pixel(x, y) != 0 && span.isEmpty()) span = QString::number(x);
        if (twin.Pixel(x, y) != 0 && twin.Pixel(x + 1, y) == 0) span += ".." + QString::number(x);
      }
      return span;
    };
    const auto span = [&](long long a, long long b) {
      return QStringLiteral("%1..%2").arg(grid.Edge(a)).arg(grid.Edge(b + 1) - 1);
    };
    QCOMPARE(lit(static_cast<int>(grid.Middle(34))), span(5, 54));
    QCOMPARE(lit(static_cast<int>(grid.Middle(37))), span(9, 50));
  }
}

void TestCanvasFine::wideAndDashedPensGrowWithTheScale() {
  for (int s : {2, 3}) {
    Fixture fixture(s);
    Canvas& canvas = fixture.canvas;
    DrawThinAndWideLines();
    layer_.DrawDashedLine(2, 20, 48, 20);
    const Canvas& twin = fixture.Twin();
    QCOMPARE(Thickness(twin, true, s * 30, 0xFCFCFC), s);
    QCOMPARE(Thickness(twin, false, s * 15, 0xFCFCFC), s);
    QCOMPARE(Thickness(twin, false, s * 15, canvas.Pixel(10, 15)), 3 * s);
    QCOMPARE(Thickness(twin, true, s * 12 + 1, kRed), 3 * s);

    // Along the middle of the red line the dashes cover the squares of the picture's dashes,
    // 12 on and 6 off, widened by the pen's tip.
    QString fine;
    QString picture;
    for (int x = 0; x < 50; ++x) {
      picture += canvas.Pixel(x, 20) == kRed ? '1' : '0';
      for (int i = 0; i < s; ++i) fine += twin.Pixel(s * x + i, s * 20 + s / 2) == kRed ? '1' : '0';
    }
    QVERIFY(picture.contains(QStringLiteral("10000")) && picture.contains(QStringLiteral("00001")));
    QCOMPARE(fine, QString(picture).replace('1', QString(s, '1')).replace('0', QString(s, '0')));
    // A round tip: the square before the dash is reached in its middle, not at its corner.
    QCOMPARE(twin.Pixel(s * 1, s * 19), ColorValue{0});
    QCOMPARE(twin.Pixel(s * 1, s * 20 + s / 2), kRed);
  }
}

void TestCanvasFine::circleRingStaysInsideItsBox() {
  for (int s : {2, 3}) {
    for (int width : {1, 3}) {
      Fixture fixture(s);
      layer_.SetPenStyle(0, 0, static_cast<std::uint16_t>(width));
      layer_.SetDrawColor(Color::Yellow);
      layer_.DrawCircle(30, 20, 4);
      const Canvas& canvas = fixture.canvas;
      const Canvas& twin = fixture.Twin();
      // The ring covers the squares the picture's ring reaches, and no others further out.
      int left = 60, right = -1, top = 40, bottom = -1;
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
          if (canvas.Pixel(x, y) == 0) continue;
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
      int tLeft = 1000, tRight = -1, tTop = 1000, tBottom = -1;
      for (int y = 0; y < twin.Height(); ++y) {
        for (int x = 0; x < twin.Width(); ++x) {
          if (twin.Pixel(x, y) == 0) continue;
          tLeft = std::min(tLeft, x);
          tRight = std::max(tRight, x);
          tTop = std::min(tTop, y);
          tBottom = std::max(tBottom, y);
        }
      }
      QCOMPARE(tLeft, s * left);
      QCOMPARE(tTop, s * top);
      QCOMPARE(tRight, s * right + s - 1);
      QCOMPARE(tBottom, s * bottom + s - 1);
      // The inside stays open, and the ring is about s times as thick as the picture's.
      QCOMPARE(twin.Pixel(s * 30, s * 20), ColorValue{0});
      QCOMPARE(Thickness(twin, false, s * 20, 0x54FCFC), 2 * s * width);
    }
  }
}

void TestCanvasFine::lettersComeFromTheFaceOfTheScale() {
  for (int s : {2, 3}) {
    Fixture fixture(s);
    layer_.SetDrawColor(Color::White);
    layer_.WriteText(10, 8, "a`b");
    const Canvas& canvas = fixture.canvas;
    const Canvas& twin = fixture.Twin();
    int picture = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 60; ++x) picture += canvas.Pixel(x, y) != 0;
    }
    int fine = 0;
    bool outside = false;
    for (int y = 0; y < twin.Height(); ++y) {
      for (int x = 0; x < twin.Width(); ++x) {
        if (twin.Pixel(x, y) == 0) continue;
        ++fine;
        // Every inked buffer pixel lies within two picture pixels of the picture's ink: the
        // finer face is hinted on its own, so a stem may stand a pixel or so apart.
        bool near = false;
        for (int dy = -2; dy <= 2; ++dy) {
          for (int dx = -2; dx <= 2; ++dx) near |= canvas.Pixel(x / s + dx, y / s + dy) != 0;
        }
        outside |= !near;
      }
    }
    QVERIFY(!outside);
    // finer letters, not magnified ones: strokes keep about their picture width
    QVERIFY2(fine > picture * s && fine < picture * s * s,
             qPrintable(QStringLiteral("%1 picture, %2 fine").arg(picture).arg(fine)));
  }
}

void TestCanvasFine::twinStartsFromThePresentPicture() {
  Canvas canvas(60, 40);
  layer_.AttachCanvas(canvas);
  layer_.SetDrawColor(Color::LightRed);
  layer_.DrawLine(3, 4, 40, 29);
  layer_.PlotPixel(50, 5, Color::Yellow);
  canvas.SetFineScale(3);
  QCOMPARE(canvas.FineScale(), 3);
  const QString difference = SquaresDiffer(canvas);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
  QCOMPARE(canvas.Fine()->TakeDirty().width, 180);

  canvas.SetFineScale(1);
  QVERIFY(canvas.Fine() == nullptr);
  QCOMPARE(canvas.FineScale(), 1);
}

void TestCanvasFine::copyingACanvasCopiesItsTwin() {
  Fixture fixture(2);
  layer_.SetDrawColor(Color::Yellow);
  layer_.DrawLine(0, 5, 30, 5);
  const Canvas copy = fixture.canvas;
  const std::uint32_t* shown = fixture.canvas.Fine()->Bits();
  layer_.SetDrawColor(Color::LightRed);
  layer_.DrawLine(0, 9, 30, 9);
  fixture.canvas = copy;
  // restored into the buffer a face shows, with the later line gone from both
  QCOMPARE(fixture.canvas.Fine()->Bits(), shown);
  QCOMPARE(fixture.Twin().Pixel(4, 18), ColorValue{0});
  QCOMPARE(fixture.Twin().Pixel(4, 10), PaletteColor(Color::Yellow));
}

void TestCanvasFine::fineScaleFollowsTheRatio_data() {
  // The whole scale of a twin to be resampled, and the grid of the twin a face takes: the
  // screen's own pixels at a whole number of eighths, else the whole scale's.
  QTest::addColumn<double>("ratio");
  QTest::addColumn<int>("scale");
  QTest::addColumn<int>("eighths");
  QTest::newRow("0.75") << 0.75 << 1 << 8;
  QTest::newRow("1") << 1.0 << 1 << 8;
  QTest::newRow("1 and a rounding error") << 1.0004 << 1 << 8;
  QTest::newRow("1.1") << 1.1 << 2 << 16;
  QTest::newRow("1.25") << 1.25 << 2 << 10;
  QTest::newRow("1.25 and a rounding error") << 1.2509 << 2 << 10;
  QTest::newRow("1.3312, an Android phone's") << 1.3312 << 2 << 16;
  QTest::newRow("1.5") << 1.5 << 2 << 12;
  QTest::newRow("1.75") << 1.75 << 2 << 14;
  QTest::newRow("2") << 2.0 << 2 << 16;
  QTest::newRow("2.5") << 2.5 << 3 << 20;
  QTest::newRow("2.625") << 2.625 << 3 << 21;
  QTest::newRow("3") << 3.0 << 3 << 24;
  QTest::newRow("4: the largest faces") << 4.0 << 3 << 24;
}

void TestCanvasFine::fineScaleFollowsTheRatio() {
  QFETCH(double, ratio);
  QFETCH(int, scale);
  QFETCH(int, eighths);
  QCOMPARE(FineScaleForRatio(ratio), scale);
  QCOMPARE(FineEighthsForRatio(ratio), eighths);
}

void TestCanvasFine::gridLaysEveryPicturePixelOnItsSquare() {
  // Squares follow one another without gaps, each of one or more buffer pixels, edges on whole
  // pixels every eighth picture pixel, negative ones too; a whole scale s lays pixel p on
  // s p .. s p + s - 1 with its pen in the middle, as the twin always did.
  for (int eighths = 8; eighths <= 32; ++eighths) {
    const FineGrid grid{eighths};
    for (long long p = -40; p <= 40; ++p) {
      const long long left = grid.Edge(p);
      const long long right = grid.Edge(p + 1) - 1;
      QVERIFY(right >= left);
      QCOMPARE(grid.PictureOf(left), p);
      QCOMPARE(grid.PictureOf(right), p);
      QVERIFY(grid.Middle(p) >= left && grid.Middle(p) <= right);
      if (p % 8 == 0) QCOMPARE(left * 8, p * eighths);
      if (grid.Whole()) {
        const long long s = eighths / 8;
        QCOMPARE(left, s * p);
        QCOMPARE(grid.Middle(p), s * p + (s - 1) / 2);
        QCOMPARE(grid.Length(p), s * p);
      }
    }
  }
}

void TestCanvasFine::resamplingKeepsEveryLineOneWidth_data() {
  QTest::addColumn<double>("ratio");
  for (double ratio : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    QTest::addRow("%g", ratio) << ratio;
  }
}

void TestCanvasFine::resamplingKeepsEveryLineOneWidth() {
  // Every phase of a line against the screen's pixels, and the picture's far edges.
  QFETCH(double, ratio);
  const int s = FineScaleForRatio(ratio);
  constexpr int kWidth = 41;
  constexpr int kHeight = 23;
  const int destWidth = static_cast<int>(std::lround(kWidth * ratio));
  const int destHeight = static_cast<int>(std::lround(kHeight * ratio));
  for (int at = 0; at < 9; ++at) {
    for (int edge : {0, 1}) {
      const int row = edge ? kHeight - 1 : 2 + at;
      const int column = edge ? kWidth - 1 : 3 + at;
      const Canvas fine = LinesAtScale(s, kWidth, kHeight, row, column);
      std::vector<std::uint32_t> shown(static_cast<std::size_t>(destWidth) * destHeight);
      ResamplePixels(fine.Bits(), fine.Width(), fine.Height(), fine.Stride(), shown.data(),
                     destWidth, destHeight, destWidth, PixelRect{0, 0, destWidth, destHeight},
                     PixelOrder::kRgb32);
      // Down a column away from the vertical line, the horizontal line adds up to the ratio;
      // across a row away from the horizontal one, the vertical line does.
      const int x = column > kWidth / 2 ? 1 : destWidth - 2;
      const int y = row > kHeight / 2 ? 1 : destHeight - 2;
      const double down = Coverage(shown, destWidth, destHeight, false, x);
      const double across = Coverage(shown, destWidth, destHeight, true, y);
      // the whole-pixel size of the shown picture makes the ratio a touch different per axis
      const double ratioDown = static_cast<double>(destHeight) / kHeight;
      const double ratioAcross = static_cast<double>(destWidth) / kWidth;
      QVERIFY2(std::fabs(down - ratioDown) < 0.03,
               qPrintable(QStringLiteral("row %1: %2").arg(row).arg(down)));
      QVERIFY2(std::fabs(across - ratioAcross) < 0.03,
               qPrintable(QStringLiteral("column %1: %2").arg(column).arg(across)));
    }
  }
}

void TestCanvasFine::resampledAreaCoversEverythingAChangeReaches() {
  // Resampling only the area a change reaches gives what resampling everything gives.
  for (double ratio : {0.75, 1.25, 1.5, 2.5}) {
    const int s = FineScaleForRatio(ratio);
    Canvas canvas(37, 29);
    canvas.SetFineScale(s);
    layer_.AttachCanvas(canvas);
    layer_.SetDrawColor(Color::LightCyan);
    layer_.DrawLine(0, 3, 36, 25);
    Canvas& source = s > 1 ? *canvas.Fine() : canvas;
    const int w = static_cast<int>(std::lround(37 * ratio));
    const int h = static_cast<int>(std::lround(29 * ratio));
    std::vector<std::uint32_t> kept(static_cast<std::size_t>(w) * h);
    ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), kept.data(), w,
                   h, w, PixelRect{0, 0, w, h}, PixelOrder::kRgbaBytes);
    source.TakeDirty();
    layer_.SetDrawColor(Color::LightRed);
    layer_.DrawLine(7, 26, 36, 2);
    layer_.PlotPixel(36, 28, Color::Yellow);
    layer_.PlotPixel(0, 0, Color::Yellow);
    const PixelRect changed = source.TakeDirty();
    ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), kept.data(), w,
                   h, w, ResampledArea(changed, source.Width(), source.Height(), w, h),
                   PixelOrder::kRgbaBytes);
    std::vector<std::uint32_t> whole(kept.size());
    ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), whole.data(), w,
                   h, w, PixelRect{0, 0, w, h}, PixelOrder::kRgbaBytes);
    QVERIFY2(kept == whole, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
  }
}

QTEST_GUILESS_MAIN(TestCanvasFine)
#include "test_canvas_fine.moc"
