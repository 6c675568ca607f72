// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphics/picture_scale.h"

namespace {

/// Area averaging written the plain way, one division per channel and pixel: the arithmetic
/// ResamplePixels must match bit for bit.
void ResampleByDivision(const std::uint32_t* source, int sourceWidth, int sourceHeight,
                        int sourceStride, std::uint32_t* dest, int destWidth, int destHeight,
                        int destStride, PixelRect area, PixelOrder order) {
  const auto overlap = [](long long d, long long i, long long s, long long n) {
    // destination pixel d spans [d s, (d + 1) s), source pixel i spans [i n, (i + 1) n)
    return std::max(0LL, std::min((d + 1) * s, (i + 1) * n) - std::max(d * s, i * n));
  };
  const std::uint64_t total = static_cast<std::uint64_t>(sourceWidth) * sourceHeight;
  for (int y = std::max(area.top, 0); y < std::min(area.top + area.height, destHeight); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.left + area.width, destWidth); ++x) {
      std::uint64_t sums[3] = {};
      for (int j = y * sourceHeight / destHeight; j < sourceHeight; ++j) {
        const long long wy = overlap(y, j, sourceHeight, destHeight);
        if (wy == 0) break;
        for (int i = x * sourceWidth / destWidth; i < sourceWidth; ++i) {
          const long long wx = overlap(x, i, sourceWidth, destWidth);
          if (wx == 0) break;
          const std::uint32_t p = source[static_cast<std::size_t>(j) * sourceStride + i];
          for (int c = 0; c < 3; ++c) sums[c] += wx * wy * ((p >> (16 - 8 * c)) & 0xFFu);
        }
      }
      std::uint32_t channel[3];
      for (int c = 0; c < 3; ++c)
        channel[c] = static_cast<std::uint32_t>((sums[c] + total / 2) / total);
      dest[static_cast<std::size_t>(y) * destStride + x] =
          order == PixelOrder::kRgb32
              ? 0xFF000000u | channel[0] << 16 | channel[1] << 8 | channel[2]
              : 0xFF000000u | channel[2] << 16 | channel[1] << 8 | channel[0];
    }
  }
}

struct Image {
  int width;
  int height;
  int stride;
  std::vector<std::uint32_t> pixels;
};

/// An image of noise, or of few colours in runs when `runs`: the rounding's halfway cases
/// come up in flat areas, the carries between channels in noise.
Image Noise(int width, int height, int stride, std::uint32_t seed, bool runs) {
  Image image{width, height, stride,
              std::vector<std::uint32_t>(static_cast<std::size_t>(stride) * height, 0xDEADBEEFu)};
  const std::uint32_t palette[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF0000FFu,
                                   0xFFFF0000u, 0xFF01FF01u, 0xFF808080u};
  std::uint32_t colour = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      if (!runs) {
        colour = 0xFF000000u | seed >> 8;
      } else if ((seed >> 28) == 0) {
        colour = palette[(seed >> 8) % 6];
      }
      image.pixels[static_cast<std::size_t>(y) * stride + x] = colour;
    }
  }
  return image;
}

}  // namespace

class TestPictureScale : public QObject {
  Q_OBJECT

 private slots:
  void resamplingMatchesTheDivision_data();
  void resamplingMatchesTheDivision();
  void sizesInTurnKeepTheirOwnTaps();
};

void TestPictureScale::resamplingMatchesTheDivision_data() {
  QTest::addColumn<int>("sourceWidth");
  QTest::addColumn<int>("sourceHeight");
  QTest::addColumn<int>("destWidth");
  QTest::addColumn<int>("destHeight");
  QTest::addColumn<bool>("runs");
  // The twins of the picture onto the screens of ratios 1.25 .. 2.5, odd shrinks and
  // stretches, a single row, a source wider than three channels fit side by side in a word
  // (8223 pixels), and one whose total weight is too large to multiply (above 2^22).
  const struct {
    const char* name;
    int sw, sh, dw, dh;
  } cases[] = {
      {"twin 2 at 1.25", 914, 834, 571, 521},
      {"twin 2 at 1.5", 914, 834, 686, 626},
      {"twin 2 at 1.75", 914, 834, 800, 730},
      {"twin 3 at 2.5", 1371, 1251, 1143, 1043},
      {"shrink by 6", 60, 42, 10, 7},
      {"odd shrink", 97, 61, 23, 59},
      {"stretch", 13, 7, 40, 31},
      {"single row", 301, 1, 77, 1},
      {"wide source", 8300, 2, 7000, 2},
      {"huge total", 2300, 1900, 2000, 1700},
  };
  std::uint32_t seed = 7;
  for (const auto& c : cases) {
    for (bool runs : {false, true}) {
      QTest::addRow("%s, %s", c.name, runs ? "runs" : "noise")
          << c.sw << c.sh << c.dw << c.dh << runs;
      ++seed;
    }
  }
}

