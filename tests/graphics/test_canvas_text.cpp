// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetrics>
#include <QPainter>
#include <QtTest>
#include <string>

#include "app/canvas_image.h"
#include "graphics/canvas.h"
#include "graphics/font_faces.h"
#include "graphics/glyph_table.h"

// The canvas draws text from its glyph table; QPainter drawing the same text in the same font
// without antialiasing is the reference every pixel is held to.

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 60;
constexpr ColorValue kBrush = 0xA80000;
constexpr ColorValue kColor = 0x54FCFC;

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
  QFont font(QString::fromStdString(ResolveFontFace(face.toStdString())));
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

/// Empty when every pixel that differs between the two images lies inside the rectangle.
QString ChangesOutside(const QImage& before, const QImage& after, const PixelRect& dirty) {
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y) && !dirty.Contains(x, y)) {
        return QStringLiteral("(%1, %2) changed outside the dirty rectangle").arg(x).arg(y);
      }
    }
  }
  return {};
}

int CountColor(const Canvas& canvas, ColorValue color) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) == color;
  }
  return count;
}

/// The table's characters as lines of at most `perLine` characters.
QStringList TableLines(int perLine) {
  QStringList lines;
  for (int i = 0; i < kGlyphCount; i += perLine) {
    QString line;
    for (int k = i; k < std::min(i + perLine, kGlyphCount); ++k) line += QChar(kGlyphCodes[k]);
    lines << line;
  }
  return lines;
}

}  // namespace

class TestCanvasText : public QObject {
  Q_OBJECT

