// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "app/form1.h"
#include "practice/answer.h"
#include "practice/construct_check.h"
#include "practice/exercise.h"
#include "practice/practice_round.h"

class DibujoConstruir;
class QButtonGroup;
class QComboBox;
class QGridLayout;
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
  QRadioButton* modoConstruir;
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
  // The chapter's further questions, each optional: where the line meets the first and the
  // second bisector, the true length of AB, its angles with H and V, and the point C.
  static constexpr int kChapterFields = 6;
  QLineEdit* respuestasCapitulo[kChapterFields];
  QLabel* rotulosCapitulo[kChapterFields];
  // The construct mode's page: the picture the student places the elements on, a button for
  // each element, "No tiene", the element being placed and a hint for each element placed.
  QWidget* paginaRespuesta;  // the other modes' picture and answer
  QWidget* paginaConstruir;
  DibujoConstruir* dibujoConstruir;
  QPushButton* pasosConstruir[kConstructStepCount];
  QPushButton* noTiene;
  QPushButton* solucionConstruir;
  QLabel* pasoActual;
  QListWidget* pistas;

  const ConstructRound& construct() const { return construct_; }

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
  /// The fields of the further questions, in the answer grid from `row` on.
  void BuildChapterFields(QGridLayout* grid, int row);
  /// Their captions, accessible names and placeholders; C's caption names its abscissa.
  void RetranslateChapterFields();
  /// Adds a verdict line for each further question answered; one that cannot be read says why.
  /// They do not go into the score.
  void CheckChapterFields();
  /// The further questions' answers, for the solution.
  QStringList ChapterSolutionLines() const;
  /// The construct mode's page, hidden until its mode is chosen.
  QWidget* BuildConstruct();
  void RetranslateConstruct();
  /// The construct mode's picture, buttons, hints and score as the round holds them.
  void ShowConstruct();
  /// After a placement: one score for every mode, and the page shown anew.
  void ConstructPlaced();

  TForm1& form_;
  PracticeRound round_;
  ConstructRound construct_;
  bool exerciseMade_ = false;
  bool placed_ = false;  // set beside the main window on the first show
  // While this window is open, going back to the main window is no return from "another
  // window" that would set up (and clear) the picture again.
  std::optional<TForm1::OwnDialog> ownWindow_;
};

/// Adds the button BotonPracticar and the shortcuts Ctrl+P (practice) and Ctrl+Shift+P
/// (worksheets) to the main window.
void InstallPractice(TForm1& form);
