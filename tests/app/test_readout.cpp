// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <utility>

#include "app/form1.h"
#include "app/paint_box.h"
#include "app/readout.h"
#include "session/session.h"

Q_DECLARE_METATYPE(LinePoints)

namespace {

/// Counts the tooltip changes of the widget it watches.
class ToolTipChanges : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTipChange) ++count;
    return QObject::eventFilter(watched, event);
  }
};

QString AccessibleText(QObject* object, QAccessible::Text which) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface != nullptr ? iface->text(which) : QString();
}

/// A trace as its caption shows it: "SI x,y", "NO", or nothing yet for the start caption.
std::optional<ShownTrace> TraceOf(const QString& caption) {
  if (caption == QStringLiteral("NO")) return ShownTrace{};
  if (!caption.startsWith(QStringLiteral("SI "))) return std::nullopt;
  const QStringList xy = caption.mid(3).split(QLatin1Char(','));
  return ShownTrace{true, xy.at(0).toLongLong(), xy.at(1).toLongLong()};
}

QString Readout(const QString& name, const QString& traceH, const QString& traceV,
                const LinePoints& points) {
  const std::optional<ShownTrace> h = TraceOf(traceH);
  const std::optional<ShownTrace> v = TraceOf(traceV);
  const QuadrantReport quadrants = DescribeQuadrants(points.ax, Negated(points.ad), points.az,
                                                     points.bx, Negated(points.bd), points.bz);
  return QString::fromStdString(
      LineReadout(name.toStdString(), h ? &*h : nullptr, v ? &*v : nullptr, quadrants));
}

const QString kOblique = QStringLiteral(
    "Recta OBLICUA. Traza horizontal en (80, 50); traza vertical en (-120, 100). "
    "Atraviesa los cuadrantes II, I y IV.");

}  // namespace

