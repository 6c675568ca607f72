// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/language.h"
#include "app/paint_box.h"

namespace {

/// The reason of the system, when it gives one, after our own words.
QString WithReason(const QString& what, const QString& reason) {
  return reason.isEmpty() ? what : what + QStringLiteral(" (") + reason + QLatin1Char(')');
}

QString StartDirectory() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

}  // namespace

bool SavePicture(const QImage& image, const QString& path, QString* error) {
  const auto fail = [error](const QString& reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  if (image.isNull()) return fail(QTr("TForm1", "no hay ninguna imagen"));

  // Until commit() the bytes go to a temporary file beside the target; a failed or abandoned
  // save removes it and leaves any earlier file of that name untouched.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return fail(
        WithReason(QTr("TForm1", "no se puede crear el archivo %1").arg(path), file.errorString()));
  }
  QImageWriter writer(&file, "png");
  if (!writer.write(image)) {
    file.cancelWriting();
    return fail(
        WithReason(QTr("TForm1", "no se pueden escribir los datos PNG"), writer.errorString()));
  }
  if (!file.commit()) {
    return fail(WithReason(QTr("TForm1", "no se puede completar el archivo %1").arg(path),
                           file.errorString()));
  }
  return true;
}

void CopyPicture(const QImage& image) {
  // The clipboard keeps the image after the call; a copy of its own keeps it from sharing the
  // canvas's buffer, which the next drawing changes.
  QGuiApplication::clipboard()->setImage(image.copy());
}

PictureExport::PictureExport(TForm1& form)
    : QObject(&form),
      form_(form),
      saveAction_(new QAction(form.PaintBox1)),
      copyAction_(new QAction(form.PaintBox1)) {
  setObjectName(QStringLiteral("PictureExport"));
  saveAction_->setObjectName(QStringLiteral("saveImageAction"));
  copyAction_->setObjectName(QStringLiteral("copyImageAction"));
  saveAction_->setShortcut(QKeySequence::Save);
  copyAction_->setShortcut(QKeySequence::Copy);
  // The actions belong to the paint box, which gives them its context menu; their shortcuts
  // work wherever the focus is inside the window.
  saveAction_->setShortcutContext(Qt::WindowShortcut);
  copyAction_->setShortcutContext(Qt::WindowShortcut);
  form.PaintBox1->addAction(saveAction_);
  form.PaintBox1->addAction(copyAction_);
  form.PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);

  connect(saveAction_, &QAction::triggered, this, &PictureExport::SaveWithDialog);
  connect(copyAction_, &QAction::triggered, this, &PictureExport::Copy);
  Retranslate();
}

bool PictureExport::SaveWithDialog() {
  const TForm1::OwnDialog dialogOpen(form_);
  if (lastDirectory_.isEmpty()) lastDirectory_ = StartDirectory();
  QFileDialog dialog(&form_, QTr("TForm1", "Guardar imagen"), lastDirectory_,
                     QTr("TForm1", "Imagen PNG (*.png)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The dialog adds the suffix itself, so it also asks before replacing "name.png".
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(QTr("TForm1", "recta.png"));
  if (dialog.exec() != QDialog::Accepted) return false;  // cancelled
  const QString path = dialog.selectedFiles().value(0);
  if (path.isEmpty()) return false;
  lastDirectory_ = QFileInfo(path).absolutePath();
  return SaveTo(path);
}

bool PictureExport::SaveTo(const QString& path) {
  QString error;
  if (SavePicture(CanvasImage(form_.PaintBox1->canvas()), path, &error)) return true;
  const TForm1::OwnDialog dialogOpen(form_);
  QMessageBox::warning(&form_, QTr("TForm1", "Guardar imagen"),
                       QTr("TForm1", "No se pudo guardar la imagen: %1").arg(error));
  return false;
}

void PictureExport::Retranslate() {
  saveAction_->setText(QTr("TForm1", "Guardar imagen…"));
  copyAction_->setText(QTr("TForm1", "Copiar imagen"));
}

void PictureExport::Copy() { CopyPicture(CanvasImage(form_.PaintBox1->canvas())); }
