// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/quadrants.h"
#include "practice/practice_round.h"

// Drives a practice round as a student would, typing answers, asking for the solution and moving
// on, and checks what gets counted. Typed answers are derived from the round's current exercise,
// then spoiled where a test needs a wrong or unreadable one. The central rule is that an exercise
// counts at most once, at its first readable check, and not at all once its solution has been
// seen. The score outlives a change of exercise, while the checked and solution flags do not.
// Messages, statements and the limits on seeds are tested separately.
Q_DECLARE_METATYPE(CheckOutcome)

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

/// The answer a student who knows the line types for the round's exercise.
TypedAnswer RightAnswer(const Exercise& exercise) {
  const auto& names = LineNames();
  // The name is typed as its position in LineNames(), as if picked from a list; the search relies
  // on the exercise's name being in there.
  const auto name = std::find(names.begin(), names.end(), ExerciseName(exercise));
  const ExactTraces traces = ExerciseTraces(exercise);
  const LinePoints& p = exercise.points;
  // The quadrants are described from the stored coordinates, whose depths are negated.
  const QuadrantReport report = DescribeQuadrants(p.ax, -p.ad, p.az, p.bx, -p.bd, p.bz);
  // Writes a trace as the student would, such as "80, 50" or "no tiene". Only numerators are
  // written, so the text is exact just where the denominators are 1.
  const auto trace = [](const ExactTrace& t, const Fraction& other) {
    if (!t.exists) return std::string("no tiene");
    return std::to_string(t.x.num) + ", " + std::to_string(other.num);
  };
  TypedAnswer typed;
  typed.name = static_cast<int>(name - names.begin());
  typed.traceH = trace(traces.h, traces.h.depth);
  typed.traceV = trace(traces.v, traces.v.height);
  // Gives digits separated by blanks, such as "2 1 4 "; the trailing blank is harmless to the
  // reader of the field.
  for (int q : report.quadrants) typed.quadrants += std::to_string(q) + " ";
  return typed;
}

}  // namespace

// Each test builds its own round, so no score or exercise carries over between tests or rows.
class TestPracticeRound : public QObject {
  Q_OBJECT