 private slots:
  // Each row draws its text twice on the same canvas, at two places, so that the second
  // drawing follows whatever the first one left behind.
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
    // Pairs the families kern move the pen by a fraction of a pixel, less than the advances.
    QTest::newRow("kerned sans") << "Default" << 9 << "AVATAR Ty Wa" << QPoint(1, 2)
                                 << QPoint(-30, 40) << true;
    QTest::newRow("kerned serif") << "MS Serif" << 10 << "LT AV Yo" << QPoint(2, 5)
                                  << QPoint(40, 33) << false;
    // Primes and subscripts that Liberation Sans lacks come from the family that stands in.
    QTest::newRow("accents and signs") << "Default" << 8 << "¡Ñandú! l·l 3′4″5‴ P₁P₂ «€…»"
                                       << QPoint(0, 0) << QPoint(-60, 40) << true;
    QTest::newRow("twice the label size")
        << "Default" << 24 << "a`b`" << QPoint(0, 0) << QPoint(60, 20) << false;
    QTest::newRow("three times the label size")
        << "Default" << 36 << "v`h" << QPoint(2, -10) << QPoint(70, 15) << true;
  }

  void textMatchesQPainter() {
    QFETCH(QString, face);
    QFETCH(int, points);
    QFETCH(QString, text);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(bool, solidBrush);

    Canvas canvas(kWidth, kHeight);
    PaintStripes(canvas);
    QImage expected = CanvasImage(canvas).copy();
    canvas.SetFontName(face.toStdString());
    canvas.SetFontSize(points);
    canvas.SetFontColor(kColor);
    canvas.SetBrushColor(kBrush);
    canvas.SetBrushStyle(solidBrush ? 0 : 1);
    canvas.TakeDirty();
    for (const QPoint& at : {first, second}) {
      const QImage before = CanvasImage(canvas).copy();
      canvas.TextOut(at.x(), at.y(), text.toStdString());
      const QString outside = ChangesOutside(before, CanvasImage(canvas), canvas.TakeDirty());
      QVERIFY2(outside.isEmpty(), qPrintable(outside));
      ReferenceText(expected, face, points, text, at.x(), at.y(), solidBrush, kBrush, kColor);
    }
    QCOMPARE(CanvasImage(canvas), expected);
  }

  // Every character of the table, in lines as QPainter lays them out, in each family at each
  // size of the table a point size reaches: 6 to 14, 20 and 25 points, and for the labels'
  // face 24 and 36 points.
  void everyGlyphMatchesQPainter_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    for (const char* face : {"Default", "MS Serif", "MS LineDraw"}) {
      for (int points : {6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 25}) {
        QTest::addRow("%s %d", face, points) << QString(face) << points;
      }
    }
    QTest::newRow("Default 24") << "Default" << 24;
    QTest::newRow("Default 36") << "Default" << 36;
  }

  void everyGlyphMatchesQPainter() {
    QFETCH(QString, face);
    QFETCH(int, points);
    const QStringList lines = TableLines(24);
    const int lineHeight = 2 * points;
    Canvas canvas(1000, lineHeight * static_cast<int>(lines.size()) + 10);
    QImage expected = CanvasImage(canvas).copy();
    canvas.SetFontName(face.toStdString());
    canvas.SetFontSize(points);
    canvas.SetFontColor(kColor);
    canvas.SetBrushStyle(1);
    for (int i = 0; i < lines.size(); ++i) {
      canvas.TextOut(4, 2 + i * lineHeight, lines[i].toStdString());
      ReferenceText(expected, face, points, lines[i], 4, 2 + i * lineHeight, false, 0, kColor);
    }
    QVERIFY(CountColor(canvas, kColor) > 0);
    QCOMPARE(CanvasImage(canvas), expected);
  }

  // The same text in another face or size is drawn anew.
  void fontChangesReachTheText() {
    Canvas canvas(kWidth, kHeight);
    QImage expected = CanvasImage(canvas).copy();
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
    QCOMPARE(CanvasImage(canvas), expected);
  }

  // A size or a family the table lacks is drawn in the nearest size of the family, or in the
  // default face's family.
  void missingSizesAndFamiliesTakeTheNearest_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("sameFace");
    QTest::addColumn<int>("samePoints");
    QTest::newRow("20 pixels: 19 is nearer than 22") << "Default" << 15 << "Default" << 14;
    QTest::newRow("beyond the largest") << "Default" << 100 << "Default" << 36;
    QTest::newRow("serif beyond the largest") << "MS Serif" << 100 << "MS Serif" << 25;
    QTest::newRow("below the smallest") << "MS LineDraw" << 1 << "MS LineDraw" << 6;
    QTest::newRow("negative size") << "MS Serif" << -12 << "MS Serif" << 12;
    QTest::newRow("unknown family") << "Courier New" << 12 << "Default" << 12;
  }

  void missingSizesAndFamiliesTakeTheNearest() {
    QFETCH(QString, face);
    QFETCH(int, points);
    QFETCH(QString, sameFace);
    QFETCH(int, samePoints);
    Canvas canvas(200, 200);
    Canvas same(200, 200);
    canvas.SetFontName(face.toStdString());
    canvas.SetFontSize(points);
    same.SetFontName(sameFace.toStdString());
    same.SetFontSize(samePoints);
    for (Canvas* c : {&canvas, &same}) {
      c->SetFontColor(kColor);
      c->TextOut(3, 3, "Wag`");
    }
    QVERIFY(CountColor(canvas, kColor) > 0);
    QCOMPARE(CanvasImage(canvas), CanvasImage(same));
  }

  // A character the table lacks, or bytes that are no UTF-8, ink nothing and take the width of
  // '?' each: the cell under a solid brush is as wide as that many question marks.
  void missingCharactersAreBlanksAsWideAsAQuestionMark_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("questions");
    QTest::newRow("a character beyond the table") << QByteArray("\xE4\xB8\xAD") << QByteArray("?");
    QTest::newRow("a stray continuation byte") << QByteArray("\x80") << QByteArray("?");
    QTest::newRow("a sequence cut short") << QByteArray("\xC3") << QByteArray("?");
    QTest::newRow("an encoded surrogate, byte by byte")
        << QByteArray("\xED\xA0\x80") << QByteArray("???");
    QTest::newRow("between letters") << QByteArray("a") + "\xE4\xB8\xAD" + "b" << QByteArray("a?b");
  }

  void missingCharactersAreBlanksAsWideAsAQuestionMark() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, questions);
    Canvas missing(200, 40);
    Canvas reference(200, 40);
    for (Canvas* c : {&missing, &reference}) {
      c->SetFontName("Default");
      c->SetFontSize(12);
      c->SetFontColor(kColor);
      c->SetBrushColor(kBrush);
    }
    missing.TextOut(5, 5, text.toStdString());
    reference.TextOut(5, 5, questions.toStdString());
    // The cells match; the reference's question marks are its only ink the other lacks.
    const int cellPixels = CountColor(reference, kBrush) + CountColor(reference, kColor);
    QCOMPARE(CountColor(missing, kBrush) + CountColor(missing, kColor), cellPixels);
    const QByteArray letters = QByteArray(questions).replace('?', "");
    int letterInk = 0;
    if (!letters.isEmpty()) {
      Canvas alone(200, 40);
      alone.SetFontColor(kColor);
      alone.SetFontSize(12);
      alone.TextOut(5, 5, "ab");
      letterInk = CountColor(alone, kColor);
    }
    QCOMPARE(CountColor(missing, kColor), letterInk);
  }
};

QTEST_MAIN(TestCanvasText)
#include "test_canvas_text.moc"
