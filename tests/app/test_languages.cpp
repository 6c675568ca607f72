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

// The six languages and the three letterings on the desktop: the window starts in the language
// asked for, a switch at run time changes every text at once and nothing else, every text fits
// its control, and the lettering changes the labels of the pictures and nothing else.

#ifndef BRELOX_UNTRANSLATED_OK
#define BRELOX_UNTRANSLATED_OK 0
#endif

namespace {

const QStringList kCodes = {"es", "ca", "gl", "eu", "pt", "en"};

void Switch(const QString& code) {
  QVERIFY(SwitchLanguage(code));
  // Every window hears of the switch through its posted LanguageChange events.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QCoreApplication::processEvents();
}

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

/// Which widgets of a window are shown.
QMap<QString, bool> Shown(QWidget* window) {
  QMap<QString, bool> shown;
  int index = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    ++index;
    if (ScrollBarPart(w)) continue;
    shown.insert(QStringLiteral("%1#%2").arg(w->objectName()).arg(index), w->isVisibleTo(window));
  }
  return shown;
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

/// Every name and definition the classification can give: each coordinate of A and B at -40, 0
/// or 40 makes every equality and every zero among them.
std::set<std::string> LineTexts() {
  std::set<std::string> texts;
  const int values[] = {-40, 0, 40};
  for (int i = 0; i < 729; ++i) {
    int c[6];
    for (int k = 0, n = i; k < 6; ++k, n /= 3) c[k] = values[n % 3];
    texts.insert(NameLine(c[0], c[1], c[2], c[3], c[4], c[5]));
    texts.insert(DefineLine(c[0], c[1], c[2], c[3], c[4], c[5]));
  }
  return texts;
}

/// Room a push button gives its caption: its width less the frame and margins of the style, and
/// less the arrow of its menu.
int CaptionRoom(QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  if (button->menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
  int room =
      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  if (button->menu() != nullptr) {
    room -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
  }
  return room;
}

}  // namespace

class TestLanguages : public QObject {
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

  void startsInEachLanguage_data() {
    QTest::addColumn<QString>("code");
    for (const QString& code : kCodes) QTest::newRow(qPrintable(code)) << code;
  }
  // A window made after the switch speaks the language from the start: its captions are the
  // catalogue's, and for every language but Spanish several of them differ from the Spanish.
  void startsInEachLanguage() {
    QFETCH(QString, code);
    Switch(code);
    QCOMPARE(CurrentLanguage(), code);
    TForm1 form;
    const QString spanishTitle = QStringLiteral("Brelox de la recta");
    QCOMPARE(form.windowTitle(), QTr("TForm1", "Brelox de la recta"));
    QCOMPARE(form.StaticText1->text(), QTr("TForm1", "Punto A"));
    QCOMPARE(form.Label3->text(), QTr("TForm1", "Alejamiento"));
    QCOMPARE(form.Label10->text(), QTr("TForm1", "nombre:"));
    QCOMPARE(form.Label15->text(), QTr("TForm1", " traza H:"));
    QCOMPARE(form.DePunta->text(), QTr("TForm1", "De Punta"));
    QCOMPARE(form.nombre->text(), QString::fromStdString(ShownLineText("nombre")));
    QCOMPARE(form.Memo1->document()->firstBlock().text(),
             QString::fromStdString(IntroductionLines().front()));
    QCOMPARE(form.BotonIdioma->text(), code.toUpper());
    QVERIFY(form.menuIdioma->findChild<QAction*>(QStringLiteral("idioma_") + code)->isChecked());
    // Hidden diagnostic labels and the unseen Label1 keep their values in every language.
    QCOMPARE(form.HX_->text(), QStringLiteral("HX"));
    QCOMPARE(form.coory_->text(), QStringLiteral("COORY"));
    QCOMPARE(form.Label1->text(), QStringLiteral("Label1"));
    QCOMPARE(form.AA_->text(), QStringLiteral("AA_"));

    const QStringList spanish = {"Punto A",  "Abcisa",   "Alejamiento", "nombre:", "definición:",
                                 "Vertical", "De Punta", "De Perfil",   "Oblicua", "Paralela"};
    const QList<QWidget*> shown = {form.StaticText1, form.Label2,   form.Label3,  form.Label10,
                                   form.Label11,     form.vertical, form.DePunta, form.Perfil,
                                   form.Oblicua,     form.paralela};
    int translated = 0;
    for (int i = 0; i < shown.size(); ++i) {
      const auto* label = qobject_cast<QLabel*>(shown[i]);
      const QString text =
          label != nullptr ? label->text() : static_cast<QAbstractButton*>(shown[i])->text();
      if (text != spanish[i]) ++translated;
    }
    if (code == QLatin1String("es")) {
      QCOMPARE(translated, 0);
      QCOMPARE(form.windowTitle(), spanishTitle);
    } else if (!BRELOX_UNTRANSLATED_OK) {
      QVERIFY2(
          translated >= 3,
          qPrintable(QStringLiteral("%1: only %2 captions translated").arg(code).arg(translated)));
    }
  }

