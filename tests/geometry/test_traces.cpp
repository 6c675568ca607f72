// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/rounding.h"
#include "geometry/line_state.h"
#include "geometry/traces.h"
#include "geometry/work_line.h"

// Points as the user enters them: (abscissa, depth, height). The line state stores -depth.
struct UserPoint {
  std::int32_t x;
  // Negated on its way into AY and BY, so depth 40 is stored as -40, and an oblique row's expected
  // hy of -60 means a trace at depth 60.
  std::int32_t depth;
  std::int32_t z;
};
// These stand at global scope, after the full type definitions, because the macro specialises a Qt
// template. Without them, addColumn and QFETCH could not carry the types through the test tables.
Q_DECLARE_METATYPE(UserPoint)
Q_DECLARE_METATYPE(LineCase)

namespace {

// Values a case must leave alone are preset to these and must still be there afterwards.
constexpr std::int32_t kKept = 777;
// Outside -1, 0 and 1, the signs the tables expect from a computed case, so a 7 afterwards can
// only mean the field was left alone.
constexpr std::int32_t kKeptSign = 7;
// Exact in binary, and different from each clip coordinate expected in clipPoints_data.
constexpr double kKeptClip = 777.5;

/// A framed line with every derived field preset to a recognisable earlier value, and both
/// flags "SI" as the scene sets them before computing the traces.
TLineState LineWithEarlierValues(UserPoint a, UserPoint b) {
  // SetFrameConstants runs before the coordinates and presets are written, so nothing it stores
  // can replace them.
  TLineState line;
  SetFrameConstants(line);
  line.AX = a.x;
  line.AY = -a.depth;
  line.AZ = a.z;
  line.BX = b.x;
  line.BY = -b.depth;
  line.BZ = b.z;
  line.HX = line.HY = line.VX = line.VY = kKept;
  line.SignH = line.SignV = kKeptSign;
  line.ProfAX = line.ProfAY = line.ProfBX = line.ProfBY = kKept;
  line.HLeftX = line.HLeftY = line.VLeftX = line.VLeftY = kKeptClip;
  line.HRightX = line.HRightY = line.VRightX = line.VRightY = kKeptClip;
  line.TraceHFlag = "SI";
  line.TraceVFlag = "SI";
  return line;
}

// Takes long double so that a value such as 1e-4000L arrives without passing through double, where
// it would become 0.
WorkLine Reals(long double x1, long double y1, long double x2, long double y2) {
  return {x1, y1, x2, y2};
}

}  // namespace

// Qt Test finds the private slots through the moc data and runs each test once per row of the slot
// with the same name plus _data; a test without such a slot runs once. Every test builds its own
// line or operands, so rows share no state and can be added or reordered freely.
class TestTraces : public QObject {
  Q_OBJECT

 private slots:
  void traces_data();
  void traces();
  void clipPoints_data();
  void clipPoints();
  void profile_data();
  void profile();
  void lineCrossX_data();
  void lineCrossX();
  void lineYAt_data();
  void lineYAt();
  void differenceBelowDoubleRange();
  void projectionYAt();
  void intersectLines_data();
  void intersectLines();
  void isCollinear_data();
  void isCollinear();
  void roundHalfEven_data();
  void roundHalfEven();
  void roundHalfEvenExtended();
  void formatReal_data();
  void formatReal();
};

