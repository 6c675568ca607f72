// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "session/session.h"
#include "translation/notation.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TPaintBox;
class TShape;
class Vista3D;

/// The main window: the drawing surface, the example buttons, the six sliders of A and B and
/// the captions that name the line and give its traces.
class TForm1 : public QWidget, public SessionView {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  /// The window's state and recomputation; the controls mirror it.
  Session& session() { return *session_; }
  const Session& session() const { return *session_; }

  /// Draws the segment (x1, y1)-(x2, y2) in pixels, marks its midpoint and plots its
  /// perpendicular bisector across the surface.
  void mediatriz(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

  // Controls, in the order of the design.
  QPushButton* Button1;
  TPaintBox* PaintBox1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QSpinBox* sAA;
  QSpinBox* sAL;
  QSpinBox* sAC;
  QSpinBox* sBA;
  QSpinBox* sBL;
  QSpinBox* sBC;
  QLabel* AA_;
  QLabel* AL_;
  QLabel* AC_;
  QLabel* BA_;
  QLabel* BL_;
  QLabel* BC_;
  QLabel* HX_;
  QLabel* HY_;
  QLabel* VX_;
  QLabel* VY_;
  QLabel* PXA_;
  QLabel* PYA_;
  QSlider* TrackBar1;
  QSlider* TrackBar2;
  QSlider* TrackBar3;
  QSlider* TrackBar4;
  QSlider* TrackBar5;
  QSlider* TrackBar6;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QObject* XPManifest1;
  QLabel* nombre;
  QLabel* def;
  QLabel* Label8;
  QLabel* Label9;
  TShape* Shape1;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* coory_;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPushButton* BitBtn1;
  QPushButton* horizontal;
  QPushButton* frontal;
  QPushButton* vertical;
  QPushButton* DePunta;
  QPushButton* Perfil;
  QPushButton* Oblicua;
  TShape* Shape2;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label16;
  QLabel* trazaH;
  QLabel* trazaV;
  TShape* Shape3;
  QPushButton* paralela;
  QPushButton* Corta_L_T;

  // The 3D view (app/vista3d.h): its button and, once first opened, its window.
  QPushButton* BotonVista3D = nullptr;
  Vista3D* vista3D = nullptr;
  // The practice window's button (app/practicar.h).
  QPushButton* BotonPracticar = nullptr;
  // The language and lettering: a small button with the language's code, and its menu.
  QPushButton* BotonIdioma = nullptr;
  QMenu* menuIdioma = nullptr;
  // The constructions: a button under the picture and the small panel it opens (F4).
  QPushButton* BotonConstrucciones = nullptr;
  QWidget* panelConstrucciones = nullptr;
  QCheckBox* verBisectores = nullptr;
  QCheckBox* verMagnitud = nullptr;
  QCheckBox* verTerceraProyeccion = nullptr;
  QCheckBox* verPuntoC = nullptr;
  QSlider* abscisaC = nullptr;
  QSlider* abscisaPerfil = nullptr;
  QLabel* etiquetaAbscisaC = nullptr;
  QLabel* etiquetaAbscisaPerfil = nullptr;
  QLabel* bisectores = nullptr;  // the constructions' captions
  QLabel* magnitud = nullptr;
  QLabel* puntoC = nullptr;

  /// Sets every text of the window in the current language: the captions, the panels, the
  /// accessible names and descriptions, the tooltips and the menus. The picture, the sliders and
  /// what is shown or hidden stay as they are.
  void Retranslate();
  /// Speaks `code` (one of the six) from now on, and at the next start; unless the user chose a
  /// lettering, the projections take the lettering of that language's schools.
  void ChooseLanguage(const QString& code);
  /// Letters the projections in `notation` from now on (and at the next start when `remember`):
  /// the picture, if one is drawn, the 3D view and the practice window show it at once.
  void ChooseNotation(Notation notation, bool remember = true);

 signals:
  /// Emitted at the end of every recomputation.
  void recomputed();

 public slots:
  void FormActivate(QObject* sender);
  void sAAChange(QObject* sender);
  void TrackBar1Change(QObject* sender);
  void TrackBar2Change(QObject* sender);
  void TrackBar3Change(QObject* sender);
  void TrackBar4Change(QObject* sender);
  void TrackBar5Change(QObject* sender);
  void TrackBar6Change(QObject* sender);
  void BitBtn1Click(QObject* sender);
  void horizontalClick(QObject* sender);
  void frontalClick(QObject* sender);
  void verticalClick(QObject* sender);
  void DePuntaClick(QObject* sender);
  void PerfilClick(QObject* sender);
  void OblicuaClick(QObject* sender);
  void paralelaClick(QObject* sender);
  void Corta_L_TClick(QObject* sender);
  void Button1Click(QObject* sender);
  void Button2Click(QObject* sender);
  void Button3Click(QObject* sender);
  void Button4Click(QObject* sender);

 public:
  /// Marks one of the window's own dialogs as open while it lives: the focus going to the
  /// dialog does not re-arm the activation routine, so the picture survives the dialog.
  class OwnDialog {
   public:
    explicit OwnDialog(TForm1& form) : form_(form) { ++form_.ownDialogs_; }
    ~OwnDialog() { --form_.ownDialogs_; }
    OwnDialog(const OwnDialog&) = delete;
    OwnDialog& operator=(const OwnDialog&) = delete;

   private:
    TForm1& form_;
  };

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  /// Adds BotonIdioma and its menu.
  void BuildLanguageMenu();
  /// The language button's caption and the menu's texts and checks.
  void RetranslateLanguageMenu();
  /// Adds BotonConstrucciones and its panel, with the switches the settings file remembers.
  void BuildConstructions();
  /// The panel's texts in the current language.
  void RetranslateConstructions();
  /// The constructions as the panel's switches and sliders set them.
  Constructions ChosenConstructions() const;
  void ConnectHandlers();
  /// The label that shows a caption.
  QLabel* CaptionLabel(Caption which) const;
  QSlider* TrackBar(int track) const;
  QSpinBox* Edit(SpinEdit edit) const;
  /// Sets a label's caption and resizes the label to it, only when the text differs.
  static void ShowCaption(QLabel* label, const QString& text);

  // What the session reports: the controls follow it.
  void TrackBarMoved(int track, std::int32_t position) override;
  void SpinEditChanged(SpinEdit edit, std::int32_t value) override;
  void CaptionChanged(Caption which, const std::string& text) override;
  void PanelsChanged() override;
  void Recomputed() override;
  void PictureChanged() override;
  void ConstructionCaptionsChanged() override;

  std::unique_ptr<Session> session_;

  // Set when another window of this application takes the focus, so that the next activation
  // of this window runs FormActivate again; true until the first activation.
  bool activatePending_ = true;
  // Dialogs of this window open right now; see OwnDialog.
  int ownDialogs_ = 0;
};

/// The one main window, set when start-up creates it.
extern TForm1* Form1;
