// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "app/form1.h"
#include "practice/answer.h"
#include "practice/exercise.h"
#include "practice/practice_round.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

/// The practice window: an exercise of a chosen kind made from a seed, shown by its
/// coordinates or by its picture alone; the student names the line and gives its traces and
/// quadrants, and each item is checked against the exact results. The score lives only while
/// the program runs.
class Practicar : public QDialog {
  Q_OBJECT

 public:
  /// A window of the main window's, hidden until shown.
  explicit Practicar(TForm1& form);
  ~Practicar() override;

  const Exercise& exercise() const { return round_.exercise(); }
  const Score& score() const { return round_.score(); }

  /// Reads and checks the answer. Input that cannot be read is shown next to its field and
  /// counts neither right nor wrong; the first answer read for an exercise goes into the score.
  void Comprobar();
  /// Shows the exact answer and loads the line into the main window, which draws it in full.
  void VerSolucion();
  /// A fresh seed at random, hence a new exercise of the same kind.
  void NuevaSemilla();
  /// Opens the worksheet dialog with this window's kind and seed.
  void AbrirFichas();
  /// Sets every text in the current language, the lettering of the picture included; the
  /// exercise, the answer typed and the score stay.
  void Retranslate();

  QComboBox* tipoPractica;
  QSpinBox* semilla;
  QPushButton* nuevaSemilla;
  QRadioButton* modoCoordenadas;
  QRadioButton* modoDibujo;
  QLabel* enunciado;
  QLabel* dibujoPractica;
  QComboBox* respuestaNombre;
  QLineEdit* respuestaTrazaH;
  QLineEdit* respuestaTrazaV;
  QLineEdit* respuestaCuadrantes;
  QLabel* avisoNombre;
  QLabel* avisoTrazaH;
  QLabel* avisoTrazaV;
  QLabel* avisoCuadrantes;
  QPushButton* comprobar;
  QPushButton* verSolucion;
  QPushButton* fichas;
  QListWidget* veredicto;
  QLabel* solucion;
  QLabel* puntuacion;
  QLabel* rotuloTipo;
  QLabel* rotuloSemilla;
  QLabel* rotuloModo;
  QLabel* rotulosRespuesta[4];  // name, horizontal trace, vertical trace, quadrants

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  /// Makes the exercise of the chosen kind and seed and clears the answer.
  void NewExercise();
  /// The statement and, in picture mode, the picture of the current exercise.
  void ShowExercise();
  PracticeMode Mode() const;
  void ShowScore();
  /// The notices and the verdict of the answer last checked.
  void ShowChecked();
  void ShowSolution();

  TForm1& form_;
  PracticeRound round_;
  bool exerciseMade_ = false;
  bool placed_ = false;  // set beside the main window on the first show
  // While this window is open, going back to the main window is no return from "another
  // window" that would set up (and clear) the picture again.
  std::optional<TForm1::OwnDialog> ownWindow_;
};

/// Adds the button BotonPracticar and the shortcuts Ctrl+P (practice) and Ctrl+Shift+P
/// (worksheets) to the main window.
void InstallPractice(TForm1& form);