// Each row gives two user points, the case they must classify as, and the fields after
// ComputeTraces. hx, hy and vx, vy are rounded half to even; a field the case must not touch is
// expected to keep its preset.
void TestTraces::traces_data() {
  QTest::addColumn<UserPoint>("a");
  QTest::addColumn<UserPoint>("b");
  QTest::addColumn<LineCase>("lineCase");
  QTest::addColumn<int>("hx");
  QTest::addColumn<int>("hy");
  QTest::addColumn<int>("vx");
  QTest::addColumn<int>("vy");
  QTest::addColumn<int>("signH");
  QTest::addColumn<int>("signV");
  QTest::addColumn<QString>("hFlag");
  QTest::addColumn<QString>("vFlag");

  // Plain int, because << checks each value against the type its column was declared with.
  const int k = kKept;
  const int ks = kKeptSign;
  using C = LineCase;
  // clang-format off
  QTest::newRow("start line") << UserPoint{-40, 40, 20} << UserPoint{40, 20, 40} << C::CaseOblique
      << -120 << -60 << 120 << 60 << -1 << 1 << "SI" << "SI";
  // Heights fall from 60 to 20 over 80 units, reaching 0 at -40 + 120 = 80, where the stored depth
  // is -20 - 30 = -50. The stored depths -20 and -40 extend back to 0 at -120, where the height is
  // 60 + 40 = 100.
  QTest::newRow("oblique 2") << UserPoint{-40, 20, 60} << UserPoint{40, 40, 20} << C::CaseOblique
      << 80 << -50 << -120 << 100 << -1 << 1 << "SI" << "SI";
  // v at -57.5 rounds to -58, and v' is read there (7.43), not at -57.5 (where it would be 8)
  // V at x = -57.5, height 7.5 exactly: both halves go to the even neighbour.
  QTest::newRow("half crossing") << UserPoint{-40, 5, 10} << UserPoint{30, 25, 20}
      << C::CaseOblique << -110 << 15 << -58 << 8 << 1 << 1 << "SI" << "SI";
  // Steep projections: each trace's second coordinate is the line's own at the crossing, not the
  // other projection's at the rounded abscissa. V at (-8/5, height -934/25), H at (-159/41, depth
  // -467/41); read at abscissa -2 instead, V's height would be -31.
  QTest::newRow("steep, V") << UserPoint{-4, -12, 2} << UserPoint{1, 13, -80} << C::CaseOblique
                            << -4 << 11 << -2 << -37 << 1 << -1 << "SI" << "SI";
  // V at (47/77, height 2205/77), H at (10/7, depth -63); read at abscissa 1 instead, H's depth
  // would be -30 and V's height 15.
  QTest::newRow("steep, H") << UserPoint{0, 47, 50} << UserPoint{1, -30, 15} << C::CaseOblique
                            << 1 << 63 << 1 << 29 << 1 << 1 << "SI" << "SI";
  // B has height 0, so H is B itself. The stored depth changes by only -0.1 per unit and reaches 0
  // at -50, 40 units before A, where the height has climbed by 10 per unit from 100 to 500.
  QTest::newRow("far V") << UserPoint{-10, 4, 100} << UserPoint{0, 5, 0} << C::CaseOblique
      << 0 << -5 << -50 << 500 << -1 << 1 << "SI" << "SI";
  // Negative depths are stored as positive AY and BY: H lands at 20 with hy = 10 + 20 = 30, so
  // signH is 1, while V at -10 has height -15 and signV is -1.
  QTest::newRow("H behind V") << UserPoint{0, -10, -10} << UserPoint{10, -20, -5}
      << C::CaseOblique << 20 << 30 << -10 << -15 << 1 << -1 << "SI" << "SI";
  // A has neither depth nor height, so both traces fall on it and both signs are 0, a computed
  // value here and not a preset.
  QTest::newRow("through LT at A") << UserPoint{-80, 0, 0} << UserPoint{60, 40, 70}
      << C::CaseOblique << -80 << 0 << -80 << 0 << 0 << 0 << "SI" << "SI";
  // Depths 20 and -20 match in absolute value but heights 10 and 40 do not, so the line is still
  // computed. V falls midway at 0 with height 25; H at -50 has stored depth -20 - 13.33, rounded
  // to -33.
  QTest::newRow("mirrored depths") << UserPoint{-30, 20, 10} << UserPoint{30, -20, 40}
      << C::CaseOblique << -50 << -33 << 0 << 25 << -1 << 1 << "SI" << "SI";
  // v lies at -37.5 exactly although 90/84 has no exact binary value: the half must survive
  // the arithmetic and round to the even -38 (dividing before multiplying would give -37).
  QTest::newRow("half through 90/84") << UserPoint{-90, 49, 10} << UserPoint{0, -35, 20}
      << C::CaseOblique << -180 << -133 << -38 << 16 << -1 << 1 << "SI" << "SI";
  // Constant depth means there is no V: its coordinates keep the preset, signV becomes 0 and the
  // flag "NO". H is at -30 - 90 = -120 with the shared stored depth -40, and signH is left alone.
  QTest::newRow("frontal") << UserPoint{-30, 40, 30} << UserPoint{30, 40, 50} << C::CaseFrontal
      << -120 << -40 << k << k << ks << 0 << "SI" << "NO";
  // The mirror image of the frontal row: the height stays 50, so H is missing, and the stored
  // depths -20 and -50 extend back to 0 at -70.
  QTest::newRow("horizontal") << UserPoint{-30, 20, 50} << UserPoint{30, 50, 50}
      << C::CaseHorizontal << k << k << -70 << 50 << 0 << ks << "NO" << "SI";
  // H is read straight from the shared abscissa and depth with no division. Unlike the frontal
  // case, neither sign is written, though the V flag still becomes "NO".
  QTest::newRow("vertical") << UserPoint{0, 40, 20} << UserPoint{0, 40, 50} << C::CaseVertical
      << 0 << -40 << k << k << ks << ks << "SI" << "NO";
  QTest::newRow("de punta") << UserPoint{0, 20, 40} << UserPoint{0, 50, 40} << C::CaseDePunta
      << k << k << 0 << 40 << ks << ks << "NO" << "SI";
  // Away from abscissa 0, hx must follow the line, and a negative depth must come out as a
  // positive hy.
  QTest::newRow("vertical off 0") << UserPoint{25, -15, 20} << UserPoint{25, -15, -50}
      << C::CaseVertical << 25 << 15 << k << k << ks << ks << "SI" << "NO";
  QTest::newRow("de punta off 0") << UserPoint{-35, 20, -40} << UserPoint{-35, -50, -40}
      << C::CaseDePunta << k << k << -35 << -40 << ks << ks << "NO" << "SI";
  // Worked in the plane of depth and height: from (20, 100) to (50, 20) the height reaches 0 at
  // depth 57.5, rounded to 58, and depth 0 has height 153.33. Here hy is the depth itself, not its
  // negative as in the other cases.
  QTest::newRow("profile") << UserPoint{0, 20, 100} << UserPoint{0, 50, 20} << C::CaseProfile
      << 0 << 58 << 0 << 153 << ks << ks << "SI" << "SI";
  // Equal depths and heights in absolute value: nothing is computed, whatever the name says.
  QTest::newRow("symmetric horizontal") << UserPoint{-30, 20, 50} << UserPoint{30, -20, 50}
      << C::CaseSymmetric << k << k << k << k << ks << ks << "SI" << "SI";
  QTest::newRow("symmetric frontal") << UserPoint{-30, 40, 30} << UserPoint{30, 40, -30}
      << C::CaseSymmetric << k << k << k << k << ks << ks << "SI" << "SI";
  // Neither depth nor height changes along this line, so a crossing computation would divide by
  // zero; the symmetric case leaves before any is needed.
  QTest::newRow("symmetric parallel to LT") << UserPoint{-30, 20, 30} << UserPoint{30, 20, 30}
      << C::CaseSymmetric << k << k << k << k << ks << ks << "SI" << "SI";
  QTest::newRow("symmetric point") << UserPoint{10, 20, 30} << UserPoint{10, 20, 30}
      << C::CaseSymmetric << k << k << k << k << ks << ks << "SI" << "SI";
  // This line meets LT at abscissa 0, yet unlike "through LT at A" it gets no traces, because the
  // absolute values match at both ends.
  QTest::newRow("symmetric through LT") << UserPoint{-20, 10, 10} << UserPoint{20, -10, -10}
      << C::CaseSymmetric << k << k << k << k << ks << ks << "SI" << "SI";
  // clang-format on
}

