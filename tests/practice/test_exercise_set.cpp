// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cmath>
#include <set>
#include <vector>

#include "practice/exercise_set.h"
#include "practice/worksheet_layout.h"
#include "translation/notation.h"

namespace {

double Value(const Fraction& f) { return double(f.num) / double(f.den); }

/// Every point a student draws for the exercise, in world units: the projections, the traces and
/// for a line whose points share the abscissa its profile projections.
std::vector<QPointF> Features(const Exercise& e) {
  const LinePoints& p = e.points;
  std::vector<QPointF> points = {QPointF(p.ax, -p.ad), QPointF(p.ax, p.az), QPointF(p.bx, -p.bd),
                                 QPointF(p.bx, p.bz)};
  const ExactTraces t = ExerciseTraces(e);
  if (t.h.exists) {
    points.push_back(QPointF(Value(t.h.x), -Value(t.h.depth)));
    points.push_back(QPointF(Value(t.h.x), 0));
  }
  if (t.v.exists) {
    points.push_back(QPointF(Value(t.v.x), 0));
    points.push_back(QPointF(Value(t.v.x), Value(t.v.height)));
  }
  if (p.ax == p.bx) {
    points.push_back(QPointF(p.ax + p.ad, p.az));
    points.push_back(QPointF(p.bx + p.bd, p.bz));
  }
  return points;
}

}  // namespace

class TestExerciseSet : public QObject {
  Q_OBJECT

