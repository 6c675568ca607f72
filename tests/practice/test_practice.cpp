// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "practice/answer.h"
#include "practice/exercise.h"
#include "session/session.h"

// Checks the exercise generator, the exact trace arithmetic, the readers of typed answers and the
// marking, with expected values worked out by hand in data tables or recomputed from the same
// exercise. Generated lines are also loaded into a real session, so its captions and the exact
// traces must agree. A typed answer is covered in two stages: text to a parsed value or an error
// message, then a parsed answer to a verdict for each item. The visible messages are compared in
// Spanish, so rewording them breaks these tests.
Q_DECLARE_METATYPE(LineKind)

namespace {

// The library's strings are UTF-8, which fromStdString decodes; accents and guillemets in the
// messages would not compare equal otherwise.
QString Q(const std::string& text) { return QString::fromStdString(text); }

/// The caption the window shows for an exact trace.
QString TraceCaption(const ExactTrace& trace, bool horizontal) {
  if (!trace.exists) return QStringLiteral("NO");
  // On the horizontal plane height is 0, so depth is the coordinate worth showing; on the vertical
  // plane depth is 0 and height is shown.
  const Fraction& other = horizontal ? trace.depth : trace.height;
  // Only numerators are printed, so the caption equals the trace just where both denominators are
  // 1.
  return QStringLiteral("SI %1,%2").arg(trace.x.num).arg(other.num);
}

// Builds the answer from the exact traces, each as a flag for "has none", the abscissa and the
// other coordinate. The quadrants stay unset, so callers may rely on the name and trace verdicts
// but not on AllRight().
Answer RightAnswer(const Exercise& exercise) {
  const ExactTraces traces = ExerciseTraces(exercise);
  Answer answer;
  answer.name = ExerciseName(exercise);
  answer.h = {!traces.h.exists, static_cast<int>(traces.h.x.num),
              static_cast<int>(traces.h.depth.num)};
  answer.v = {!traces.v.exists, static_cast<int>(traces.v.x.num),
              static_cast<int>(traces.v.height.num)};
  return answer;
}

}  // namespace

// Qt Test runs each private slot as a test; one with a companion ending in _data runs once per row
// of that table, and QFETCH picks up the row's columns by name.
class TestPractice : public QObject {
  Q_OBJECT

 private slots:
  void exactTraces_data() {
    QTest::addColumn<std::vector<int>>("points");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("v");
    // (x, depth, height) of A then B; traces as "x depth height", or what else they are
    QTest::newRow("oblique") << std::vector<int>{-40, 20, 60, 40, 40, 20} << "80 50 0"
                             << "-120 0 100";
    // The direction is (3, 1, 3), so height 0 lies 10/3 steps back: x = -10 and depth 10 - 10/3 =
    // 20/3. Rounding anywhere in the calculation would show here.
    QTest::newRow("thirds") << std::vector<int>{0, 10, 10, 3, 11, 13} << "-10 20/3 0"
                            << "-30 0 -20";
    QTest::newRow("horizontal") << std::vector<int>{-30, 20, 50, 30, 50, 50} << "none"
                                << "-70 0 50";
    QTest::newRow("lies in H") << std::vector<int>{-30, 20, 0, 30, 40, 0} << "in plane"
                               << "-90 0 0";
    QTest::newRow("through LT") << std::vector<int>{-80, 0, 0, 60, 40, 70} << "-80 0 0"
                                << "-80 0 0";
    // Coinciding points give no direction, and the division by a zero difference must be avoided:
    // neither trace exists.
    QTest::newRow("point") << std::vector<int>{5, 5, 5, 5, 5, 5} << "none"
                           << "none";
  }
  void exactTraces() {
    QFETCH(std::vector<int>, points);
    QFETCH(QString, h);
    QFETCH(QString, v);
    const ExactTraces traces =
        TracesOf(points[0], points[1], points[2], points[3], points[4], points[5]);
    const auto text = [](const ExactTrace& t) {
      // Tested before the exists flag, so a line lying in the plane reads "in plane" whatever that
      // flag holds.
      if (t.inPlane) return QStringLiteral("in plane");
      if (!t.exists) return QStringLiteral("none");
      const auto f = [](const Fraction& x) {
        // The denominator is dropped only when it is 1, so the table expects reduced fractions:
        // -30/3 would not match "-10".
        return x.den == 1 ? QString::number(x.num) : QStringLiteral("%1/%2").arg(x.num).arg(x.den);
      };
      return QStringLiteral("%1 %2 %3").arg(f(t.x), f(t.depth), f(t.height));
    };
    QCOMPARE(text(traces.h), h);
    QCOMPARE(text(traces.v), v);
  }

