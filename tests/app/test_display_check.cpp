// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "app/display_check.h"

// Whether start-up must first make sure an X server answers: only where Qt could end up on
// nothing but X11, which aborts the program when the server is not there.
class TestDisplayCheck : public QObject {
  Q_OBJECT

 private slots:
  void needsXServer_data() {
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("needsX");
    QTest::newRow("nothing asked, X11 desktop") << "" << false << true;
    QTest::newRow("nothing asked, Wayland desktop") << "" << true << false;
    QTest::newRow("xcb") << "xcb" << false << true;
    QTest::newRow("xcb on a Wayland desktop") << "xcb" << true << true;
    QTest::newRow("xcb with options") << "xcb:nograb" << false << true;
    QTest::newRow("offscreen") << "offscreen" << false << false;
    QTest::newRow("offscreen with options") << "offscreen:fontconfig" << false << false;
    QTest::newRow("vnc") << "vnc" << false << false;
    QTest::newRow("wayland") << "wayland" << true << false;
    QTest::newRow("wayland, then xcb, no compositor") << "wayland;xcb" << false << true;
    QTest::newRow("wayland, then xcb, with a compositor") << "wayland;xcb" << true << false;
    QTest::newRow("xcb, then offscreen") << "xcb;offscreen" << false << false;
    QTest::newRow("wayland-egl, then xcb") << "wayland-egl;xcb" << false << true;
    QTest::newRow("empty entries around xcb") << ";xcb;" << false << true;
  }
  void needsXServer() {
    QFETCH(QString, platforms);
    QFETCH(bool, wayland);
    QFETCH(bool, needsX);
    QCOMPARE(NeedsXServer(platforms.toStdString(), wayland), needsX);
  }
};

QTEST_MAIN(TestDisplayCheck)
#include "test_display_check.moc"
