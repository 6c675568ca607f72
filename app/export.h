// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QImage;
class TForm1;

/// Writes the image as a PNG file through a temporary file, so that the file appears whole or
/// not at all; on failure puts the reason, in the current language, in *error.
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
