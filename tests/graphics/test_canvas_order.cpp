// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas keeping its pixels as R, G, B, A bytes paints the same picture as one keeping RGB32
// words: every word has red and blue traded, nothing else differs.
#include <QtTest>
#include <functional>
#include <vector>

#include "app/canvas_image.h"
#include "graphics/canvas.h"

Q_DECLARE_METATYPE(std::function<void(Canvas&)>)

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 36;

std::uint32_t Swapped(std::uint32_t word) {
  return (word & 0xFF00FF00u) | (word & 0xFFu) << 16 | (word >> 16 & 0xFFu);
}

/// The first pixel whose RGBA word is not the RGB32 word swapped, or an empty string.
QString FirstDifference(const Canvas& rgb32, const Canvas& rgba) {
  for (int y = 0; y < rgb32.Height(); ++y) {
    for (int x = 0; x < rgb32.Width(); ++x) {
      const std::uint32_t want = Swapped(rgb32.Bits()[y * rgb32.Stride() + x]);
      const std::uint32_t got = rgba.Bits()[y * rgba.Stride() + x];
      if (want != got || rgb32.Pixel(x, y) != rgba.Pixel(x, y)) {
        return QStringLiteral("(%1, %2): %3, wanted %4")
            .arg(x)
            .arg(y)
            .arg(got, 8, 16)
            .arg(want, 8, 16);
      }
    }
  }
  return {};
}

}  // namespace

class TestCanvasOrder : public QObject {
  Q_OBJECT

 private slots:
  void rgbaBytesAreTheSwappedWords_data();
  void rgbaBytesAreTheSwappedWords();
  void changingTheOrderKeepsThePicture();
};

void TestCanvasOrder::rgbaBytesAreTheSwappedWords_data() {
  QTest::addColumn<int>("scale");
  QTest::addColumn<std::function<void(Canvas&)>>("draw");
  // Colours whose red and blue differ, so a word left unswapped shows.
  const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> drawings = {
      {"clear and pixels",
       [](Canvas& c) {
         c.SetBrushColor(0x2040E0);
         c.FillRect(0, 0, kWidth, kHeight);
         c.SetPixel(3, 4, 0x0000FF);
         c.SetPixel(kWidth - 1, kHeight - 1, 0xFF8000);
       }},
      {"wide and dashed lines",
       [](Canvas& c) {
         c.SetPenColor(0x1080F0);
         c.SetPenWidth(3);
         c.MoveTo(2, 3);
         c.LineTo(45, 30);
         c.SetPenWidth(1);
         c.SetPenStyle(3);
         c.SetPenColor(0xF00010);
         c.MoveTo(0, 20);
         c.LineTo(47, 8);
       }},
      {"xor, not and merge pen modes over colour",
       [](Canvas& c) {
         c.SetBrushColor(0x30C050);
         c.FillRect(5, 5, 40, 30);
         c.SetPenColor(0x0080FF);
         c.SetPenWidth(2);
         for (const int mode : {14, 15, 6, 9, 2, 12}) {
           c.SetPenMode(mode);
           c.MoveTo(0, 2 + 5 * (mode % 7));
           c.LineTo(47, 33 - 4 * (mode % 7));
         }
       }},
      {"geometric pen",
       [](Canvas& c) {
         const int pattern[] = {4, 2, 1, 2};
         c.InstallGeometricPen(0xC03010, 3, pattern, 4);
         c.MoveTo(4, 30);
         c.LineTo(44, 4);
       }},
      {"text on a solid cell",
       [](Canvas& c) {
         c.SetFontColor(0x0000C0);
         c.SetBrushColor(0xFFE0A0);
         c.SetFontSize(10);
         c.TextOut(2, 6, "Añ 9");
       }},
      {"hatched brushes, copied and xored",
       [](Canvas& c) {
         c.SetBrushColor(0x8020FF);
         c.SetBrushStyle(6);
         c.FillRect(0, 0, 30, 20);
         c.SetBrushStyle(5);
         c.SetPenMode(14);
         c.Ellipse(10, 8, 46, 34);
       }},
      {"filled and clear-brush ellipses",
       [](Canvas& c) {
         c.SetPenColor(0xFF0000);
         c.SetBrushColor(0x00A0FF);
         c.Ellipse(3, 3, 30, 25);
         c.SetBrushStyle(1);
         c.SetPenWidth(4);
         c.Ellipse(15, 10, 46, 35);
       }},
  };
  for (const int scale : {1, 2, 3}) {
    for (const auto& [name, draw] : drawings) {
      QTest::addRow("%s, scale %d", name, scale) << scale << draw;
    }
  }
}

// The same drawing on a picture whose twin keeps each order: the twin is what a face shows
// without converting it.
void TestCanvasOrder::rgbaBytesAreTheSwappedWords() {
  QFETCH(int, scale);
  QFETCH(std::function<void(Canvas&)>, draw);
  Canvas rgb32(kWidth, kHeight);
  Canvas rgba(kWidth, kHeight);
  rgb32.SetFineScale(scale);
  rgba.SetFineScale(scale);
  if (scale > 1) {
    rgba.Fine()->SetPixelOrder(PixelOrder::kRgbaBytes);
  } else {
    rgba.SetPixelOrder(PixelOrder::kRgbaBytes);
  }
  draw(rgb32);
  draw(rgba);
  // Fine() brings each twin up to date with the picture's drawing
  const Canvas& shown32 = scale > 1 ? static_cast<const Canvas&>(*rgb32.Fine()) : rgb32;
  const Canvas& shownRgba = scale > 1 ? static_cast<const Canvas&>(*rgba.Fine()) : rgba;
  const QString difference = FirstDifference(shown32, shownRgba);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestCanvasOrder::changingTheOrderKeepsThePicture() {
  // Drawn in one order, converted, drawn again in the other and converted back: the picture of
  // a canvas drawn in RGB32 all along; xor on top reads the converted pixels.
  Canvas plain(kWidth, kHeight);
  Canvas turned(kWidth, kHeight);
  for (Canvas* c : {&plain, &turned}) {
    c->SetBrushColor(0x1234F0);
    c->FillRect(0, 0, 20, 20);
  }
  turned.SetPixelOrder(PixelOrder::kRgbaBytes);
  QCOMPARE(turned.Pixel(5, 5), ColorValue{0x1234F0});
  for (Canvas* c : {&plain, &turned}) {
    c->SetPenMode(14);
    c->SetPenColor(0xF0F000);
    c->SetPenWidth(5);
    c->MoveTo(0, 0);
    c->LineTo(40, 30);
  }
  turned.SetPixelOrder(PixelOrder::kRgb32);
  QVERIFY(std::equal(plain.Bits(), plain.Bits() + kWidth * kHeight, turned.Bits()));
  // a twin made of an RGBA picture keeps its order and its pixels
  turned.SetPixelOrder(PixelOrder::kRgbaBytes);
  turned.SetFineScale(2);
  plain.SetFineScale(2);
  QCOMPARE(turned.Fine()->Order(), PixelOrder::kRgbaBytes);
  const QString difference = FirstDifference(*plain.Fine(), *turned.Fine());
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
  // a face reading either canvas as an image sees the same picture
  QCOMPARE(CanvasImage(*turned.Fine()).convertToFormat(QImage::Format_RGB32),
           CanvasImage(*plain.Fine()));
}

QTEST_APPLESS_MAIN(TestCanvasOrder)
#include "test_canvas_order.moc"
