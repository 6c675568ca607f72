// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/device_resampler.h"

Q_DECLARE_METATYPE(PixelRect)
Q_DECLARE_METATYPE(std::vector<PixelRect>)

namespace {

bool Same(const PixelRect& a, const PixelRect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

constexpr ColorValue kRed = 0x0000FFu;  // as the palette writes colours: 0xBBGGRR

}  // namespace

class TestDeviceResampler : public QObject {
  Q_OBJECT

 private slots:
  void unitedRect_data() {
    QTest::addColumn<PixelRect>("a");
    QTest::addColumn<PixelRect>("b");
    QTest::addColumn<PixelRect>("united");
    QTest::newRow("empty adds nothing")
        << PixelRect{} << PixelRect{3, 4, 5, 6} << PixelRect{3, 4, 5, 6};
    QTest::newRow("to an empty one")
        << PixelRect{3, 4, 5, 6} << PixelRect{9, 9, 0, 2} << PixelRect{3, 4, 5, 6};
    QTest::newRow("apart") << PixelRect{0, 0, 2, 2} << PixelRect{10, 5, 1, 1}
                           << PixelRect{0, 0, 11, 6};
    QTest::newRow("inside") << PixelRect{0, 0, 10, 10} << PixelRect{2, 2, 3, 3}
                            << PixelRect{0, 0, 10, 10};
    QTest::newRow("left of the origin")
        << PixelRect{-1, -1, 2, 2} << PixelRect{4, 0, 1, 1} << PixelRect{-1, -1, 6, 2};
  }
  void unitedRect() {
    QFETCH(PixelRect, a);
    QFETCH(PixelRect, b);
    QFETCH(PixelRect, united);
    QVERIFY(Same(UnitedRect(a, b), united));
    QVERIFY(Same(UnitedRect(b, a), united));
  }

  // What a face puts on the screen: every pixel of the rectangles given, in fewer rectangles
  // where their box adds little, apart where it would add much.
  void mergedRects_data() {
    QTest::addColumn<std::vector<PixelRect>>("rects");
    QTest::addColumn<std::vector<PixelRect>>("merged");
    QTest::newRow("a run of tiles down a column")
        << std::vector<PixelRect>{{8, 0, 16, 8}, {8, 8, 16, 8}, {16, 16, 8, 8}}
        << std::vector<PixelRect>{{8, 0, 16, 24}};
    QTest::newRow("far corners stay apart")
        << std::vector<PixelRect>{{0, 0, 8, 8}, {400, 300, 8, 8}}
        << std::vector<PixelRect>{{0, 0, 8, 8}, {400, 300, 8, 8}};
    QTest::newRow("a diagonal line's tiles, then far from it")
        << std::vector<PixelRect>{{0, 0, 16, 8}, {8, 8, 16, 8}, {16, 16, 16, 8}, {300, 0, 8, 8}}
        << std::vector<PixelRect>{{0, 0, 32, 24}, {300, 0, 8, 8}};
    QTest::newRow("empty ones dropped")
        << std::vector<PixelRect>{{5, 5, 0, 3}, {1, 1, 2, 2}}
        << std::vector<PixelRect>{{1, 1, 2, 2}};
    QTest::newRow("none") << std::vector<PixelRect>{} << std::vector<PixelRect>{};
  }
  void mergedRects() {
    QFETCH(std::vector<PixelRect>, rects);
    QFETCH(std::vector<PixelRect>, merged);
    const std::vector<PixelRect> got = MergedRects(rects);
    QCOMPARE(got.size(), merged.size());
    for (std::size_t i = 0; i < got.size(); ++i) QVERIFY(Same(got[i], merged[i]));
  }

  // A changed pixel reaches the device picture once; a refresh with nothing changed writes
  // nothing. Without a twin the changes reported count; with one, the twin's own.
  void refreshesWhatChanged_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("no twin") << 1;
    QTest::newRow("twin of two") << 2;
    QTest::newRow("twin of three") << 3;
  }
  void refreshesWhatChanged() {
    QFETCH(int, scale);
    Canvas picture(20, 10);
    picture.SetFineScale(scale);
    const int width = 20 * scale;
    const int height = 10 * scale;
    std::vector<std::uint32_t> device(static_cast<std::size_t>(width * height), 0);
    DeviceResampler resampler;
    PixelRect area =
        resampler.Refresh(picture, true, device.data(), width, height, width, PixelOrder::kRgb32);
    QVERIFY(Same(area, PixelRect{0, 0, width, height}));
    picture.TakeDirty();

    picture.SetPixel(3, 4, kRed);
    resampler.Changed(picture.TakeDirty());
    area =
        resampler.Refresh(picture, false, device.data(), width, height, width, PixelOrder::kRgb32);
    QVERIFY(area.Contains(3 * scale, 4 * scale));
    QVERIFY(area.width <= 2 * scale && area.height <= 2 * scale);
    const Canvas& source = scale > 1 ? *picture.Fine() : picture;
    const std::size_t at = static_cast<std::size_t>(4 * scale * width + 3 * scale);
    QCOMPARE(device[at], source.Bits()[4 * scale * source.Stride() + 3 * scale]);
    QCOMPARE(device[at], 0xFFFF0000u);

    area =
        resampler.Refresh(picture, false, device.data(), width, height, width, PixelOrder::kRgb32);
    QVERIFY(area.Empty());
  }

