// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions' switches on the desktop: off at first, each one changing the picture and
// its caption, remembered for the next start, and their texts fitting the panel in every
// language.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "app/form1.h"
#include "app/language.h"
#include "app/paint_box.h"

namespace {

/// The picture's pixels as the session drew them.
std::vector<ColorValue> Pixels(TForm1& form) {
  std::vector<ColorValue> pixels;
  const Canvas& canvas = form.session().Picture();
  for (int y = 0; y < Session::kPictureHeight; ++y) {
    for (int x = 0; x < Session::kPictureWidth; ++x) pixels.push_back(canvas.Pixel(x, y));
  }
  return pixels;
}

}  // namespace

class TestConstructionsPanel : public QObject {
  Q_OBJECT

  QTemporaryDir settings;

 private slots:
  void initTestCase() {
    QVERIFY(settings.isValid());
    // The switches are remembered in a settings folder of this test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("brelox"));
    QCoreApplication::setApplicationName(QStringLiteral("brelox"));
  }

  void cleanup() {
    SwitchLanguage(QStringLiteral("es"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QFile::remove(settings.path() + QStringLiteral("/brelox/brelox.conf"));
  }

  void switchesStartOffAndRedraw() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Oblicua->click();
    const std::vector<ColorValue> designed = Pixels(form);
    QCheckBox* const switches[] = {form.verBisectores, form.verMagnitud, form.verTerceraProyeccion,
                                   form.verPuntoC};
    for (QCheckBox* box : switches) {
      QCOMPARE(form.findChild<QCheckBox*>(box->objectName()), box);
      QVERIFY(!box->isChecked());
    }
    QVERIFY(!form.puntoC->isVisibleTo(form.panelConstrucciones));

    for (QCheckBox* box : switches) {
      box->setChecked(true);
      QVERIFY2(Pixels(form) != designed, qPrintable(box->objectName()));
      box->setChecked(false);
      QVERIFY(Pixels(form) == designed);
    }

    form.verPuntoC->setChecked(true);
    QCOMPARE(form.puntoC->text(), QStringLiteral("C (0, 30, 40), cuadrante I, vista"));
    // Assistive technology reads it with the rest of the picture.
    QVERIFY(form.PaintBox1->accessibleDescription().endsWith(
        QStringLiteral(" C (0, 30, 40), cuadrante I, vista.")));
    form.abscisaC->setValue(80);
    QCOMPARE(form.puntoC->text(),
             QStringLiteral("C (80, 50, 0), en un plano de proyección, vista"));
    // A slider of A or B moves C with the line.
    form.TrackBar6->setValue(40);
    QCOMPARE(form.puntoC->text(), QStringLiteral("C (80, 50, 30), cuadrante I, vista"));
  }

  void buttonAndKeyOpenThePanel() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!form.panelConstrucciones->isVisible());
    form.BotonConstrucciones->click();
    QVERIFY(form.panelConstrucciones->isVisible());
    form.panelConstrucciones->hide();
    QTest::keyClick(&form, Qt::Key_F4);
    QVERIFY(form.panelConstrucciones->isVisible());
  }

  void switchesAreRemembered() {
    {
      TForm1 form;
      form.verMagnitud->setChecked(true);
      form.verTerceraProyeccion->setChecked(true);
      form.abscisaPerfil->setValue(120);
      // Written a moment after the last change.
      QTRY_VERIFY(QFile::exists(settings.path() + QStringLiteral("/brelox/brelox.conf")));
      QTest::qWait(600);
    }
    TForm1 again;
    QVERIFY(!again.verBisectores->isChecked());
    QVERIFY(again.verMagnitud->isChecked());
    QVERIFY(again.verTerceraProyeccion->isChecked());
    QVERIFY(!again.verPuntoC->isChecked());
    QCOMPARE(again.abscisaPerfil->value(), 120);
    QVERIFY(again.session().Shown().trueLength);
    QCOMPARE(again.session().Shown().profileAbscissa, 120);
  }

  void textsFitInEveryLanguage_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : {"es", "pt", "en", "eu", "ca", "gl"}) QTest::newRow(code) << code;
  }

  // The button's caption fits it; the panel's switches and captions fit its width, the
  // captions wrapping at their spaces, for the widest answers of the example lines.
  void textsFitInEveryLanguage() {
    QFETCH(QString, code);
    QVERIFY(SwitchLanguage(code));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QFontMetrics buttonFont(form.BotonConstrucciones->font());
    QVERIFY2(buttonFont.horizontalAdvance(form.BotonConstrucciones->text()) <
                 form.BotonConstrucciones->width() - 8,
             qPrintable(form.BotonConstrucciones->text()));
    for (QCheckBox* box :
         {form.verBisectores, form.verMagnitud, form.verTerceraProyeccion, form.verPuntoC}) {
      box->setChecked(true);
    }
    form.BotonConstrucciones->click();
    QWidget* panel = form.panelConstrucciones;
    for (QPushButton* example : {form.horizontal, form.frontal, form.vertical, form.DePunta,
                                 form.Perfil, form.Oblicua, form.paralela, form.Corta_L_T}) {
      example->click();
      for (QWidget* child : panel->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(panel)) continue;
        QVERIFY2(child->minimumSizeHint().width() <= panel->width(),
                 qPrintable(QStringLiteral("%1: %2").arg(code, child->objectName())));
      }
    }
  }
};

QTEST_MAIN(TestConstructionsPanel)
#include "test_constructions_panel.moc"
