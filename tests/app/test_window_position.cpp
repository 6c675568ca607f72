// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/form1.h"
#include "app/window_position.h"

// Where the window opens: centred in the screen's free area, its title bar never above or left
// of it.
class TestWindowPosition : public QObject {
  Q_OBJECT

 private slots:
  void centredAndClamped_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    // The window with frame and title bar measures 775 x 494.
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QPoint(124, 137);
    QTest::newRow("1920 x 1080 under a 32 px top panel")
        << QRect(0, 32, 1920, 1048) << QPoint(572, 309);
    QTest::newRow("second screen to the right")
        << QRect(1920, 0, 1280, 1024) << QPoint(1920 + 252, 265);
    QTest::newRow("exactly the window's size") << QRect(0, 0, 775, 494) << QPoint(0, 0);
    QTest::newRow("800 x 480: too low") << QRect(0, 0, 800, 480) << QPoint(12, 0);
    QTest::newRow("800 x 480 under a 28 px panel") << QRect(0, 28, 800, 452) << QPoint(12, 28);
    QTest::newRow("640 x 480: too narrow and too low") << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("small screen left of the primary")
        << QRect(-640, 100, 640, 400) << QPoint(-640, 100);
    QTest::newRow("one pixel too low") << QRect(0, 0, 1024, 493) << QPoint(124, 0);
  }
  void centredAndClamped() {
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(CentredWindowPosition(available, QSize(775, 494)), position);
  }

  // The window itself opens where the function says, for the screen it is on.
  void windowOpensThere() {
    TForm1 form;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(form.pos(), CentredWindowPosition(area, QSize(775, 494)));
  }
};

QTEST_MAIN(TestWindowPosition)
#include "test_window_position.moc"
