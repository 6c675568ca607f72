// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <set>
#include <vector>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "app/paint_box_3d.h"
#include "app/practicar.h"
#include "app/shape.h"
#include "app/vista3d.h"
#include "app/worksheet_dialog.h"
#include "app/worksheet_picture.h"
#include "practice/exercise.h"
#include "session/session.h"
#include "tests/app/scratch_disk.h"
#include "translation/languages.h"
#include "words/classification.h"

// The language menu on the desktop: it chooses a language and a lettering and remembers them,
// a settings file that cannot be written loses nothing, and the lettering changes the labels of
// the pictures and nothing else.

namespace {

/// A scroll bar, or the box that holds one: it comes and goes with the length of a text.
bool ScrollBarPart(const QWidget* w) {
  return qobject_cast<const QScrollBar*>(w) != nullptr ||
         w->objectName().startsWith(QLatin1String("qt_scrollarea_hcontainer")) ||
         w->objectName().startsWith(QLatin1String("qt_scrollarea_vcontainer"));
}

/// Every text a person or a screen reader meets in a window, by widget: captions, panel texts,
/// placeholders, list entries, tooltips, accessible names and descriptions, and the title.
/// Widgets without a name are told apart by their place among their window's widgets.
QMap<QString, QString> Texts(QWidget* window) {
  QMap<QString, QString> texts;
  texts.insert(QStringLiteral("windowTitle"), window->windowTitle());
  int index = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window) continue;
    ++index;
    if (!w->isVisibleTo(window) || ScrollBarPart(w)) continue;
    const QString key =
        w->objectName().isEmpty() ? QStringLiteral("#%1").arg(index) : w->objectName();
    QStringList parts;
    if (auto* label = qobject_cast<QLabel*>(w)) parts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) parts << button->text();
    if (auto* panel = qobject_cast<QPlainTextEdit*>(w)) parts << panel->toPlainText();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) parts << edit->placeholderText();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) parts << combo->itemText(i);
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) parts << list->item(i)->text();
    }
    parts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
    texts.insert(key, parts.join(QLatin1Char('|')));
  }
  return texts;
}

/// The main window with the line of an example drawn and the 3D view, the practice window (at a
/// fixed seed) and the worksheet dialog open.
struct Windows {
  TForm1* form = nullptr;
  Vista3D* view = nullptr;
  Practicar* practice = nullptr;
  WorksheetDialog* sheets = nullptr;

  void Open() {
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->Oblicua->click();
    form->BotonVista3D->click();
    view = form->vista3D;
    QVERIFY(view != nullptr);
    form->BotonPracticar->click();
    practice = form->findChild<Practicar*>();
    QVERIFY(practice != nullptr);
    practice->semilla->setValue(4321);
    practice->respuestaTrazaH->setText(QStringLiteral("x"));
    practice->Comprobar();  // a notice in the current language
    practice->fichas->click();
    sheets = form->findChild<WorksheetDialog*>();
    QVERIFY(sheets != nullptr);
  }

  QMap<QString, QString> AllTexts() const {
    QMap<QString, QString> all;
    for (QWidget* window : std::initializer_list<QWidget*>{form, view, practice, sheets}) {
      const QMap<QString, QString> texts = Texts(window);
      for (auto it = texts.begin(); it != texts.end(); ++it) {
        all.insert(window->objectName() + QLatin1Char('/') + it.key(), it.value());
      }
    }
    return all;
  }

  ~Windows() { delete form; }
};

QImage Picture(TForm1* form) { return CanvasImage(form->PaintBox1->canvas()).copy(); }

QList<int> Sliders(TForm1* form) {
  QList<int> positions;
  for (QSlider* slider : form->findChildren<QSlider*>()) positions << slider->value();
  return positions;
}

/// The rectangles that hold the pixels where two pictures differ, pixels within `reach` of each
/// other falling in one rectangle.
std::vector<QRect> DifferingAreas(const QImage& a, const QImage& b, int reach = 3) {
  std::vector<QRect> areas;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      const QRect near(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1);
      QRect merged(x, y, 1, 1);
      for (auto it = areas.begin(); it != areas.end();) {
        if (it->intersects(near)) {
          merged = merged.united(*it);
          it = areas.erase(it);
        } else {
          ++it;
        }
      }
      areas.push_back(merged);
    }
  }
  return areas;
}

}  // namespace

