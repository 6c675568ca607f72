// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QStringList>
#include <algorithm>

#include "app/language.h"
#include "app/safe_write.h"
#include "app/worksheet_picture.h"
#include "practice/answer.h"
#include "practice/chapter_questions.h"
#include "practice/exercise_set.h"
#include "practice/worksheet_layout.h"
#include "session/construction_captions.h"
#include "translation/notation.h"

namespace {

// QPdfWriter's resolution: a device unit is 1/1200 inch.
constexpr int kDotsPerInch = 1200;
constexpr double kMmPerInch = 25.4;
constexpr double kMargin = kSheetMargin;
constexpr double kUsableWidth = kSheetUsableWidth;
constexpr double kUsableBottom = kSheetUsableBottom;

// The statement page: a header, then a grid of boxes, each with the statement on its first line,
// the question about C under it, the picture's ground line in the middle of the rest and the
// answer lines at the bottom.
constexpr double kQuestionLine = 4.2;
// Type of the statements in a box this wide or wider; narrower boxes take it smaller.
constexpr double kStatementPoints = 10;
constexpr double kAnswerPoints = 7;

// The answers on the key, under each picture, and the chapter's answers smaller under those.
constexpr double kSolutionPoints = 8;
constexpr double kChapterPoints = 7;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QFont TextFont(double points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

/// Draws one line of plain text with its top-left corner at (x, y) mm, cut with an ellipsis
/// where it would pass `width` mm. Nothing in the text is read as markup or a mnemonic.
void TextLine(QPainter& painter, double mm, double x, double y, double width, QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  }
  const QFontMetricsF metrics(painter.font(), painter.device());
  const QString shown = metrics.elidedText(text, Qt::ElideRight, width * mm);
  painter.drawText(QRectF(x * mm, y * mm, width * mm, metrics.height() * 1.2),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

/// Sets the font at `points`, or smaller down to two thirds of it where the text would pass
/// `width` mm.
void FitFont(QPainter& painter, double mm, double points, double width, const QString& text) {
  QFont font = TextFont(points);
  for (double p = points; p >= points * 2 / 3; p -= 0.25) {
    font.setPointSizeF(p);
    if (QFontMetricsF(font, painter.device()).horizontalAdvance(text) <= width * mm) break;
  }
  painter.setFont(font);
}

QString MillimetresText(double mmPerUnit) { return Q(DecimalText(mmPerUnit, 1)); }

QString Statement(int number, const Exercise& exercise) {
  const LinePoints& p = exercise.points;
  return QStringLiteral("%1.  A (%2, %3, %4)   B (%5, %6, %7)")
      .arg(number)
      .arg(p.ax)
      .arg(p.ad)
      .arg(p.az)
      .arg(p.bx)
      .arg(p.bd)
      .arg(p.bz);
}

/// The line under the heading: the seed that makes the worksheet again and the scale the page is
/// drawn at; the key pages also name the kinds, which the statements must not give away.
QString SeedLine(const WorksheetOptions& options, bool withKinds, double mmPerUnit) {
  QString line = QTr("Fichas", "Semilla %1 · escala: 1 unidad = %2 mm")
                     .arg(options.seed)
                     .arg(MillimetresText(mmPerUnit));
  if (!withKinds) return line;
  QStringList kinds;
  for (LineKind kind : options.kinds) {
    const QString label = Q(KindLabel(kind));
    if (!kinds.contains(label)) kinds << label;
  }
  return QTr("Fichas", "Rectas: %1 · %2").arg(kinds.join(QStringLiteral(", ")), line);
}

QString Heading(const WorksheetOptions& options) {
  return options.title.trimmed().isEmpty() ? QTr("Fichas", "Ficha de rectas") : options.title;
}

QRectF Rect(const Box& box) { return {box.left, box.top, box.width, box.height}; }

/// The lines a student writes the answers on under a picture, each a row of captioned blanks:
/// the name and quadrants, the traces, and the chapter's questions. Each field is as wide as its
/// caption and an equal share of the blank room left in the row.
void AnswerLines(QPainter& painter, double mm, const QRectF& cell) {
  const QString h = QString::fromStdString(Lettered("h"));
  const QString v = QString::fromStdString(Lettered("v"));
  const QStringList rows[kAnswerLines] = {
      {QTr("Fichas", "Nombre:"), QTr("Fichas", "Cuadrantes:")},
      {QTr("Fichas", "Traza %1:").arg(h), QTr("Fichas", "Traza %1:").arg(v)},
      {QTr("Fichas", "Bisectores:"), QTr("Fichas", "V. magnitud, α, β:"), QStringLiteral("C:")},
  };
  painter.setFont(TextFont(kAnswerPoints));
  const QFontMetricsF metrics(painter.font(), painter.device());
  const double room = cell.width() - 4;
  double y = cell.bottom() - kAnswerLines * kAnswerLine;
  for (const QStringList& fields : rows) {
    std::vector<double> captions;
    double blank = room;
    for (const QString& field : fields) {
      captions.push_back(metrics.horizontalAdvance(field) / mm + 1);
      blank -= captions.back() + 2;
    }
    const double share = std::max(0.0, blank / fields.size());
    double left = cell.left() + 2;
    const double baseline = y + 0.6 + metrics.ascent() / mm;
    for (int i = 0; i < fields.size(); ++i) {
      const double width = captions[i] + share;
      painter.setPen(Qt::black);
      TextLine(painter, mm, left, y + 0.6, width + 2, fields[i]);
      // The blank runs from the caption to the field's end, on the caption's baseline.
      if (share >= 2) {
        painter.setPen(QPen(QColor(120, 120, 120), 0.15 * mm));
        painter.drawLine(QPointF((left + captions[i]) * mm, baseline * mm),
                         QPointF((left + width) * mm, baseline * mm));
      }
      left += width + 2;
    }
    y += kAnswerLine;
  }
}

PaperFrame FrameAt(QPointF originMm, double mm, double mmPerUnit, int halfLength) {
  return PaperFrame{originMm * mm, mmPerUnit * mm, mm, AbscissasGrowLeftward(CurrentNotation()),
                    halfLength};
}

void PaintStatementPage(QPainter& painter, double mm, const WorksheetOptions& options,
                        const std::vector<Exercise>& exercises) {
  painter.setPen(Qt::black);
  painter.setFont(TextFont(15, true));
  TextLine(painter, mm, kMargin, kMargin, kUsableWidth, Heading(options));
  painter.setFont(TextFont(9));
  TextLine(painter, mm, kMargin, kMargin + 9, kUsableWidth,
           QTr("Fichas",
               "Dibuje cada recta AB en el sistema diédrico, halle sus trazas y diga su "
               "nombre y los cuadrantes que atraviesa."));
  TextLine(painter, mm, kMargin, kMargin + 14, kUsableWidth,
           QTr("Fichas",
               "Coordenadas: abscisa, alejamiento y cota. Halle también bisectores, verdadera "
               "magnitud, α, β y C."));
  const int count = static_cast<int>(exercises.size());
  const StatementLayout layout = LayoutFor(count);
  painter.setFont(TextFont(7.5));
  TextLine(painter, mm, kMargin, kMargin + 19, kUsableWidth,
           SeedLine(options, false, layout.MillimetresPerUnit()));

  for (int i = 0; i < count; ++i) {
    const QRectF cell = Rect(layout.Cell(i));
    painter.setPen(Qt::black);
    const QString statement = Statement(i + 1, exercises[i]);
    FitFont(painter, mm, kStatementPoints, cell.width() - 4, statement);
    TextLine(painter, mm, cell.left() + 2, cell.top(), cell.width() - 4, statement);
    const QString question = Q(PointCQuestion(exercises[i]));
    FitFont(painter, mm, 8, cell.width() - 8, question);
    TextLine(painter, mm, cell.left() + 6, cell.top() + kQuestionLine, cell.width() - 8, question);
    DrawGroundLine(painter, FrameAt(StatementOrigin(i, count), mm, layout.MillimetresPerUnit(),
                                    layout.halfLength));
    AnswerLines(painter, mm, cell);
  }
}

void PaintKeyPage(QPainter& painter, double mm, const WorksheetOptions& options,
                  const std::vector<Exercise>& exercises, int page) {
  const int count = static_cast<int>(exercises.size());
  const StatementLayout layout = LayoutFor(count);
  painter.setPen(Qt::black);
  painter.setFont(TextFont(12, true));
  TextLine(painter, mm, kMargin, kMargin, kUsableWidth,
           QTr("Fichas", "Soluciones · %1").arg(Heading(options)));
  painter.setFont(TextFont(7.5));
  TextLine(painter, mm, kMargin, kMargin + 6, kUsableWidth,
           SeedLine(options, true, layout.MillimetresPerUnit()));

  const int first = page * layout.KeysPerPage();
  const int last = std::min(first + layout.KeysPerPage(), count);
  for (int i = first; i < last; ++i) {
    const QRectF cell = Rect(layout.KeyCell(i));
    const QRectF picture = Rect(layout.KeyPicture(i));
    painter.setPen(Qt::black);
    const QString statement = Statement(i + 1, exercises[i]);
    FitFont(painter, mm, kStatementPoints, cell.width() - 4, statement);
    TextLine(painter, mm, cell.left() + 2, cell.top(), cell.width() - 4, statement);

    const QRectF frame(picture.left() * mm, picture.top() * mm, picture.width() * mm,
                       picture.height() * mm);
    painter.setPen(QPen(QColor(160, 160, 160), 0.15 * mm));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.save();
    painter.setClipRect(frame);
    DrawKeyPicture(painter,
                   FrameAt(picture.center(), mm, layout.MillimetresPerUnit(), layout.halfLength),
                   exercises[i]);
    painter.restore();

    // The answers, each shrunk rather than cut where the box is narrow.
    painter.setPen(Qt::black);
    double y = picture.bottom() + 1;
    const auto answer = [&](double points, const std::string& line) {
      FitFont(painter, mm, points, cell.width() - 8, Q(line));
      TextLine(painter, mm, cell.left() + 4, y, cell.width() - 8, Q(line));
    };
    for (const std::string& line : Solution(exercises[i])) {
      answer(kSolutionPoints, line);
      y += kSolutionLine;
    }
    for (const std::string& line : ChapterSolution(exercises[i])) {
      answer(kChapterPoints, line);
      y += kChapterLine;
    }
  }
}

int KeyPages(int count) { return LayoutFor(count).KeyPages(count); }

}  // namespace

std::vector<Exercise> WorksheetExercises(const WorksheetOptions& options) {
  return WorksheetExerciseSet(options.count, options.kinds, options.seed);
}

int WorksheetPageCount(const WorksheetOptions& options) {
  switch (options.contents) {
    case WorksheetContents::StatementsOnly:
      return 1;
    case WorksheetContents::KeyOnly:
      return KeyPages(options.count);
    case WorksheetContents::Both:
      break;
  }
  return 1 + KeyPages(options.count);
}

QPointF StatementOrigin(int index, int count) {
  return Rect(LayoutFor(count).Picture(index)).center();
}

double StatementMillimetresPerUnit(int count) { return LayoutFor(count).MillimetresPerUnit(); }

int KeyPage(int index, int count) { return LayoutFor(count).KeyPage(index); }

QPointF KeyOrigin(int index, int count) {
  return Rect(LayoutFor(count).KeyPicture(index)).center();
}

bool WorksheetPdf(const WorksheetOptions& options, QByteArray* pdf, QString* error) {
  const auto fail = [error](const QString& reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  if (options.count < 1 || options.count > kMaxWorksheetExercises) {
    return fail(QTr("Fichas", "el número de ejercicios va de 1 a %1").arg(kMaxWorksheetExercises));
  }
  if (options.kinds.empty()) return fail(QTr("Fichas", "no se ha elegido ningún tipo de recta"));
  const std::vector<Exercise> exercises = WorksheetExercises(options);

  QBuffer buffer(pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return fail(QTr("Fichas", "no se puede dibujar el PDF"));
  QPdfWriter writer(&buffer);
  writer.setResolution(kDotsPerInch);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(Heading(options));
  writer.setCreator(QTr("TForm1", "Brelox de la recta"));
  QPainter painter;
  if (!painter.begin(&writer)) return fail(QTr("Fichas", "no se puede dibujar el PDF"));
  const double mm = kDotsPerInch / kMmPerInch;
  bool firstPage = true;
  const auto nextPage = [&] {
    if (!firstPage) writer.newPage();
    firstPage = false;
  };
  if (options.contents != WorksheetContents::KeyOnly) {
    nextPage();
    PaintStatementPage(painter, mm, options, exercises);
  }
  if (options.contents != WorksheetContents::StatementsOnly) {
    for (int page = 0; page < KeyPages(options.count); ++page) {
      nextPage();
      PaintKeyPage(painter, mm, options, exercises, page);
    }
  }
  // The PDF's trailer is written here; a document without it is no PDF.
  if (!painter.end()) return fail(QTr("Fichas", "no se puede dibujar el PDF"));
  return true;
}

bool WriteWorksheet(const WorksheetOptions& options, const QString& path, QString* error) {
  QByteArray pdf;
  return WorksheetPdf(options, &pdf, error) && WriteFileWhole(path, pdf, error);
}
