// SPDX-License-Identifier: GPL-3.0-or-later
// The windows beside the main one on a laptop's screen: run on a 1366 x 768 screen at ratios 1,
// 1.5 and 2 (and on whatever screen the platform gives), each window opens within the screen,
// clear of the main window's sliders wherever the main window leaves room, and the practice
// window keeps its size whatever it shows.
#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "app/form1.h"
#include "app/language.h"
#include "app/practicar.h"
#include "app/vista3d.h"
#include "app/window_position.h"
#include "graphics/picture_scale.h"

namespace {

// The main window's column where its sliders' frame begins.
constexpr int kSlidersLeft = 488;

/// The part of the main window that no other window may cover: its sliders and captions.
QRect SlidersArea(const TForm1& form) {
  const QRect inner = form.geometry();
  return {QPoint(inner.x() + kSlidersLeft, form.frameGeometry().top()),
          QPoint(inner.right(), form.frameGeometry().bottom())};
}

/// The letters that Alt with a key reaches in `window`: buttons' and labels' mnemonics.
QStringList Mnemonics(const QWidget& window) {
  QStringList letters;
  const auto add = [&letters](const QString& text) {
    const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    if (at >= 0) letters << text.mid(at + 1, 1).toLower();
  };
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) add(button->text());
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) add(label->text());
  }
  return letters;
}

}  // namespace

