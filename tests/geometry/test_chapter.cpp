// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/chapter.h"

Q_DECLARE_METATYPE(LinePoints)

namespace {

// The example lines of the window's buttons, as the user gives them: abscissa, depth, height.
constexpr LinePoints kHorizontal{-30, 20, 50, 30, 50, 50};
constexpr LinePoints kFrontal{-30, 40, 30, 30, 40, 50};
constexpr LinePoints kVertical{0, 40, 20, 0, 40, 50};
constexpr LinePoints kDePunta{0, 20, 40, 0, 50, 40};
constexpr LinePoints kProfile{0, 20, 100, 0, 50, 20};
constexpr LinePoints kOblique{-40, 20, 60, 40, 40, 20};
constexpr LinePoints kParallel{-80, 40, 20, 40, 40, 20};
constexpr LinePoints kCutsGroundLine{-80, 0, 0, 60, 40, 70};
constexpr LinePoints kOnePoint{-10, 20, 30, -10, 20, 30};

/// A meeting as one word and, for a point, its three coordinates: "point 40/3 100/3 100/3".
QString Said(const PlaneMeeting& m) {
  switch (m.kind) {
    case Meeting::Point:
      return QStringLiteral("point %1 %2 %3")
          .arg(QString::fromStdString(FractionText(m.point.x)),
               QString::fromStdString(FractionText(m.point.depth)),
               QString::fromStdString(FractionText(m.point.height)));
    case Meeting::Parallel:
      return QStringLiteral("parallel");
    case Meeting::Contained:
      return QStringLiteral("contained");
    case Meeting::NoLine:
      break;
  }
  return QStringLiteral("no line");
}

QString Said(const std::optional<ExactPoint>& p) {
  if (!p) return QStringLiteral("none");
  return Said(PlaneMeeting{Meeting::Point, *p}).mid(6);
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

class TestChapter : public QObject {
  Q_OBJECT

 private slots:
  void bisectors_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("oblique") << kOblique << "point 40/3 100/3 100/3"
                             << "point 280 100 -100";
    QTest::newRow("horizontal: B on the first") << kHorizontal << "point 30 50 50"
                                                << "point -170 -50 50";
    QTest::newRow("vertical") << kVertical << "point 0 40 40"
                              << "point 0 40 -40";
    QTest::newRow("profile") << kProfile << "point 0 460/11 460/11"
                             << "point 0 92 -92";
    QTest::newRow("through the ground line: both at A") << kCutsGroundLine << "point -80 0 0"
                                                        << "point -80 0 0";
    QTest::newRow("parallel to the ground line") << kParallel << "parallel"
                                                 << "parallel";
    QTest::newRow("parallel to the first") << LinePoints{-10, 10, 20, 10, 30, 40} << "parallel"
                                           << "point -25 -5 5";
    QTest::newRow("parallel to the second")
        << LinePoints{-10, 10, 20, 10, -10, 40} << "point -15 15 15"
        << "parallel";
    // a line in one bisector crosses the other on the ground line
    QTest::newRow("in the first") << LinePoints{-10, 10, 10, 20, -30, -30} << "contained"
                                  << "point -5/2 0 0";
    QTest::newRow("in the second") << LinePoints{-20, 10, -10, 20, -30, 30} << "point -10 0 0"
                                   << "contained";
    QTest::newRow("in the first, parallel to the ground line")
        << LinePoints{-10, 30, 30, 10, 30, 30} << "contained"
        << "parallel";
    QTest::newRow("the ground line: in both") << LinePoints{-10, 0, 0, 10, 0, 0} << "contained"
                                              << "contained";
    QTest::newRow("A = B") << kOnePoint << "no line"
                           << "no line";
  }
  void bisectors() {
    QFETCH(LinePoints, points);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QCOMPARE(Said(MeetFirstBisector(points)), first);
    QCOMPARE(Said(MeetSecondBisector(points)), second);
  }

  void trueLength_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<qint64>("squared");
    QTest::addColumn<double>("alpha");  // -1: none
    QTest::addColumn<double>("beta");
    // sin alpha = |change of height| / length, sin beta = |change of depth| / length
    QTest::newRow("oblique") << kOblique << qint64{8400}
                             << Degrees(std::asin(40 / std::sqrt(8400.0)))
                             << Degrees(std::asin(20 / std::sqrt(8400.0)));
    QTest::newRow("horizontal: alpha 0")
        << kHorizontal << qint64{4500} << 0.0 << Degrees(std::asin(30 / std::sqrt(4500.0)));
    QTest::newRow("frontal: beta 0")
        << kFrontal << qint64{4000} << Degrees(std::asin(20 / std::sqrt(4000.0))) << 0.0;
    QTest::newRow("vertical") << kVertical << qint64{900} << 90.0 << 0.0;
    QTest::newRow("de punta") << kDePunta << qint64{900} << 0.0 << 90.0;
    QTest::newRow("profile") << kProfile << qint64{7300}
                             << Degrees(std::asin(80 / std::sqrt(7300.0)))
                             << Degrees(std::asin(30 / std::sqrt(7300.0)));
    QTest::newRow("the sliders' ends") << LinePoints{-90, -50, -100, 90, 50, 100} << qint64{82400}
                                       << Degrees(std::asin(200 / std::sqrt(82400.0)))
                                       << Degrees(std::asin(100 / std::sqrt(82400.0)));
    QTest::newRow("A = B") << kOnePoint << qint64{0} << -1.0 << -1.0;
  }
  void trueLength() {
    QFETCH(LinePoints, points);
    QFETCH(qint64, squared);
    QFETCH(double, alpha);
    QFETCH(double, beta);
    const TrueLength length = TrueLengthOf(points);
    QCOMPARE(length.squared, squared);
    QCOMPARE(length.length, std::sqrt(static_cast<double>(squared)));
    QCOMPARE(length.alphaDegrees.has_value(), alpha >= 0);
    QCOMPARE(length.betaDegrees.has_value(), beta >= 0);
    if (alpha < 0) return;
    QVERIFY2(std::abs(*length.alphaDegrees - alpha) < 1e-12,
             qPrintable(QString::number(*length.alphaDegrees, 'g', 17)));
    QVERIFY2(std::abs(*length.betaDegrees - beta) < 1e-12,
             qPrintable(QString::number(*length.betaDegrees, 'g', 17)));
    QVERIFY(*length.alphaDegrees + *length.betaDegrees <= 90.0 + 1e-12);
  }

