// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <vector>

#include "graphics/device_resampler.h"

Q_DECLARE_METATYPE(PixelRect)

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
};

QTEST_APPLESS_MAIN(TestDeviceResampler)
#include "test_device_resampler.moc"
