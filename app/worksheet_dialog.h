// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "app/form1.h"
#include "app/worksheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

/// "Fichas": the teacher chooses the heading, the number and kinds of exercises, the seed and
/// what to print, and saves the worksheet as a PDF.
class WorksheetDialog : public QDialog {
  Q_OBJECT

 public:
  /// A window of the main window's, hidden until shown.
  explicit WorksheetDialog(TForm1& form);
  ~WorksheetDialog() override;

  /// Starts from one kind and a seed, as the practice window has them.
  void Suggest(LineKind kind, int seed);
  /// The options as the controls give them.
  WorksheetOptions Options() const;
  /// Writes the worksheet to the file named in archivoFicha; the outcome shows in estadoFicha.
  bool Save();
  /// Proposes another seed, drawn at random, different from the one shown.
  void NuevaSemilla();
  /// Asks for the file name with the system's dialog.
  void ChooseFile();
  /// Writes the chosen exercises as a Moodle question bank to path; the outcome shows in
  /// estadoFicha.
  bool SaveMoodleBank(const QString& path);
  /// Asks where to save the question bank, then saves it there.
  void ChooseMoodleFile();
  /// Sets every text in the current language; what is chosen and typed stays.
  void Retranslate();

  QLineEdit* tituloFicha;
  QSpinBox* numeroEjercicios;
  QListWidget* tiposFicha;
  QSpinBox* semillaFicha;
  QPushButton* nuevaSemilla;
  QComboBox* contenidoFicha;
  QLineEdit* archivoFicha;
  QPushButton* elegirArchivo;
  QPushButton* guardarFicha;
  QLabel* estadoFicha;
  QPushButton* bancoMoodle;
  QCheckBox* dibujoMoodle;  // the bank's questions give the picture instead of asking to draw

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  /// Shows the outcome of the last save; it is said again after a change of language.
  void ShowStatus(std::function<QString()> status);
  /// The question bank's button and choice, in the current language.
  void RetranslateMoodle();

  static constexpr int kRows = 6;
  QLabel* rotulos_[kRows];  // the captions of the rows, heading to file
  std::function<QString()> status_;
  TForm1& form_;
  std::optional<TForm1::OwnDialog> ownWindow_;
};

/// Shows the worksheet dialog of the main window, making it the first time; a dialog that was not
/// showing proposes a fresh seed.
WorksheetDialog* OpenWorksheetDialog(TForm1& form);