void TestTraces::traces() {
  QFETCH(UserPoint, a);
  QFETCH(UserPoint, b);
  QFETCH(LineCase, lineCase);

  TLineState line = LineWithEarlierValues(a, b);
  // Checked before ComputeTraces, which changes the line: in the profile case it sets AX and BX to
  // 0, so a later classification would no longer see the entered abscissas.
  QCOMPARE(ClassifyCase(line), lineCase);
  ComputeTraces(line);

  QTEST(int(line.HX), "hx");
  QTEST(int(line.HY), "hy");
  QTEST(int(line.VX), "vx");
  QTEST(int(line.VY), "vy");
  QTEST(int(line.SignH), "signH");
  QTEST(int(line.SignV), "signV");
  QTEST(QString::fromStdString(line.TraceHFlag), "hFlag");
  QTEST(QString::fromStdString(line.TraceVFlag), "vFlag");
  // Only an oblique line moves the clip points; only a profile line its profile projections.
  if (lineCase != LineCase::CaseOblique) QCOMPARE(line.HLeftY, kKeptClip);
  // ProfAX stands for the four profile fields. The abscissas are compared here because a profile
  // line is the one case that replaces them with 0.
  if (lineCase != LineCase::CaseProfile) {
    QCOMPARE(line.ProfAX, kKept);
    QCOMPARE(line.AX, a.x);
    QCOMPARE(line.BX, b.x);
  }
}

