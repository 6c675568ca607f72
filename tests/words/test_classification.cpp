// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <QtTest>
#include <cstdint>

#include "words/classification.h"

// Points are written as the user enters them (abscissa, depth, height); the routines receive the
// depths negated, as the line state stores them.
struct UserPoint {
  std::int32_t x;
  std::int32_t depth;
  std::int32_t z;
};
Q_DECLARE_METATYPE(UserPoint)

class TestClassification : public QObject {
  Q_OBJECT

 private slots:
  void texts_data();
  void texts();
};

void TestClassification::texts_data() {
  QTest::addColumn<UserPoint>("a");
  QTest::addColumn<UserPoint>("b");
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<QByteArray>("definition");

  const QByteArray blanks18(18, ' ');
  const QByteArray blanks15(15, ' ');
  const QByteArray cut = "QUE CORTA A L.T.";
  const QByteArray cutDef = "UN PUNTO EN L.T.";

  // One line of each base kind, away from both planes.
  QTest::newRow("point") << UserPoint{10, 20, 30} << UserPoint{10, 20, 30}
                         << QByteArray("ES UN PUNTO") << QByteArray("-");
  QTest::newRow("vertical") << UserPoint{0, 40, 20} << UserPoint{0, 40, 50}
                            << QByteArray("VERTICAL") << QByteArray(" \xC3\xB7 AL H, = AL V");
  QTest::newRow("de punta") << UserPoint{0, 20, 30} << UserPoint{0, 50, 30}
                            << QByteArray("DE PUNTA") << QByteArray(" = AL H, \xC3\xB7 AL V ");
  QTest::newRow("de perfil") << UserPoint{0, 20, 10} << UserPoint{0, 50, 40}
                             << QByteArray("DE PERFIL") << QByteArray("/ AL H Y V,\xC3\xB7 A L.T.");
  QTest::newRow("paralela") << UserPoint{-30, 20, 30} << UserPoint{30, 20, 30}
                            << QByteArray("PARALELA A L.T.") << QByteArray("= AL H ,V  Y L.T.");
  QTest::newRow("frontal") << UserPoint{-30, 20, 10} << UserPoint{30, 20, 40}
                           << QByteArray("FRONTAL") << QByteArray(" / AL H, = AL V ");
  QTest::newRow("horizontal") << UserPoint{-30, 20, 50} << UserPoint{30, 50, 50}
                              << QByteArray("HORIZONTAL") << QByteArray(" = AL H / AL V ");
  QTest::newRow("oblicua") << UserPoint{-40, 40, 20} << UserPoint{40, 20, 40}
                           << QByteArray("OBLICUA") << QByteArray(" / AL H,V Y L.T. ");

  // Lines lying in a projection plane or in the ground line.
  QTest::newRow("in V") << UserPoint{-30, 0, 20} << UserPoint{30, 0, 50}
                        << QByteArray("CONTENIDA EN EL V.") << blanks18;
  QTest::newRow("in V, vertical") << UserPoint{5, 0, 20} << UserPoint{5, 0, -50}
                                  << QByteArray("CONTENIDA EN EL V.") << blanks18;
  QTest::newRow("in H") << UserPoint{-30, 20, 0} << UserPoint{30, 40, 0}
                        << QByteArray("CONTENIDA EN EL H.") << blanks18;
  QTest::newRow("in H, de punta") << UserPoint{5, 20, 0} << UserPoint{5, -40, 0}
                                  << QByteArray("CONTENIDA EN EL H.") << blanks18;
  QTest::newRow("in LT") << UserPoint{-30, 0, 0} << UserPoint{30, 0, 0}
                         << QByteArray("CONTENIDA EN L.T.") << blanks15;

  // A or B on the ground line: the last override wins over lying in one plane.
  QTest::newRow("A on LT") << UserPoint{0, 0, 0} << UserPoint{30, 20, 40} << cut << cutDef;
  QTest::newRow("B on LT") << UserPoint{-30, 20, 40} << UserPoint{30, 0, 0} << cut << cutDef;
  QTest::newRow("in V, A on LT") << UserPoint{-30, 0, 0} << UserPoint{30, 0, 40} << cut << cutDef;
  QTest::newRow("in H, B on LT") << UserPoint{-30, 25, 0} << UserPoint{30, 0, 0} << cut << cutDef;
  QTest::newRow("profile, A on LT") << UserPoint{7, 0, 0} << UserPoint{7, 30, 40} << cut << cutDef;

  // A point keeps its texts in a plane; on the ground line it counts as a point of LT.
  QTest::newRow("point on LT") << UserPoint{15, 0, 0} << UserPoint{15, 0, 0} << cut << cutDef;
  QTest::newRow("point in V") << UserPoint{15, 0, 30} << UserPoint{15, 0, 30}
                              << QByteArray("ES UN PUNTO") << QByteArray("-");
  QTest::newRow("point in H") << UserPoint{15, -20, 0} << UserPoint{15, -20, 0}
                              << QByteArray("ES UN PUNTO") << QByteArray("-");

  // Crossing LT between the points is not "through a point of LT": only A or B on LT counts.
  QTest::newRow("crosses LT between") << UserPoint{-20, 10, 10} << UserPoint{20, -10, -10}
                                      << QByteArray("OBLICUA") << QByteArray(" / AL H,V Y L.T. ");
  // Depth sign does not matter, only equality: negative depths behave as positive ones.
  QTest::newRow("frontal behind V") << UserPoint{-30, -20, 10} << UserPoint{30, -20, 40}
                                    << QByteArray("FRONTAL") << QByteArray(" / AL H, = AL V ");
  QTest::newRow("mirrored depths") << UserPoint{-30, 20, 10} << UserPoint{30, -20, 40}
                                   << QByteArray("OBLICUA") << QByteArray(" / AL H,V Y L.T. ");
}

void TestClassification::texts() {
  QFETCH(UserPoint, a);
  QFETCH(UserPoint, b);
  QFETCH(QByteArray, name);
  QFETCH(QByteArray, definition);

  const auto gotName = NameLine(a.x, -a.depth, a.z, b.x, -b.depth, b.z);
  const auto gotDefinition = DefineLine(a.x, -a.depth, a.z, b.x, -b.depth, b.z);
  QCOMPARE(QByteArray::fromStdString(gotName), name);
  QCOMPARE(QByteArray::fromStdString(gotDefinition), definition);
}

QTEST_GUILESS_MAIN(TestClassification)
#include "test_classification.moc"
