#include <QFontMetrics>
#include <QPainter>
#include <QtTest>
#include <string>

#include "graphics/canvas.h"
#include "graphics/font_faces.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 60;

// A colour value (red lowest) as the opaque QRgb the canvas image holds.
QColor AsQColor(ColorValue c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

/// Stripes of two colours, so that the test sees every pixel the text or its cell overwrites.
void PaintStripes(Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      canvas.SetPixel(x, y, (x + 2 * y) % 5 < 2 ? 0x545454 : 0xA8A800);
    }
  }
}

/// What QPainter itself draws for TextOut: the cell in the brush colour under a solid brush,
/// then the text with its top-left corner at (x, y).
void ReferenceText(QImage& image, const QString& face, int points, const QString& text, int x,
                   int y, bool solidBrush, ColorValue brush, ColorValue color) {
  QFont font(ResolveFontFace(face.toStdString()));
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font, &image);
  QPainter painter(&image);
  if (solidBrush) {
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                     AsQColor(brush));
  }
  painter.setFont(font);
  painter.setPen(AsQColor(color));
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

}  // namespace

class TestCanvasText : public QObject {
  Q_OBJECT

 private slots:
  // Each row draws its text twice on the same canvas, at two places, so that the second
  // drawing reuses whatever the first one measured and rendered.
  void textMatchesQPainter_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<bool>("solidBrush");
    QTest::newRow("labels") << "Default" << 12 << "a`" << QPoint(10, 5) << QPoint(61, 30) << false;
    QTest::newRow("solid cell") << "Default" << 12 << "b`" << QPoint(3, 3) << QPoint(70, 21)
                                << true;
    QTest::newRow("clipped at the edges")
        << "Default" << 12 << "h`" << QPoint(-4, -6) << QPoint(kWidth - 5, kHeight - 9) << true;
    QTest::newRow("outside") << "Default" << 12 << "v" << QPoint(-40, 10) << QPoint(20, kHeight)
                             << true;
    QTest::newRow("small serif") << "MS Serif" << 8 << "Wg÷ 12" << QPoint(0, 0) << QPoint(33, 40)
                                 << false;
    QTest::newRow("large mono") << "MS LineDraw" << 20 << "AB" << QPoint(5, 1) << QPoint(50, 25)
                                << true;
  }

  void textMatchesQPainter() {
    QFETCH(QString, face);
    QFETCH(int, points);
    QFETCH(QString, text);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(bool, solidBrush);
    constexpr ColorValue kBrush = 0xA80000;
    constexpr ColorValue kColor = 0x54FCFC;

    Canvas canvas(kWidth, kHeight);
    PaintStripes(canvas);
    QImage expected = canvas.Image().copy();
    canvas.SetFontName(face.toStdString());
    canvas.SetFontSize(points);
    canvas.SetFontColor(kColor);
    canvas.SetBrushColor(kBrush);
    canvas.SetBrushStyle(solidBrush ? 0 : 1);
    for (const QPoint& at : {first, second}) {
      canvas.TextOut(at.x(), at.y(), text.toStdString());
      ReferenceText(expected, face, points, text, at.x(), at.y(), solidBrush, kBrush, kColor);
    }
    QCOMPARE(canvas.Image(), expected);
  }

  // The same text in another face or size is measured and drawn anew.
  void fontChangesReachTheText() {
    Canvas canvas(kWidth, kHeight);
    QImage expected = canvas.Image().copy();
    canvas.SetBrushStyle(1);
    canvas.SetFontColor(0xFCFCFC);
    const struct {
      const char* face;
      int points;
      QPoint at;
    } steps[] = {{"Default", 12, {2, 2}},
                 {"Default", 20, {40, 2}},
                 {"MS Serif", 20, {2, 28}},
                 {"Default", 12, {70, 30}}};
    for (const auto& step : steps) {
      canvas.SetFontName(step.face);
      canvas.SetFontSize(step.points);
      canvas.TextOut(step.at.x(), step.at.y(), "ab");
      ReferenceText(expected, step.face, step.points, "ab", step.at.x(), step.at.y(), false, 0,
                    0xFCFCFC);
    }
    QCOMPARE(canvas.Image(), expected);
  }
};

QTEST_MAIN(TestCanvasText)
#include "test_canvas_text.moc"
