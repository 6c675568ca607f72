// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions switched on from the command line (--show, --point-c) and the 3D view
// written instead of the picture (--vista3d), run as a script runs the program.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/paint_box.h"
#include "scene/constructions.h"
#include "tests/app/run_brelox.h"
#include "view3d/render.h"
#include "view3d/view_state.h"

class TestCommandLineConstructions : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

 private slots:
  void initTestCase() { QVERIFY(dir.isValid()); }

  // The constructions switched on from the command line: the window's picture with the same
  // switches, and the 3D view as its window opens.
  void exportShowsTheConstructions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("switches");  // bisectors 1, true length 2, third 4, point C 8
    QTest::addColumn<int>("along");
    QTest::addColumn<bool>("inSpace");
    QTest::newRow("bisectors") << QStringList{"--show", "bisectors"} << 1 << 0 << false;
    QTest::newRow("true length") << QStringList{"--show", "true-length"} << 2 << 0 << false;
    QTest::newRow("third") << QStringList{"--show", "third"} << 4 << 0 << false;
    QTest::newRow("point C") << QStringList{"--show", "point-c", "--point-c", "-20"} << 8 << -20
                             << false;
    QTest::newRow("all, repeated")
        << QStringList{"--show=point-c, third,bisectors,true-length,third"} << 15 << 0 << false;
    QTest::newRow("3D view, plain") << QStringList{"--vista3d"} << 0 << 0 << true;
    QTest::newRow("3D view, bisectors")
        << QStringList{"--vista3d", "--show", "bisectors,point-c", "--point-c", "30"} << 9 << 30
        << true;
  }
  void exportShowsTheConstructions() {
    QFETCH(QStringList, options);
    QFETCH(int, switches);
    QFETCH(int, along);
    QFETCH(bool, inSpace);
    const QString name = QStringLiteral("construccion.png");
    const Run run = Brelox(
        QStringList{"--export", name, "--A", "-40,20,60", "--B", "40,40,20"} + options, dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QImage exported = QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
    Constructions shown;
    shown.bisectors = (switches & 1) != 0;
    shown.trueLength = (switches & 2) != 0;
    shown.thirdProjection = (switches & 4) != 0;
    shown.pointOnLine = (switches & 8) != 0;
    shown.pointAbscissa = along;
    if (inSpace) {
      Canvas canvas(457, 417);
      RenderView3D(canvas, {-40, 20, 60}, {40, 40, 20}, DefaultView(), shown);
      QCOMPARE(exported, CanvasImage(canvas));
      return;
    }
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.session().SetConstructions(shown);
    form.session().LoadLine({-40, 20, 60, 40, 40, 20});
    const QImage window = CanvasImage(form.PaintBox1->canvas()).copy();
    QCOMPARE(exported, window);
    form.session().SetConstructions(Constructions{});
    QVERIFY(window != CanvasImage(form.PaintBox1->canvas()));
  }
};

QTEST_MAIN(TestCommandLineConstructions)
#include "test_command_line_constructions.moc"