// The expected heights are those of the drawn projections at x = -200 and 225: h runs from (HX,
// HY) to (VX, 0), v' from (VX, VY) to (HX, 0). For the start line h climbs 60 over 240, giving -60
// - 20 = -80 on the left and -60 + 86.25 = 26.25 on the right.
void TestTraces::clipPoints_data() {
  QTest::addColumn<UserPoint>("a");
  QTest::addColumn<UserPoint>("b");
  QTest::addColumn<double>("hLeftY");
  QTest::addColumn<double>("vLeftY");
  QTest::addColumn<double>("hRightY");
  QTest::addColumn<double>("vRightY");
  QTest::addColumn<QList<int>>("marksY");  // rounded y of the four marks, in the order above

  // clang-format off
  QTest::newRow("start line") << UserPoint{-40, 40, 20} << UserPoint{40, 20, 40}
      << -80.0 << -20.0 << 26.25 << 86.25 << QList<int>{-80, -20, 26, 86};
  // v' drops from (-120, 100) to (80, 0), so at 225 it stands at -72.5 exactly, and the tie goes
  // to the even -72.
  QTest::newRow("half-even marks") << UserPoint{-40, 20, 60} << UserPoint{40, 40, 20}
      << 20.0 << 140.0 << -86.25 << -72.5 << QList<int>{20, 140, -86, -72};
  // Clip heights are not limited to the frame: v' falls 10 per unit through (0, 0), giving 2000
  // and -2250. The tie at -27.5 goes to -28.
  QTest::newRow("far V") << UserPoint{-10, 4, 100} << UserPoint{0, 5, 0}
      << 15.0 << 2000.0 << -27.5 << -2250.0 << QList<int>{15, 2000, -28, -2250};
  QTest::newRow("H behind V") << UserPoint{0, -10, -10} << UserPoint{10, -20, -5}
      << -190.0 << -110.0 << 235.0 << 102.5 << QList<int>{-190, -110, 235, 102};
  // h = v and v' = h': each projection degenerates to one point, the clip is the foot (end, 0)
  QTest::newRow("through LT at A") << UserPoint{-80, 0, 0} << UserPoint{60, 40, 70}
      << 0.0 << 0.0 << 0.0 << 0.0 << QList<int>{0, 0, 0, 0};
  // clang-format on
}

