// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's further questions: both bisector points, the true length and its
// angles, and the point C. Each is optional; the core reads and checks what is typed.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/language.h"
#include "app/practicar.h"
#include "practice/chapter_questions.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const QColor kRight(0, 110, 0);
const QColor kWrong(180, 0, 0);

// Each field's objectName, caption, accessible name and placeholder, in the grid's order.
struct ChapterField {
  const char* name;
  const char* caption;
  const char* accessible;
  const char* placeholder;
};
constexpr ChapterField kFields[Practicar::kChapterFields] = {
    {"respuestaBisector1", TrNoop("Practicar", "1.er bisector:"),
     TrNoop("Practicar", "Punto del primer bisector"),
     TrNoop("Practicar", "abscisa; alejamiento; cota, «no tiene» o «contenida»")},
    {"respuestaBisector2", TrNoop("Practicar", "2.º bisector:"),
     TrNoop("Practicar", "Punto del segundo bisector"),
     TrNoop("Practicar", "abscisa; alejamiento; cota, «no tiene» o «contenida»")},
    {"respuestaMagnitud", TrNoop("Practicar", "Verdadera magnitud:"),
     TrNoop("Practicar", "Verdadera magnitud de AB"), TrNoop("Practicar", "p. ej. 91,65")},
    {"respuestaAlfa", TrNoop("Practicar", "Ángulo con H (α):"),
     TrNoop("Practicar", "Ángulo alfa con el plano horizontal"),
     TrNoop("Practicar", "grados, p. ej. 25,9")},
    {"respuestaBeta", TrNoop("Practicar", "Ángulo con V (β):"),
     TrNoop("Practicar", "Ángulo beta con el plano vertical"),
     TrNoop("Practicar", "grados, p. ej. 12,6")},
    {"respuestaPuntoC", "", TrNoop("Practicar", "Punto C de la recta"),
     TrNoop("Practicar", "las dos coordenadas, p. ej. 30; 40")},
};

}  // namespace

void Practicar::BuildChapterFields(QGridLayout* grid, int row) {
  for (int i = 0; i < kChapterFields; ++i) {
    respuestasCapitulo[i] = new QLineEdit(this);
    respuestasCapitulo[i]->setObjectName(QLatin1String(kFields[i].name));
    rotulosCapitulo[i] = new QLabel(this);
    rotulosCapitulo[i]->setBuddy(respuestasCapitulo[i]);
    // a long question wraps rather than widening the window past the main window's sliders
    rotulosCapitulo[i]->setWordWrap(true);
    grid->addWidget(rotulosCapitulo[i], row + i, 0);
    grid->addWidget(respuestasCapitulo[i], row + i, 1);
  }
}

void Practicar::RetranslateChapterFields() {
  for (int i = 0; i < kChapterFields; ++i) {
    const ChapterField& field = kFields[i];
    // C's caption asks for it at its own abscissa, which each exercise sets.
    rotulosCapitulo[i]->setText(field.caption[0] != '\0'
                                    ? QTr("Practicar", field.caption)
                                    : Q(PointCQuestion(round_.exercise())) + QLatin1Char(':'));
    respuestasCapitulo[i]->setAccessibleName(QTr("Practicar", field.accessible));
    respuestasCapitulo[i]->setPlaceholderText(QTr("Practicar", field.placeholder));
  }
}

void Practicar::CheckChapterFields() {
  ChapterAnswer answer;
  QStringList unread;
  const auto text = [this](int i) { return respuestasCapitulo[i]->text().trimmed().toStdString(); };
  const auto take = [&unread](auto parsed, auto& into) {
    if (parsed.value) {
      into = *parsed.value;
    } else {
      unread << Q(parsed.error);
    }
  };
  if (!text(0).empty()) take(ParseBisectorPoint(text(0)), answer.first);
  if (!text(1).empty()) take(ParseBisectorPoint(text(1)), answer.second);
  if (!text(2).empty()) take(ParseMeasure(text(2)), answer.trueLength);
  if (!text(3).empty()) take(ParseMeasure(text(3)), answer.alpha);
  if (!text(4).empty()) take(ParseMeasure(text(4)), answer.beta);
  if (!text(5).empty()) take(ParsePointC(text(5)), answer.pointC);
  for (const ItemVerdict& item : CheckChapter(round_.exercise(), answer, Mode())) {
    auto* line = new QListWidgetItem(
        (item.right ? QStringLiteral("✔ ") : QStringLiteral("✘ ")) + Q(item.text), veredicto);
    line->setForeground(item.right ? kRight : kWrong);
  }
  for (const QString& message : unread) {
    new QListWidgetItem(QStringLiteral("? ") + message, veredicto);
  }
}

QStringList Practicar::ChapterSolutionLines() const {
  QStringList lines;
  for (const std::string& line : ChapterSolution(round_.exercise())) lines << Q(line);
  return lines;
}
