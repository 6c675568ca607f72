// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "app/form1.h"
#include "app/language.h"
#include "session/session.h"

// The introduction (Memo1) and help (Memo2) panels: display texts that keep their designed lines
// and can be read, selected and copied but not typed into.
class TestPanels : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;

  QPlainTextEdit* Panel(const QString& name) { return form->findChild<QPlainTextEdit*>(name); }

  /// One row per panel: its name, its count of designed lines, its face and pixel size.
  static void PanelRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("designedLines");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::newRow("introduction") << "Memo1" << 7 << "Liberation Sans" << 32;
    QTest::newRow("help") << "Memo2" << 15 << "Liberation Sans Narrow" << 19;
  }

  /// The form on screen and active, with both panels shown.
  void ShowBothPanels() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->BitBtn1Click(nullptr);
    form->Memo1->show();
    QVERIFY(form->Memo1->isVisible());
    QVERIFY(form->Memo2->isVisible());
  }

 private slots:
  void init() { form = new TForm1; }
  void cleanup() {
    delete form;
    form = nullptr;
    QApplication::clipboard()->clear();
    SwitchLanguage(QStringLiteral("es"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }

  void everyLineFitsOnOneLine_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("designedLines");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    for (const char* code : {"es", "ca", "gl", "eu", "pt", "en"}) {
      QTest::addRow("%s introduction", code) << code << "Memo1" << 7 << "Liberation Sans" << 32;
      QTest::addRow("%s help", code) << code << "Memo2" << 15 << "Liberation Sans Narrow" << 19;
    }
  }
  // Every designed line is laid out as one line, whole inside the panel, in every language: no
  // phrase broken in two, no rule of underscores running past the right edge. The window
  // switches to the language while it is open, as the language menu does.
  void everyLineFitsOnOneLine() {
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(int, designedLines);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    ShowBothPanels();
    QVERIFY(SwitchLanguage(language));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QPlainTextEdit* panel = Panel(name);
    QVERIFY(panel != nullptr);
    // The face is installed and used, at the designed size.
    QCOMPARE(QFontInfo(panel->font()).family(), face);
    QCOMPARE(panel->font().pixelSize(), pixels);

    QTextDocument* document = panel->document();
    QCOMPARE(document->blockCount(), designedLines);
    const qreal margin = document->documentMargin();
    const qreal room = panel->viewport()->width() - 2 * margin;
    int laidOut = 0;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      QVERIFY(layout != nullptr);
      const int lines = layout->lineCount();
      laidOut += lines;
      QVERIFY2(
          lines == 1,
          qPrintable(
              QStringLiteral("%1: %2 lines: \"%3\"").arg(language).arg(lines).arg(block.text())));
      const qreal width = layout->lineAt(0).naturalTextWidth();
      QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: %2 px of %3: \"%4\"")
                                             .arg(language)
                                             .arg(width)
                                             .arg(room)
                                             .arg(block.text())));
    }
    QCOMPARE(laidOut, designedLines);
    // The last line lies within the panel's height as well: nothing is out of sight.
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    QVERIFY(panel->cursorRect(end).bottom() < panel->viewport()->height());
  }

  void keyboardDoesNotChangeTheText_data() { PanelRows(); }
  // Typing, deleting, pasting and undoing leave the text as it was.
  void keyboardDoesNotChangeTheText() {
    QFETCH(QString, name);
    ShowBothPanels();
    QPlainTextEdit* panel = Panel(name);
    const QString before = panel->toPlainText();
    QApplication::clipboard()->setText(QStringLiteral("pegado"));
    panel->setFocus();
    QVERIFY(panel->hasFocus());
    QTest::keyClicks(panel, QStringLiteral("abc 1"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete}) {
      QTest::keyClick(panel, key);
    }
    QTest::keyClick(panel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(panel->toPlainText(), before);
    QVERIFY(panel->isReadOnly());
  }

  void selectAllAndCopyPutTheTextOnTheClipboard_data() { PanelRows(); }
  // Ctrl+A and Ctrl+C in a panel copy its text; the window's Ctrl+C (copy the picture) does not
  // take the keys from it.
  void selectAllAndCopyPutTheTextOnTheClipboard() {
    QFETCH(QString, name);
    ShowBothPanels();
    QPlainTextEdit* panel = Panel(name);
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), panel->toPlainText());
    QVERIFY(QApplication::clipboard()->image().isNull());

    // The keyboard selects a part too: the first line, from its start to its end.
    QTest::keyClick(panel, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(panel, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), panel->document()->firstBlock().text());
  }

  void tabLeavesThePanel_data() { PanelRows(); }
  void tabLeavesThePanel() {
    QFETCH(QString, name);
    ShowBothPanels();
    QPlainTextEdit* panel = Panel(name);
    const QString before = panel->toPlainText();
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Tab);
    QVERIFY(!panel->hasFocus());
    QCOMPARE(panel->toPlainText(), before);
  }
};

QTEST_MAIN(TestPanels)
#include "test_panels.moc"
