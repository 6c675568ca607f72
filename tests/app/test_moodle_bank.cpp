// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/worksheet.h"
#include "app/worksheet_dialog.h"
#include "practice/answer.h"
#include "practice/exercise.h"
#include "practice/moodle_bank.h"
#include "session/practice_picture.h"
#include "tests/app/run_brelox.h"
#include "words/classification.h"
#include "words/quadrant_words.h"

// The question bank the program writes, read as Moodle's import reads it: the XML, every cloze
// sub-question against a strict grammar, the pictures decoded, and the right answers held
// against the exact solution of each exercise.

namespace {

// An answer without a grade marker keeps percent at 0, which is how a wrong choice is stored.
struct ClozeAnswer {
  int percent = 0;  // of the sub-question's mark
  QString text;     // unescaped, as the student sees and types it
};

struct SubQuestion {
  QString type;
  QList<ClozeAnswer> answers;
  // Takes full marks only, so an answer with partial credit is left out. The answers stay in file
  // order, and the list is empty when nothing earns 100, which ParseCloze treats as a fault.
  QStringList Right() const {
    QStringList right;
    for (const ClozeAnswer& answer : answers) {
      if (answer.percent == 100) right << answer.text;
    }
    return right;
  }
};

// The ampersand has to be decoded last. "&amp;lt;" then ends as the literal text "&lt;"; decoding
// it first would turn the same input into "<".
QString HtmlDecoded(QString text) {
  return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
      .replace(QLatin1String("&gt;"), QLatin1String(">"))
      .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

/// Reads the body of one sub-question, after "{N:TYPE:", up to its closing brace. Only the
/// characters the syntax reads may follow a backslash, and those must: a bare '{', '"' or '/'
/// is a fault, as are an empty answer, an unknown grade and a feedback mark without text.
QString ReadAnswers(const QString& html, int& at, SubQuestion& sub) {
  static const QString kEscapable = QStringLiteral("}#~/\"\\");
  QString text;
  QString feedback;
  bool inFeedback = false;
  // Each pair is one answer with its grade marker still in front, and its feedback. The body
  // "=a~x}" gives "=a" and "x", both without feedback.
  QList<QPair<QString, QString>> raw;
  for (;; ++at) {
    if (at >= html.size()) return QStringLiteral("unclosed sub-question");
    const QChar c = html[at];
    // The escaped character is appended and stepped over here, so the branches below never see it
    // as syntax. An escaped '~' therefore stays inside the answer instead of ending it.
    if (c == QLatin1Char('\\')) {
      if (at + 1 >= html.size() || !kEscapable.contains(html[at + 1])) {
        return QStringLiteral("backslash before '%1'").arg(html.mid(at + 1, 1));
      }
      (inFeedback ? feedback : text) += html[++at];
    } else if (c == QLatin1Char('~') || c == QLatin1Char('}')) {
      // Both '~' and '}' finish an answer, so the last one is stored the same way as the others
      // before the loop ends.
      raw.append({text, inFeedback ? feedback : QString()});
      if (inFeedback && feedback.isEmpty()) return QStringLiteral("empty feedback");
      text.clear();
      feedback.clear();
      inFeedback = false;
      if (c == QLatin1Char('}')) {
        // The break skips the loop's own increment, so the brace has to be stepped over by hand.
        ++at;
        break;
      }
    } else if (c == QLatin1Char('#')) {
      if (inFeedback) return QStringLiteral("a second '#'");
      inFeedback = true;
    } else if (c == QLatin1Char('{') || c == QLatin1Char('"') || c == QLatin1Char('/')) {
      return QStringLiteral("unescaped '%1' in an answer").arg(c);
    } else {
      (inFeedback ? feedback : text) += c;
    }
  }
  // Only a marker at the very start is a grade: "=13.33:0.01" is right with text "13.33:0.01", and
  // "%50%x" is worth 50 with text "x". A later '=' or '%' belongs to the answer. The dot matches
  // line breaks too, so a text of several lines is captured whole.
  static const QRegularExpression grade(QStringLiteral("^(=|%(\\d{1,3})%)?(.*)$"),
                                        QRegularExpression::DotMatchesEverythingOption);
  for (const auto& [answerText, unusedFeedback] : raw) {
    const QRegularExpressionMatch match = grade.match(answerText);
    ClozeAnswer answer;
    // '=' stands for 100, a percentage gives its own number, and no marker gives 0.
    answer.percent = match.captured(1) == QLatin1String("=") ? 100
                     : match.captured(2).isEmpty()           ? 0
                                                             : match.captured(2).toInt();
    // Three digits can reach 999, so the pattern alone does not keep the grade in range.
    if (answer.percent > 100) return QStringLiteral("grade over 100 %");
    // Entities are decoded only after the cloze syntax has been taken apart, so a decoded
    // character cannot be mistaken for a separator or a grade.
    answer.text = HtmlDecoded(match.captured(3));
    if (answer.text.trimmed().isEmpty()) return QStringLiteral("empty answer");
    sub.answers << answer;
  }
  return {};
}

/// Every sub-question of a cloze text in order; a brace that opens no well-formed sub-question
/// of the three types the bank uses is a fault.
QString ParseCloze(const QString& html, QList<SubQuestion>& subs) {
  // \G ties the match to the brace just found. Without it the search would run on to a later valid
  // sub-question and a stray brace would pass unnoticed. The weight must be a positive whole
  // number without leading zeros.
  static const QRegularExpression head(
      QStringLiteral("\\G\\{([1-9]\\d*):(MULTICHOICE|NUMERICAL|SHORTANSWER):"));
  // Plain decimals with a point: "-0.33" and "40" pass, while "13,33", ".5" and "1e3" do not.
  static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
  int at = 0;
  // ReadAnswers moves `at` past each closing brace, so the next search starts in the text between
  // sub-questions and not inside an answer already read.
  while ((at = html.indexOf(QLatin1Char('{'), at)) >= 0) {
    const QRegularExpressionMatch match = head.match(html, at);
    if (!match.hasMatch())
      return QStringLiteral("stray brace at %1: %2").arg(at).arg(html.mid(at, 30));
    SubQuestion sub;
    sub.type = match.captured(2);
    at = match.capturedEnd();
    if (QString fault = ReadAnswers(html, at, sub); !fault.isEmpty()) return fault;
    if (sub.Right().isEmpty()) return QStringLiteral("no right answer");
    if (sub.type == QLatin1String("MULTICHOICE")) {
      // A multiple choice needs exactly one full-mark answer and at least one alternative.
      if (sub.Right().size() != 1 || sub.answers.size() < 2) return QStringLiteral("bad choice");
      QStringList texts;
      for (const ClozeAnswer& answer : sub.answers) texts << answer.text;
      // The texts are compared after unescaping, as the student would see them, so two choices
      // written differently but shown alike count as a repeat.
      texts.removeDuplicates();
      if (texts.size() != sub.answers.size()) return QStringLiteral("a choice twice");
    }
    if (sub.type == QLatin1String("NUMERICAL")) {
      for (const ClozeAnswer& answer : sub.answers) {
        // Every answer must be "value:tolerance", the wrong ones too. SaysExactly relies on this
        // when it indexes both parts without checking.
        const QStringList parts = answer.text.split(QLatin1Char(':'));
        if (parts.size() != 2 || !number.match(parts[0]).hasMatch() ||
            !number.match(parts[1]).hasMatch()) {
          return QStringLiteral("bad number %1").arg(answer.text);
        }
      }
    }
    if (sub.type == QLatin1String("SHORTANSWER")) {
      // '*' is Moodle's wildcard in a short answer: a right answer holds none.
      for (const QString& right : sub.Right()) {
        if (right.contains(QLatin1Char('*'))) return QStringLiteral("wildcard in %1").arg(right);
      }
    }
    subs << sub;
  }
  return {};
}

/// Whether "value:tolerance" gives exactly the fraction, with the tolerance.
bool SaysExactly(const QString& answer, const Fraction& exact, double tolerance) {
  const QStringList parts = answer.split(QLatin1Char(':'));
  if (parts[1].toDouble() != tolerance) return false;
  const QString value = parts[0];
  const int point = value.indexOf(QLatin1Char('.'));
  const QString digits = QString(value).remove(QLatin1Char('.'));
  std::int64_t scale = 1;
  // The loop runs once per decimal: "0.25" gives a scale of 100, and a value without a point
  // leaves it at 1.
  for (int i = point < 0 ? 0 : value.size() - point - 1; i > 0; --i) scale *= 10;
  // value = digits / scale, which equals num / den when digits * den == num * scale.
  return digits.toLongLong() * exact.den == exact.num * scale;
}

// For the category entry, `name` holds the category path, because ReadQuiz puts the text of both
// the category and name elements there.
struct Question {
  QString type;
  QString name;
  QString text;
  QMap<QString, QByteArray> files;  // name -> base64
  QString feedback;
};

// Returns an empty string on success, otherwise the fault. Each nested loop ends at its parent's
// closing tag, so every child must be read to its end or skipped; otherwise the loops would lose
// their level.
QString ReadQuiz(const QString& path, QList<Question>& questions) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("no file");
  QXmlStreamReader xml(&file);
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz")) {
    return QStringLiteral("no <quiz>");
  }
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("question")) return QStringLiteral("not a question");
    Question q;
    q.type = xml.attributes().value(QLatin1String("type")).toString();
    while (xml.readNextStartElement()) {
      const QString element = xml.name().toString();
      if (element == QLatin1String("category") || element == QLatin1String("name") ||
          element == QLatin1String("questiontext") || element == QLatin1String("generalfeedback")) {
        while (xml.readNextStartElement()) {
          if (xml.name() == QLatin1String("text")) {
            // readElementText reports an error if it meets a child element, so HTML that was not
            // escaped or wrapped in CDATA surfaces at the hasError check.
            const QString text = xml.readElementText();
            (element == QLatin1String("questiontext")      ? q.text
             : element == QLatin1String("generalfeedback") ? q.feedback
                                                           : q.name) = text;
          } else if (xml.name() == QLatin1String("file")) {
            // The attributes are copied first because reading the element's text moves the reader
            // off the start tag that carries them.
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(QLatin1String("path")) != QLatin1String("/") ||
                a.value(QLatin1String("encoding")) != QLatin1String("base64")) {
              return QStringLiteral("file without path / or base64");
            }
            q.files.insert(a.value(QLatin1String("name")).toString(),
                           xml.readElementText().toLatin1());
          } else {
            xml.skipCurrentElement();
          }
        }
      } else {
        xml.skipCurrentElement();
      }
    }
    questions << q;
  }
  // Malformed XML makes readNextStartElement return false, which ends the loops just as a closing
  // tag does. Only this check tells a broken file from a complete one.
  if (xml.hasError()) return xml.errorString();
  return {};
}

