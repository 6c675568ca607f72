// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <vector>

#include "app/form1.h"
#include "app/paint_box.h"
#include "app/paint_box_3d.h"
#include "app/vista3d.h"
#include "geometry/stretches.h"
#include "graphics/delgraph.h"
#include "session/construction_captions.h"
#include "view3d/view_model.h"
#include "words/stretches_text.h"

namespace {

/// The canvas's pixels, to compare one drawing with another.
std::vector<ColorValue> Pixels(const Canvas& canvas) {
  std::vector<ColorValue> pixels;
  pixels.reserve(static_cast<std::size_t>(canvas.Width()) * canvas.Height());
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.Pixel(x, y));
  }
  return pixels;
}

/// The next control that Tab reaches after w.
QWidget* NextTabStop(QWidget* w) {
  QWidget* next = w->nextInFocusChain();
  while (next != w && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

QString Explanation(const LinePoints& p) {
  return QString::fromStdString(
      ExplainStretches(DescribeStretches({p.ax, p.ad, p.az}, {p.bx, p.bd, p.bz})));
}

}  // namespace

class TestVista3D : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;

  /// Opens the 3D view with its button and waits until it is shown.
  Vista3D* Open() {
    form->BotonVista3D->click();
    auto* view = form->findChild<Vista3D*>(QStringLiteral("Vista3D"));
    if (view != nullptr && !QTest::qWaitForWindowExposed(view)) return nullptr;
    return view;
  }

 private slots:
  void init() {
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
  }
  void cleanup() {
    delete form;
    form = nullptr;
  }

  // The button sits in free space of the designed window, touching no designed control.
  void buttonKeepsTheDesignedLayout() {
    QPushButton* button = form->findChild<QPushButton*>(QStringLiteral("BotonVista3D"));
    QVERIFY(button != nullptr);
    QCOMPARE(button, form->BotonVista3D);
    QVERIFY(button->isVisible());
    QCOMPARE(button->accessibleName(), QStringLiteral("Vista 3D"));
    // Its caption fits, line by line.
    const QFontMetrics metrics(button->font());
    for (const QString& line : button->text().split('\n')) {
      QVERIFY2(metrics.horizontalAdvance(line) + 6 <= button->width(), qPrintable(line));
    }
    for (QWidget* other : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other == button || other->isWindow()) continue;
      QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
    }
    // In the tab order right after the last example button.
    QCOMPARE(NextTabStop(form->Corta_L_T), button);
  }

  void opensWithButtonAndF3_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("button") << false;
    QTest::newRow("F3") << true;
  }
  void opensWithButtonAndF3() {
    QFETCH(bool, byKey);
    QVERIFY(form->findChild<Vista3D*>() == nullptr);
    if (byKey) {
      QTest::keyClick(form, Qt::Key_F3);
    } else {
      form->BotonVista3D->click();
    }
    Vista3D* view = form->vista3D;
    QVERIFY(view != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QVERIFY(view->isWindow());
    QVERIFY(view->minimumSize() != view->maximumSize());  // resizable
    // Opening it again raises the same window.
    form->BotonVista3D->click();
    QCOMPARE(form->findChildren<Vista3D*>().size(), 1);
  }

  void controlsNamedAndInTabOrder() {
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    const std::vector<QWidget*> order = {view->PaintBox3D, view->pliegue, view->animarPliegue,
                                         view->vistaInicial, view->explicacion};
    const QStringList names = {"PaintBox3D", "pliegue", "animarPliegue", "vistaInicial",
                               "explicacion"};
    for (std::size_t i = 0; i < order.size(); ++i) {
      QCOMPARE(order[i]->objectName(), names[static_cast<int>(i)]);
      QVERIFY(!order[i]->accessibleName().isEmpty());
      QVERIFY(order[i]->focusPolicy() & Qt::TabFocus);
      if (i + 1 < order.size()) QCOMPARE(NextTabStop(order[i]), order[i + 1]);
    }
    QCOMPARE(view->pliegue->minimum(), 0);
    QCOMPARE(view->pliegue->maximum(), 90);
    QVERIFY(view->explicacion->isReadOnly());
    QCOMPARE(view->animarPliegue->text().remove('&'), QStringLiteral("Animar pliegue"));
    QCOMPARE(view->vistaInicial->text().remove('&'), QStringLiteral("Vista inicial"));
  }

  // A slider move redraws the 3D view and its explanation; the picture of the main window
  // keeps its pixels and the graphics layer its target while the 3D view draws.
  void followsASliderMove() {
    form->Oblicua->click();
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    QCOMPARE(view->explicacion->toPlainText(), Explanation(form->session().Points()));
    const std::vector<ColorValue> before = Pixels(view->PaintBox3D->canvas());

    form->TrackBar4->setValue(-30);  // depth of B: the line now crosses into other quadrants
    const std::vector<ColorValue> picture = Pixels(form->PaintBox1->canvas());
    QCOMPARE(view->explicacion->toPlainText(), Explanation(form->session().Points()));
    QVERIFY(view->explicacion->toPlainText().contains(QStringLiteral("cuadrante")));
    QVERIFY(Pixels(view->PaintBox3D->canvas()) != before);
    view->PaintBox3D->repaint();
    QCOMPARE(form->session().PictureLayer().TargetCanvas(), &form->PaintBox1->canvas());
    QVERIFY(Pixels(form->PaintBox1->canvas()) == picture);
  }

  void foldSliderFoldsTheView() {
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    const std::vector<ColorValue> upright = Pixels(view->PaintBox3D->canvas());
    view->pliegue->setValue(90);
    QCOMPARE(view->PaintBox3D->view().fold, 90.0);
    QVERIFY(Pixels(view->PaintBox3D->canvas()) != upright);
    view->pliegue->setValue(0);
    QVERIFY(Pixels(view->PaintBox3D->canvas()) == upright);
  }

  void animationPlaysTheFoldAndBack() {
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    const ViewState start = view->PaintBox3D->view();
    view->animarPliegue->click();
    QTRY_VERIFY(view->PaintBox3D->view().fold > 0 && view->PaintBox3D->view().fold < 90);
    QTRY_COMPARE_WITH_TIMEOUT(view->PaintBox3D->view().fold, 90.0, 4000);
    QCOMPARE(view->pliegue->value(), 90);
    QCOMPARE(view->gradosPliegue->text(), QStringLiteral("90°"));
    // The last frame is the dihedral picture: square-on to V, at the user's zoom.
    QCOMPARE(view->PaintBox3D->view(), (ViewState{0, 0, start.zoom, 90}));
    view->animarPliegue->click();
    QTRY_COMPARE_WITH_TIMEOUT(view->PaintBox3D->view().fold, 0.0, 4000);
    QCOMPARE(view->pliegue->value(), 0);
    QCOMPARE(view->gradosPliegue->text(), QStringLiteral("0°"));
    QCOMPARE(view->PaintBox3D->view(), start);
  }

  // The explanation names the traces with the letters the view marks them by.
  void explanationUsesTheViewsLetters() {
    form->Oblicua->click();
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    const QString text = view->explicacion->toPlainText();
    const ViewModel model = BuildViewModel({-40, 20, 60}, {40, 40, 20}, 0);
    QStringList traces;
    for (const ViewMark& mark : model.marks) {
      if (mark.kind == MarkKind::Trace) traces << QString::fromStdString(mark.label);
    }
    QCOMPARE(traces, (QStringList{"h", "v`"}));
    for (const QString& letter : traces) {
      QVERIFY2(text.contains(QStringLiteral(" en ") + letter + QLatin1Char(',')),
               qPrintable(letter));
    }
    QVERIFY(!text.contains(QStringLiteral(" v,")));
    QVERIFY(!view->leyendaRayado->text().isEmpty());
  }

  // Escape and Ctrl+W close the window; the main window stays.
  void escapeAndCtrlWClose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
  }
  void escapeAndCtrlWClose() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view->pliegue, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!view->isVisible());
    QVERIFY(form->isVisible());
  }

  // A drag and the arrow keys turn the camera; "Vista inicial" brings it back, the plane
  // upright again.
  void dragKeysAndReset() {
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    TPaintBox3D* box = view->PaintBox3D;
    const ViewState start = box->view();
    QSignalSpy turned(box, &TPaintBox3D::viewChanged);
    const QPoint centre = box->rect().center();
    QTest::mousePress(box, Qt::LeftButton, {}, centre);
    QTest::mouseMove(box, centre + QPoint(40, 20));
    QTest::mouseRelease(box, Qt::LeftButton, {}, centre + QPoint(40, 20));
    QVERIFY(turned.count() > 0);
    QVERIFY(box->view().azimuth < start.azimuth);
    QVERIFY(box->view().elevation > start.elevation);

    const ViewState dragged = box->view();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(box->view(), KeyOrbit(dragged, OrbitKey::Left));

    view->pliegue->setValue(30);
    view->vistaInicial->click();
    QCOMPARE(box->view(), DefaultView());
    QCOMPARE(view->pliegue->value(), 0);
  }

  // Going from the 3D view back to the main window does not set the picture up anew.
  void pictureSurvivesASwitchToTheView() {
    form->Oblicua->click();
    const std::vector<ColorValue> picture = Pixels(form->PaintBox1->canvas());
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QVERIFY(Pixels(form->PaintBox1->canvas()) == picture);
  }

  // The constructions panel drives the open view: each switch redraws it, C's slider moves C,
  // and every switch off again gives the plain view back.
  void followsTheConstructionSwitches() {
    form->Oblicua->click();
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    const std::vector<ColorValue> plain = Pixels(view->PaintBox3D->canvas());
    for (QCheckBox* box : {form->verBisectores, form->verMagnitud, form->verPuntoC}) {
      box->setChecked(true);
      QVERIFY2(Pixels(view->PaintBox3D->canvas()) != plain, qPrintable(box->objectName()));
      box->setChecked(false);
      QVERIFY2(Pixels(view->PaintBox3D->canvas()) == plain, qPrintable(box->objectName()));
    }
    form->verPuntoC->setChecked(true);
    const std::vector<ColorValue> withC = Pixels(view->PaintBox3D->canvas());
    form->abscisaC->setValue(form->abscisaC->value() + 30);
    QVERIFY(Pixels(view->PaintBox3D->canvas()) != withC);
    // The profile projection is the picture's alone.
    form->verPuntoC->setChecked(false);
    form->verTerceraProyeccion->setChecked(true);
    QVERIFY(Pixels(view->PaintBox3D->canvas()) == plain);
    form->verTerceraProyeccion->setChecked(false);
  }

  // The explanation gives the points the view marks: with the bisectors on, where the line meets
  // them, in the words of the caption; switched off, the explanation of the stretches alone.
  void explanationNamesTheBisectorPoints() {
    form->Oblicua->click();
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    const QString plain = view->explicacion->toPlainText();
    form->verBisectores->setChecked(true);
    const QString caption = QString::fromStdString(
        ConstructionCaptions(form->session().Points(), form->session().Shown()).bisectors);
    QVERIFY(!caption.isEmpty());
    QCOMPARE(view->explicacion->toPlainText(), plain + QLatin1Char('\n') + caption);
    form->verBisectores->setChecked(false);
    QCOMPARE(view->explicacion->toPlainText(), plain);
  }

  // A view opened while a switch is on shows that construction at once.
  void opensWithTheSwitchesOn() {
    form->Oblicua->click();
    form->verBisectores->setChecked(true);
    Vista3D* view = Open();
    QVERIFY(view != nullptr);
    const std::vector<ColorValue> shown = Pixels(view->PaintBox3D->canvas());
    form->verBisectores->setChecked(false);
    QVERIFY(Pixels(view->PaintBox3D->canvas()) != shown);
  }
};

QTEST_MAIN(TestVista3D)
#include "test_vista3d.moc"
