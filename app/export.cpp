// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QMessageBox>
#include <QStandardPaths>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "app/safe_write.h"
#include "app/shown_text.h"

namespace {

constexpr int kJpegQuality = 100;

/// "path: reason", the path shown with its control characters escaped.
QString FaultMessageText(const QString& path, const QString& reason) {
  return QString::fromStdString(Escaped(path.toStdString())) + QStringLiteral(": ") + reason;
}

QString StartDirectory() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

}  // namespace

const char* PictureFormat(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return "png";
  if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return "jpg";
  return nullptr;
}

bool EncodePicture(const QImage& image, const char* format, QByteArray* bytes, QString* error) {
  const QString name =
      QString::fromLatin1(format).toUpper().replace(QLatin1String("JPG"), QLatin1String("JPEG"));
  QBuffer buffer(bytes);
  QImageWriter writer(&buffer, format);
  // A line drawing in few colours: JPEG's finest quality keeps its edges clean.
  if (qstrcmp(format, "jpg") == 0) writer.setQuality(kJpegQuality);
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !writer.write(image)) {
    if (error != nullptr) *error = QTr("TForm1", "no se puede convertir el dibujo a %1").arg(name);
    return false;
  }
  return true;
}

bool SavePicture(const QImage& image, const QString& path, QString* error) {
  const char* format = PictureFormat(path);
  if (format == nullptr) {
    if (error != nullptr) {
      *error =
          FaultMessageText(path, QTr("TForm1", "el nombre debe terminar en .png, .jpg o .jpeg"));
    }
    return false;
  }
  QByteArray bytes;
  if (!EncodePicture(image, format, &bytes, error)) return false;
  return WriteFileWhole(path, bytes, error);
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