  // Switching while every window is open changes each text to what a window made in that
  // language shows, at once; the picture, the sliders and what is shown stay as they were.
  void switchingChangesEveryTextAtOnce() {
    QMap<QString, QMap<QString, QString>> fresh;
    for (const QString& code : {QStringLiteral("en"), QStringLiteral("es")}) {
      Switch(code);
      Windows windows;
      windows.Open();
      fresh.insert(code, windows.AllTexts());
    }

    Windows windows;
    windows.Open();
    const QMap<QString, QString> before = windows.AllTexts();
    QCOMPARE(before, fresh.value("es"));
    const QImage picture = Picture(windows.form);
    const QList<int> sliders = Sliders(windows.form);
    QMap<QString, bool> shown;
    for (QWidget* window : std::initializer_list<QWidget*>{windows.form, windows.view,
                                                           windows.practice, windows.sheets}) {
      shown.insert(Shown(window));
    }
    const long long recomputations = windows.form->session().Recomputations();

    for (const QString& code : {QStringLiteral("en"), QStringLiteral("es")}) {
      Switch(code);
      const QMap<QString, QString> now = windows.AllTexts();
      const QMap<QString, QString>& expected = fresh[code];
      for (const QString& key : expected.keys()) QVERIFY2(now.contains(key), qPrintable(key));
      for (const QString& key : now.keys()) QVERIFY2(expected.contains(key), qPrintable(key));
      for (auto it = expected.begin(); it != expected.end(); ++it) {
        QVERIFY2(now.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1 in %2: \"%3\", a new window shows \"%4\"")
                                .arg(it.key(), code, now.value(it.key()), it.value())));
      }
      QCOMPARE(Picture(windows.form), picture);
      QCOMPARE(Sliders(windows.form), sliders);
      QMap<QString, bool> shownNow;
      for (QWidget* window : std::initializer_list<QWidget*>{windows.form, windows.view,
                                                             windows.practice, windows.sheets}) {
        shownNow.insert(Shown(window));
      }
      QCOMPARE(shownNow, shown);
      QCOMPARE(windows.form->session().Recomputations(), recomputations);
    }
  }

  // The start state, switched to another language and back, is the designed one: the captions
  // of the layout, the introduction shown, no drawing and nothing recomputed.
  void spanishStartStateSurvivesASwitch() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QMap<QString, QString> start = Texts(&form);
    const QImage picture = Picture(&form);
    Switch(QStringLiteral("en"));
    Switch(QStringLiteral("es"));
    QCOMPARE(Texts(&form), start);
    QCOMPARE(Picture(&form), picture);
    QVERIFY(form.Memo1->isVisible());
    QVERIFY(form.Memo2->isHidden());
    QCOMPARE(form.session().Recomputations(), 0LL);
    QCOMPARE(form.nombre->text(), QStringLiteral("nombre"));
    QCOMPARE(form.trazaV->text(), QStringLiteral("trazaH"));
    QCOMPARE(form.Label9->text(), QStringLiteral("Sistema diédrico: trazas de la recta"));
    QCOMPARE(form.Corta_L_T->text(), QStringLiteral("Corta_L_T"));
  }

  void everyTextFits_data() {
    QTest::addColumn<QString>("code");
    for (const QString& code : kCodes) QTest::newRow(qPrintable(code)) << code;
  }
  // In every language each caption fits its control at the designed font: a button's caption
  // inside the button, a label's before the next control to its right, its frame's right edge
  // or the window's. The line's names and definitions fit right of their captions.
  void everyTextFits() {
    QFETCH(QString, code);
    Switch(code);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Every text that does not fit, to be told all at once.
    QStringList misfits;
    const QList<QWidget*> children =
        form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
      if (!child->isVisible()) continue;
      if (auto* button = qobject_cast<QPushButton*>(child)) {
        const QFontMetrics metrics(button->font());
        for (QString line : button->text().split(QLatin1Char('\n'))) {
          line.remove(QLatin1Char('&'));
          if (metrics.horizontalAdvance(line) > CaptionRoom(button)) {
            misfits << QStringLiteral("%1: %2: \"%3\" is %4 px, the button has room for %5")
                           .arg(code, button->objectName(), line)
                           .arg(metrics.horizontalAdvance(line))
                           .arg(CaptionRoom(button));
          }
        }
      }
      auto* label = qobject_cast<QLabel*>(child);
      if (label == nullptr || label == form.nombre || label == form.def) continue;
      // The caption's own box: its text from the label's top-left corner.
      const QFontMetrics metrics(label->font());
      const int width = metrics.horizontalAdvance(label->text());
      const QRect at(label->pos(), QSize(std::max(width, 1), metrics.height()));
      int limit = form.width();
      for (QWidget* other : children) {
        if (other == label || !other->isVisible() || other == form.PaintBox1) continue;
        const QRect there = other->geometry();
        const bool level = there.top() <= at.bottom() && at.top() <= there.bottom();
        if (!level) continue;
        if (qobject_cast<TShape*>(other) != nullptr) {
          // A frame the label lies in holds it; a frame further right is a neighbour.
          if (there.contains(at.topLeft())) {
            limit = std::min(limit, there.right());
          } else if (there.left() > at.left()) {
            limit = std::min(limit, there.left());
          }
        } else if (there.left() > at.left()) {
          limit = std::min(limit, there.left());
        }
      }
      if (at.left() + width > limit) {
        misfits << QStringLiteral("%1: %2: \"%3\" ends at %4, past %5")
                       .arg(code, label->objectName(), label->text())
                       .arg(at.left() + width)
                       .arg(limit);
      }
    }

    const QFontMetrics lineFont(form.nombre->font());
    for (const std::string& text : LineTexts()) {
      const QString shown = QString::fromStdString(ShownLineText(text));
      const int end = form.nombre->x() + lineFont.horizontalAdvance(shown);
      if (end > form.width()) {
        misfits << QStringLiteral("%1: nombre/def: \"%2\" ends at %3, past %4")
                       .arg(code, shown)
                       .arg(end)
                       .arg(form.width());
      }
    }
    // The trace captions fit their frame, the widest numbers included.
    const QFontMetrics traceFont(form.trazaH->font());
    for (const char* caption : {"SI -999,-999", "NO", "trazaH"}) {
      const QString shown = QString::fromStdString(ShownTraceCaption(caption));
      const int end = form.trazaH->x() + traceFont.horizontalAdvance(shown);
      if (end > form.Shape3->geometry().right()) {
        misfits << QStringLiteral("%1: trazaH: \"%2\" ends at %3, past %4")
                       .arg(code, shown)
                       .arg(end)
                       .arg(form.Shape3->geometry().right());
      }
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
  }

  void everyExplanationFitsItsPanel_data() { everyTextFits_data(); }
  // The 3D view's explanation panel keeps its height: the explanation of every example fits it.
  void everyExplanationFitsItsPanel() {
    QFETCH(QString, code);
    Switch(code);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.BotonVista3D->click();
    Vista3D* view = form.vista3D;
    QVERIFY(QTest::qWaitForWindowExposed(view));
    for (QPushButton* example : {form.horizontal, form.frontal, form.vertical, form.DePunta,
                                 form.Perfil, form.Oblicua, form.paralela, form.Corta_L_T}) {
      example->click();
      QCoreApplication::processEvents();
      QPlainTextEdit* panel = view->explicacion;
      const QTextDocument* document = panel->document();
      int lines = 0;
      for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
      }
      const int height = lines * QFontMetrics(panel->font()).lineSpacing() +
                         2 * static_cast<int>(document->documentMargin());
      QVERIFY2(height <= panel->viewport()->height(),
               qPrintable(QStringLiteral("%1: %2: %3 lines do not fit: %4")
                              .arg(code, example->objectName())
                              .arg(lines)
                              .arg(panel->toPlainText())));
    }
  }

  void languageButtonKeepsTheDesignedLayout() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QPushButton* button = form.BotonIdioma;
    QCOMPARE(button, form.findChild<QPushButton*>(QStringLiteral("BotonIdioma")));
    QCOMPARE(form.menuIdioma, form.findChild<QMenu*>(QStringLiteral("menuIdioma")));
    QVERIFY(button->isVisible());
    QVERIFY(QRect(0, 0, 767, 460).contains(button->geometry()));
    for (QWidget* other : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other == button || other->isWindow()) continue;
      QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
    }
    // Reached with Tab after the practice button; Space opens the menu.
    QCOMPARE(form.BotonPracticar->nextInFocusChain(), button);
    QVERIFY(!button->accessibleName().isEmpty());
    QTimer::singleShot(0, &form, [&form] {
      QVERIFY(form.menuIdioma->isVisible());
      form.menuIdioma->close();
    });
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
  }

  // The menu lists the six languages by their own names and the three letterings; choosing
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
    for (Notation notation : {Notation::Primes, Notation::Subscripts}) {
      form.ChooseNotation(notation);
      const QImage lettered = Picture(&form);
      QVERIFY(lettered != designed);
      const std::vector<QRect> areas = DifferingAreas(designed, lettered);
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

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