 private slots:
  // The boxes of each count, and each picture as large as its box allows.
  void layoutsFillTheirBoxes_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    for (const auto& [count, columns, rows] : std::vector<std::array<int, 3>>{
             {1, 1, 1}, {2, 1, 2}, {3, 2, 2}, {4, 2, 2}, {6, 2, 3}, {8, 2, 4}, {12, 3, 4}}) {
      QTest::addRow("%d", count) << count << columns << rows;
    }
  }
  void layoutsFillTheirBoxes() {
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const StatementLayout layout = LayoutFor(count);
    QCOMPARE(layout.columns, columns);
    QCOMPARE(layout.rows, rows);
    const Box picture = layout.Picture(count - 1);
    QVERIFY(picture.Bottom() <= kSheetUsableBottom + 1e-9);
    QVERIFY(picture.Right() <= kSheetWidth - kSheetMargin + 1e-9);
    const double mm = layout.MillimetresPerUnit();
    qInfo("%d to the page: 1 unit = %.1f mm, ground line +-%d, room +-%.0f", count, mm,
          layout.halfLength, layout.room);
    // The ground line and the room above and below it fit the picture's box ...
    QVERIFY(2 * layout.halfLength * mm <= picture.width);
    QVERIFY(2 * layout.room * mm <= picture.height + 1e-9);
    // ... and a point anywhere within the sliders does too, where a tenth more would not fit it.
    QVERIFY(layout.halfLength >= 100 && layout.room >= 100);
    const double next = (layout.tenths + 1) / 10.0;
    QVERIFY(200 * next > picture.width - 4 || 200 * next > picture.height);
    // The key's pictures are as wide, at the same scale, tall enough for the same room, and
    // each key box holds its picture and its solution within the page.
    qInfo("  key: %d x %d to the page, pictures %.1f mm tall", layout.keyColumns, layout.keyRows,
          layout.keyPictureHeight);
    QVERIFY(layout.keyColumns <= layout.columns);
    for (int index = 0; index < count; ++index) {
      const Box cell = layout.KeyCell(index);
      const Box key = layout.KeyPicture(index);
      QVERIFY(cell.left >= kSheetMargin - 1e-9 &&
              cell.Right() <= kSheetWidth - kSheetMargin + 1e-9);
      QVERIFY(cell.top >= kKeysTop - 1e-9 && cell.Bottom() <= kSheetUsableBottom + 1e-9);
      QVERIFY(key.left >= cell.left - 1e-9 && key.Right() <= cell.Right() + 1e-9);
      QVERIFY(key.top >= cell.top + kKeyHeader - 1e-9);
      QVERIFY(key.Bottom() + kKeySolutionHeight <= cell.Bottom() + 1e-9);
      QCOMPARE(key.width, picture.width);
      QVERIFY(2 * layout.room * mm <= key.height + 1e-9);
      for (int other = 0; other < index; ++other) {
        if (layout.KeyPage(other) == layout.KeyPage(index))
          QVERIFY(!layout.KeyCell(other).Overlaps(cell));
      }
    }
    QCOMPARE(layout.KeyPages(count), (count + layout.KeysPerPage() - 1) / layout.KeysPerPage());
  }

  // Every exercise of every count: its points at least 3 mm apart at the sheet's scale, all of
  // them inside the picture, the labels of the key apart and inside its picture; the seeds all
  // different.
  void exercisesReadWellAtTheirScale_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<std::uint32_t>("seed");
    for (int count : {1, 2, 4, 6, 8, 12}) {
      for (std::uint32_t seed : {0u, 77u, 4294967290u}) {
        QTest::addRow("%d from %u", count, seed) << count << seed;
      }
    }
  }
  void exercisesReadWellAtTheirScale() {
    QFETCH(int, count);
    QFETCH(std::uint32_t, seed);
    const std::vector<LineKind> kinds = {LineKind::cualquiera, LineKind::Perfil,
                                         LineKind::Corta_L_T, LineKind::vertical};
    const std::vector<Exercise> exercises = WorksheetExerciseSet(count, kinds, seed);
    QCOMPARE(int(exercises.size()), count);
    const StatementLayout layout = LayoutFor(count);
    const double mm = layout.MillimetresPerUnit();
    const Box key = layout.KeyPicture(0);
    std::set<std::uint32_t> seeds;
    for (int i = 0; i < count; ++i) {
      const Exercise& e = exercises[i];
      seeds.insert(e.seed);
      // exercise i takes its seed from i, i + count, ... on from the sheet's
      QCOMPARE((e.seed - seed - std::uint32_t(i)) % std::uint32_t(count), 0u);
      if (kinds[i % kinds.size()] != LineKind::cualquiera)
        QCOMPARE(e.kind, kinds[i % kinds.size()]);
      const std::vector<QPointF> points = Features(e);
      for (std::size_t a = 0; a < points.size(); ++a) {
        QVERIFY(std::abs(points[a].x()) <= layout.halfLength);
        QVERIFY(std::abs(points[a].y()) <= layout.room);
        for (std::size_t b = 0; b < a; ++b) {
          const double apart =
              std::hypot(points[a].x() - points[b].x(), points[a].y() - points[b].y());
          QVERIFY2(apart == 0 || apart * mm >= kLeastMarkGap - 1e-9,
                   qPrintable(QStringLiteral("exercise %1, %2 mm").arg(i).arg(apart * mm)));
        }
      }
      const std::vector<KeyMark> marks = KeyMarks(e, mm, layout.halfLength);
      QCOMPARE(marks.size(), points.size());
      const auto placed = [mm](const KeyMark& m) {
        return Box{m.x * mm + m.label.left, -m.y * mm + m.label.top, m.label.width, m.label.height};
      };
      for (std::size_t a = 0; a < marks.size(); ++a) {
        const Box label = placed(marks[a]);
        QVERIFY2(
            std::abs(label.left) <= key.width / 2 && std::abs(label.Right()) <= key.width / 2 &&
                std::abs(label.top) <= key.height / 2 && std::abs(label.Bottom()) <= key.height / 2,
            qPrintable(QStringLiteral("exercise %1: %2").arg(i).arg(marks[a].designed.c_str())));
        for (std::size_t b = 0; b < a; ++b) {
          QVERIFY2(!placed(marks[a]).Overlaps(placed(marks[b])),
                   qPrintable(QStringLiteral("exercise %1: %2 and %3")
                                  .arg(i)
                                  .arg(marks[a].designed.c_str(), marks[b].designed.c_str())));
        }
      }
    }
    QCOMPARE(int(seeds.size()), count);
    // The same options give the same sheet.
    const std::vector<Exercise> again = WorksheetExerciseSet(count, kinds, seed);
    for (int i = 0; i < count; ++i) QCOMPARE(again[i].seed, exercises[i].seed);
  }

  // A vertical line's a and b are one point, as are its h: their labels are set apart.
  void coincidentMarksKeepTheirLabelsApart() {
    Exercise e;
    e.points = {0, 40, 20, 0, 40, 50};
    const std::vector<KeyMark> marks = KeyMarks(e, 0.2);
    std::vector<Box> boxes;
    for (const KeyMark& m : marks) {
      const Box box{m.x * 0.2 + m.label.left, -m.y * 0.2 + m.label.top, m.label.width,
                    m.label.height};
      for (const Box& other : boxes) QVERIFY2(!box.Overlaps(other), m.designed.c_str());
      boxes.push_back(box);
    }
  }

  // Every kind finds its exercises at every count, in each lettering: none falls back to a line
  // that does not read well.
  void everyKindReadsWellAtEveryCount_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("notation");
    for (int kind = 0; kind < kLineKindCount; ++kind) {
      for (Notation notation : {Notation::Designed, Notation::Portuguese, Notation::English}) {
        QTest::addRow("%s %d", KindWord(LineKind(kind)).data(), int(notation))
            << kind << int(notation);
      }
    }
  }
  void everyKindReadsWellAtEveryCount() {
    QFETCH(int, kind);
    QFETCH(int, notation);
    SetNotation(Notation(notation));
    for (int count : {1, 2, 4, 6, 8, 12}) {
      for (std::uint32_t seed : {0u, 1000u}) {
        for (const Exercise& e : WorksheetExerciseSet(count, {LineKind(kind)}, seed)) {
          QVERIFY2(ReadsWellOnSheet(e, LayoutFor(count)),
                   qPrintable(QStringLiteral("%1 to the page, seed %2").arg(count).arg(e.seed)));
        }
      }
    }
    SetNotation(Notation::Designed);
  }

  void noKindsNoExercises() { QVERIFY(WorksheetExerciseSet(4, {}, 1).empty()); }
};

QTEST_MAIN(TestExerciseSet)
#include "test_exercise_set.moc"