  void pointOfLineAt_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    QTest::addColumn<QString>("point");
    QTest::newRow("oblique at abscissa 0") << kOblique << qint64{0} << qint64{1} << "0 30 40";
    QTest::newRow("oblique at 1/3") << kOblique << qint64{1} << qint64{3} << "1/3 361/12 239/6";
    QTest::newRow("oblique beyond A") << kOblique << qint64{-80} << qint64{1} << "-80 10 80";
    QTest::newRow("profile: by depth") << kProfile << qint64{35} << qint64{1} << "0 35 60";
    QTest::newRow("profile: half a unit") << kProfile << qint64{41} << qint64{2} << "0 41/2 296/3";
    QTest::newRow("de punta: by depth") << kDePunta << qint64{30} << qint64{1} << "0 30 40";
    QTest::newRow("vertical: by height") << kVertical << qint64{7} << qint64{2} << "0 40 7/2";
    QTest::newRow("A = B") << kOnePoint << qint64{-10} << qint64{1} << "none";
  }
  void pointOfLineAt() {
    QFETCH(LinePoints, points);
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(QString, point);
    const std::optional<ExactPoint> found = PointOfLineAt(points, Fraction{num, den});
    QCOMPARE(Said(found), point);
    if (found) QVERIFY(IsPointOnLine(points, *found).on);
  }

  void isPointOnLine_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<QString>("point");   // whole coordinates
    QTest::addColumn<QString>("reason");  // empty: on the line
    QTest::newRow("oblique: on") << kOblique << "0 30 40"
                                 << "";
    QTest::newRow("oblique: A itself") << kOblique << "-40 20 60"
                                       << "";
    QTest::newRow("oblique: depth") << kOblique << "0 31 40"
                                    << "depth";
    QTest::newRow("oblique: height") << kOblique << "0 30 41"
                                     << "height";
    QTest::newRow("oblique: depth first") << kOblique << "0 31 41"
                                          << "depth";
    QTest::newRow("profile: abscissa") << kProfile << "1 35 60"
                                       << "abscissa";
    QTest::newRow("profile: height") << kProfile << "0 35 61"
                                     << "height";
    QTest::newRow("vertical: depth") << kVertical << "0 41 30"
                                     << "depth";
    QTest::newRow("vertical: abscissa") << kVertical << "1 40 30"
                                        << "abscissa";
    QTest::newRow("parallel: far along") << kParallel << "1000 40 20"
                                         << "";
    QTest::newRow("A = B, at A") << kOnePoint << "-10 20 30"
                                 << "no_line";
  }
  void isPointOnLine() {
    QFETCH(LinePoints, points);
    QFETCH(QString, point);
    QFETCH(QString, reason);
    const QStringList c = point.split(QLatin1Char(' '));
    const ExactPoint p{{c[0].toLongLong(), 1}, {c[1].toLongLong(), 1}, {c[2].toLongLong(), 1}};
    const OnLine on = IsPointOnLine(points, p);
    QCOMPARE(on.on, reason.isEmpty());
    QCOMPARE(QString::fromStdString(on.reason), reason);
  }

  void quadrantOf_data() {
    QTest::addColumn<qint64>("depth");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<int>("quadrant");
    QTest::newRow("I") << qint64{1} << qint64{1} << 1;
    QTest::newRow("II") << qint64{-1} << qint64{1} << 2;
    QTest::newRow("III") << qint64{-1} << qint64{-1} << 3;
    QTest::newRow("IV") << qint64{1} << qint64{-1} << 4;
    QTest::newRow("on V") << qint64{0} << qint64{5} << 0;
    QTest::newRow("on H") << qint64{-5} << qint64{0} << 0;
    QTest::newRow("on the ground line") << qint64{0} << qint64{0} << 0;
  }
  void quadrantOf() {
    QFETCH(qint64, depth);
    QFETCH(qint64, height);
    QFETCH(int, quadrant);
    // a third of a unit from the planes, so that only the signs can decide
    QCOMPARE(QuadrantOf({{7, 1}, {depth, 3}, {height, 3}}), quadrant);
  }

  void fractionText_data() {
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64{0} << qint64{1} << "0";
    QTest::newRow("negative whole") << qint64{-7} << qint64{1} << "-7";
    QTest::newRow("negative") << qint64{-40} << qint64{3} << "-40/3";
    QTest::newRow("half") << qint64{115} << qint64{2} << "115/2";
    QTest::newRow("not yet reduced") << qint64{6} << qint64{4} << "3/2";
  }
  void fractionText() {
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FractionText({num, den})), text);
  }
};

QTEST_APPLESS_MAIN(TestChapter)
#include "test_chapter.moc"