  // Every kind, over many seeds: the line is of that kind, inside the sliders, repeatable, and
  // the window's trace captions say what the exact traces say.
  void exercisesAreTheirKind_data() {
    QTest::addColumn<LineKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("horizontal") << LineKind::horizontal << "HORIZONTAL";
    QTest::newRow("frontal") << LineKind::frontal << "FRONTAL";
    QTest::newRow("vertical") << LineKind::vertical << "VERTICAL";
    QTest::newRow("de punta") << LineKind::DePunta << "DE PUNTA";
    QTest::newRow("de perfil") << LineKind::Perfil << "DE PERFIL";
    QTest::newRow("oblicua") << LineKind::Oblicua << "OBLICUA";
    QTest::newRow("paralela") << LineKind::paralela << "PARALELA A L.T.";
    QTest::newRow("corta LT") << LineKind::Corta_L_T << "QUE CORTA A L.T.";
  }
  void exercisesAreTheirKind() {
    QFETCH(LineKind, kind);
    QFETCH(QString, name);
    Canvas picture(Session::kPictureWidth, Session::kPictureHeight);
    Session session(picture);
    // The form is activated once, before the first line is loaded; the same session then takes all
    // 150 lines, so captions left over from the previous seed would be caught too.
    session.FormActivate();
    for (std::uint32_t seed = 0; seed < 150; ++seed) {
      const Exercise exercise = MakeExercise(kind, seed);
      QCOMPARE(exercise.kind, kind);
      QCOMPARE(Q(ExerciseName(exercise)), name);
      const LinePoints& p = exercise.points;
      const LinePoints again = MakeExercise(kind, seed).points;
      // The extra parentheses keep the commas inside the braces from being taken as separators
      // between macro arguments.
      QCOMPARE((std::vector<int>{p.ax, p.ad, p.az, p.bx, p.bd, p.bz}),
               (std::vector<int>{again.ax, again.ad, again.az, again.bx, again.bd, again.bz}));
      session.LoadLine(p);
      // Reading the points back unchanged shows that the session can hold them; a coordinate
      // altered on the way in fails the comparison.
      const LinePoints placed = session.Points();
      QCOMPARE((std::vector<int>{placed.ax, placed.ad, placed.az, placed.bx, placed.bd, placed.bz}),
               (std::vector<int>{p.ax, p.ad, p.az, p.bx, p.bd, p.bz}));
      const ExactTraces traces = ExerciseTraces(exercise);
      QCOMPARE(Q(session.CaptionText(Caption::trazaH)).trimmed(), TraceCaption(traces.h, true));
      QCOMPARE(Q(session.CaptionText(Caption::trazaV)).trimmed(), TraceCaption(traces.v, false));
      // Coordinates mode is the strict one, so the integer numerators have to match exactly.
      const Verdict verdict =
          CheckAnswer(exercise, RightAnswer(exercise), PracticeMode::Coordinates);
      QVERIFY2(verdict.name.right && verdict.h.right && verdict.v.right,
               qPrintable(Q(verdict.h.text + " " + verdict.v.text)));
    }
  }