void TestTraces::clipPoints() {
  QFETCH(UserPoint, a);
  QFETCH(UserPoint, b);
  QFETCH(QList<int>, marksY);

  TLineState line = LineWithEarlierValues(a, b);
  ComputeTraces(line);

  // An absolute tolerance, because the comparison QCOMPARE makes for doubles is relative and would
  // allow no residue at all against the expected 0.0 rows.
  const double tolerance = 1e-9;
  QCOMPARE(line.HLeftX, -200.0);
  QCOMPARE(line.VLeftX, -200.0);
  QCOMPARE(line.HRightX, 225.0);
  QCOMPARE(line.VRightX, 225.0);
  QFETCH(double, hLeftY);
  QFETCH(double, vLeftY);
  QFETCH(double, hRightY);
  QFETCH(double, vRightY);
  QVERIFY2(std::fabs(line.HLeftY - hLeftY) < tolerance, qPrintable(QString::number(line.HLeftY)));
  QVERIFY2(std::fabs(line.VLeftY - vLeftY) < tolerance, qPrintable(QString::number(line.VLeftY)));
  QVERIFY2(std::fabs(line.HRightY - hRightY) < tolerance,
           qPrintable(QString::number(line.HRightY)));
  QVERIFY2(std::fabs(line.VRightY - vRightY) < tolerance,
           qPrintable(QString::number(line.VRightY)));
  // Rounded from the computed values, not the expected ones: a result a hair below -72.5 would
  // pass the tolerance above and still put its mark at -73.
  const QList<int> marks{RoundHalfEven(line.HLeftY), RoundHalfEven(line.VLeftY),
                         RoundHalfEven(line.HRightY), RoundHalfEven(line.VRightY)};
  QCOMPARE(marks, marksY);
}

void TestTraces::profile_data() {
  QTest::addColumn<UserPoint>("a");
  QTest::addColumn<UserPoint>("b");
  QTest::addColumn<QList<int>>("profile");  // ProfAX, ProfAY, ProfBX, ProfBY
  QTest::addColumn<int>("hy");              // depth of H itself
  QTest::addColumn<int>("vy");

  // clang-format off
  QTest::newRow("H at depth 57.5") << UserPoint{0, 20, 100} << UserPoint{0, 50, 20}
      << QList<int>{20, 100, 50, 20} << 58 << 153;
  // The same depths and heights as the row before must give the same construction, whatever the
  // shared abscissa.
  QTest::newRow("off abscissa 0") << UserPoint{30, 20, 100} << UserPoint{30, 50, 20}
      << QList<int>{20, 100, 50, 20} << 58 << 153;
  QTest::newRow("A in V") << UserPoint{0, 0, 30} << UserPoint{0, 40, 10}
      << QList<int>{0, 30, 40, 10} << 60 << 30;
  // From (-20, 30) to (10, -30) the height falls 2 per unit of depth, so it is 0 at depth -5 and
  // -10 at depth 0.
  QTest::newRow("H behind V") << UserPoint{-10, -20, 30} << UserPoint{-10, 10, -30}
      << QList<int>{-20, 30, 10, -30} << -5 << -10;
  // clang-format on
}

void TestTraces::profile() {
  QFETCH(UserPoint, a);
  QFETCH(UserPoint, b);
  QFETCH(QList<int>, profile);

  TLineState line = LineWithEarlierValues(a, b);
  ComputeTraces(line);

  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  QCOMPARE((QList<int>{line.ProfAX, line.ProfAY, line.ProfBX, line.ProfBY}), profile);
  QTEST(int(line.HY), "hy");
  QTEST(int(line.VY), "vy");
  // the construction is drawn on abscissa 0
  QCOMPARE(line.AX, 0);
  QCOMPARE(line.BX, 0);
  QCOMPARE(line.HX, 0);
  QCOMPARE(line.VX, 0);
  // Only the abscissas are reset: AY keeps the negated depth while ProfAX holds the depth as
  // entered.
  QCOMPARE(line.AY, -a.depth);
  QCOMPARE(line.BZ, b.z);
}

