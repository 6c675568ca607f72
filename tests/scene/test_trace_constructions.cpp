// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <string>

#include "geometry/traces.h"
#include "scene/trace_constructions.h"
#include "scene_fixture.h"

class TestTraceConstructions : public QObject {
  Q_OBJECT

 private:
  SceneFixture f_;

 private slots:
  void init() {
    f_.Attach();
    f_.layer.SetPenStyle(0, 0, 1);
  }

  void showTraces_data() {
    QTest::addColumn<int>("hx");
    QTest::addColumn<int>("hy");
    QTest::addColumn<int>("vx");
    QTest::addColumn<int>("vy");
    QTest::addColumn<QString>("flagH");
    QTest::addColumn<QString>("flagV");
    QTest::addColumn<QString>("trazaH");
    QTest::addColumn<QString>("trazaV");
    QTest::addColumn<PixelSpans>("spans");
    const auto some = PixelSpan::Some;
    const auto none = PixelSpan::None;
    // h' (299, 240), h (299, 280), v (85, 240), v' (85, 160).
    const PixelSpans hShown{
        Box(297, 238, 301, 242, kLightRed, some), Box(297, 278, 301, 282, kWhite, some),
        Box(311, 218, 325, 236, kWhite, some), Box(299, 244, 299, 276, kYellow, some),
        Box(299, 244, 299, 276, kBlack, some)};
    const PixelSpans hHidden{Box(297, 238, 301, 242, kLightRed, none),
                             Box(297, 278, 301, 282, kWhite, none),
                             Box(299, 244, 299, 276, kYellow, none)};
    const PixelSpans vShown{Box(83, 238, 87, 242, kLightRed, some),
                            Box(83, 158, 87, 162, kWhite, some),
                            Box(85, 165, 85, 236, kYellow, some)};
    const PixelSpans vHidden{Box(83, 238, 87, 242, kLightRed, none),
                             Box(83, 158, 87, 162, kWhite, none),
                             Box(85, 165, 85, 236, kYellow, none)};
    auto join = [](PixelSpans a, const PixelSpans& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    QTest::newRow("both") << 80 << -50 << -120 << 100 << "SI"
                          << "SI"
                          << "SI 80,50"
                          << "SI -120,100" << join(hShown, vShown);
    QTest::newRow("no H") << 80 << -50 << -120 << 100 << "NO"
                          << "SI"
                          << "NO"
                          << "SI -120,100" << join(hHidden, vShown);
    QTest::newRow("no V") << 80 << -50 << -120 << 100 << "SI"
                          << "NO"
                          << "SI 80,50"
                          << "NO" << join(hShown, vHidden);
    QTest::newRow("neither") << 80 << -50 << -120 << 100 << "NO"
                             << "NO"
                             << "NO"
                             << "NO" << join(hHidden, vHidden);
    // H behind V: its depth is negative.
    QTest::newRow("H behind V") << -110 << 15 << -58 << 7 << "SI"
                                << "SI"
                                << "SI -110,-15"
                                << "SI -58,7" << PixelSpans{};
  }
  void showTraces() {
    QFETCH(int, hx);
    QFETCH(int, hy);
    QFETCH(int, vx);
    QFETCH(int, vy);
    QFETCH(QString, flagH);
    QFETCH(QString, flagV);
    f_.line.HX = hx;
    f_.line.HY = hy;
    f_.line.VX = vx;
    f_.line.VY = vy;
    f_.line.TraceHFlag = flagH.toStdString();
    f_.line.TraceVFlag = flagV.toStdString();
    ShowTraces(f_.line, f_.layer);
    f_.captions.Record(StaleTraceCaptions(f_.line));
    QTEST(f_.captions.Text(Caption::trazaH), "trazaH");
    QTEST(f_.captions.Text(Caption::trazaV), "trazaV");
    QFETCH(PixelSpans, spans);
    VERIFY_SPANS(f_, spans);
    QCOMPARE(f_.layer.TargetCanvas()->PenStyle(), 0);
    QCOMPARE(f_.layer.TargetCanvas()->PenWidth(), 1);
  }

  void symmetricTraces_data() {
    QTest::addColumn<UserLine>("points");
    QTest::addColumn<QString>("trazaH");
    QTest::addColumn<QString>("trazaV");
    QTest::newRow("parallel to LT") << UserLine{-80, 40, 20, 40, 40, 20} << "NO"
                                    << "NO";
    QTest::newRow("single point") << UserLine{10, 10, 10, 10, 10, 10} << "NO"
                                  << "NO";
    QTest::newRow("heights mirrored") << UserLine{-30, 20, 50, 30, 20, -50} << "SI 0,20"
                                      << "NO";
    QTest::newRow("heights mirrored, midpoint half")
        << UserLine{-30, 20, 50, 45, 20, -50} << "SI 8,20"
        << "NO";
    QTest::newRow("heights mirrored on V") << UserLine{-30, 0, 50, 30, 0, -50} << "SI 0,0"
                                           << "NO";
    QTest::newRow("depths mirrored") << UserLine{-30, 20, 50, 30, -20, 50} << "NO"
                                     << "SI 0,50";
    QTest::newRow("depths mirrored below H") << UserLine{-90, -20, -70, 40, 20, -70} << "NO"
                                             << "SI -25,-70";
    QTest::newRow("both mirrored") << UserLine{-40, 20, 30, 40, -20, -30} << "SI 0,0"
                                   << "SI 0,0";
    QTest::newRow("both mirrored, midpoint half") << UserLine{-41, 20, 30, 40, -20, -30} << "SI 0,0"
                                                  << "SI 0,0";
    QTest::newRow("both mirrored off centre") << UserLine{-70, 20, 30, 10, -20, -30} << "SI -30,0"
                                              << "SI -30,0";
  }
  void symmetricTraces() {
    QFETCH(UserLine, points);
    f_.SolveLine(points);
    QCOMPARE(f_.line.Case, LineCase::CaseSymmetric);
    QTEST(f_.captions.Text(Caption::trazaH), "trazaH");
    QTEST(f_.captions.Text(Caption::trazaV), "trazaV");
  }

  void profileTracesUseTheGivenAbscissa() {
    f_.SolveLine(UserLine{-20, 20, 100, -20, 50, 20});
    QCOMPARE(f_.line.AX, 0);
    QCOMPARE(f_.captions.Text(Caption::trazaH), QString("SI -20,58"));
    QCOMPARE(f_.captions.Text(Caption::trazaV), QString("SI -20,153"));
  }

  void profileConstruction_data() {
    QTest::addColumn<UserLine>("points");
    QTest::addColumn<PixelSpans>("spans");
    const auto all = PixelSpan::All;
    const auto some = PixelSpan::Some;
    const auto none = PixelSpan::None;
    // Profile points a'' (20, 100) and b'' (50, 20); H at depth 58, V at height 153.
    QTest::newRow("in front")
        << UserLine{0, 20, 100, 0, 50, 20}
        << PixelSpans{// red arcs and lines of A (radius 20) and B (radius 50)
                      At(228, 251, kRed), Box(215, 160, 229, 160, kRed, all),
                      Box(235, 170, 235, 238, kRed, all), At(251, 268, kRed),
                      Box(215, 224, 260, 224, kRed, all), Box(267, 230, 267, 238, kRed, all),
                      // profile projection, light green dash-dot
                      Box(220, 134, 228, 144, kLightGreen, some),
                      // a''-b'', thick yellow
                      Box(250, 192, 252, 192, kYellow, all),
                      // cyan marks of h, v', a'', b''
                      Box(211, 285, 215, 289, kCyan, some), Box(211, 116, 215, 120, kCyan, some),
                      Box(233, 158, 237, 162, kCyan, some), Box(265, 222, 269, 226, kCyan, some),
                      // green arc from (58, 0) down to h
                      At(257, 273, kGreen), At(275, 240, kGreen),
                      Box(166, 203, 174, 211, kGreen, none),
                      // red dash-dot-dot from h to the ground line
                      Box(213, 243, 213, 284, kRed, some), Box(213, 243, 213, 284, kBlack, some)};
    // Both points behind V; H behind V at depth -30, V at height -60.
    QTest::newRow("behind") << UserLine{0, -40, 20, 0, -10, -40}
                            << PixelSpans{At(191, 223, kGreen),
                                          Box(232, 253, 240, 261, kGreen, none),
                                          Box(211, 214, 215, 218, kCyan, some),
                                          Box(213, 219, 213, 237, kRed, some),
                                          Box(0, 0, 212, 416, kRed, none),
                                          Box(214, 0, 456, 416, kRed, none)};
    // A on V: its profile projection is a' itself, and it gets no arc.
    QTest::newRow("A on V") << UserLine{0, 0, 30, 0, 40, 10}
                            << PixelSpans{Box(213, 217, 213, 230, kRed, none),
                                          Box(211, 286, 215, 290, kCyan, some)};
  }
  void profileConstruction() {
    QFETCH(UserLine, points);
    QFETCH(PixelSpans, spans);
    f_.SolveLine(points);
    QCOMPARE(f_.line.Case, LineCase::CaseProfile);
    DrawProfileConstruction(f_.line, f_.layer);
    VERIFY_SPANS(f_, spans);
  }

  void frontRotationDrawsArcAndTwoLines() {
    // (0, -20) turned to (20, 0) and up to the profile projection (20, 100).
    DrawPointRotationFront(-20, 100, f_.layer);
    const PixelSpans spans{At(213, 256, kRed),
                           At(235, 240, kRed),
                           At(228, 251, kRed),
                           Box(213, 160, 234, 160, kRed, PixelSpan::All),
                           Box(235, 161, 235, 240, kRed, PixelSpan::All),
                           At(235, 160, kRed, PixelSpan::None),
                           Box(192, 200, 212, 260, kRed, PixelSpan::None)};
    VERIFY_SPANS(f_, spans);
  }

  void rearRotationDrawsOnlyAGreenArc() {
    // (0, 20) turned to (-20, 0).
    DrawPointRotationRear(20, 30, f_.layer);
    const PixelSpans spans{At(213, 224, kGreen), At(192, 240, kGreen),
                           Box(193, 216, 212, 216, kGreen, PixelSpan::None),
                           Box(0, 0, 456, 416, kRed, PixelSpan::None)};
    VERIFY_SPANS(f_, spans);
  }
};

QTEST_MAIN(TestTraceConstructions)
#include "test_trace_constructions.moc"