void TestPictureScale::resamplingMatchesTheDivision() {
  QFETCH(int, sourceWidth);
  QFETCH(int, sourceHeight);
  QFETCH(int, destWidth);
  QFETCH(int, destHeight);
  QFETCH(bool, runs);
  const Image source = Noise(sourceWidth, sourceHeight, sourceWidth + 3,
                             static_cast<std::uint32_t>(sourceWidth * 31 + destHeight), runs);
  const int stride = destWidth + 5;
  // the whole picture, and a part of it that starts and ends inside the picture
  const PixelRect areas[] = {
      {0, 0, destWidth, destHeight},
      {destWidth / 3, destHeight / 4, destWidth / 2 + 1, destHeight / 2 + 1}};
  for (const PixelRect& area : areas) {
    for (PixelOrder order : {PixelOrder::kRgb32, PixelOrder::kRgbaBytes}) {
      std::vector<std::uint32_t> expected(static_cast<std::size_t>(stride) * destHeight, 7u);
      std::vector<std::uint32_t> actual = expected;
      ResampleByDivision(source.pixels.data(), sourceWidth, sourceHeight, source.stride,
                         expected.data(), destWidth, destHeight, stride, area, order);
      ResamplePixels(source.pixels.data(), sourceWidth, sourceHeight, source.stride, actual.data(),
                     destWidth, destHeight, stride, area, order);
      // The same pixels written a row span at a time, in two spans per row that meet.
      std::vector<std::uint32_t> bySpans = expected;
      std::fill(bySpans.begin(), bySpans.end(), 7u);
      SpanResampler spans;
      QVERIFY(spans.Prepare(sourceWidth, sourceHeight, destWidth, destHeight));
      for (int y = area.top; y < area.top + area.height; ++y) {
        std::uint32_t* row = bySpans.data() + static_cast<std::size_t>(y) * stride;
        const int middle = area.left + area.width / 3;
        spans.Row(source.pixels.data(), source.stride, y, area.left, middle, row, order);
        spans.Row(source.pixels.data(), source.stride, y, middle, area.left + area.width, row,
                  order);
      }
      QVERIFY2(bySpans == expected, "spans of rows");
      const auto differs = std::mismatch(expected.begin(), expected.end(), actual.begin());
      if (differs.first != expected.end()) {
        const auto at = differs.first - expected.begin();
        QFAIL(qPrintable(QStringLiteral("area %1,%2 %3x%4, order %5: (%6, %7) is %8, not %9")
                             .arg(area.left)
                             .arg(area.top)
                             .arg(area.width)
                             .arg(area.height)
                             .arg(static_cast<int>(order))
                             .arg(at % stride)
                             .arg(at / stride)
                             .arg(*differs.second, 8, 16)
                             .arg(*differs.first, 8, 16)));
      }
    }
  }
}

void TestPictureScale::sizesInTurnKeepTheirOwnTaps() {
  // A face that changes screens resamples between new sizes; what was kept from the last
  // call must not leak into the next.
  const Image source = Noise(914, 834, 914, 3, false);
  const int sizes[][2] = {{686, 626}, {571, 521}, {686, 626}, {800, 521}, {571, 730}};
  for (const auto& size : sizes) {
    const int w = size[0];
    const int h = size[1];
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(w) * h);
    std::vector<std::uint32_t> actual(expected.size());
    ResampleByDivision(source.pixels.data(), 914, 834, 914, expected.data(), w, h, w,
                       PixelRect{0, 0, w, h}, PixelOrder::kRgb32);
    ResamplePixels(source.pixels.data(), 914, 834, 914, actual.data(), w, h, w,
                   PixelRect{0, 0, w, h}, PixelOrder::kRgb32);
    QVERIFY2(expected == actual, qPrintable(QStringLiteral("%1 x %2").arg(w).arg(h)));
  }
}

QTEST_GUILESS_MAIN(TestPictureScale)
#include "test_picture_scale.moc"
