// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "app/form1.h"
#include "app/program_icon.h"

// The program's icon is built in and drawn from its scalable picture at any size the desktop
// asks for: black ground, a light magenta ground line across the middle.
class TestProgramIcon : public QObject {
  Q_OBJECT

 private slots:
  void drawnAtEverySize_data() {
    QTest::addColumn<int>("side");
    for (int side : {16, 32, 48, 64, 128, 256})
      QTest::newRow(qPrintable(QString::number(side))) << side;
  }
  void drawnAtEverySize() {
    QFETCH(int, side);
    const QIcon icon = ProgramIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    QCOMPARE(image.size(), QSize(side, side));
    // Black ground near the top; the ground line at half height, here clear of the other
    // strokes: light magenta (#fc54fc), at the smallest sizes blended with the black.
    QCOMPARE(image.pixelColor(side * 20 / 64, side * 4 / 64), QColor(Qt::black));
    const int x = side * 50 / 64;
    QColor line = image.pixelColor(x, side / 2 - 1);
    if (image.pixelColor(x, side / 2).red() > line.red()) line = image.pixelColor(x, side / 2);
    QVERIFY2(line.red() > 40 && qAbs(line.red() - line.blue()) < 8 && line.green() < line.red() / 2,
             qPrintable(line.name()));
  }

  void windowCarriesIt() {
    TForm1 form;
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.windowIcon().pixmap(QSize(64, 64)).toImage(),
             ProgramIcon().pixmap(QSize(64, 64)).toImage());
  }
};

QTEST_MAIN(TestProgramIcon)
#include "test_program_icon.moc"