class TestLanguageChoice : public QObject {
  Q_OBJECT

  QTemporaryDir settings;

 private slots:
  void initTestCase() {
    QVERIFY(settings.isValid());
    // Remembered choices go to a folder of this test's own, never to the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("brelox"));
    QCoreApplication::setApplicationName(QStringLiteral("brelox"));
  }

  void cleanup() {
    SwitchLanguage(QStringLiteral("es"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    SetNotation(Notation::Designed);
    QSettings().clear();
  }

  // The menu lists the six languages by their own names and the five letterings; choosing
  // switches and remembers.
  void menuChoosesAndRemembers() {
    TForm1 form;
    QStringList names;
    for (const Language& language : kLanguages) {
      QAction* entry = form.menuIdioma->findChild<QAction*>(
          QStringLiteral("idioma_") +
          QString::fromUtf8(language.code.data(), int(language.code.size())));
      QVERIFY(entry != nullptr);
      QVERIFY(entry->isCheckable());
      names << entry->text();
    }
    QCOMPARE(names,
             (QStringList{"Español", "Català", "Galego", "Euskara", "Português", "English"}));

    form.menuIdioma->findChild<QAction*>(QStringLiteral("idioma_gl"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(CurrentLanguage(), QStringLiteral("gl"));
    QCOMPARE(StartLanguage(), QStringLiteral("gl"));
    QCOMPARE(form.BotonIdioma->text(), QStringLiteral("GL"));
    QVERIFY(form.menuIdioma->findChild<QAction*>(QStringLiteral("idioma_gl"))->isChecked());
    QVERIFY(!form.menuIdioma->findChild<QAction*>(QStringLiteral("idioma_es"))->isChecked());

    auto* notations = form.menuIdioma->findChild<QMenu*>(QStringLiteral("menuNotacion"));
    QVERIFY(notations != nullptr);
    QVERIFY(notations->findChild<QAction*>(QStringLiteral("notacionDiseno"))->isChecked());
    notations->findChild<QAction*>(QStringLiteral("notacionSubindices"))->trigger();
    QCOMPARE(CurrentNotation(), Notation::Subscripts);
    QCOMPARE(StartNotation(), Notation::Subscripts);
    QVERIFY(notations->findChild<QAction*>(QStringLiteral("notacionSubindices"))->isChecked());
    QVERIFY(!notations->findChild<QAction*>(QStringLiteral("notacionDiseno"))->isChecked());
  }

  // Until the user chooses a lettering, the lettering follows the schools of the language:
  // Portugal's in Portuguese, the English one in English, the designed one for Spain's
  // languages; the picture shows it at once. A lettering chosen stays through any language.
  void letteringFollowsTheLanguageUntilChosen() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Oblicua->click();
    const QImage designed = Picture(&form);
    const auto choose = [&form](const char* code) {
      form.menuIdioma->findChild<QAction*>(QStringLiteral("idioma_") + QLatin1String(code))
          ->trigger();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    };
    auto* notations = form.menuIdioma->findChild<QMenu*>(QStringLiteral("menuNotacion"));

    choose("pt");
    QCOMPARE(CurrentNotation(), Notation::Portuguese);
    QVERIFY(notations->findChild<QAction*>(QStringLiteral("notacionPortuguesa"))->isChecked());
    const QImage portuguese = Picture(&form);
    QVERIFY(portuguese != designed);
    choose("en");
    QCOMPARE(CurrentNotation(), Notation::English);
    QVERIFY(Picture(&form) != portuguese);
    choose("eu");
    QCOMPARE(CurrentNotation(), Notation::Designed);
    QCOMPARE(Picture(&form), designed);
    // Following the language is no choice: nothing of the lettering is written down.
    QVERIFY(!QSettings().contains(QStringLiteral("notacion")));

    // The Portuguese lettering is the subscripts but for the frontal trace, F.
    form.ChooseNotation(Notation::Subscripts);
    QVERIFY(Picture(&form) != portuguese);
    choose("pt");
    QCOMPARE(CurrentNotation(), Notation::Subscripts);
    choose("es");
    QCOMPARE(CurrentNotation(), Notation::Subscripts);
    QCOMPARE(StartNotation(), Notation::Subscripts);
  }

  // A remembered choice wins over the system's language; one that is not a language of the
  // program counts for nothing.
  void rememberedChoices() {
    const QString system =
        QString::fromUtf8(LanguageForLocale(QLocale::system().name().toStdString()).data());
    QCOMPARE(StartLanguage(), system);
    RememberLanguage(QStringLiteral("gl"));
    QCOMPARE(StartLanguage(), QStringLiteral("gl"));
    RememberLanguage(QStringLiteral("xx"));  // refused: the choice stays
    QCOMPARE(StartLanguage(), QStringLiteral("gl"));
    QSettings().setValue(QStringLiteral("idioma"), QStringLiteral("klingon"));
    QCOMPARE(StartLanguage(), system);
    QVERIFY(!SwitchLanguage(QStringLiteral("klingon")));
    QCOMPARE(CurrentLanguage(), QStringLiteral("es"));

    QCOMPARE(StartNotation(), Notation::Designed);
    RememberNotation(Notation::Primes);
    QCOMPARE(StartNotation(), Notation::Primes);
    QSettings().setValue(QStringLiteral("notacion"), QStringLiteral("cuneiforme"));
    QCOMPARE(StartNotation(), Notation::Designed);
  }

  // A choice that cannot be remembered, the disk being full, holds until the program closes; the
  // window says why, and the settings file keeps the earlier choice whole.
  void choiceNotRememberedOnAFullDisk() {
    ScratchDisk disk;
    if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
    const auto settingsIn = [](const QString& folder) {
      qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    };
    settingsIn(disk.path());
    const auto restore = qScopeGuard([this, settingsIn] { settingsIn(settings.path()); });
    const QString file = QSettings().fileName();
    QVERIFY(RememberLanguage(QStringLiteral("gl")));
    const QByteArray old = Contents(file);
    QVERIFY(disk.Fill());

    QString error;
    QVERIFY(!RememberNotation(Notation::Primes, &error));
    QCOMPARE(error, file + QStringLiteral(": no queda espacio en el disco"));
    QCOMPARE(Contents(file), old);

    TForm1 form;
    QString shown;
    QTimer::singleShot(0, [&shown] {
      for (int i = 0; i < 200; ++i) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          shown = box->text();
          box->accept();
          return;
        }
        QTest::qWait(10);
      }
    });
    form.menuIdioma->findChild<QAction*>(QStringLiteral("idioma_ca"))->trigger();
    QCOMPARE(CurrentLanguage(), QStringLiteral("ca"));
    QCOMPARE(shown, QTr("Idioma",
                        "La elección vale hasta que se cierre el programa: no se pudo guardar "
                        "para la próxima vez (%1).")
                        .arg(file + QStringLiteral(": ") +
                             QTr("Archivos", "no queda espacio en el disco")));
    QCOMPARE(Contents(file), old);
    QCOMPARE(StartLanguage(), QStringLiteral("gl"));
  }

  // A FIFO where the settings file belongs is neither waited on at start nor replaced.
  void settingsFileThatIsAFifo() {
    const QString file = QSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile::remove(file);
    if (const QString why = MakeSpecial(file, QStringLiteral("fifo")); !why.isEmpty()) {
      QSKIP(qPrintable(why));
    }
    const auto remove = qScopeGuard([file] { QFile::remove(file); });
    QCOMPARE(StartNotation(), Notation::Designed);
    QString error;
    QVERIFY(!RememberLanguage(QStringLiteral("gl"), &error));
    QCOMPARE(error, file + QStringLiteral(": no es un archivo normal, sino una tubería (FIFO)"));
    QCOMPARE(KindAt(file), QStringLiteral("fifo"));
  }

  // The settings file is edited, not rewritten from scratch: lines it holds besides the
  // program's choices stay, and a choice set twice is there once.
  void rememberingKeepsTheRestOfTheFile() {
    const QString file = QSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(Put(file, "[General]\notra=1\n\n[Ventana]\nidioma=en\n"));
    QVERIFY(RememberLanguage(QStringLiteral("eu")));
    QVERIFY(RememberLanguage(QStringLiteral("pt")));
    QVERIFY(RememberNotation(Notation::Subscripts));
    QCOMPARE(
        Contents(file),
        QByteArray("[General]\nnotacion=subindices\nidioma=pt\notra=1\n\n[Ventana]\nidioma=en\n"));
    QCOMPARE(StartLanguage(), QStringLiteral("pt"));
  }

  void notationChangesOnlyTheLabels_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("labels");  // labels drawn: points and traces
    QTest::newRow("oblicua") << "Oblicua" << 8;
    QTest::newRow("de perfil") << "Perfil" << 8;
    QTest::newRow("horizontal") << "horizontal" << 6;
  }