  // A drawing that clears the picture and draws it again, a few lines moved each time as by a
  // slider: the device picture kept up to date tile by tile equals the whole picture resampled
  // afresh, pixel for pixel, at every ratio; and it resamples less than all of it.
  void incrementalRefreshEqualsAWholeOne_data() {
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.25, 1.5, 1.75, 2.0, 3.0}) {
      QTest::newRow(QByteArray::number(ratio).constData()) << ratio;
    }
  }
  void incrementalRefreshEqualsAWholeOne() {
    QFETCH(double, ratio);
    constexpr int kWidth = 150;
    constexpr int kHeight = 110;
    Canvas picture(kWidth, kHeight);
    picture.SetFineScale(FineScaleForRatio(ratio));
    const Canvas& source = *picture.Fine();
    const int width = static_cast<int>(std::lround(kWidth * ratio));
    const int height = static_cast<int>(std::lround(kHeight * ratio));
    std::vector<std::uint32_t> kept(static_cast<std::size_t>(width * height), 0);
    std::vector<std::uint32_t> afresh(kept.size(), 0);
    DeviceResampler resampler;
    resampler.Refresh(picture, true, kept.data(), width, height, width, PixelOrder::kRgbaBytes);
    for (int step = 0; step < 12; ++step) {
      picture.SetBrushColor(0);
      picture.FillRect(0, 0, kWidth, kHeight);
      picture.SetPenColor(0x54FCFCu);
      picture.MoveTo(0, 60);
      picture.LineTo(kWidth, 60);  // the same every time
      picture.SetPenColor(kRed);
      picture.SetPenWidth(1 + step % 3);
      picture.MoveTo(10 + step, 5);
      picture.LineTo(90 - 2 * step, 100);  // moves
      picture.SetFontColor(0xFFFFFFu);
      picture.SetBrushStyle(1);
      picture.TextOut(100, 10 + step % 4, "A'");
      picture.TakeDirty();
      const std::vector<std::uint32_t> before = kept;
      const PixelRect area = resampler.Refresh(picture, false, kept.data(), width, height, width,
                                               PixelOrder::kRgbaBytes);
      ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), afresh.data(),
                     width, height, width, PixelRect{0, 0, width, height}, PixelOrder::kRgbaBytes);
      QVERIFY2(kept == afresh, qPrintable(QStringLiteral("step %1").arg(step)));
      long long written = 0;
      PixelRect around;
      for (const PixelRect& part : resampler.Written()) {
        written += static_cast<long long>(part.width) * part.height;
        around = UnitedRect(around, part);
      }
      QVERIFY(Same(around, area));
      // a face repaints only the rectangles: every device pixel that changed is in one
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const std::size_t at = static_cast<std::size_t>(y) * width + x;
          if (kept[at] == before[at]) continue;
          const auto& parts = resampler.Written();
          QVERIFY2(
              std::any_of(parts.begin(), parts.end(),
                          [&](const PixelRect& part) { return part.Contains(x, y); }),
              qPrintable(QStringLiteral("step %1: (%2, %3) left out").arg(step).arg(x).arg(y)));
        }
      }
      if (step > 0) QVERIFY(written < static_cast<long long>(width) * height / 2);
    }
  }

  // The kept pixels follow the source's size and the device's: a new twin or another device
  // size resamples all of it, even when asked for what changed only.
  void newSizesResampleEverything() {
    Canvas picture(40, 30);
    picture.SetFineScale(2);
    std::vector<std::uint32_t> device(50 * 38, 0);
    DeviceResampler resampler;
    resampler.Refresh(picture, true, device.data(), 50, 38, 50, PixelOrder::kRgb32);
    picture.SetFineScale(3);
    picture.Fine()->TakeDirty();
    PixelRect area =
        resampler.Refresh(picture, false, device.data(), 50, 38, 50, PixelOrder::kRgb32);
    QVERIFY(Same(area, PixelRect{0, 0, 50, 38}));
    std::vector<std::uint32_t> larger(60 * 45, 0);
    area = resampler.Refresh(picture, false, larger.data(), 60, 45, 60, PixelOrder::kRgb32);
    QVERIFY(Same(area, PixelRect{0, 0, 60, 45}));
    QVERIFY(larger[0] == 0xFF000000u);
  }
};

QTEST_APPLESS_MAIN(TestDeviceResampler)
#include "test_device_resampler.moc"
