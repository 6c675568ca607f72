// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QtTest>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/png_writer.h"

namespace {

/// Pixels 0xFFRRGGBB of a picture, rows `stride` apart.
struct Picture {
  int width;
  int height;
  // Counted in pixels, not bytes, and may exceed `width`: pixel (x, y) sits at index y * stride +
  // x.
  int stride;
  std::vector<std::uint32_t> pixels;
};

Picture Make(int width, int height, int stride, auto colour) {
  // The whole buffer, padding included, starts as 0, and only the first `width` entries of a row
  // are then coloured. Picture pixels carry alpha 0xFF, so padding taken for pixels would not
  // match them. The cast comes before the product so that the size is not worked out in int.
  Picture p{width, height, stride, std::vector<std::uint32_t>(std::size_t(stride) * height, 0)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) p.pixels[std::size_t(y) * stride + x] = colour(x, y);
  }
  return p;
}

QImage Decode(const std::string& png) {
  // Bytes that cannot be decoded give a null QImage, whose size is 0 x 0, so the callers' size
  // checks catch a broken stream before any pixel is read.
  return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG");
}

/// Big-endian 32-bit value at byte `at`.
std::uint32_t Word(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Reads four bytes, so `at` + 3 must lie inside the string. Without the unsigned cast a byte
  // from 0x80 up could be sign-extended and overwrite the bytes already gathered.
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

// Tests the encoder from its parts up to whole pictures: checksums, Base64 and the zlib stream
// first, then PNG files read back by Qt. A slot with a `_data` partner runs once for each row of
// that partner's table.
class TestPngWriter : public QObject {
  Q_OBJECT

 private slots:
  void checksumsMatchTheStandardsCheckValues() {
    QCOMPARE(Crc32("123456789"), 0xCBF43926u);
    QCOMPARE(Crc32(""), 0u);
    QCOMPARE(Adler32("Wikipedia"), 0x11E60398u);
    QCOMPARE(Adler32(""), 1u);
  }

  void base64_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one") << QByteArray("f");
    QTest::newRow("two") << QByteArray("fo");
    QTest::newRow("three") << QByteArray("foo");
    QTest::newRow("six") << QByteArray("foobar");
    // The length is given because the third byte is zero; taken as a C string the data would end
    // after two bytes.
    QTest::newRow("high bytes") << QByteArray("\xff\xfe\x00\x80\x7f", 5);
  }
  void base64() {
    QFETCH(QByteArray, bytes);
    const std::string text = Base64({bytes.constData(), std::size_t(bytes.size())});
    QCOMPARE(QByteArray::fromStdString(text), bytes.toBase64());
  }

  // Inflated by zlib itself: long runs (matches of the longest length and far distances),
  // noise (literals only) and every byte value.
  void zlibStreamInflatesToTheSameBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("long run") << QByteArray(100000, 'a');
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray noise;
    for (int i = 0; i < 70000; ++i) noise += char(random() & 0xFF);
    QTest::newRow("noise") << noise;
    // Deflate can refer back at most 32768 bytes. The second copy starts 40000 bytes after the
    // first, so a match reaching across that gap would be invalid and fail to inflate.
    QTest::newRow("noise twice, 40000 apart") << noise.left(40000) + noise.left(40000);
    QByteArray all;
    for (int i = 0; i < 256; ++i) all += char(i);
    QTest::newRow("every byte, repeated") << all.repeated(50);
  }
  void zlibStreamInflatesToTheSameBytes() {
    QFETCH(QByteArray, bytes);
    const std::string stream = ZlibCompress({bytes.constData(), std::size_t(bytes.size())});
    QByteArray framed(4, '\0');
    // qUncompress expects the uncompressed length as four big-endian bytes ahead of the zlib
    // stream. For 100000 bytes, 0x000186A0, they are 00 01 86 A0.
    for (int i = 0; i < 4; ++i) framed[i] = char((bytes.size() >> (24 - 8 * i)) & 0xFF);
    framed += QByteArray::fromStdString(stream);
    QCOMPARE(qUncompress(framed), bytes);
  }

  // A picture of few colours goes out with a palette, one of many as RGB; both read back to
  // the same pixels, whatever the row stride.
  void pictureReadsBackPixelForPixel_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("stride");
    QTest::addColumn<bool>("manyColours");
    QTest::addColumn<int>("colourType");
    QTest::newRow("1 x 1") << 1 << 1 << 1 << false << 3;
    QTest::newRow("stripes, padded rows") << 457 << 417 << 460 << false << 3;
    QTest::newRow("gradient of 65536 colours") << 256 << 256 << 256 << true << 2;
  }
  void pictureReadsBackPixelForPixel() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, stride);
    QFETCH(bool, manyColours);
    QFETCH(int, colourType);
    const Picture picture = Make(width, height, stride, [&](int x, int y) -> std::uint32_t {
      if (manyColours) return 0xFF000000u | std::uint32_t(x) << 16 | std::uint32_t(y) << 8 | 0x55;
      // Three opaque colours. At y = 0, x = 0 gives white, x = 7 gives green (7 / 7 = 1, and 7 is
      // no multiple of 11), and x = 11 gives blue.
      return (x / 7 + y / 5) % 3 == 0 ? 0xFFFFFFFFu : (x + y) % 11 == 0 ? 0xFF0000FFu : 0xFF00C000u;
    });
    const std::string png = EncodePng(picture.pixels.data(), width, height, stride);
    // The signature takes bytes 0 to 7, the header chunk's length 8 to 11, its type 12 to 15,
    // width 16 to 19, height 20 to 23 and bit depth 24. Byte 25 is therefore the colour type: 3
    // for a palette, 2 for RGB.
    QCOMPARE(static_cast<unsigned char>(png[25]), static_cast<unsigned char>(colourType));
    // The header chunk's CRC covers its type and data.
    QCOMPARE(Word(png, 29), Crc32(std::string_view(png).substr(12, 17)));
    const QImage image = Decode(png);
    QCOMPARE(image.size(), QSize(width, height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t want = picture.pixels[std::size_t(y) * stride + x];
        if (image.pixel(x, y) != want) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3, not %4")
                               .arg(x)
                               .arg(y)
                               .arg(image.pixel(x, y), 8, 16)
                               .arg(want, 8, 16)));
        }
      }
    }
  }

  void canvasPictureIsSmallAndExact() {
    Canvas canvas(457, 417);
    canvas.SetBrushColor(0xFFFFFF);
    canvas.FillRect(0, 0, 457, 417);
    canvas.SetPenColor(0x0000FF);
    canvas.MoveTo(10, 200);
    canvas.LineTo(440, 200);
    canvas.SetFontColor(0x008000);
    canvas.TextOut(30, 30, "A B a' b'");
    const std::string png = EncodePng(canvas);
    const QImage image = Decode(png);
    QCOMPARE(image.size(), QSize(457, 417));
    for (int y = 0; y < 417; ++y) {
      for (int x = 0; x < 457; ++x) {
        // The top byte is masked off on both sides, so only the colour is compared. Canvas rows
        // are stepped by Stride(), which need not be the width.
        QCOMPARE(image.pixel(x, y) & 0xFFFFFFu, canvas.Bits()[y * canvas.Stride() + x] & 0xFFFFFFu);
      }
    }
    // A flat picture with a few strokes compresses to a few kilobytes.
    QVERIFY2(png.size() < 6000, qPrintable(QString::number(png.size())));
  }
};

QTEST_GUILESS_MAIN(TestPngWriter)
#include "test_png_writer.moc"
