// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <string>

#include "practice/construct_check.h"
#include "translation/notation.h"

Q_DECLARE_METATYPE(ConstructStep)

namespace {

struct Spot {
  double x = 0;
  double y = 0;
  bool missing = false;
};

double Value(const Fraction& f) { return static_cast<double>(f.num) / static_cast<double>(f.den); }

/// Where each projection and trace of the exercise lies in the picture, or that it is missing.
Spot Exact(const Exercise& exercise, ConstructStep step) {
  const LinePoints& p = exercise.points;
  const ExactTraces t = ExerciseTraces(exercise);
  switch (step) {
    case ConstructStep::A:
      return {double(p.ax), double(-p.ad)};
    case ConstructStep::A2:
      return {double(p.ax), double(p.az)};
    case ConstructStep::B:
      return {double(p.bx), double(-p.bd)};
    case ConstructStep::B2:
      return {double(p.bx), double(p.bz)};
    case ConstructStep::H:
      return {Value(t.h.x), -Value(t.h.depth), !t.h.exists};
    case ConstructStep::H2:
      return {Value(t.h.x), 0, !t.h.exists};
    case ConstructStep::V:
      return {Value(t.v.x), 0, !t.v.exists};
    case ConstructStep::V2:
      return {Value(t.v.x), Value(t.v.height), !t.v.exists};
    default:
      return {};
  }
}

}  // namespace

class TestConstructCheck : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetNotation(Notation::Designed); }

  // The solution the round places itself is right for every kind, over many seeds: the exact
  // places, the missing traces and the ends of the seen stretch agree with the checks.
  void theSolutionChecksRight() {
    for (int k = 0; k < kLineKindCount - 1; ++k) {
      for (std::uint32_t seed = 0; seed < 200; ++seed) {
        ConstructRound round;
        round.NewExercise(static_cast<LineKind>(k), seed);
        round.ShowSolution();
        if (!round.Solved()) {
          for (int i = 0; i < kConstructStepCount; ++i) {
            qWarning("%s", round.Mark(static_cast<ConstructStep>(i)).text.c_str());
          }
          QFAIL(qPrintable(QStringLiteral("kind %1 seed %2").arg(k).arg(seed)));
        }
      }
    }
  }

  void aFirstSketch() {
    ConstructRound round;
    round.NewExercise(LineKind::Oblicua, 7);
    for (int i = 0; i < 8; ++i) {
      const auto step = static_cast<ConstructStep>(i);
      const Spot s = Exact(round.exercise(), step);
      if (s.missing) {
        round.DeclareMissing(step);
      } else {
        QCOMPARE(round.Place(step, s.x, s.y, true), PlaceOutcome::Right);
      }
    }
    QVERIFY(!round.Complete());
  }
};

QTEST_APPLESS_MAIN(TestConstructCheck)
#include "test_construct_check.moc"