class TestWindowSizes : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;

  QRect Available() const { return form->screen()->availableGeometry(); }

  /// The window lies within the screen and, where the main window leaves room for it beside,
  /// covers none of the main window's sliders.
  void CheckPlace(const QWidget& window) {
    const QRect place = window.frameGeometry();
    QVERIFY2(Available().contains(place), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                                                         .arg(window.objectName())
                                                         .arg(place.x())
                                                         .arg(place.y())
                                                         .arg(place.width())
                                                         .arg(place.height())
                                                         .arg(Available().width())
                                                         .arg(Available().height())));
    if (Available().contains(form->frameGeometry())) {
      QVERIFY2(!place.intersects(SlidersArea(*form)),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5; sliders from %6")
                              .arg(window.objectName())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height())
                              .arg(SlidersArea(*form).x())));
    }
  }

 private slots:
  void init() {
    SwitchLanguage(QStringLiteral("es"));
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
  }
  void cleanup() {
    delete form;
    form = nullptr;
  }

  // The places the function gives for a 1366 x 768 screen at each ratio, the main window
  // centred as it opens.
  void placeBesideOnALaptop_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }
  void placeBesideOnALaptop() {
    QFETCH(double, ratio);
    const QRect screen(0, 0, qRound(1366 / ratio), qRound(768 / ratio));
    const QSize mainSize(775, 494);
    const QRect main(CentredWindowPosition(screen, mainSize), mainSize);
    const int slidersLeft = main.x() + 4 + kSlidersLeft;
    const QRect sliders(slidersLeft, main.y(), main.right() - slidersLeft, main.height());
    for (const QSize preferred : {QSize(640, 720), QSize(960, 660)}) {
      const QRect place = BesideWindowPlace(screen, main, slidersLeft, preferred, QSize(300, 260));
      QVERIFY(screen.contains(place));
      QVERIFY(!place.intersects(sliders));
      QVERIFY(place.width() >= qMin(300, slidersLeft) && place.height() >= 260);
    }
  }

  void vista3DFitsBesideTheMainWindow() {
    form->BotonVista3D->click();
    auto* view = form->findChild<Vista3D*>();
    QVERIFY(view != nullptr && QTest::qWaitForWindowExposed(view));
    CheckPlace(*view);
  }

  // Both modes fit the screen, and neither a mode, a check nor the solution changes the size.
  void practiceKeepsItsSizeAndFits() {
    form->BotonPracticar->click();
    auto* practice = form->findChild<Practicar*>();
    QVERIFY(practice != nullptr && QTest::qWaitForWindowExposed(practice));
    CheckPlace(*practice);
    const QSize size = practice->size();
    practice->modoDibujo->click();
    QVERIFY(practice->dibujoPractica->isVisible());
    QCOMPARE(practice->size(), size);
    // The picture has a pixel of its own for each of the screen's: sharp at 150 % and 200 %.
    const QPixmap picture = practice->dibujoPractica->pixmap();
    const int scale = FineScaleForRatio(practice->devicePixelRatioF());
    QCOMPARE(picture.devicePixelRatio(), qreal(scale));
    QCOMPARE(picture.size(), QSize(457, 417) * scale);
    CheckPlace(*practice);
    // On a plain laptop screen the whole picture shows without scrolling.
    if (qFuzzyCompare(practice->devicePixelRatioF(), 1.0) && Available().height() >= 700) {
      QVERIFY(practice->dibujoPractica->visibleRegion().boundingRect().size() ==
              practice->dibujoPractica->size());
    }
    practice->respuestaTrazaH->setText(QStringLiteral("no se lee"));
    practice->Comprobar();
    QVERIFY(practice->avisoTrazaH->isVisible());
    practice->VerSolucion();
    QCOMPARE(practice->size(), size);
    // The construct mode's picture fits as the other mode's does.
    practice->modoConstruir->click();
    QCOMPARE(practice->size(), size);
    auto* construct = practice->findChild<QWidget*>(QStringLiteral("dibujoConstruir"));
    QVERIFY(construct != nullptr && construct->isVisible());
    if (qFuzzyCompare(practice->devicePixelRatioF(), 1.0) && Available().height() >= 700) {
      QCOMPARE(construct->visibleRegion().boundingRect().size(), construct->size());
    }
    // Another mode asks anew: the old answer and its notice go.
    practice->modoCoordenadas->click();
    QVERIFY(practice->respuestaTrazaH->text().isEmpty());
    QVERIFY(!practice->avisoTrazaH->isVisible());
    QCOMPARE(practice->size(), size);
  }

  // Every Alt letter of a window reaches one control only, in every language.
  void mnemonicsUniquePerWindow_data() {
    QTest::addColumn<QString>("language");
    for (const char* code : {"es", "pt", "en", "eu", "ca", "gl"}) QTest::newRow(code) << code;
  }
  void mnemonicsUniquePerWindow() {
    QFETCH(QString, language);
    QVERIFY(SwitchLanguage(language));
    form->BotonVista3D->click();
    form->BotonPracticar->click();
    for (const QWidget* window : {static_cast<QWidget*>(form->findChild<Vista3D*>()),
                                  static_cast<QWidget*>(form->findChild<Practicar*>())}) {
      QVERIFY(window != nullptr);
      const QStringList letters = Mnemonics(*window);
      QVERIFY(letters.size() >= 3);
      QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }
    SwitchLanguage(QStringLiteral("es"));
  }

  // Qt's own buttons speak the language chosen: from Qt's catalogue where the system has one,
  // else from the program's own words.
  void qtButtonsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("close");
    QTest::newRow("eu") << "eu"
                        << "Itxi";
    QTest::newRow("gl") << "gl"
                        << "Pechar";
    QTest::newRow("es") << "es"
                        << "Cerrar";
    QTest::newRow("ca") << "ca"
                        << "Tanca";
  }
  void qtButtonsSpeakTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, close);
    QVERIFY(SwitchLanguage(language));
    const QString shown = QCoreApplication::translate("QPlatformTheme", "Close");
    SwitchLanguage(QStringLiteral("es"));
    if (language == QStringLiteral("es") || language == QStringLiteral("ca")) {
      // these come from Qt's own catalogues, when the system has them installed
      if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_%1.qm").arg(language))) {
        QSKIP("Qt's catalogue for this language is not installed");
      }
    }
    QCOMPARE(shown, close);
  }
};

QTEST_MAIN(TestWindowSizes)
#include "test_window_sizes.moc"
