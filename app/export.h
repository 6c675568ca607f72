// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QByteArray;
class QImage;
class TForm1;

/// The image format a file name asks for by its suffix, in any case: "png" for .png, "jpg" for
/// .jpg and .jpeg; nullptr for any other name.
const char* PictureFormat(const QString& path);

/// The image as the bytes of a file of format ("png" or "jpg"); on failure puts the reason, in
/// the current language, in *error.
bool EncodePicture(const QImage& image, const char* format, QByteArray* bytes, QString* error);

/// Writes the image as a file in the format its name's suffix gives (PNG or JPEG), whole or not
/// at all; on failure puts the reason, in the current language, in *error.
bool SavePicture(const QImage& image, const QString& path, QString* error);

/// Puts the image on the system clipboard.
void CopyPicture(const QImage& image);

/// Saving and copying the picture of the window's paint box, pixel for pixel as drawn: Ctrl+S,
/// Ctrl+C and the paint box's context menu.
class PictureExport : public QObject {
  Q_OBJECT

 public:
  explicit PictureExport(TForm1& form);

  /// Asks for a file name and saves the picture there; false when cancelled or not written.
  bool SaveWithDialog();
  /// Saves the picture to path, warning the user when it cannot; true when written.
  bool SaveTo(const QString& path);
  /// Puts the picture on the clipboard.
  void Copy();
  /// Names the actions in the current language.
  void Retranslate();

  QAction* saveAction() const { return saveAction_; }
  QAction* copyAction() const { return copyAction_; }

 private:
  TForm1& form_;
  QAction* saveAction_;
  QAction* copyAction_;
  QString lastDirectory_;
};
