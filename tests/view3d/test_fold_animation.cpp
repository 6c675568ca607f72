// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "view3d/fold_animation.h"

class TestFoldAnimation : public QObject {
  Q_OBJECT

 private slots:
  // A script of events, each "p" (the button pressed) or "s" (a frame) with its time in
  // milliseconds; the fold the last frame shows and whether the animation still plays.
  void playsAndTurnsBack_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("fold");
    QTest::addColumn<bool>("running");
    QTest::newRow("halfway down at half the time") << 0.0 << "p0 s750" << 45.0 << true;
    QTest::newRow("flat at the end, exactly") << 0.0 << "p0 s1499 s1500" << 90.0 << false;
    QTest::newRow("flat goes back up") << 90.0 << "p100 s1600" << 0.0 << false;
    QTest::newRow("a part of the fold in its share") << 30.0 << "p0 s1000" << 90.0 << false;
    QTest::newRow("eased: slow at the start")
        << 0.0 << "p0 s150" << 45 * (1 - std::cos(M_PI / 10)) << true;
    QTest::newRow("a frame before the press") << 20.0 << "p500 s400" << 20.0 << true;
    QTest::newRow("second press turns back")
        << 0.0 << "p0 s750 p750 s1124" << 22.5 * (1 + std::cos(M_PI / 2 * 374 / 375.0)) << true;
    QTest::newRow("turned back, home at the start") << 0.0 << "p0 s750 p750 s1500" << 0.0 << false;
    QTest::newRow("third press goes down again")
        << 0.0 << "p0 s750 p750 s900 p900 s5000" << 90.0 << false;
    QTest::newRow("a press after the end starts anew")
        << 0.0 << "p0 s2000 p2000 s3500" << 0.0 << false;
  }
  void playsAndTurnsBack() {
    QFETCH(double, start);
    QFETCH(QString, script);
    QFETCH(double, fold);
    QFETCH(bool, running);
    FoldAnimation animation;
    ViewState shown = Folded(DefaultView(), start);
    for (const QString& event : script.split(QLatin1Char(' '))) {
      const double now = event.mid(1).toDouble();
      if (event.startsWith(QLatin1Char('p'))) {
        animation.Press(shown, now);
      } else {
        shown = animation.Step(shown, now);
      }
    }
    QVERIFY2(std::fabs(shown.fold - fold) < 1e-9, qPrintable(QString::number(shown.fold)));
    QCOMPARE(animation.Running(), running);
  }

  // The camera turns with the plane: flat, the view is square-on to V, as the picture is;
  // upright again, the camera is back where the user had it; the zoom stays the user's.
  void cameraEndsSquareOnAndComesBack() {
    FoldAnimation animation;
    const ViewState oblique = Zoomed(DragOrbit(DefaultView(), -60, 30), 1.5);
    animation.Press(oblique, 0);
    const ViewState halfway = animation.Step(oblique, 750);
    QVERIFY(std::fabs(halfway.azimuth) > 1 &&
            std::fabs(halfway.azimuth) < std::fabs(oblique.azimuth));
    const ViewState flat = animation.Step(halfway, 1500);
    QCOMPARE(flat, (ViewState{0, 0, oblique.zoom, kMaxFold}));
    animation.Press(flat, 2000);
    const ViewState upright = animation.Step(flat, 3500);
    QCOMPARE(upright, oblique);
    QVERIFY(!animation.Running());
  }

  // Taken over by the slider, the animation stays where it was.
  void stopKeepsTheFold() {
    FoldAnimation animation;
    animation.Press(DefaultView(), 0);
    const ViewState at = animation.Step(DefaultView(), 500);
    animation.Stop();
    QVERIFY(!animation.Running());
    QCOMPARE(animation.Step(at, 1500), at);
  }
};

QTEST_APPLESS_MAIN(TestFoldAnimation)
#include "test_fold_animation.moc"
