// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "app/form1.h"
#include "app/practicar.h"
#include "graphics/palette.h"
#include "tests/practice/construct_spots.h"

namespace {

/// The exact place of a projection or trace in the picture's world units.
QPointF ExactPoint(const Exercise& exercise, ConstructStep step) {
  const Spot spot = Exact(exercise, step);
  return {spot.x, spot.y};
}

QPoint PixelOf(QPointF world) {
  const PicturePixel pixel = ConstructPixelOf(world.x(), world.y());
  return QPoint(qRound(pixel.x), qRound(pixel.y));
}

QColor Colour(Color c) {
  const ColorValue v = PaletteColor(c);
  return QColor::fromRgb(static_cast<QRgb>(v) | 0xff000000u);
}

}  // namespace

class TestPracticarConstruir : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;
  Practicar* practice = nullptr;

 private slots:
  void init() {
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->BotonPracticar->click();
    practice = form->findChild<Practicar*>(QStringLiteral("Practicar"));
    QVERIFY(practice != nullptr && QTest::qWaitForWindowExposed(practice));
  }
  void cleanup() {
    delete form;
    form = nullptr;
    practice = nullptr;
  }

  // A student builds an oblique line: a by click, a` three units off and then moved from the
  // keyboard, the rest by click and by keyboard. The exercise counts once, wrong, since a`
  // was wrong at first; its hint names the mistake's element.
  void constructByMouseAndKeyboard() {
    practice->tipoPractica->setCurrentIndex(static_cast<int>(LineKind::Oblicua));
    practice->semilla->setValue(7);
    const QSize size = practice->size();
    practice->modoConstruir->click();
    QCOMPARE(practice->size(), size);
    QVERIFY(practice->paginaConstruir->isVisible());
    QVERIFY(!practice->respuestaTrazaH->isVisible());
    const Exercise exercise = practice->construct().exercise();
    const LinePoints& p = exercise.points;
    QVERIFY(practice->enunciado->text().contains(
        QStringLiteral("A (%1, %2, %3)").arg(p.ax).arg(p.ad).arg(p.az)));
    auto* picture = practice->findChild<QWidget*>(QStringLiteral("dibujoConstruir"));
    QVERIFY(picture != nullptr);
    QCOMPARE(practice->pasoActual->text(), QStringLiteral("Elemento que se coloca: a"));

    QTest::mouseClick(picture, Qt::LeftButton, {}, PixelOf(ExactPoint(exercise, ConstructStep::A)));
    QCOMPARE(practice->pasosConstruir[0]->text(), QStringLiteral("a ✔"));
    QCOMPARE(practice->pistas->item(0)->text(), QStringLiteral("✔ a: correcto."));
    // The mark shows green where a lies.
    // The picture is drawn at the screen's ratio, finer where the ratio is above 1.
    const QImage shown = picture->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QPoint a = PixelOf(ExactPoint(exercise, ConstructStep::A)) * ratio;
    const int reach = qRound(4 * ratio);
    bool green = false;
    for (int dx = -reach; dx <= reach; ++dx) {
      for (int dy = -reach; dy <= reach; ++dy) {
        green = green || shown.pixelColor(a + QPoint(dx, dy)) == Colour(Color::LightGreen);
      }
    }
    QVERIFY(green);

    // a` three units too high: wrong, with the hint for a vertical projection.
    const QPointF a2 = ExactPoint(exercise, ConstructStep::A2);
    QTest::mouseClick(picture, Qt::LeftButton, {}, PixelOf(a2 + QPointF(0, 3)));
    QCOMPARE(practice->pasosConstruir[1]->text(), QStringLiteral("a` ✘"));
    QVERIFY(practice->pistas->item(1)->text().contains(QStringLiteral("proyección vertical")));
    QCOMPARE(practice->pasoActual->text(), QStringLiteral("Elemento que se coloca: b"));
    // Back to a`, and three units down from the keyboard, where the click left the cursor.
    practice->pasosConstruir[1]->click();
    picture->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(picture, Qt::Key_Down);
    QTest::keyClick(picture, Qt::Key_Return);
    QCOMPARE(practice->pasosConstruir[1]->text(), QStringLiteral("a` ✔"));

    // b by click; b` from the origin with Shift+arrows and arrows.
    QTest::mouseClick(picture, Qt::LeftButton, {}, PixelOf(ExactPoint(exercise, ConstructStep::B)));
    QCOMPARE(practice->pasoActual->text(), QStringLiteral("Elemento que se coloca: b`"));
    const ConstructPoint from = practice->construct().Cursor();
    const int dx = p.bx - from.x;
    const int dy = p.bz - from.y;
    for (int i = 0; i < std::abs(dx) / 10; ++i) {
      QTest::keyClick(picture, dx > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
    }
    for (int i = 0; i < std::abs(dx) % 10; ++i) {
      QTest::keyClick(picture, dx > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    for (int i = 0; i < std::abs(dy); ++i) {
      QTest::keyClick(picture, dy > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    QTest::keyClick(picture, Qt::Key_Enter);
    QCOMPARE(practice->pasosConstruir[3]->text(), QStringLiteral("b` ✔"));

    for (ConstructStep step :
         {ConstructStep::H, ConstructStep::H2, ConstructStep::V, ConstructStep::V2}) {
      QTest::mouseClick(picture, Qt::LeftButton, {}, PixelOf(ExactPoint(exercise, step)));
    }
    QCOMPARE(practice->puntuacion->text(), QStringLiteral("Aciertos: 0 · Fallos: 0 · Racha: 0"));
    QCOMPARE(practice->pasoActual->text(),
             QStringLiteral("Elemento que se coloca: tramo visto (1)"));
    QVERIFY(practice->noTiene->isEnabled());
    practice->solucionConstruir->click();
    for (QPushButton* step : practice->pasosConstruir)
      QVERIFY(step->text().endsWith(QStringLiteral("✔")));
    // Seen before it was complete, the exercise never counts.
    QCOMPARE(practice->puntuacion->text(), QStringLiteral("Aciertos: 0 · Fallos: 0 · Racha: 0"));
  }
};

QTEST_MAIN(TestPracticarConstruir)
#include "test_practicar_construir.moc"