class TestReadout : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;

 private slots:
  void init() { form = new TForm1; }
  void cleanup() {
    delete form;
    form = nullptr;
  }

  void sentences_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("traceH");
    QTest::addColumn<QString>("traceV");
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("oblique") << "OBLICUA"
                             << "SI 80,50"
                             << "SI -120,100" << LinePoints{-40, 20, 60, 40, 40, 20} << kOblique;
    QTest::newRow("horizontal, no H trace")
        << "HORIZONTAL"
        << "NO"
        << "SI -70,50" << LinePoints{-30, 20, 50, 30, 50, 50}
        << "Recta HORIZONTAL. Sin traza horizontal; traza vertical en (-70, 50). "
           "Atraviesa los cuadrantes II y I.";
    QTest::newRow("frontal, no V trace")
        << "FRONTAL"
        << "SI -120,40"
        << "NO" << LinePoints{-30, 40, 30, 30, 40, 50}
        << "Recta FRONTAL. Traza horizontal en (-120, 40); sin traza vertical. "
           "Atraviesa los cuadrantes IV y I.";
    QTest::newRow("name with its own stop, no traces")
        << "PARALELA A L.T."
        << "NO"
        << "NO" << LinePoints{-80, 40, 20, 40, 40, 20}
        << "Recta PARALELA A L.T. Sin traza horizontal; sin traza vertical. "
           "Atraviesa el cuadrante I.";
    QTest::newRow("point") << "ES UN PUNTO"
                           << "NO"
                           << "NO" << LinePoints{10, 20, 30, 10, 20, 30}
                           << "A y B coinciden. Sin traza horizontal; sin traza vertical. "
                              "Es un punto del cuadrante I.";
    // The depths go in with their own sign: a point behind V lies in the second quadrant.
    QTest::newRow("point behind V") << "ES UN PUNTO"
                                    << "NO"
                                    << "NO" << LinePoints{0, -20, 30, 0, -20, 30}
                                    << "A y B coinciden. Sin traza horizontal; sin traza vertical. "
                                       "Es un punto del cuadrante II.";
    QTest::newRow("profile") << "DE PERFIL"
                             << "SI 0,58"
                             << "SI 0,153" << LinePoints{0, 20, 100, 0, 50, 20}
                             << "Recta DE PERFIL. Traza horizontal en (0, 58); traza vertical en "
                                "(0, 153). Atraviesa los cuadrantes II, I y IV.";
    QTest::newRow("lying in H")
        << "CONTENIDA EN EL H."
        << "NO"
        << "SI -10,0" << LinePoints{-20, -10, 0, 20, 30, 0}
        << "Recta CONTENIDA EN EL H. Sin traza horizontal; traza vertical "
           "en (-10, 0). Está contenida en el plano horizontal. Corta la línea de "
           "tierra.";
    QTest::newRow("traces not drawn yet") << "OBLICUA"
                                          << "trazaH"
                                          << "trazaH" << LinePoints{-40, 20, 60, 40, 40, 20}
                                          << "Recta OBLICUA. Atraviesa los cuadrantes II, I y IV.";
  }
  void sentences() {
    QFETCH(QString, name);
    QFETCH(QString, traceH);
    QFETCH(QString, traceV);
    QFETCH(LinePoints, points);
    QFETCH(QString, sentence);
    QCOMPARE(Readout(name, traceH, traceV, points), sentence);
  }

  void accessibleNames_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::newRow("TrackBar1") << "TrackBar1"
                               << "Abcisa de A";
    QTest::newRow("TrackBar3") << "TrackBar3"
                               << "Alejamiento de A";
    QTest::newRow("TrackBar5") << "TrackBar5"
                               << "Cota de A";
    QTest::newRow("TrackBar2") << "TrackBar2"
                               << "Abcisa de B";
    QTest::newRow("TrackBar4") << "TrackBar4"
                               << "Alejamiento de B";
    QTest::newRow("TrackBar6") << "TrackBar6"
                               << "Cota de B";
    QTest::newRow("horizontal") << "horizontal"
                                << "Ejemplo: recta horizontal";
    QTest::newRow("DePunta") << "DePunta"
                             << "Ejemplo: recta de punta";
    QTest::newRow("paralela") << "paralela"
                              << "Ejemplo: recta paralela a la línea de tierra";
    QTest::newRow("Corta_L_T") << "Corta_L_T"
                               << "Ejemplo: recta que corta a la línea de tierra";
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "Ayuda";
    QTest::newRow("PaintBox1") << "PaintBox1"
                               << "Dibujo diédrico";
    QTest::newRow("nombre") << "nombre"
                            << "Nombre de la recta";
    QTest::newRow("trazaV") << "trazaV"
                            << "Traza vertical";
  }
  void accessibleNames() {
    QFETCH(QString, object);
    QFETCH(QString, name);
    QWidget* widget = form->findChild<QWidget*>(object);
    QVERIFY(widget != nullptr);
    QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
  }

  void everyVisibleControlHasAName() {
    form->BitBtn1Click(nullptr);  // the help panel too
    for (QWidget* widget : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!widget->isVisibleTo(form)) continue;
      QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
  }

  // The sentence follows each recomputation, through the captions the drawing writes.
  void drawingReadsTheCurrentLine() {
    form->FormActivate(nullptr);
    form->OblicuaClick(nullptr);
    QCOMPARE(form->trazaH->text(), QStringLiteral("SI 80,50"));
    QCOMPARE(form->PaintBox1->toolTip(), kOblique);
    QCOMPARE(AccessibleText(form->PaintBox1, QAccessible::Description), kOblique);
    // A named caption still tells its current text.
    QCOMPARE(AccessibleText(form->nombre, QAccessible::Description), QStringLiteral("OBLICUA"));
    // The trace captions in words, as their name and their description.
    QCOMPARE(AccessibleText(form->trazaH, QAccessible::Name),
             QStringLiteral("Traza horizontal: abscisa 80, alejamiento 50"));
    QCOMPARE(AccessibleText(form->trazaV, QAccessible::Description),
             QStringLiteral("Traza vertical: abscisa -120, cota 100"));

    form->horizontalClick(nullptr);
    QCOMPARE(form->PaintBox1->toolTip(),
             Readout(QStringLiteral("HORIZONTAL"), QStringLiteral("NO"), form->trazaV->text(),
                     LinePoints{-30, 20, 50, 30, 50, 50}));
    QVERIFY(form->PaintBox1->toolTip().contains(QStringLiteral("Sin traza horizontal")));

    form->TrackBar5->setValue(-10);  // A below H: the line now crosses H
    QVERIFY(form->PaintBox1->toolTip().startsWith(
        QStringLiteral("Recta OBLICUA. Traza horizontal en (")));
    QCOMPARE(AccessibleText(form->AC_, QAccessible::Description), QStringLiteral("-10"));
  }

  // The scene moves a profile line onto abscissa 0 in the line state; the readout keeps the
  // abscissa the user gave.
  void profileLineReadsTheUsersPoints() {
    form->FormActivate(nullptr);
    form->PerfilClick(nullptr);
    form->sAA->setValue(-30);
    form->sBA->setValue(-30);
    QCOMPARE(form->nombre->text(), QStringLiteral("DE PERFIL"));
    QVERIFY2(form->PaintBox1->toolTip().startsWith(
                 QStringLiteral("Recta DE PERFIL. Traza horizontal en (-30, ")),
             qPrintable(form->PaintBox1->toolTip()));
    QVERIFY(form->PaintBox1->toolTip().endsWith(QStringLiteral("II, I y IV.")));
  }

  // Each example's trace captions, in words; a profile line gives the depth of H as it is.
  void tracesInWords_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("horizontalTrace");
    QTest::addColumn<QString>("verticalTrace");
    QTest::newRow("oblique") << "Oblicua"
                             << "Traza horizontal: abscisa 80, alejamiento 50"
                             << "Traza vertical: abscisa -120, cota 100";
    QTest::newRow("horizontal: no H trace") << "horizontal"
                                            << "Traza horizontal: sin traza"
                                            << "Traza vertical: abscisa -70, cota 50";
    QTest::newRow("profile") << "Perfil"
                             << "Traza horizontal: abscisa 0, alejamiento 58"
                             << "Traza vertical: abscisa 0, cota 153";
    QTest::newRow("parallel to the ground line: none") << "paralela"
                                                       << "Traza horizontal: sin traza"
                                                       << "Traza vertical: sin traza";
  }
  void tracesInWords() {
    QFETCH(QString, example);
    QFETCH(QString, horizontalTrace);
    QFETCH(QString, verticalTrace);
    // Before any line is drawn the captions are empty: the names alone.
    QCOMPARE(AccessibleText(form->trazaH, QAccessible::Name), QStringLiteral("Traza horizontal"));
    QCOMPARE(AccessibleText(form->trazaV, QAccessible::Name), QStringLiteral("Traza vertical"));
    form->FormActivate(nullptr);
    QTest::mouseClick(form->findChild<QPushButton*>(example), Qt::LeftButton);
    for (const auto& [label, words] :
         {std::pair{form->trazaH, horizontalTrace}, std::pair{form->trazaV, verticalTrace}}) {
      QCOMPARE(AccessibleText(label, QAccessible::Name), words);
      QCOMPARE(AccessibleText(label, QAccessible::Description), words);
    }
  }

  // The window is a frame to assistive technology, and the drawing a picture.
  void roles() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Brelox de la recta"));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form->PaintBox1);
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(picture->state().focusable);
    QCOMPARE(picture->parent()->object(), form);
  }

  // Tab reaches the picture right after the sliders; focused, it reads its description, and its
  // pixels stay those of the drawing.
  void pictureTakesTheFocusAfterTheSliders() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->OblicuaClick(nullptr);
    const QImage before = form->PaintBox1->grab().toImage();
    form->TrackBar6->setFocus();
    QTest::keyClick(form->TrackBar6, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->PaintBox1);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form->PaintBox1);
    QVERIFY(picture->state().focused);
    QCOMPARE(picture->text(QAccessible::Description), kOblique);
    QCOMPARE(form->PaintBox1->grab().toImage(), before);
    // On to the help button (the panels are hidden by now), and back again.
    QTest::keyClick(form->PaintBox1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
    QTest::keyClick(form->BitBtn1, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form->PaintBox1);
    QTest::keyClick(form->PaintBox1, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form->TrackBar6);
  }

  // A click on the picture gives it the focus too.
  void clickFocusesThePicture() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->OblicuaClick(nullptr);
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(QApplication::focusWidget(), form->PaintBox1);
  }

  void unchangedLineLeavesTheTooltipAlone() {
    form->FormActivate(nullptr);
    ToolTipChanges changes;
    form->PaintBox1->installEventFilter(&changes);
    form->OblicuaClick(nullptr);
    QVERIFY(changes.count > 0);
    changes.count = 0;
    form->OblicuaClick(nullptr);
    QCOMPARE(changes.count, 0);
  }
};

QTEST_MAIN(TestReadout)
#include "test_readout.moc"
