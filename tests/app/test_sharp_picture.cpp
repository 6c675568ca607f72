// SPDX-License-Identifier: GPL-3.0-or-later
// The picture and the help button at the screen ratio the test runs at: CTest runs it once as
// it is and once more under each of QT_SCALE_FACTOR 1.25, 1.5, 1.75, 2 and 3.
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <cmath>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/paint_box.h"
#include "graphics/picture_scale.h"

namespace {

constexpr ColorValue kLightRed = 0x5454FC;  // the reference lines of A and B

/// How much of `full` (a channel value) the pixel's red channel is.
double Share(QRgb pixel, int full) { return qRed(pixel) / static_cast<double>(full); }

/// Bounds of the pixels brighter than a faint glow: left, top, right, bottom.
QRect Inked(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qRed(row[x]) + qGreen(row[x]) + qBlue(row[x]) < 48) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

class TestSharpPicture : public QObject {
  Q_OBJECT
  TForm1* form = nullptr;
  qreal ratio = 1;

  /// The paint box as the screen shows it, one image pixel per device pixel.
  QImage Shown() {
    QApplication::processEvents();
    return form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() {
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->FormActivate(nullptr);
    form->OblicuaClick(nullptr);
    ratio = form->PaintBox1->devicePixelRatioF();
    qInfo("device pixel ratio %g", ratio);
  }
  void cleanupTestCase() { delete form; }

  void ratioOneShowsTheCanvasPixelsAsTheyAre() {
    if (std::abs(ratio - 1) > 1e-3) QSKIP("the screen ratio is not 1");
    const QImage shown = Shown();
    QCOMPARE(shown, CanvasImage(form->PaintBox1->canvas()));
    QVERIFY(form->PaintBox1->canvas().Fine() == nullptr);
  }

  // Slider steps bring only what changed to the screen's pixels: after a sweep the picture
  // shown is the twin resampled whole, pixel for pixel.
  void stepsShowTheWholeResampling() {
    if (std::abs(ratio - 1) < 1e-3) QSKIP("the screen ratio is 1");
    for (int i = 0; i < 24; ++i) {
      QSlider* slider = i % 3 == 0 ? form->TrackBar6 : form->TrackBar1;
      QTest::keyClick(slider, i % 6 < 3 ? Qt::Key_Right : Qt::Key_Left);
      QApplication::processEvents();
    }
    const Canvas& canvas = form->PaintBox1->canvas();
    QVERIFY(canvas.Fine() != nullptr);
    const Canvas& source = *canvas.Fine();
    QImage afresh(qRound(457 * ratio), qRound(417 * ratio), QImage::Format_RGB32);
    ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(),
                   reinterpret_cast<std::uint32_t*>(afresh.bits()), afresh.width(), afresh.height(),
                   static_cast<int>(afresh.bytesPerLine() / 4),
                   PixelRect{0, 0, afresh.width(), afresh.height()}, PixelOrder::kRgb32);
    afresh.setDevicePixelRatio(ratio);
    QCOMPARE(Shown(), afresh);
    form->OblicuaClick(nullptr);
  }

  void pictureFillsTheBoxAndNoMore() {
    // The shown picture covers the box's device pixels, and its ink spans the picture's ink
    // grown by the ratio: nothing is cut off and nothing is moved out of place.
    const QImage shown = Shown();
    QCOMPARE(shown.size(), QSize(qRound(457 * ratio), qRound(417 * ratio)));
    const QRect picture = Inked(CanvasImage(form->PaintBox1->canvas()));
    const QRect ink = Inked(shown);
    const double tolerance = 1.0 + ratio / 4;
    QVERIFY2(std::abs(ink.left() - picture.left() * ratio) <= tolerance &&
                 std::abs(ink.top() - picture.top() * ratio) <= tolerance &&
                 std::abs(ink.right() + 1 - (picture.right() + 1) * ratio) <= tolerance &&
                 std::abs(ink.bottom() + 1 - (picture.bottom() + 1) * ratio) <= tolerance,
             qPrintable(QStringLiteral("picture ink %1,%2 %3x%4, shown %5,%6 %7x%8")
                            .arg(picture.x())
                            .arg(picture.y())
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
  }

  void linesOfOneWidthComeOutAtOneWidth() {
    // Summed across the line, a one-pixel line covers as many device pixels wherever it falls
    // against them: not one here and two there. Where the twin has the screen's own pixels
    // that is its pen, the picture's pen rounded to whole device pixels (1 at 1.25, 2 at 1.5),
    // each of the line's full colour; a twin resampled to the screen spreads `ratio` pixels'
    // worth over the pixels it meets.
    const FineGrid grid{FineEighthsForRatio(ratio)};
    const bool direct = std::abs(8 * ratio - grid.eighths) < 8e-3;
    const double width = direct ? static_cast<double>(grid.Length(1)) : ratio;
    const QImage shown = Shown();
    const Canvas& canvas = form->PaintBox1->canvas();
    // The ground line (magenta, row 240) between the projections of A and B, where nothing
    // crosses it, and the reference line of A (light red) between the ground line and a.
    int reference = -1;
    for (int x = 0; x < 457 && reference < 0; ++x) {
      if (canvas.Pixel(x, 250) == kLightRed && canvas.Pixel(x, 244) == kLightRed) reference = x;
    }
    QVERIFY(reference > 0);
    QVector<double> sums;
    for (int x = reference + 8; x < reference + 60; ++x) {
      const int column = static_cast<int>(std::floor((x + 0.5) * ratio));
      double sum = 0;
      for (int y = static_cast<int>(235 * ratio); y < static_cast<int>(246 * ratio); ++y) {
        sum += Share(shown.pixel(column, y), 252);
      }
      sums << sum;
    }
    for (int y = 242; y < 250; ++y) {
      const int row = static_cast<int>(std::floor((y + 0.5) * ratio));
      double sum = 0;
      for (int x = static_cast<int>((reference - 4) * ratio); x < (reference + 5) * ratio; ++x) {
        sum += Share(shown.pixel(x, row), 252);
      }
      sums << sum;
    }
    for (double sum : sums) {
      QVERIFY2(std::abs(sum - width) < 0.08,
               qPrintable(
                   QStringLiteral("a line %1 device pixels wide at ratio %2").arg(sum).arg(ratio)));
    }
  }

  void helpIconIsDrawnAtTheScreenRatio() {
    const QIcon icon = form->BitBtn1->icon();
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      const QPixmap pixmap = icon.pixmap(QSize(18, 18), ratio, mode);
      // whole device pixels, as near 18 x 18 as the ratio allows: not a small picture magnified
      QCOMPARE(pixmap.size(), QSize(qRound(18 * ratio), qRound(18 * ratio)));
      QVERIFY(std::abs(pixmap.deviceIndependentSize().width() - 18) < 0.5);
    }
    // The face's colour, pure at the heart of the stroke: aqua, grey while disabled.
    const QImage normal = icon.pixmap(QSize(18, 18), ratio).toImage();
    const QImage disabled = icon.pixmap(QSize(18, 18), ratio, QIcon::Disabled).toImage();
    int aqua = 0, grey = 0;
    for (int y = 0; y < normal.height(); ++y) {
      for (int x = 0; x < normal.width(); ++x) {
        aqua += normal.pixel(x, y) == qRgb(0, 255, 255);
        grey += disabled.pixel(x, y) == qRgb(192, 192, 192);
      }
    }
    QVERIFY(aqua > 20 * ratio * ratio);
    QVERIFY(grey > 20 * ratio * ratio);
  }
};

QTEST_MAIN(TestSharpPicture)
#include "test_sharp_picture.moc"