  // Another lettering redraws the picture with other labels and nothing else; the designed one
  // gives back today's picture, pixel for pixel.
  void notationChangesOnlyTheLabels() {
    QFETCH(QString, example);
    QFETCH(int, labels);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.findChild<QPushButton*>(example)->click();
    const QImage designed = Picture(&form);
    const QList<int> sliders = Sliders(&form);
    for (Notation notation :
         {Notation::Primes, Notation::Subscripts, Notation::Portuguese, Notation::English}) {
      form.ChooseNotation(notation);
      const QImage lettered = Picture(&form);
      QVERIFY(lettered != designed);
      // The Portuguese lettering counts abscissas leftwards: its picture is held against the
      // designed one turned left to right, columns c and 453 - c trading places, but for the
      // clip marks' dash-dot-dot circles, whose dashes keep their way round.
      const bool mirrored = notation == Notation::Portuguese;
      QImage reference = designed;
      for (int y = 0; mirrored && y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
          reference.setPixel(x, y, x <= 453 ? designed.pixel(453 - x, y) : lettered.pixel(x, y));
        }
      }
      std::vector<QRect> areas = DifferingAreas(reference, lettered);
      // The clip marks stand on the frame's two sides, columns 0 and 453.
      std::erase_if(areas, [mirrored](const QRect& area) {
        return mirrored && (area.right() <= 6 || area.left() >= 447);
      });
      QVERIFY2(int(areas.size()) <= labels, qPrintable(QString::number(areas.size())));
      for (const QRect& area : areas) {
        // A label's letters, not a line: small in both directions.
        QVERIFY2(area.width() <= 30 && area.height() <= 24, qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(area.x())
                                                                           .arg(area.y())
                                                                           .arg(area.width())
                                                                           .arg(area.height())));
      }
      QCOMPARE(Sliders(&form), sliders);
      QCOMPARE(form.nombre->text(),
               QString::fromStdString(ShownLineText(form.session().CaptionText(Caption::nombre))));
    }
    form.ChooseNotation(Notation::Designed);
    QCOMPARE(Picture(&form), designed);
  }

  // Before the first drawing a change of lettering draws nothing: the start state stays.
  void notationBeforeAnyDrawingKeepsTheStart() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QImage start = Picture(&form);
    form.ChooseNotation(Notation::Primes);
    QCOMPARE(Picture(&form), start);
    QCOMPARE(form.session().Recomputations(), 0LL);
    QVERIFY(form.Memo1->isVisible());
    // The help panel the user opened stays open over a redrawn picture.
    form.Oblicua->click();
    form.BitBtn1->click();
    form.ChooseNotation(Notation::Subscripts);
    QVERIFY(form.Memo2->isVisible());
  }

  // The 3D view and the worksheet's key picture letter their marks too, and come back.
  void notationReachesTheViewAndTheWorksheet() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Oblicua->click();
    form.BotonVista3D->click();
    QVERIFY(QTest::qWaitForWindowExposed(form.vista3D));
    const auto view = [&form] { return CanvasImage(form.vista3D->PaintBox3D->canvas()).copy(); };
    const QImage designedView = view();

    const Exercise profile = MakeExercise(LineKind::Perfil, 7);
    const auto sheet = [&profile] {
      QImage image(600, 600, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      DrawKeyPicture(painter, PaperFrame{QPointF(300, 300), 1.2, 6}, profile);
      painter.end();
      return image;
    };
    const QImage designedSheet = sheet();

    form.ChooseNotation(Notation::Primes);
    QVERIFY(view() != designedView);
    QVERIFY(sheet() != designedSheet);
    form.ChooseNotation(Notation::Designed);
    QCOMPARE(view(), designedView);
    QCOMPARE(sheet(), designedSheet);
  }
};

QTEST_MAIN(TestLanguageChoice)
#include "test_language_choice.moc"
