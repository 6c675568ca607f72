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

// The six languages on the desktop: the window starts in the language asked for, a switch at run
// time changes every text at once and nothing else, and every text fits its control.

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
    QCOMPARE(form.nombre->text(), QString());
    QCOMPARE(form.Memo1->document()->firstBlock().text(),
             QString::fromStdString(IntroductionLines().front()));
    QCOMPARE(form.BotonIdioma->text(), code.toUpper());
    QVERIFY(form.menuIdioma->findChild<QAction*>(QStringLiteral("idioma_") + code)->isChecked());
    // Hidden diagnostic labels and the unseen Label1 keep their values in every language.
    QCOMPARE(form.HX_->text(), QStringLiteral("HX"));
    QCOMPARE(form.coory_->text(), QStringLiteral("COORY"));
    QCOMPARE(form.Label1->text(), QStringLiteral("Label1"));
    QCOMPARE(form.AA_->text(), QStringLiteral("-40"));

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
    QCOMPARE(form.nombre->text(), QString());
    QCOMPARE(form.trazaV->text(), QString());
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
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