  // A line through the ground line whose projections ran a few pixels from the ground line
  // would seem to lie on it: its far end stands well off both planes for its distance.
  void lineThroughTheGroundLineRisesOffIt() {
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
      const LinePoints p = MakeExercise(LineKind::Corta_L_T, seed).points;
      // When A is not on the ground line, B is taken to be the end that is, and A is measured as
      // the far end.
      const bool aOnGroundLine = p.ad == 0 && p.az == 0;
      const int rise =
          std::min(std::abs(aOnGroundLine ? p.bd : p.ad), std::abs(aOnGroundLine ? p.bz : p.az));
      const QString where = QStringLiteral("seed %1").arg(seed);
      QVERIFY2(rise >= 15, qPrintable(where));
      // The smaller of depth and height must be at least a quarter of the distance along the
      // ground line: ends 140 apart need 35. Multiplying by 4 avoids integer division, which would
      // round the limit down.
      QVERIFY2(4 * rise >= std::abs(p.bx - p.ax), qPrintable(where));
    }
  }

  void anyKindVariesWithTheSeed() {
    // Indexed by the kind's enum value, so the eight concrete kinds must have the values 0 to 7.
    // The check for the "any" kind comes first in the loop because a failing QVERIFY returns
    // before the index is used.
    std::vector<int> seen(8);
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      const Exercise exercise = MakeExercise(LineKind::cualquiera, seed);
      QVERIFY(exercise.kind != LineKind::cualquiera);
      ++seen[static_cast<int>(exercise.kind)];
    }
    for (int count : seen) QVERIFY(count > 0);
  }

  // Letter case does not matter and the short form needs no blanks, but the whole word must match:
  // a plural gives no kind.
  void kindsReadFromWords() {
    QCOMPARE(ParseKind("Oblicua"), std::optional<LineKind>(LineKind::Oblicua));
    QCOMPARE(ParseKind("CORTALT"), std::optional<LineKind>(LineKind::Corta_L_T));
    QCOMPARE(ParseKind("oblicuas"), std::optional<LineKind>());
    QCOMPARE(ParseKind(""), std::optional<LineKind>());
  }

  void traceFields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("plane");
    QTest::addColumn<QString>("reading");  // "x other", "none", or the start of the message
    QTest::newRow("pair") << " 80, 50 " << QChar('H') << "80 50";
    QTest::newRow("blanks") << "-120 100" << QChar('V') << "-120 100";
    QTest::newRow("none") << "No tiene" << QChar('V') << "none";
    QTest::newRow("none, blanks doubled") << "no  tiene" << QChar('H') << "none";
    // A no-break space, as pasted text may hold, counts as a blank just like a tab.
    QTest::newRow("none, tab and no-break space") << " no\t\u00a0tiene " << QChar('V') << "none";
    QTest::newRow("dash") << "-" << QChar('H') << "none";
    QTest::newRow("empty") << "   " << QChar('H') << "Escriba la traza horizontal";
    QTest::newRow("letter") << "8o, 50" << QChar('H') << "En la traza horizontal «8o»";
    QTest::newRow("decimal") << "80.5, 50" << QChar('H') << "En la traza horizontal «80.5»";
    QTest::newRow("one number") << "80" << QChar('V') << "Escriba la traza vertical con dos";
    // Well-formed numbers outside the drawing get a message about the point, not one about the
    // spelling.
    QTest::newRow("beyond the drawing") << "500, 10" << QChar('H') << "El punto (500, 10)";
    QTest::newRow("too deep") << "0, 250" << QChar('H') << "El punto (0, 250)";
    // Too large for a 32-bit int, so it is refused as unreadable text before any range check on
    // the point.
    QTest::newRow("huge") << "99999999999, 1" << QChar('H') << "En la traza horizontal";
    // Garbage is quoted up to 40 characters and cut with an ellipsis.
    QTest::newRow("long garbage") << QString(300, QChar(u'ñ')) + ", 5" << QChar('V')
                                  << "En la traza vertical «" + QString(40, QChar(u'ñ')) + "…» no";
  }
  void traceFields() {
    QFETCH(QString, text);
    QFETCH(QChar, plane);
    QFETCH(QString, reading);
    const Parsed<TraceReading> parsed =
        ParseTrace(text.toStdString(), static_cast<char>(plane.unicode()));
    // The reading column serves both outcomes. A failed parse is matched against the start of its
    // message, a successful one against the values, so a row that goes the wrong way fails in
    // either branch.
    if (!parsed.value) {
      QVERIFY2(Q(parsed.error).startsWith(reading), qPrintable(Q(parsed.error)));
      return;
    }
    QVERIFY(parsed.error.empty());
    const TraceReading r = *parsed.value;
    QCOMPARE(r.none ? QStringLiteral("none") : QStringLiteral("%1 %2").arg(r.x).arg(r.other),
             reading);
  }

  void quadrantFields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("quadrants");
    QTest::addColumn<QString>("error");
    // Commas, blanks and the word "y" all separate, and the order typed is kept rather than
    // sorted.
    QTest::newRow("roman") << "II, I y IV" << std::vector<int>{2, 1, 4} << "";
    QTest::newRow("arabic") << "2-1-4" << std::vector<int>{2, 1, 4} << "";
    QTest::newRow("empty") << "" << std::vector<int>{} << "Escriba los cuadrantes";
    QTest::newRow("five") << "I, V" << std::vector<int>{} << "«v» no es un cuadrante";
  }
  void quadrantFields() {
    QFETCH(QString, text);
    QFETCH(std::vector<int>, quadrants);
    QFETCH(QString, error);
    const Parsed<std::vector<int>> parsed = ParseQuadrants(text.toStdString());
    QCOMPARE(parsed.value.value_or(std::vector<int>{}), quadrants);
    QVERIFY2(Q(parsed.error).startsWith(error), qPrintable(Q(parsed.error)));
  }

  // The oblique example: II, I, IV; H at (80, 50), V at (-120, 100).
  void checkingItemByItem() {
    Exercise oblique;
    oblique.points = {-40, 20, 60, 40, 40, 20};
    // The vertical trace is typed at -118 where the exact abscissa is -120, a miss of two units
    // that the two modes judge differently.
    Answer answer{"oblicua", {false, 80, 50}, {false, -118, 100}, {4, 1, 2}};
    Verdict verdict = CheckAnswer(oblique, answer, PracticeMode::Coordinates);
    QVERIFY(verdict.name.right);
    QVERIFY(verdict.h.right);
    QVERIFY(!verdict.v.right);
    QVERIFY(Q(verdict.v.text).contains(QStringLiteral("proyección horizontal corta")));
    QVERIFY(verdict.quadrants.right);  // given from the other end
    QVERIFY(!verdict.AllRight());

    // Read off the picture, two units off is close enough.
    verdict = CheckAnswer(oblique, answer, PracticeMode::Picture);
    QVERIFY(verdict.AllRight());

    // Claiming no trace where one exists is wrong even in Picture mode, whose tolerance covers
    // only distances. The quadrant list below leaves out I, which the line crosses between II and
    // IV.
    answer.h = {true, 0, 0};
    answer.quadrants = {2, 4};
    verdict = CheckAnswer(oblique, answer, PracticeMode::Picture);
    QVERIFY(!verdict.h.right);
    QVERIFY(!verdict.quadrants.right);

    Score score;
    score.Record(true);
    score.Record(true);
    score.Record(false);
    score.Record(true);
    QCOMPARE(score.right, 3);
    QCOMPARE(score.wrong, 1);
    // The wrong answer sets the streak back to zero, so only the last right one counts towards it.
    QCOMPARE(score.streak, 1);
  }

  // Both traces at one point of the ground line; the horizontal line has no H trace.
  void solutionsOfTheEdgeCases() {
    // The solution's sentences come in a fixed order: name, horizontal trace, vertical trace,
    // quadrants.
    Exercise through;
    through.points = {-80, 0, 0, 60, 40, 70};
    QCOMPARE(Q(Solution(through)[1]), QStringLiteral("Traza horizontal: (-80, 0)."));
    QCOMPARE(Q(Solution(through)[2]), QStringLiteral("Traza vertical: (-80, 0)."));
    Exercise level;
    level.points = {-30, 20, 50, 30, 50, 50};
    QCOMPARE(Q(Solution(level)[1]), QStringLiteral("Traza horizontal: no tiene."));
    QCOMPARE(Q(Solution(level)[3]), QStringLiteral("Cuadrantes: II y I."));
  }

  // A name that carries its own stop ends the sentence once, in the key and in the verdict.
  void namesEndingInAStopEndTheSentenceOnce_data() {
    QTest::addColumn<LineKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("paralela") << LineKind::paralela << "PARALELA A L.T.";
    QTest::newRow("corta LT") << LineKind::Corta_L_T << "QUE CORTA A L.T.";
    QTest::newRow("oblicua") << LineKind::Oblicua << "OBLICUA";
  }
  void namesEndingInAStopEndTheSentenceOnce() {
    QFETCH(LineKind, kind);
    QFETCH(QString, name);
    const Exercise exercise = MakeExercise(kind, 3);
    // "OBLICUA" gains a stop, while "PARALELA A L.T." already ends in one and must not get a
    // second.
    QCOMPARE(Q(Solution(exercise)[0]),
             QStringLiteral("Nombre: %1").arg(name) + (name.endsWith('.') ? "" : "."));
    Answer answer;
    // Only the name is filled in, since only the name's verdict is read.
    answer.name = ExerciseName(exercise);
    const QString verdict = Q(CheckAnswer(exercise, answer, PracticeMode::Coordinates).name.text);
    QVERIFY2(verdict.endsWith(name + (name.endsWith('.') ? "" : ".")), qPrintable(verdict));
    QVERIFY2(!verdict.contains(QStringLiteral("..")), qPrintable(verdict));
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included
// here, after the class.
QTEST_MAIN(TestPractice)
#include "test_practice.moc"
