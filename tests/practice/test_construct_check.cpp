// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <string>

#include "practice/construct_check.h"
#include "scene/construct_picture.h"
#include "tests/practice/construct_spots.h"
#include "translation/notation.h"

Q_DECLARE_METATYPE(LineKind)

namespace {

constexpr ConstructStep kPointSteps[] = {ConstructStep::A,  ConstructStep::A2, ConstructStep::B,
                                         ConstructStep::B2, ConstructStep::H,  ConstructStep::H2,
                                         ConstructStep::V,  ConstructStep::V2};

/// How a row places each projection and trace.
enum class Placing {
  Exact,          // on its place, missing traces declared missing
  OffBy1,         // one unit right of it
  OffBy2,         // two units up
  OffBy3,         // three units right
  OtherPoint,     // where the next element of the list lies
  AllMissing,     // every trace declared missing
  MissingPlaced,  // present ones on their place, a missing trace placed on the origin
};

// The seed of each kind's exercise in the table: any seed makes a line of its kind.
constexpr std::uint32_t kSeed = 11;

std::string Text(const ConstructRound& round, ConstructStep step) { return round.Mark(step).text; }

}  // namespace

class TestConstructCheck : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetNotation(Notation::Designed); }
  void cleanupTestCase() { SetNotation(Notation::Designed); }

  // Each placement of the projections and traces against the exact solution, for each of the
  // eight kinds of line: a click may be off by two units, not three; the keyboard must be exact.
  void placementsPerKind_data() {
    QTest::addColumn<LineKind>("kind");
    QTest::addColumn<int>("placing");
    QTest::addColumn<bool>("exact");
    const struct {
      const char* name;
      Placing placing;
      bool exact;
    } rows[] = {
        {"right, keyboard", Placing::Exact, true},
        {"right, click", Placing::Exact, false},
        {"off by one, click", Placing::OffBy1, false},
        {"off by one, keyboard", Placing::OffBy1, true},
        {"off by two, click", Placing::OffBy2, false},
        {"off by three, click", Placing::OffBy3, false},
        {"another element's place", Placing::OtherPoint, false},
        {"every trace declared missing", Placing::AllMissing, false},
        {"a missing trace placed", Placing::MissingPlaced, false},
    };
    for (int k = 0; k < kLineKindCount - 1; ++k) {
      const auto kind = static_cast<LineKind>(k);
      for (const auto& row : rows) {
        QTest::addRow("%s: %s", std::string(KindWord(kind)).c_str(), row.name)
            << kind << static_cast<int>(row.placing) << row.exact;
      }
    }
  }
  void placementsPerKind() {
    QFETCH(LineKind, kind);
    QFETCH(int, placing);
    QFETCH(bool, exact);
    const auto how = static_cast<Placing>(placing);
    ConstructRound round;
    round.NewExercise(kind, kSeed);
    const Exercise& exercise = round.exercise();
    const double tolerance = exact ? 0 : 2;
    for (std::size_t i = 0; i < std::size(kPointSteps); ++i) {
      const ConstructStep step = kPointSteps[i];
      const Spot spot = Exact(exercise, step);
      const bool trace = i >= 4;
      bool expected = true;
      double x = spot.x;
      double y = spot.y;
      if (spot.missing) {
        if (how == Placing::MissingPlaced) {
          QCOMPARE(round.Place(step, 0, 0, exact), PlaceOutcome::Wrong);
          QVERIFY(Text(round, step).find("no tiene traza") != std::string::npos);
        } else {
          QCOMPARE(round.DeclareMissing(step), PlaceOutcome::Right);
        }
        continue;
      }
      if (trace && how == Placing::AllMissing) {
        QCOMPARE(round.DeclareMissing(step), PlaceOutcome::Wrong);
        QVERIFY(Text(round, step).find("sí tiene traza") != std::string::npos);
        continue;
      }
      switch (how) {
        case Placing::OffBy1:
          x += 1;
          expected = 1 <= tolerance;
          break;
        case Placing::OffBy2:
          y += 2;
          expected = 2 <= tolerance;
          break;
        case Placing::OffBy3:
          x += 3;
          expected = false;
          break;
        case Placing::OtherPoint: {
          // Lines of some kinds share places: a and b of a vertical line, h and h` of a line
          // through the ground line. Such a place is right for both elements.
          const Spot other = Exact(exercise, kPointSteps[(i + 1) % std::size(kPointSteps)]);
          if (other.missing) continue;
          x = other.x;
          y = other.y;
          expected = std::abs(x - spot.x) <= tolerance && std::abs(y - spot.y) <= tolerance;
          break;
        }
        default:
          break;
      }
      const PlaceOutcome outcome = round.Place(step, x, y, exact);
      QCOMPARE(outcome, expected ? PlaceOutcome::Right : PlaceOutcome::Wrong);
      const std::string label = ConstructRound::StepLabel(step);
      if (expected) {
        QCOMPARE(Text(round, step), label + ": correcto.");
      } else {
        QVERIFY2(Text(round, step).rfind(label + ": no es correcto. ", 0) == 0,
                 Text(round, step).c_str());
      }
    }
  }

  // A wrong trace says where it lies; a profile line's traces come from its third projection.
  void hintsNameTheConstruction() {
    ConstructRound round;
    round.NewExercise(LineKind::Oblicua, kSeed);
    round.Place(ConstructStep::H, 500, 500, false);
    QCOMPARE(Text(round, ConstructStep::H),
             std::string("h: no es correcto. h` está donde la proyección vertical corta a la línea "
                         "de tierra; h, sobre la proyección horizontal, en la referencia que pasa "
                         "por h`."));
    round.Place(ConstructStep::V2, 500, 500, false);
    QVERIFY(Text(round, ConstructStep::V2).find("v está donde la proyección horizontal corta") !=
            std::string::npos);
    round.NewExercise(LineKind::Perfil, kSeed);
    round.Place(ConstructStep::H, 500, 500, false);
    QVERIFY(Text(round, ConstructStep::H).find("tercera proyección") != std::string::npos);
    // The letters follow the lettering.
    SetNotation(Notation::Primes);
    round.Retranslate();
    QVERIFY2(Text(round, ConstructStep::H).rfind(Lettered("h") + ": no es correcto.", 0) == 0,
             Text(round, ConstructStep::H).c_str());
  }

  // The seen stretch: both ends in either order, on either projection; the same end twice is
  // wrong the second time; "none" is right only for a line that never enters the first quadrant.
  void seenStretchEnds() {
    int withStretch = 0;
    int without = 0;
    for (int k = 0; k < kLineKindCount - 1; ++k) {
      for (std::uint32_t seed = 0; seed < 40; ++seed) {
        ConstructRound solved;
        solved.NewExercise(static_cast<LineKind>(k), seed);
        solved.ShowSolution();
        const ConstructMark first = solved.Mark(ConstructStep::SeenStart);
        const ConstructMark second = solved.Mark(ConstructStep::SeenEnd);
        ConstructRound round;
        round.NewExercise(static_cast<LineKind>(k), seed);
        if (first.state == StepState::Missing) {
          ++without;
          QCOMPARE(round.Place(ConstructStep::SeenStart, 0, 50, false), PlaceOutcome::Wrong);
          QCOMPARE(round.DeclareMissing(ConstructStep::SeenEnd), PlaceOutcome::Right);
          QVERIFY(round.Mark(ConstructStep::SeenStart).right);
          continue;
        }
        ++withStretch;
        QCOMPARE(round.DeclareMissing(ConstructStep::SeenStart), PlaceOutcome::Wrong);
        // In the other order, each a unit off.
        QCOMPARE(round.Place(ConstructStep::SeenStart, second.x + 1, second.y, false),
                 PlaceOutcome::Right);
        // On a profile line's common reference line the ground line holds both h` and v: a
        // mark there may stand for either end.
        if (static_cast<LineKind>(k) != LineKind::Perfil) {
          QCOMPARE(round.Place(ConstructStep::SeenEnd, second.x, second.y - 1, false),
                   PlaceOutcome::Wrong);
          QVERIFY(Text(round, ConstructStep::SeenEnd).find("ya está marcado") != std::string::npos);
        }
        QCOMPARE(round.Place(ConstructStep::SeenEnd, first.x, first.y, true), PlaceOutcome::Right);
        QCOMPARE(round.Place(ConstructStep::SeenEnd, first.x + 3, first.y, false),
                 PlaceOutcome::Wrong);
      }
    }
    QVERIFY(withStretch > 0 && without > 0);
  }

  // An end where the stretch runs on for ever is marked where a projection leaves the frame,
  // on that projection; ten units inside the frame is wrong.
  void anEndlessEndIsMarkedAtTheFrame() {
    const FigureFrame frame = ConstructFrame();
    int endless = 0;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
      ConstructRound solved;
      solved.NewExercise(LineKind::Oblicua, seed);
      solved.ShowSolution();
      const LinePoints& p = solved.exercise().points;
      for (ConstructStep end : {ConstructStep::SeenStart, ConstructStep::SeenEnd}) {
        const ConstructMark& mark = solved.Mark(end);
        if (mark.state != StepState::Placed) continue;
        const bool onFrame =
            std::abs(mark.x - frame.left) < 1 || std::abs(mark.x - frame.right) < 1 ||
            std::abs(mark.y - frame.bottom) < 1 || std::abs(mark.y - frame.top) < 1;
        if (!onFrame) continue;
        ++endless;
        // On the line through a` and b` (the solution marks ends on the vertical projection):
        // the cross product of (mark - a`) and (b` - a`) is within a unit of the line's length.
        const double dx = p.bx - p.ax;
        const double dz = p.bz - p.az;
        const double cross = (mark.x - p.ax) * dz - (mark.y - p.az) * dx;
        QVERIFY(std::abs(cross) <= std::hypot(dx, dz));
        ConstructRound round;
        round.NewExercise(LineKind::Oblicua, seed);
        QCOMPARE(round.Place(end, mark.x, mark.y, false), PlaceOutcome::Right);
        // Ten units back along the projection, towards the middle of the frame.
        const double back = mark.x < 0 ? 10 : -10;
        QCOMPARE(round.Place(end, mark.x + back, mark.y + back * dz / dx, false),
                 PlaceOutcome::Wrong);
      }
    }
    QVERIFY(endless > 0);
  }

  // A click anywhere snaps to whole units; a pixel of the picture and its world point agree
  // both ways, with abscissas growing either way.
  void pixelsAndWorldUnits() {
    for (Notation notation : {Notation::Designed, Notation::Portuguese}) {
      SetNotation(notation);
      for (const auto& [x, y] : {std::pair{0, 0}, {-150, 90}, {120, -200}, {37, 11}}) {
        const PicturePixel pixel = ConstructPixelOf(x, y);
        QVERIFY(pixel.x >= 0 && pixel.x < 457 && pixel.y >= 0 && pixel.y < 417);
        const ConstructPoint back = ConstructWorldAt(pixel.x + 0.3, pixel.y - 0.3);
        QCOMPARE(back.x, x);
        QCOMPARE(back.y, y);
      }
      const bool leftward = ConstructPixelOf(50, 0).x < ConstructPixelOf(0, 0).x;
      QCOMPARE(leftward, notation == Notation::Portuguese);
    }
  }

  // The cursor moves on the screen's terms and stays in the frame.
  void cursorMovesAsTheScreenShows() {
    ConstructRound round;
    QVERIFY(!round.CursorShown());
    round.MoveCursor(10, 0);
    round.MoveCursor(1, -2);
    QCOMPARE(round.Cursor().x, 11);
    QCOMPARE(round.Cursor().y, -2);
    QVERIFY(round.CursorShown());
    SetNotation(Notation::Portuguese);
    round.MoveCursor(1, 0);
    QCOMPARE(round.Cursor().x, 10);
    for (int i = 0; i < 100; ++i) round.MoveCursor(10, 10);
    const FigureFrame frame = ConstructFrame();
    QCOMPARE(double(round.Cursor().x), frame.left);
    QCOMPARE(double(round.Cursor().y), frame.top);
    // Enter places the current step on the cursor, exactly.
    round.NewExercise(LineKind::Oblicua, kSeed);
    const Spot a = Exact(round.exercise(), ConstructStep::A);
    round.MoveCursor(-static_cast<int>(a.x), static_cast<int>(a.y));
    QCOMPARE(round.PlaceAtCursor(), PlaceOutcome::Right);
    QCOMPARE(round.CurrentStep(), ConstructStep::A2);
  }

  // An element placed wrong can be moved until it is right; the exercise counts once, the first
  // time every element holds an answer, right only when every first answer was.
  void countedOnce_data() {
    QTest::addColumn<bool>("firstWrong");
    QTest::addColumn<bool>("solutionFirst");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::newRow("all right at once") << false << false << 1 << 0;
    QTest::newRow("a wrong first, moved until right") << true << false << 0 << 1;
    QTest::newRow("solution seen first") << false << true << 0 << 0;
  }
  void countedOnce() {
    QFETCH(bool, firstWrong);
    QFETCH(bool, solutionFirst);
    QFETCH(int, right);
    QFETCH(int, wrong);
    ConstructRound solved;
    solved.NewExercise(LineKind::Oblicua, kSeed);
    solved.ShowSolution();
    QVERIFY(solved.Solved() && solved.Settled());
    QCOMPARE(solved.score().right + solved.score().wrong, 0);

    ConstructRound round;
    round.NewExercise(LineKind::Oblicua, kSeed);
    if (solutionFirst) round.ShowSolution();
    if (firstWrong) {
      QCOMPARE(round.Place(ConstructStep::A, 0, 0, false), PlaceOutcome::Wrong);
      QCOMPARE(round.CurrentStep(), ConstructStep::A2);
    }
    const auto placeAll = [&] {
      for (int i = 0; i < kConstructStepCount; ++i) {
        const auto step = static_cast<ConstructStep>(i);
        const ConstructMark& mark = solved.Mark(step);
        if (mark.state == StepState::Missing) {
          round.DeclareMissing(step);
        } else {
          round.Place(step, mark.x, mark.y, true);
        }
      }
    };
    placeAll();
    QVERIFY(round.Solved());
    QCOMPARE(round.score().right, right);
    QCOMPARE(round.score().wrong, wrong);
    // Moving and placing again counts nothing more.
    round.Place(ConstructStep::B, 300, 300, false);
    placeAll();
    QCOMPARE(round.score().right, right);
    QCOMPARE(round.score().wrong, wrong);
    // A new exercise keeps the score and starts empty.
    round.NewExercise(LineKind::frontal, kSeed);
    QCOMPARE(round.score().right, right);
    QVERIFY(!round.Complete() && !round.Settled());
    QCOMPARE(round.CurrentStep(), ConstructStep::A);
  }

  // A projection of A or B cannot be declared missing.
  void pointsCannotBeMissing() {
    ConstructRound round;
    QCOMPARE(round.DeclareMissing(ConstructStep::B2), PlaceOutcome::Refused);
    QCOMPARE(round.Mark(ConstructStep::B2).state, StepState::Empty);
  }

  // The solution the round places itself is right for every kind, over many seeds.
  void theSolutionChecksRight() {
    for (int k = 0; k < kLineKindCount - 1; ++k) {
      for (std::uint32_t seed = 0; seed < 200; ++seed) {
        ConstructRound round;
        round.NewExercise(static_cast<LineKind>(k), seed);
        round.ShowSolution();
        QVERIFY2(round.Solved(), qPrintable(QStringLiteral("kind %1 seed %2").arg(k).arg(seed)));
      }
    }
  }
};

QTEST_APPLESS_MAIN(TestConstructCheck)
#include "test_construct_check.moc"