void TestTraces::lineCrossX_data() {
  QTest::addColumn<QList<qreal>>("workLine");  // x1, y1, x2, y2
  QTest::addColumn<bool>("level");             // CrossX must keep its earlier value
  QTest::addColumn<qreal>("crossX");

  const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
  QTest::newRow("start line") << QList<qreal>{-40, -40, 40, -20} << false << 120.0;
  // The ordinate falls 20 over 70 units, so going back from -5 to 0 takes 17.5 units, and -40 -
  // 17.5 = -57.5.
  QTest::newRow("half") << QList<qreal>{-40, -5, 30, -25} << false << -57.5;
  // With equal ordinates there is no single crossing. The 0.0 in this row is never compared, since
  // the test expects the fallback when level is set.
  QTest::newRow("level") << QList<qreal>{1, 4, 9, 4} << true << 0.0;
  // A NaN ordinate makes the difference NaN too, and it must take the same fallback instead of
  // spreading into the result.
  QTest::newRow("not a number") << QList<qreal>{1, nan, 9, 4} << true << 0.0;
}

void TestTraces::lineCrossX() {
  QFETCH(QList<qreal>, workLine);
  QFETCH(bool, level);
  QFETCH(qreal, crossX);

  // a level work line gives back the value it is handed
  const long double cross =
      LineCrossX(Reals(workLine[0], workLine[1], workLine[2], workLine[3]), 31.25L);
  QCOMPARE(double(cross), level ? 31.25 : crossX);
}

void TestTraces::lineYAt_data() {
  QTest::addColumn<QList<qreal>>("workLine");
  QTest::addColumn<qreal>("x");
  QTest::addColumn<qreal>("y");

  // A vertical work line answers -1 even at its own abscissa; it is a fixed reply, not a height on
  // the line.
  QTest::newRow("vertical at its x") << QList<qreal>{5, 1, 5, 9} << 5.0 << -1.0;
  QTest::newRow("vertical elsewhere") << QList<qreal>{5, 1, 5, 9} << 40.0 << -1.0;
  QTest::newRow("slope") << QList<qreal>{-40, 20, 40, 40} << 120.0 << 60.0;
  // 10 - 18 / 7 = 52 / 7, about 7.43: the height read at the rounded abscissa -58 rather than at
  // the crossing -57.5.
  QTest::newRow("between rounded") << QList<qreal>{-40, 10, 30, 20} << -58.0 << 52.0 / 7.0;
  QTest::newRow("level") << QList<qreal>{1, 4, 9, 4} << -300.0 << 4.0;
}

void TestTraces::lineYAt() {
  QFETCH(QList<qreal>, workLine);
  QFETCH(qreal, x);
  QFETCH(qreal, y);

  const WorkLine line = Reals(workLine[0], workLine[1], workLine[2], workLine[3]);
  QVERIFY(std::fabs(double(LineYAt(line, x)) - y) < 1e-12);
}

void TestTraces::differenceBelowDoubleRange() {
  // A difference that is not 0 in extended precision but vanishes as a double counts as zero.
  const WorkLine line = Reals(1e-4000L, 1e-4000L, 0, 0);
  // The operands describe the line y = x, so without this rule the results would be a crossing at
  // 0 and a height of 3 instead of the fallback and -1.
  QCOMPARE(double(LineCrossX(line, 31.25L)), 31.25);
  QCOMPARE(double(LineYAt(line, 3)), -1.0);
}