// The question text is searched for this string as it stands, so the spacing, including the three
// blanks before B, has to match what the bank writes.
QString Statement(const LinePoints& p) {
  return QStringLiteral("A (%1, %2, %3)   B (%4, %5, %6)")
      .arg(p.ax)
      .arg(p.ad)
      .arg(p.az)
      .arg(p.bx)
      .arg(p.bd)
      .arg(p.bz);
}

// The depths change sign on the way into DescribeQuadrants, although Statement prints them
// unchanged. Dropping the minus signs would give the expected answers for a different line.
std::vector<int> Quadrants(const LinePoints& p) {
  return DescribeQuadrants(p.ax, -p.ad, p.az, p.bx, -p.bd, p.bz).quadrants;
}

}  // namespace

// The first two tests check the escaping and number helpers directly. The others produce whole
// files, through the command line or the dialog, and the results are parsed with ReadQuiz and
// ParseCloze or compared byte for byte. Qt Test runs each slot once per row of the matching _data
// slot, where there is one.
class TestMoodleBank : public QObject {
  Q_OBJECT

 private slots:
  // An answer holding every character the cloze syntax or HTML reads comes back as it was.
  void answersSurviveEscaping_data() {
    QTest::addColumn<QString>("answer");
    // '=' and '%' are not among the characters ReadAnswers lets follow a backslash, so they must
    // come through unescaped even though they mark grades at the start of an answer.
    QTest::newRow("cloze marks") << QStringLiteral("a}b#c~d/e\"f\\g=h%50%");
    // The answer already contains "&amp;" as literal text, so its ampersand has to be escaped
    // again to come back unchanged.
    QTest::newRow("html") << QStringLiteral("<b>&amp; 1 < 2 > 0</b>");
    QTest::newRow("accents") << QStringLiteral("paral·lela a la L.T. · ñ «»");
  }
  void answersSurviveEscaping() {
    QFETCH(QString, answer);
    const std::string escaped = ClozeEscaped(answer.toStdString());
    QList<SubQuestion> subs;
    // The ungraded "x" puts a real separator after the answer. A '~' or '}' left unescaped in it
    // would cut the answer short or break the parse.
    const QString html =
        QStringLiteral("{1:SHORTANSWER:=%1~x}").arg(QString::fromStdString(escaped));
    const QString fault = ParseCloze(html, subs);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + html));
    QCOMPARE(subs.size(), 1);
    QCOMPARE(subs[0].Right(), QStringList{answer});
  }

  // Exact where the value has a finite decimal; else two decimals, and room for both the exact
  // value and that rounding.
  void numericalAnswers_data() {
    // The column types must match the streamed values exactly, hence the qint64 casts in the rows.
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("given");
    QTest::newRow("whole") << qint64(-40) << qint64(1) << 0.0 << "-40" << 0.0;
    QTest::newRow("zero") << qint64(0) << qint64(1) << 5.0 << "0" << 5.0;
    QTest::newRow("quarter") << qint64(1) << qint64(4) << 0.0 << "0.25" << 0.0;
    // Three decimals are kept here: rounding to two applies only to values whose decimals never
    // end.
    QTest::newRow("minus an eighth") << qint64(-1) << qint64(8) << 0.0 << "-0.125" << 0.0;
    QTest::newRow("minus a third") << qint64(-1) << qint64(3) << 0.0 << "-0.33" << 0.01;
    // 40/3 is rounded to 13.33, and the requested tolerance of 5 grows by 0.01 to 5.01.
    QTest::newRow("forty over three") << qint64(40) << qint64(3) << 5.0 << "13.33" << 5.01;
    QTest::newRow("two thirds") << qint64(2) << qint64(3) << 0.0 << "0.67" << 0.01;
  }
  void numericalAnswers() {
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(double, tolerance);
    QFETCH(QString, text);
    QFETCH(double, given);
    const NumericalValue value = NumericalAnswer(Fraction{num, den}, tolerance);
    QCOMPARE(QString::fromStdString(value.text), text);
    // QCOMPARE compares doubles approximately, so a sum such as 5 + 0.01 need not equal 5.01 to
    // the last bit.
    QCOMPARE(value.tolerance, given);
  }

  void everyKindGivesRightAnswers_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("drawing");
    for (int k = 0; k < kLineKindCount; ++k) {
      const std::string word(KindWord(static_cast<LineKind>(k)));
      QTest::addRow("%s, coordinates", word.c_str()) << k << false;
      QTest::addRow("%s, drawing", word.c_str()) << k << true;
    }
  }
  // Runs the program, then generates the same exercises in-process from the same count, kind and
  // seed. Exercise i belongs to question i + 1, because the category comes first in the file.
  void everyKindGivesRightAnswers() {
    QFETCH(int, kind);
    QFETCH(bool, drawing);
    constexpr int kCount = 6;
    constexpr std::uint32_t kSeed = 4000;
    // The title mixes accents, a slash, angle brackets, an ampersand and quotes, so it tries the
    // XML escaping and the category path at once.
    const QString title = QStringLiteral("Prof.ª García / 1.º <B> & \"C\"");
    QTemporaryDir folder;
    QStringList arguments = {
        "--moodle", "banco.xml",
        "--count",  QString::number(kCount),
        "--kinds",  QString::fromStdString(std::string(KindWord(LineKind(kind)))),
        "--seed",   QString::number(kSeed),
        "--title",  title};
    if (drawing) arguments << "--drawing";
    QCOMPARE(Brelox(arguments, folder.path()).status, 0);

    QList<Question> questions;
    const QString fault = ReadQuiz(folder.filePath(QStringLiteral("banco.xml")), questions);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(questions.size(), 1 + kCount);
    QCOMPARE(questions[0].type, QStringLiteral("category"));
    // A slash of the title is doubled, or Moodle would read a subcategory.
    QCOMPARE(questions[0].name, QStringLiteral("$course$/top/Prof.ª García // 1.º <B> & \"C\""));

    // These options have to mirror the arguments above; a different seed, count or kind would
    // compare the bank with other exercises.
    WorksheetOptions options;
    options.count = kCount;
    options.kinds = {LineKind(kind)};
    options.seed = kSeed;
    const std::vector<Exercise> exercises = WorksheetExercises(options);
    // Answers read off a drawing are allowed 5 either way, while those worked out from coordinates
    // must be exact.
    const double tolerance = drawing ? 5 : 0;
    for (int i = 0; i < kCount; ++i) {
      const Question& q = questions[i + 1];
      const Exercise& exercise = exercises[std::size_t(i)];
      const QString where = QStringLiteral("question %1").arg(i + 1);
      QCOMPARE(q.type, QStringLiteral("cloze"));
      // The slash is doubled only in the category path; a question's name carries the title as
      // given.
      QVERIFY2(q.name.startsWith(title), qPrintable(q.name));
      QVERIFY2(q.text.contains(Statement(exercise.points)), qPrintable(where));

      QList<SubQuestion> subs;
      const QString clozeFault = ParseCloze(q.text, subs);
      QVERIFY2(clozeFault.isEmpty(), qPrintable(where + QStringLiteral(": ") + clozeFault));
      // `s` walks the sub-questions in their fixed order: the line's name, the h trace, the v
      // trace, the quadrants. With both traces present there are 1 + 3 + 3 + 1 = 8; a missing
      // trace drops its two numbers and leaves 6.
      int s = 0;
      QCOMPARE(subs[s].type, QStringLiteral("MULTICHOICE"));
      QCOMPARE(subs[s].answers.size(), int(LineNames().size()));
      QCOMPARE(subs[s++].Right(),
               QStringList{QString::fromStdString(ShownLineText(ExerciseName(exercise)))});
      const ExactTraces traces = ExerciseTraces(exercise);
      for (const ExactTrace* trace : {&traces.h, &traces.v}) {
        QCOMPARE(subs[s].type, QStringLiteral("MULTICHOICE"));
        QCOMPARE(subs[s++].Right(), QStringList{trace->exists ? "tiene" : "no tiene"});
        // A trace that does not exist has no coordinates to ask for, so the next sub-question
        // already belongs to the next topic.
        if (!trace->exists) continue;
        // Besides x, the h trace is asked for its depth and the v trace for its height.
        const Fraction other = trace == &traces.h ? trace->depth : trace->height;
        for (const Fraction& exact : {trace->x, other}) {
          QCOMPARE(subs[s].type, QStringLiteral("NUMERICAL"));
          QCOMPARE(subs[s].Right().size(), 1);
          QVERIFY2(SaysExactly(subs[s].Right()[0], exact, tolerance),
                   qPrintable(where + QStringLiteral(": ") + subs[s].Right()[0]));
          ++s;
        }
      }
      // Every form the short answer takes is read by the practice window as the right
      // quadrants, in one order or the other.
      QCOMPARE(subs[s].type, QStringLiteral("SHORTANSWER"));
      const std::vector<int> truth = Quadrants(exercise.points);
      const std::vector<int> reversed(truth.rbegin(), truth.rend());
      // The parsing loop below would also pass with the reversed list alone, so the list in its
      // own order is required separately.
      QVERIFY(subs[s].Right().contains(QString::fromStdString(QuadrantList(truth))));
      for (const QString& right : subs[s].Right()) {
        const Parsed<std::vector<int>> read = ParseQuadrants(right.toStdString());
        QVERIFY2(read.value && (*read.value == truth || *read.value == reversed),
                 qPrintable(where + QStringLiteral(": ") + right));
      }
      // Nothing may follow the quadrants, so an extra sub-question fails here.
      QCOMPARE(++s, subs.size());

      // A drawing question carries the practice picture itself, pixel for pixel.
      static const QRegularExpression image(QStringLiteral("<img src=\"@@PLUGINFILE@@/([^\"]+)\""));
      const QRegularExpressionMatch shown = image.match(q.text);
      // The picture must be present exactly when a drawing was asked for; a coordinates question
      // has neither the image tag nor an attached file.
      QCOMPARE(shown.hasMatch(), drawing);
      QCOMPARE(q.files.size(), drawing ? 1 : 0);
      if (!drawing) continue;
      QVERIFY(q.files.contains(shown.captured(1)));
      // Strict decoding rejects a stray character in the data, which the default mode would
      // silently skip.
      const auto decoded = QByteArray::fromBase64Encoding(q.files.value(shown.captured(1)),
                                                          QByteArray::AbortOnBase64DecodingErrors);
      QVERIFY(decoded);
      // Both images are brought to the same format first, because QImage equality depends on the
      // format as well as the pixels.
      const QImage picture =
          QImage::fromData(*decoded, "PNG").convertToFormat(QImage::Format_RGB32);
      Canvas canvas(Session::kPictureWidth, Session::kPictureHeight);
      DrawPracticePicture(canvas, exercise.points);
      const QImage expected = CanvasImage(canvas).convertToFormat(QImage::Format_RGB32);
      QCOMPARE(picture.size(), expected.size());
      QVERIFY2(picture == expected, qPrintable(where));
    }
  }

  // The worksheet dialog's button writes the very file the command line writes for the same
  // choice, and says where.
  void dialogWritesTheSameBank() {
    QTemporaryDir folder;
    TForm1 form;
    auto* sheets = new WorksheetDialog(form);
    QVERIFY(sheets->findChild<QPushButton*>(QStringLiteral("bancoMoodle")) != nullptr);
    // The kind, seed, count, title and drawing choice set here must stay in step with the
    // command's arguments below, or the two files differ for that reason alone.
    sheets->Suggest(LineKind::Perfil, 11);
    sheets->numeroEjercicios->setValue(3);
    sheets->tituloFicha->setText(QStringLiteral("2.º A"));
    sheets->dibujoMoodle->setChecked(true);
    const QString path = folder.filePath(QStringLiteral("dialogo.xml"));
    QVERIFY(sheets->SaveMoodleBank(path));
    QCOMPARE(sheets->estadoFicha->text(),
             QStringLiteral("Banco de preguntas guardado en %1.").arg(path));
    QCOMPARE(Brelox({"--moodle", "orden.xml", "--count", "3", "--kinds", "perfil", "--seed", "11",
                     "--title", "2.º A", "--drawing"},
                    folder.path())
                 .status,
             0);
    QFile fromDialog(path);
    QFile fromCommand(folder.filePath(QStringLiteral("orden.xml")));
    QVERIFY(fromDialog.open(QIODevice::ReadOnly) && fromCommand.open(QIODevice::ReadOnly));
    // Compares all the bytes, so the embedded pictures and the order of the questions must agree
    // too.
    QCOMPARE(fromDialog.readAll(), fromCommand.readAll());

    // The parent folders do not exist, so the save must return false and put the reason in the
    // status label.
    QVERIFY(!sheets->SaveMoodleBank(folder.filePath(QStringLiteral("no/such/folder.xml"))));
    QVERIFY2(sheets->estadoFicha->text().startsWith(
                 QStringLiteral("No se pudo guardar el banco de preguntas: ")),
             qPrintable(sheets->estadoFicha->text()));
  }

  // In another language the words of the choices are that language's, and the file still
  // follows the grammar.
  void speaksTheUsersLanguage() {
    QTemporaryDir folder;
    QCOMPARE(Brelox({"--moodle", "bank.xml", "--count", "12", "--seed", "9"}, folder.path(),
                    QStringLiteral("en_GB.UTF-8"))
                 .status,
             0);
    QList<Question> questions;
    QVERIFY(ReadQuiz(folder.filePath(QStringLiteral("bank.xml")), questions).isEmpty());
    // One category entry plus the 12 questions.
    QCOMPARE(questions.size(), 13);
    // No title is passed, so this is the default one, in the language of the locale given to the
    // program.
    QCOMPARE(questions[0].name, QStringLiteral("$course$/top/Worksheet on lines"));
    for (int i = 1; i < questions.size(); ++i) {
      QList<SubQuestion> subs;
      const QString fault = ParseCloze(questions[i].text, subs);
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
      QVERIFY(subs[0].answers.size() > 1);
      // Looks at the first choice offered, not the right one, so the check holds whichever line
      // each question is about.
      QVERIFY2(subs[0].answers[0].text == QStringLiteral("HORIZONTAL"),
               qPrintable(subs[0].answers[0].text));
      // The second choice for the first trace, worded "no tiene" in the Spanish bank. The index is
      // within range because ParseCloze refuses a multiple choice with fewer than two answers.
      QVERIFY2(subs[1].answers[1].text == QStringLiteral("none"),
               qPrintable(subs[1].answers[1].text));
    }
  }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included after
// it.
QTEST_MAIN(TestMoodleBank)
#include "test_moodle_bank.moc"
