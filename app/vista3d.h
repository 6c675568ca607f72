// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <optional>

#include "app/form1.h"
#include "geometry/stretches.h"
#include "view3d/fold_animation.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;
class TPaintBox3D;

/// The second window: the line, its projections and the planes in space, kept in step with the
/// main window. The fold turns the horizontal plane down about the ground line into the
/// vertical plane, the way the dihedral picture is made; the text tells the line's stretches,
/// quadrant by quadrant.
class Vista3D : public QWidget {
  Q_OBJECT

 public:
  /// A window of the main window's, hidden until shown; it follows every recomputation.
  explicit Vista3D(TForm1& form);
  ~Vista3D() override;

  /// Reads the line from the main window's session and shows it, when it changed.
  void Follow();
  /// Plays the fold to flat, or back up when it is flat already; turns it back when it plays.
  void AnimateFold();
  /// Sets every text in the current language and draws the view's labels in the current
  /// lettering; the camera, the fold and the line stay.
  void Retranslate();

  TPaintBox3D* PaintBox3D;
  QLabel* rotuloPliegue;
  QSlider* pliegue;
  QPushButton* animarPliegue;
  QPushButton* vistaInicial;
  QLabel* gradosPliegue;  // the fold's angle beside its slider
  QLabel* leyendaRayado;  // what the hatching of each half-plane means
  QPlainTextEdit* explicacion;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  /// Shows the view (fold and camera) and keeps the slider and its degrees in step.
  void ShowFoldStep(const ViewState& view);
  void StopFold();
  /// The fold slider's angle, in degrees, beside it.
  void ShowFoldDegrees();
  /// The explanation of the line's stretches, in the current language.
  void ShowExplanation();

  TForm1& form_;
  FoldAnimation foldAnimation_;
  QTimer* foldFrames_;
  QElapsedTimer foldClock_;
  bool lineKnown_ = false;
  bool placed_ = false;  // set beside the main window on the first show
  SpacePoint a_{};
  SpacePoint b_{};
  // While this window is open, going back to the main window is no return from "another
  // window" that would set up (and clear) the picture again.
  std::optional<TForm1::OwnDialog> ownWindow_;
};

/// Adds the button BotonVista3D and the shortcut F3 to the main window; both open the 3D view.
void InstallVista3D(TForm1& form);