void TestTraces::projectionYAt() {
  const TLineState line = LineWithEarlierValues({-40, 40, 20}, {40, 20, 40});
  // Reads v' through (-40, 20) and (40, 40): 20 + 160 / 4 = 60. The next check reads h from the
  // stored, negated depths, hence -60.
  QCOMPARE(double(VerticalYAt(line, 120)), 60.0);
  QCOMPARE(double(HorizontalYAt(line, -120)), -60.0);

  // a projection perpendicular to the ground line has no single y
  TLineState profileLine = LineWithEarlierValues({5, 10, 20}, {5, 30, 40});
  QCOMPARE(double(VerticalYAt(profileLine, 5)), -1.0);
}

void TestTraces::intersectLines_data() {
  QTest::addColumn<QList<qreal>>("points");  // x1, y1, x2, y2, x3, y3, x4, y4
  QTest::addColumn<qreal>("rx");
  QTest::addColumn<qreal>("ry");

  QTest::newRow("crossing") << QList<qreal>{0, 0, 2, 2, 0, 2, 2, 0} << 1.0 << 1.0;
  QTest::newRow("with a frame side")
      << QList<qreal>{-120, -60, 120, 0, 225, 0, 225, 240} << 225.0 << 26.25;
  // Without a single intersection the answer is an end of the second line: its first point if that
  // lies on the first line, otherwise its second. Here (0, 1) is off y = x, so (2, 3) is returned.
  QTest::newRow("parallel") << QList<qreal>{0, 0, 1, 1, 0, 1, 2, 3} << 2.0 << 3.0;
  QTest::newRow("coincident") << QList<qreal>{0, 0, 1, 1, 2, 2, 3, 3} << 2.0 << 2.0;
  QTest::newRow("vertical projection")
      << QList<qreal>{10, -30, 10, 0, -200, 0, -200, 240} << -200.0 << 240.0;
  // A first line shrunk to a point counts as collinear with everything, so the second line's first
  // point, the foot (-200, 0), is chosen. This is what puts the clip points at 0 in the "through
  // LT at A" row.
  QTest::newRow("first is a point")
      << QList<qreal>{10, 0, 10, 0, -200, 0, -200, 240} << -200.0 << 0.0;
  QTest::newRow("second is a point off") << QList<qreal>{0, 0, 1, 1, 5, 6, 5, 6} << 5.0 << 6.0;
}

void TestTraces::intersectLines() {
  QFETCH(QList<qreal>, points);
  // No row expects -999, so an output left unwritten fails.
  double rx = -999;
  double ry = -999;
  IntersectLines(points[0], points[1], points[2], points[3], points[4], points[5], points[6],
                 points[7], rx, ry);
  QTEST(rx, "rx");
  QTEST(ry, "ry");
}

void TestTraces::isCollinear_data() {
  QTest::addColumn<QList<qreal>>("points");
  QTest::addColumn<bool>("collinear");

  QTest::newRow("on the line") << QList<qreal>{0, 0, 1, 1, 2, 2} << true;
  QTest::newRow("off the line") << QList<qreal>{0, 0, 1, 1, 2, 3} << false;
  // The whole line counts, not just the stretch between the first two points.
  QTest::newRow("behind the first") << QList<qreal>{-200, 0, 225, 0, -300, 0} << true;
  QTest::newRow("first two coincide") << QList<qreal>{4, 4, 4, 4, 7, -1} << true;
}

void TestTraces::isCollinear() {
  QFETCH(QList<qreal>, points);
  QTEST(IsCollinear(points[0], points[1], points[2], points[3], points[4], points[5]), "collinear");
}

