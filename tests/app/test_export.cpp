// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/canvas_image.h"
#include "app/export.h"
#include "app/form1.h"
#include "app/paint_box.h"
#include "tests/app/scratch_disk.h"

namespace {

QImage AsRgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

bool AllBlack(const QImage& image) {
  const QImage rgb = AsRgb(image);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      if ((rgb.pixel(x, y) & 0xFFFFFF) != 0) return false;
    }
  }
  return true;
}

/// Once a modal dialog of type T is up and active, runs answer on it; the dialog must be closed
/// by answer. Reports through *seenActive whether the dialog really took the focus first.
template <typename T>
void WhenModal(std::function<void(T*)> answer, bool* seenActive) {
  QTimer::singleShot(0, [answer, seenActive] {
    T* dialog = nullptr;
    for (int i = 0; i < 200 && dialog == nullptr; ++i) {
      dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (dialog == nullptr) QTest::qWait(10);
    }
    if (dialog == nullptr) return;
    *seenActive = QTest::qWaitForWindowActive(dialog);
    answer(dialog);
  });
}

}  // namespace

class TestExport : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;
  QTemporaryDir dir;

  PictureExport* Exporter() const { return form->findChild<PictureExport*>(); }
  /// The canvas's pixels as the window shows them, shared with the canvas.
  QImage Picture() const { return CanvasImage(form->PaintBox1->canvas()); }

  /// Shows the window, lets it activate (which binds the canvas) and draws the oblique example.
  void ShowWithPicture() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->OblicuaClick(nullptr);
    QVERIFY(!AllBlack(Picture()));
  }

  /// Brings the window back to the front as a user would after a dialog, then lets the
  /// activation run.
  void ReturnToWindow() {
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCoreApplication::processEvents();
  }

 private slots:
  void initTestCase() { QVERIFY(dir.isValid()); }
  void init() { form = new TForm1; }
  void cleanup() {
    delete form;
    form = nullptr;
  }

  void savedFileEqualsTheCanvas() {
    form->FormActivate(nullptr);
    form->OblicuaClick(nullptr);
    const QString path = dir.filePath(QStringLiteral("oblicua.png"));
    QString error;
    QVERIFY(SavePicture(Picture(), path, &error));
    QVERIFY(error.isEmpty());
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(457, 417));
    QCOMPARE(AsRgb(saved), AsRgb(Picture()));

    // A second save replaces the file whole.
    form->TrackBar1->setValue(-70);
    QVERIFY(SavePicture(Picture(), path, &error));
    QCOMPARE(AsRgb(QImage(path)), AsRgb(Picture()));
  }

  void unwritablePathLeavesNoFile_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("folderToCheck");
    QTest::newRow("parent is a regular file") << "plain.txt/recta.png"
                                              << ".";
    QTest::newRow("missing folder") << "missing/recta.png"
                                    << ".";
    QTest::newRow("target is a folder") << "folder"
                                        << "folder";
  }
  void unwritablePathLeavesNoFile() {
    QFETCH(QString, relativePath);
    QFETCH(QString, folderToCheck);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QFile plain(scratch.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("folder")));
    const QStringList before = QDir(scratch.filePath(folderToCheck)).entryList(QDir::Files);

    const QString path = scratch.filePath(relativePath);
    QString error;
    QVERIFY(!SavePicture(QImage(457, 417, QImage::Format_RGB32), path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(QDir(scratch.filePath(folderToCheck)).entryList(QDir::Files), before);
  }

  void failedSaveWarnsTheUser() {
    ShowWithPicture();
    const QString path = dir.filePath(QStringLiteral("missing/recta.png"));
    QString shown;
    bool seenActive = false;
    WhenModal<QMessageBox>(
        [&shown](QMessageBox* box) {
          shown = box->text();
          box->accept();
        },
        &seenActive);
    QVERIFY(!Exporter()->SaveTo(path));
    QVERIFY(seenActive);
    QVERIFY2(shown.startsWith(QStringLiteral("No se pudo guardar la imagen: ")), qPrintable(shown));
    QVERIFY(shown.contains(path));
    ReturnToWindow();
    QVERIFY(!AllBlack(Picture()));
  }

  // On a full disk the window says why, and the picture saved there before stays whole.
  void fullDiskWarnsAndKeepsTheOldPicture() {
    ScratchDisk disk;
    if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
    ShowWithPicture();
    const QString path = disk.filePath(QStringLiteral("recta.png"));
    QString error;
    QVERIFY(SavePicture(Picture(), path, &error));
    const QByteArray old = Contents(path);
    form->TrackBar1->setValue(-70);
    QVERIFY(disk.Fill());

    QString shown;
    bool seenActive = false;
    WhenModal<QMessageBox>(
        [&shown](QMessageBox* box) {
          shown = box->text();
          box->accept();
        },
        &seenActive);
    QVERIFY(!Exporter()->SaveTo(path));
    QVERIFY(seenActive);
    QCOMPARE(
        shown,
        QStringLiteral("No se pudo guardar la imagen: %1: no queda espacio en el disco").arg(path));
    QCOMPARE(Contents(path), old);
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{".filler", "recta.png"}));
    ReturnToWindow();
  }

  // The name's suffix gives the format; a name with another suffix is refused with the reason.
  void suffixChoosesTheFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");  // empty: refused
    QTest::newRow("png") << "recta.png" << QByteArray("\x89PNG");
    QTest::newRow("JPG") << "recta.JPG" << QByteArray("\xff\xd8\xff");
    QTest::newRow("jpeg") << "recta.jpeg" << QByteArray("\xff\xd8\xff");
    QTest::newRow("bmp") << "recta.bmp" << QByteArray();
  }
  void suffixChoosesTheFormat() {
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    form->FormActivate(nullptr);
    form->OblicuaClick(nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QString error;
    QCOMPARE(SavePicture(Picture(), path, &error), !magic.isEmpty());
    if (magic.isEmpty()) {
      QCOMPARE(error, path + QStringLiteral(": el nombre debe terminar en .png, .jpg o .jpeg"));
      QVERIFY(!QFileInfo::exists(path));
    } else {
      QVERIFY(Contents(path).startsWith(magic));
      QCOMPARE(QImage(path).size(), QSize(457, 417));
    }
  }

  // Ctrl+S asks for a name with the standard dialog and writes the picture there; the window's
  // own dialog does not count as another window, so the picture is still there afterwards.
  void saveShortcutWritesThroughTheDialog() {
    ShowWithPicture();
    const QImage picture = Picture().copy();
    const QString path = dir.filePath(QStringLiteral("atajo.png"));
    QString proposed;
    QStringList filters;
    bool seenActive = false;
    WhenModal<QFileDialog>(
        [&](QFileDialog* dialog) {
          proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
          filters = dialog->nameFilters();
          dialog->selectFile(path);
          static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept is protected
        },
        &seenActive);
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(seenActive);
    QCOMPARE(proposed, QStringLiteral("recta.png"));
    QCOMPARE(filters, QStringList{QStringLiteral("Imagen PNG (*.png)")});
    QCOMPARE(AsRgb(QImage(path)), AsRgb(picture));

    ReturnToWindow();
    QCOMPARE(Picture(), picture);
  }

  // A name typed without a suffix is saved as a PNG file of that name with ".png" added.
  void nameWithoutSuffixGetsPng() {
    ShowWithPicture();
    const QImage picture = Picture().copy();
    bool seenActive = false;
    WhenModal<QFileDialog>(
        [&](QFileDialog* dialog) {
          dialog->selectFile(dir.filePath(QStringLiteral("sinsufijo")));
          static_cast<QDialog*>(dialog)->accept();
        },
        &seenActive);
    QVERIFY(Exporter()->SaveWithDialog());
    QVERIFY(seenActive);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("sinsufijo"))));
    QCOMPARE(AsRgb(QImage(dir.filePath(QStringLiteral("sinsufijo.png")))), AsRgb(picture));
    ReturnToWindow();
  }

  void cancelledDialogWritesNothing() {
    ShowWithPicture();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    bool seenActive = false;
    WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); }, &seenActive);
    QVERIFY(!Exporter()->SaveWithDialog());
    QVERIFY(seenActive);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    ReturnToWindow();
    QVERIFY(!AllBlack(Picture()));
  }

  void copyPutsThePictureOnTheClipboard() {
    ShowWithPicture();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(AsRgb(QGuiApplication::clipboard()->image()), AsRgb(Picture()));

    // The clipboard keeps the picture it was given while the canvas draws the next one.
    const QImage copied = Picture().copy();
    form->TrackBar6->setValue(-30);
    QVERIFY(Picture() != copied);
    QCOMPARE(AsRgb(QGuiApplication::clipboard()->image()), copied);
    Exporter()->copyAction()->trigger();
    QCOMPARE(AsRgb(QGuiApplication::clipboard()->image()), AsRgb(Picture()));
  }

  void contextMenuOffersSaveAndCopy() {
    QCOMPARE(form->PaintBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (const QAction* action : form->PaintBox1->actions()) texts << action->text();
    QCOMPARE(texts,
             (QStringList{QStringLiteral("Guardar imagen…"), QStringLiteral("Copiar imagen")}));
    QCOMPARE(Exporter()->saveAction()->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(Exporter()->copyAction()->shortcut(), QKeySequence(QKeySequence::Copy));
  }

  // Another window of the program taking the focus clears the picture on return, unless it
  // opens while one of the window's own dialogs is marked open.
  void ownDialogKeepsThePicture_data() {
    QTest::addColumn<bool>("marked");
    QTest::newRow("own dialog") << true;
    QTest::newRow("other window") << false;
  }
  void ownDialogKeepsThePicture() {
    QFETCH(bool, marked);
    ShowWithPicture();
    {
      std::optional<TForm1::OwnDialog> open;
      if (marked) open.emplace(*form);
      QWidget other;
      other.resize(100, 100);
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    ReturnToWindow();
    QCOMPARE(AllBlack(Picture()), !marked);
  }
};

QTEST_MAIN(TestExport)
#include "test_export.moc"
