// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cstdint>

#include "geometry/quadrants.h"
#include "words/quadrant_words.h"

// Points as the user enters them: (abscissa, depth, height); the routine takes -depth.
struct UserPoint {
  std::int32_t x;
  std::int32_t depth;
  std::int32_t z;
};
Q_DECLARE_METATYPE(UserPoint)

class TestQuadrants : public QObject {
  Q_OBJECT

 private slots:
  void describe_data();
  void describe();
};

void TestQuadrants::describe_data() {
  QTest::addColumn<UserPoint>("a");
  QTest::addColumn<UserPoint>("b");
  QTest::addColumn<QString>("planes");  // the planes the whole line lies in: "", "H", "V", "HV"
  QTest::addColumn<QString>("sentence");

  // clang-format off
  QTest::newRow("start line") << UserPoint{-40, 40, 20} << UserPoint{40, 20, 40} << ""
      << "Atraviesa los cuadrantes IV, I y II.";
  QTest::newRow("start line, B first") << UserPoint{40, 20, 40} << UserPoint{-40, 40, 20} << ""
      << "Atraviesa los cuadrantes IV, I y II.";
  QTest::newRow("through LT between") << UserPoint{-20, 10, 10} << UserPoint{20, -10, -10} << ""
      << "Atraviesa los cuadrantes I y III. Corta la línea de tierra.";
  QTest::newRow("through LT at A") << UserPoint{-80, 0, 0} << UserPoint{60, 40, 70} << ""
      << "Atraviesa los cuadrantes III y I. Corta la línea de tierra.";
  QTest::newRow("through LT from II") << UserPoint{0, -10, 10} << UserPoint{10, 10, -10} << ""
      << "Atraviesa los cuadrantes II y IV. Corta la línea de tierra.";
  QTest::newRow("touches V at A") << UserPoint{0, 0, 30} << UserPoint{40, 40, 10} << ""
      << "Atraviesa los cuadrantes II, I y IV.";
  QTest::newRow("parallel to LT in I") << UserPoint{-30, 20, 30} << UserPoint{30, 20, 30} << ""
      << "Atraviesa el cuadrante I.";
  QTest::newRow("parallel to LT in III") << UserPoint{-30, -20, -30} << UserPoint{30, -20, -30}
      << "" << "Atraviesa el cuadrante III.";
  QTest::newRow("horizontal") << UserPoint{-30, 20, 50} << UserPoint{30, 50, 50} << ""
      << "Atraviesa los cuadrantes II y I.";
  QTest::newRow("frontal") << UserPoint{-30, 40, 30} << UserPoint{30, 40, 50} << ""
      << "Atraviesa los cuadrantes IV y I.";
  // Constant abscissa: ordered by depth; constant abscissa and depth: ordered by height.
  QTest::newRow("profile") << UserPoint{0, 20, 100} << UserPoint{0, 50, 20} << ""
      << "Atraviesa los cuadrantes II, I y IV.";
  QTest::newRow("profile, deeper A") << UserPoint{0, 50, 20} << UserPoint{0, 20, 100} << ""
      << "Atraviesa los cuadrantes II, I y IV.";
  QTest::newRow("profile through LT") << UserPoint{5, 10, -10} << UserPoint{5, -20, 20} << ""
      << "Atraviesa los cuadrantes II y IV. Corta la línea de tierra.";
  QTest::newRow("de punta") << UserPoint{0, 20, 40} << UserPoint{0, 50, 40} << ""
      << "Atraviesa los cuadrantes II y I.";
  QTest::newRow("vertical, A above") << UserPoint{0, -40, 50} << UserPoint{0, -40, 20} << ""
      << "Atraviesa los cuadrantes III y II.";
  // Lines lying in a projection plane.
  QTest::newRow("in H") << UserPoint{-30, 20, 0} << UserPoint{30, 40, 0} << "H"
      << "Está contenida en el plano horizontal. Corta la línea de tierra.";
  QTest::newRow("in H, parallel to LT") << UserPoint{-30, 20, 0} << UserPoint{30, 20, 0} << "H"
      << "Está contenida en el plano horizontal.";
  QTest::newRow("in V") << UserPoint{-30, 0, 20} << UserPoint{30, 0, 50} << "V"
      << "Está contenida en el plano vertical. Corta la línea de tierra.";
  QTest::newRow("in V, parallel to LT") << UserPoint{-30, 0, -20} << UserPoint{30, 0, -20} << "V"
      << "Está contenida en el plano vertical.";
  QTest::newRow("in LT") << UserPoint{-30, 0, 0} << UserPoint{30, 0, 0} << "HV"
      << "Está contenida en la línea de tierra.";
  // Points.
  QTest::newRow("point in I") << UserPoint{10, 20, 30} << UserPoint{10, 20, 30} << ""
      << "Es un punto del cuadrante I.";
  QTest::newRow("point in II") << UserPoint{10, -20, 30} << UserPoint{10, -20, 30} << ""
      << "Es un punto del cuadrante II.";
  QTest::newRow("point in III") << UserPoint{10, -20, -30} << UserPoint{10, -20, -30} << ""
      << "Es un punto del cuadrante III.";
  QTest::newRow("point in IV") << UserPoint{10, 20, -30} << UserPoint{10, 20, -30} << ""
      << "Es un punto del cuadrante IV.";
  QTest::newRow("point in V") << UserPoint{15, 0, 30} << UserPoint{15, 0, 30} << "V"
      << "Es un punto del plano vertical.";
  QTest::newRow("point in H") << UserPoint{15, -20, 0} << UserPoint{15, -20, 0} << "H"
      << "Es un punto del plano horizontal.";
  QTest::newRow("point on LT") << UserPoint{15, 0, 0} << UserPoint{15, 0, 0} << "HV"
      << "Es un punto de la línea de tierra.";
  // clang-format on
}

void TestQuadrants::describe() {
  QFETCH(UserPoint, a);
  QFETCH(UserPoint, b);
  QFETCH(QString, planes);

  const QuadrantReport report = DescribeQuadrants(a.x, -a.depth, a.z, b.x, -b.depth, b.z);
  QCOMPARE(report.inH, planes.contains('H'));
  QCOMPARE(report.inV, planes.contains('V'));
  QCOMPARE(report.inH && report.inV, planes == "HV");
  QCOMPARE(report.isPoint, a.x == b.x && a.depth == b.depth && a.z == b.z);
  QTEST(QString::fromUtf8(QuadrantSentence(report)), "sentence");
}

QTEST_GUILESS_MAIN(TestQuadrants)
#include "test_quadrants.moc"