 private slots:
  // A script of what the student does, one letter a step: r a right answer, w a wrong one,
  // u one that cannot be read, s the solution seen, n a new exercise. Each check's outcome,
  // then the score.
  void anExerciseCountsOnce_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("outcomes");  // c counted, l late (not counted), u unread
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("streak");
    QTest::newRow("right once") << "r"
                                << "c" << 1 << 0 << 1;
    // The late right answer changes neither the score nor the streak: the first wrong one stands.
    QTest::newRow("wrong, then right: late") << "wr"
                                             << "cl" << 0 << 1 << 0;
    QTest::newRow("unread answers never count") << "uur"
                                                << "uuc" << 1 << 0 << 1;
    QTest::newRow("solution first: nothing counts") << "sr"
                                                    << "l" << 0 << 0 << 0;
    // Looking at the solution after the count leaves the point in place, and the wrong answer that
    // follows does not break the streak.
    QTest::newRow("solution after the count") << "rsw"
                                              << "cl" << 1 << 0 << 1;
    QTest::newRow("a new exercise counts again") << "rnrnw"
                                                 << "ccc" << 2 << 1 << 0;
    QTest::newRow("streak of three") << "rnrnr"
                                     << "ccc" << 3 << 0 << 3;
  }
  void anExerciseCountsOnce() {
    QFETCH(QString, steps);
    QFETCH(QString, outcomes);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, streak);
    PracticeRound round;
    std::uint32_t seed = 7;
    round.NewExercise(LineKind::Oblicua, seed);
    QString seen;
    for (QChar step : steps) {
      // Rebuilt at every step, because an "n" step changes the exercise that the answer must fit.
      TypedAnswer typed = RightAnswer(round.exercise());
      switch (step.toLatin1()) {
        case 'w':
          // The next name in the list is a wrong one; the modulo wraps the last back to the first,
          // so the index stays valid.
          typed.name = (typed.name + 1) % static_cast<int>(LineNames().size());
          break;
        case 'u':
          // A number written as a word cannot be read, which makes the whole check unread although
          // the other fields are right.
          typed.traceH = "ochenta";
          break;
        case 's':
          QVERIFY(!round.ShowSolution().empty());
          QVERIFY(round.SolutionShown());
          // Continues the loop over steps, not the switch: this step makes no check and so adds no
          // letter to the outcomes.
          continue;
        case 'n':
          round.NewExercise(LineKind::cualquiera, ++seed);
          // A new exercise must clear both flags, or its first answer would be taken as late.
          QVERIFY(!round.Checked());
          QVERIFY(!round.SolutionShown());
          continue;
      }
      const CheckOutcome outcome = round.Check(typed);
      seen += outcome == CheckOutcome::Counted      ? 'c'
              : outcome == CheckOutcome::NotCounted ? 'l'
                                                    : 'u';
      QCOMPARE(round.Late(), outcome == CheckOutcome::NotCounted);
      // A late answer is still marked and has a verdict; only an unread one has none.
      QCOMPARE(round.LastVerdict().has_value(), outcome != CheckOutcome::Unread);
      if (step == 'r') QVERIFY(round.LastVerdict()->AllRight());
      // Messages are ordered name, horizontal trace, vertical trace, quadrants, so index 1 belongs
      // to the field spoiled above.
      if (step == 'u') QVERIFY(!round.Messages()[1].empty());
    }
    QCOMPARE(seen, outcomes);
    QCOMPARE(round.score().right, right);
    QCOMPARE(round.score().wrong, wrong);
    QCOMPARE(round.score().streak, streak);
    QCOMPARE(
        Q(round.ScoreText()),
        QStringLiteral("Aciertos: %1 · Fallos: %2 · Racha: %3").arg(right).arg(wrong).arg(streak));
  }

  // A field that cannot be read names what is wrong; the others stay silent.
  void unreadFieldsSayWhy() {
    PracticeRound round;
    // A fresh round already holds an exercise, so an answer can be built without calling
    // NewExercise first.
    TypedAnswer typed = RightAnswer(round.exercise());
    // An index of -1 means that no name has been chosen.
    typed.name = -1;
    typed.quadrants = "V";
    QCOMPARE(round.Check(typed), CheckOutcome::Unread);
    const auto& messages = round.Messages();
    QCOMPARE(Q(messages[0]), QStringLiteral("Elija el nombre de la recta."));
    QVERIFY(messages[1].empty());
    QVERIFY(messages[2].empty());
    QVERIFY(!messages[3].empty());
    round.Retranslate();  // nothing is counted by saying it again
    QCOMPARE(round.Messages(), messages);
    QCOMPARE(round.score().right + round.score().wrong, 0);
  }

  void statementGivesTheCoordinates() {
    PracticeRound round;
    round.NewExercise(LineKind::Oblicua, 12);
    const LinePoints& p = round.exercise().points;
    const QString coordinates = Q(round.Statement(PracticeMode::Coordinates));
    QCOMPARE(coordinates.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("A (%1, %2, %3)   B (%4, %5, %6)")
                 .arg(p.ax)
                 .arg(p.ad)
                 .arg(p.az)
                 .arg(p.bx)
                 .arg(p.bd)
                 .arg(p.bz));
    QVERIFY(coordinates.contains(QStringLiteral("Nombre la recta AB")));
    const QString picture = Q(round.Statement(PracticeMode::Picture));
    QVERIFY(picture.startsWith(QStringLiteral("Lea la recta en el dibujo")));
    // The coordinates would give the answer away when the line is to be read off the drawing.
    QVERIFY(!picture.contains(QStringLiteral("A (")));
  }

  void seedsStayWithinSixDigits_data() {
    QTest::addColumn<double>("typed");
    QTest::addColumn<uint>("seed");
    QTest::newRow("zero") << 0.0 << 0u;
    QTest::newRow("inside") << 4711.0 << 4711u;
    // Fractions are cut off, not rounded: 12.9 gives 12.
    QTest::newRow("a fraction") << 12.9 << 12u;
    QTest::newRow("the largest") << 999999.0 << 999999u;
    // Above the 32-bit unsigned maximum of 4294967295, so the limit has to be applied while the
    // value is still a double; converting it first would be undefined behaviour.
    QTest::newRow("beyond") << 5e9 << 999999u;
    QTest::newRow("below zero") << -3.0 << 0u;
    // Every ordered comparison with NaN is false, so plain range checks can let it through; it has
    // to end up as 0.
    QTest::newRow("not a number") << std::nan("") << 0u;
  }
  void seedsStayWithinSixDigits() {
    QFETCH(double, typed);
    QFETCH(uint, seed);
    QCOMPARE(ClampPracticeSeed(typed), seed);
  }
};

// No application object is created, so code tested here must not depend on one.
QTEST_APPLESS_MAIN(TestPracticeRound)
#include "test_practice_round.moc"