void TestTraces::roundHalfEven_data() {
  QTest::addColumn<qreal>("x");  // as double; the extreme long double cases follow below
  QTest::addColumn<int>("rounded");

  const int max = std::numeric_limits<std::int32_t>::max();
  const int min = std::numeric_limits<std::int32_t>::min();
  QTest::newRow("12.5") << 12.5 << 12;
  QTest::newRow("13.5") << 13.5 << 14;
  QTest::newRow("-72.5") << -72.5 << -72;
  QTest::newRow("-57.5") << -57.5 << -58;
  QTest::newRow("0.5") << 0.5 << 0;
  QTest::newRow("-0.5") << -0.5 << 0;
  QTest::newRow("1.5") << 1.5 << 2;
  QTest::newRow("-2.5") << -2.5 << -2;
  QTest::newRow("7.43") << 7.43 << 7;
  QTest::newRow("-7.51") << -7.51 << -8;
  QTest::newRow("153.33") << 153.33 << 153;
  QTest::newRow("-0") << -0.0 << 0;
  // NaN has no nearest integer and gives 0, while values beyond the 32-bit range stop at its ends.
  QTest::newRow("NaN") << std::numeric_limits<qreal>::quiet_NaN() << 0;
  QTest::newRow("+inf") << std::numeric_limits<qreal>::infinity() << max;
  QTest::newRow("-inf") << -std::numeric_limits<qreal>::infinity() << min;
  QTest::newRow("1e12") << 1e12 << max;
  QTest::newRow("-1e12") << -1e12 << min;
  QTest::newRow("max + 0.4") << 2147483647.4 << max;
  QTest::newRow("max - 0.5") << 2147483646.5 << 2147483646;
  QTest::newRow("min - 0.5") << -2147483648.5 << min;
  // Halfway between -2147483647 and -2147483648, the tie goes to the even one, which is exactly
  // min, so the limit is reached by rounding and not by clamping.
  QTest::newRow("min + 0.5") << -2147483647.5 << min;
  QTest::newRow("min + 1.5") << -2147483646.5 << -2147483646;
}

void TestTraces::roundHalfEven() {
  QFETCH(qreal, x);
  QTEST(int(RoundHalfEven(x)), "rounded");
}

void TestTraces::roundHalfEvenExtended() {
  // Neighbours of a half that a double cannot hold still round to the nearer side.
  QCOMPARE(RoundHalfEven(std::nextafter(0.5L, 0.0L)), 0);
  // Narrowed to double, this argument would become 0.5 and round to 0, so the rounding has to work
  // on the long double itself.
  QCOMPARE(RoundHalfEven(std::nextafter(0.5L, 1.0L)), 1);
  QCOMPARE(RoundHalfEven(std::nextafter(-72.5L, 0.0L)), -72);
  QCOMPARE(RoundHalfEven(std::nextafter(-72.5L, -100.0L)), -73);
  QCOMPARE(RoundHalfEven(std::nextafter(-0.5L, -1.0L)), -1);
  QCOMPARE(RoundHalfEven(1e4000L), std::numeric_limits<std::int32_t>::max());
  QCOMPARE(RoundHalfEven(-1e4000L), std::numeric_limits<std::int32_t>::min());
  QCOMPARE(RoundHalfEven(1e-4000L), 0);
}

void TestTraces::formatReal_data() {
  QTest::addColumn<qreal>("x");
  QTest::addColumn<QString>("text");

  QTest::newRow("integer") << -80.0 << "-80";
  QTest::newRow("quarter") << 26.25 << "26.25";
  QTest::newRow("positive") << 135.0 << "135";
  QTest::newRow("half") << -72.5 << "-72.5";
  QTest::newRow("zero") << 0.0 << "0";
  QTest::newRow("15 digits") << 1.0 / 3.0 << "0.333333333333333";
  // Fifteen significant digits absorb noise in the last bits, so a coordinate that is -200 but for
  // rounding error prints as -200.
  QTest::newRow("just off -200") << -199.99999999999997 << "-200";
  QTest::newRow("large") << 1e20 << "1e+20";
  QTest::newRow("small") << 0.0001 << "0.0001";
  // The switch to exponent form lies between this value and 0.0001, as with printf's %g.
  QTest::newRow("smaller") << 0.00001 << "1e-05";
}

void TestTraces::formatReal() {
  QFETCH(qreal, x);
  QTEST(QString::fromStdString(FormatReal(x)), "text");
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTraces)
#include "test_traces.moc"
