// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <string>
#include <vector>

#include "practice/chapter_questions.h"

Q_DECLARE_METATYPE(Exercise)

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

Exercise Line(std::int32_t ax, std::int32_t ad, std::int32_t az, std::int32_t bx, std::int32_t bd,
              std::int32_t bz) {
  Exercise exercise;
  exercise.points = {ax, ad, az, bx, bd, bz};
  return exercise;
}

const Exercise kOblique = Line(-40, 20, 60, 40, 40, 20);
const Exercise kParallel = Line(-80, 40, 20, 40, 40, 20);
const Exercise kInFirstBisector = Line(-10, 10, 10, 20, -30, -30);
const Exercise kProfile = Line(0, 20, 100, 0, 50, 20);

}  // namespace

class TestChapterQuestions : public QObject {
  Q_OBJECT

 private slots:
  void measures_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");  // NaN: not read
    QTest::newRow("decimal comma") << " 91,65 " << 91.65;
    QTest::newRow("decimal point") << "91.65" << 91.65;
    QTest::newRow("fraction") << "-40/3" << -40.0 / 3;
    QTest::newRow("whole") << "+7" << 7.0;
    QTest::newRow("empty") << "" << qQNaN();
    QTest::newRow("a word") << "noventa" << qQNaN();
    QTest::newRow("over nothing") << "1/0" << qQNaN();
    QTest::newRow("two points") << "1.2.3" << qQNaN();
  }
  void measures() {
    QFETCH(QString, text);
    QFETCH(double, value);
    const Parsed<double> read = ParseMeasure(text.toStdString());
    QCOMPARE(read.value.has_value(), !qIsNaN(value));
    QCOMPARE(read.error.empty(), read.value.has_value());
    if (read.value) QCOMPARE(*read.value, value);
  }

  void bisectorPoints_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");  // kind and coordinates, or the start of the message
    QTest::newRow("fractions") << "40/3, 100/3, 100/3"
                               << "point 13.3333 33.3333 33.3333";
    QTest::newRow("blanks") << "13.33 33.33 -3"
                            << "point 13.33 33.33 -3";
    QTest::newRow("decimal commas") << "13,33; 33,33; 33,5"
                                    << "point 13.33 33.33 33.5";
    QTest::newRow("no tiene") << "No tiene"
                              << "parallel";
    QTest::newRow("contenida") << "contenida"
                               << "contained";
    QTest::newRow("two numbers") << "1, 2"
                                 << "Escriba el punto del bisector";
    QTest::newRow("a letter") << "1, x, 2"
                              << "«x» no es un número";
    QTest::newRow("a long word quoted in part") << "1, " + QString(50, 'x') + ", 2"
                                                << "«" + QString(40, 'x') + "…» no es un número";
    QTest::newRow("empty") << " "
                           << "Escriba el punto del bisector";
  }
  void bisectorPoints() {
    QFETCH(QString, text);
    QFETCH(QString, read);
    const Parsed<BisectorReading> parsed = ParseBisectorPoint(text.toStdString());
    QString said = Q(parsed.error);
    if (parsed.value) {
      const BisectorReading& r = *parsed.value;
      said = r.kind == Meeting::Contained  ? QStringLiteral("contained")
             : r.kind == Meeting::Parallel ? QStringLiteral("parallel")
                                           : QStringLiteral("point %1 %2 %3")
                                                 .arg(r.x, 0, 'g', 6)
                                                 .arg(r.depth, 0, 'g', 6)
                                                 .arg(r.height, 0, 'g', 6);
    }
    QVERIFY2(said.startsWith(read), qPrintable(said));
  }

  void pointC_data() {
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("question");
    QTest::newRow("oblique: halfway") << kOblique
                                      << "Punto C de la recta con abscisa 0: "
                                         "alejamiento y cota";
    QTest::newRow("down to a multiple of five")
        << Line(-45, 0, 0, 10, 10, 10) << "Punto C de la recta con abscisa -20: alejamiento y cota";
    QTest::newRow("profile: by depth") << kProfile
                                       << "Punto C de la recta con alejamiento 35: "
                                          "abscisa y cota";
    QTest::newRow("vertical: by height")
        << Line(0, 40, 20, 0, 40, 50) << "Punto C de la recta con cota 35: abscisa y alejamiento";
  }
  void pointC() {
    QFETCH(Exercise, exercise);
    QFETCH(QString, question);
    QCOMPARE(Q(PointCQuestion(exercise)), question);
  }

  // Each row: the answer to one item, and whether it is right from the coordinates and from the
  // drawing; a wrong answer always comes with its hint.
  void checks_data() {
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("rightFromCoordinates");
    QTest::addColumn<bool>("rightFromDrawing");
    QTest::newRow("first, exact") << kOblique << "first"
                                  << "40/3; 100/3; 100/3" << true << true;
    QTest::newRow("first, to the hundredth") << kOblique << "first"
                                             << "13.33 33.33 33.33" << true << true;
    QTest::newRow("first, to the tenth") << kOblique << "first"
                                         << "13.3 33.3 33.3" << false << true;
    QTest::newRow("first, a unit out") << kOblique << "first"
                                       << "14 33 33" << false << false;
    QTest::newRow("second") << kOblique << "second"
                            << "280, 100, -100" << true << true;
    QTest::newRow("second, sign of the height") << kOblique << "second"
                                                << "280, 100, 100" << false << false;
    QTest::newRow("parallel to both") << kParallel << "first"
                                      << "no tiene" << true << true;
    QTest::newRow("parallel, not contained") << kParallel << "second"
                                             << "contenida" << false << false;
    QTest::newRow("contained") << kInFirstBisector << "first"
                               << "contenida" << true << true;
    QTest::newRow("contained, other crossed on the ground line") << kInFirstBisector << "second"
                                                                 << "-2,5; 0; 0" << true << true;
    QTest::newRow("true length") << kOblique << "length"
                                 << "91,65" << true << true;
    QTest::newRow("true length, to the tenth") << kOblique << "length"
                                               << "91,6" << false << true;
    QTest::newRow("true length, a unit out") << kOblique << "length"
                                             << "92,7" << false << false;
    QTest::newRow("alpha") << kOblique << "alpha"
                           << "25,88" << true << true;
    QTest::newRow("alpha, half a degree") << kOblique << "alpha"
                                          << "26,3" << false << true;
    QTest::newRow("alpha for beta") << kOblique << "alpha"
                                    << "12,6" << false << false;
    QTest::newRow("beta") << kOblique << "beta"
                          << "12.6" << true << true;
    QTest::newRow("C") << kOblique << "C"
                       << "30; 40" << true << true;
    QTest::newRow("C, height a unit out") << kOblique << "C"
                                          << "30; 41" << false << false;
    QTest::newRow("C on a profile line") << kProfile << "C"
                                         << "0; 60" << true << true;
  }
  void checks() {
    QFETCH(Exercise, exercise);
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(bool, rightFromCoordinates);
    QFETCH(bool, rightFromDrawing);
    const std::string text = typed.toStdString();
    ChapterAnswer answer;
    if (item == "first") answer.first = ParseBisectorPoint(text).value;
    if (item == "second") answer.second = ParseBisectorPoint(text).value;
    if (item == "length") answer.trueLength = ParseMeasure(text).value;
    if (item == "alpha") answer.alpha = ParseMeasure(text).value;
    if (item == "beta") answer.beta = ParseMeasure(text).value;
    if (item == "C") answer.pointC = ParsePointC(text).value;
    for (const auto& [mode, right] : {std::pair{PracticeMode::Coordinates, rightFromCoordinates},
                                      std::pair{PracticeMode::Picture, rightFromDrawing}}) {
      const std::vector<ItemVerdict> verdicts = CheckChapter(exercise, answer, mode);
      QCOMPARE(verdicts.size(), std::size_t{1});
      QCOMPARE(verdicts[0].right, right);
      QVERIFY2(verdicts[0].text.find(right ? ": correct" : "Pista: ") != std::string::npos,
               verdicts[0].text.c_str());
    }
  }

  // A point off the line is told which of its coordinates is not the line's there.
  void pointCOffTheLine_data() {
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("oblique: depth") << kOblique << "31, 40"
                                    << "otro alejamiento";
    QTest::newRow("oblique: height") << kOblique << "30, 41"
                                     << "otra cota";
    QTest::newRow("vertical: abscissa") << Line(0, 40, 20, 0, 40, 50) << "2, 40"
                                        << "otra abscisa";
  }
  void pointCOffTheLine() {
    QFETCH(Exercise, exercise);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    ChapterAnswer answer;
    answer.pointC = ParsePointC(typed.toStdString()).value;
    QVERIFY(answer.pointC.has_value());
    const std::vector<ItemVerdict> verdicts =
        CheckChapter(exercise, answer, PracticeMode::Coordinates);
    QCOMPARE(verdicts.size(), std::size_t{1});
    QVERIFY(!verdicts[0].right);
    QVERIFY2(Q(verdicts[0].text)
                 .contains(QStringLiteral("C no está en la recta: en ese punto la "
                                          "recta tiene ") +
                           reason),
             verdicts[0].text.c_str());
  }

  void solution() {
    const std::vector<std::string> lines = ChapterSolution(kOblique);
    const QStringList expected = {
        QStringLiteral("Primer bisector: (40/3, 100/3, 100/3)."),
        QStringLiteral("Segundo bisector: (280, 100, -100)."),
        QStringLiteral("Verdadera magnitud: 91,65; α = 25,9°, β = 12,6°."),
        QStringLiteral("Punto C: (0, 30, 40)."),
    };
    QCOMPARE(lines.size(), std::size_t{4});
    for (int i = 0; i < 4; ++i) QCOMPARE(Q(lines[static_cast<std::size_t>(i)]), expected[i]);
    QCOMPARE(Q(ChapterSolution(kParallel)[0]), QStringLiteral("Primer bisector: no tiene."));
    QCOMPARE(Q(ChapterSolution(kInFirstBisector)[0]),
             QStringLiteral("Primer bisector: contenida."));
  }
};

QTEST_APPLESS_MAIN(TestChapterQuestions)
#include "test_chapter_questions.moc"
