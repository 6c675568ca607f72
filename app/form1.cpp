// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QWindow>

#include "app/designed_palette.h"
#include "app/export.h"
#include "app/paint_box.h"
#include "app/practicar.h"
#include "app/program_icon.h"
#include "app/readout.h"
#include "app/vista3d.h"
#include "app/window_position.h"
#include "app/worksheet_dialog.h"
#include "graphics/font_faces.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 767;
constexpr int kClientHeight = 460;
// The window with its frame and title bar, as the layout was designed.
constexpr int kOuterWidth = 775;
constexpr int kOuterHeight = 494;

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  // Before anything can ask for the window's accessible interface, which is made only once.
  InstallAccessibleRoles();
  Form1 = this;
  setObjectName(QStringLiteral("Form1"));
  setFixedSize(kClientWidth, kClientHeight);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowIcon(ProgramIcon());

  // Every colour the layout leaves to the system is the light theme's it was made for, so that a
  // dark desktop theme neither shows what the black ground hides (Label1) nor recolours a
  // control; the controls inherit it.
  setPalette(DesignedPalette());
  setAutoFillBackground(true);

  QFont windowFont(QString::fromStdString(ResolveFontFace("MS Sans Serif")));
  windowFont.setPixelSize(11);
  setFont(windowFont);

  BuildControls();
  session_ = std::make_unique<Session>(PaintBox1->canvas(), this);
  PaintBox1->setSession(session_.get());
  ConnectHandlers();
  InstallReadout(*this);
  InstallVista3D(*this);
  new PictureExport(*this);  // a child of the window, which deletes it
  InstallPractice(*this);
  BuildLanguageMenu();
  BuildConstructions();
  // Every text, in the language the program speaks now; a switch later sets them again.
  Retranslate();

  // Only a focus change to another window of this program re-arms the activation routine; a
  // switch to another application reports no focus window here at all.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (focused == nullptr || focused == windowHandle() || ownDialogs_ > 0) return;
    if (focused->type() == Qt::Popup || focused->type() == Qt::ToolTip) return;
    activatePending_ = true;
  });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(CentredWindowPosition(screen->availableGeometry(), QSize(kOuterWidth, kOuterHeight)));
  }
}

TForm1::~TForm1() {
  // The 3D view holds this window's dialog count while it is open: it goes first.
  delete vista3D;
  // So do the practice window and the worksheet dialog.
  delete findChild<Practicar*>();
  delete findChild<WorksheetDialog*>();
  if (Form1 == this) Form1 = nullptr;
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && activatePending_) {
    activatePending_ = false;
    FormActivate(this);
  }
  return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void TForm1::FormActivate(QObject* /*sender*/) { session_->FormActivate(); }

QLabel* TForm1::CaptionLabel(Caption which) const {
  switch (which) {
    case Caption::trazaH:
      return trazaH;
    case Caption::trazaV:
      return trazaV;
    case Caption::coory_:
      return coory_;
    case Caption::HX_:
      return HX_;
    case Caption::HY_:
      return HY_;
    case Caption::VX_:
      return VX_;
    case Caption::VY_:
      return VY_;
    case Caption::Label12:
      return Label12;
    case Caption::Label13:
      return Label13;
    case Caption::PXA_:
      return PXA_;
    case Caption::PYA_:
      return PYA_;
    case Caption::AA_:
      return AA_;
    case Caption::AL_:
      return AL_;
    case Caption::AC_:
      return AC_;
    case Caption::BA_:
      return BA_;
    case Caption::BL_:
      return BL_;
    case Caption::BC_:
      return BC_;
    case Caption::nombre:
      return nombre;
    case Caption::def:
      return def;
  }
  return nullptr;
}

QSlider* TForm1::TrackBar(int track) const {
  QSlider* const sliders[] = {TrackBar1, TrackBar2, TrackBar3, TrackBar4, TrackBar5, TrackBar6};
  return sliders[track - 1];
}

QSpinBox* TForm1::Edit(SpinEdit edit) const {
  QSpinBox* const edits[] = {sAA, sAL, sAC, sBA, sBL, sBC};
  return edits[static_cast<int>(edit)];
}

void TForm1::ShowCaption(QLabel* label, const QString& text) {
  // Resizing a label relays out text; the drawing sets the same captions many times over.
  if (label->text() == text) return;
  label->setText(text);
  label->adjustSize();
}

void TForm1::TrackBarMoved(int track, std::int32_t position) {
  QSlider* slider = TrackBar(track);
  if (slider->value() == position) return;
  const QSignalBlocker quiet(slider);
  slider->setValue(position);
}

void TForm1::SpinEditChanged(SpinEdit edit, std::int32_t value) {
  QSpinBox* spin = Edit(edit);
  if (spin->value() == value) return;
  const QSignalBlocker quiet(spin);
  spin->setValue(value);
}

void TForm1::CaptionChanged(Caption which, const std::string& text) {
  if (QLabel* label = CaptionLabel(which)) ShowCaption(label, QString::fromStdString(text));
}

void TForm1::PanelsChanged() {
  Memo1->setVisible(session_->IntroVisible());
  Memo2->setVisible(session_->HelpVisible());
  if (session_->HelpVisible()) Memo2->raise();
}

void TForm1::Recomputed() {
  // No refresh of the whole window: each label repaints itself when its caption or size
  // changes, and the paint box blits what the drawing changed.
  PaintBox1->flush();
  emit recomputed();
}

void TForm1::PictureChanged() { PaintBox1->flush(); }

void TForm1::mediatriz(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  session_->mediatriz(x1, y1, x2, y2);
}
