// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vista3d.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/language.h"
#include "app/paint_box_3d.h"
#include "app/window_position.h"
#include "session/construction_captions.h"
#include "view3d/legend.h"
#include "view3d/view_state.h"
#include "words/stretches_text.h"

namespace {

// The fold's frames: one every 16 ms, 60 a second.
constexpr int kFrameMilliseconds = 16;
// The window's size where the screen has room for it, frame included.
constexpr int kPreferredWidth = 640;
constexpr int kPreferredHeight = 720;

// The free strip between the frame of the traces (Shape3, columns 488 to 656) and the help
// button (BitBtn1, from column 704): the button keeps a column clear on each side.
constexpr int kButtonLeft = 658;
constexpr int kButtonTop = 412;
constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 33;

SpacePoint PointA(const LinePoints& p) { return {p.ax, p.ad, p.az}; }
SpacePoint PointB(const LinePoints& p) { return {p.bx, p.bd, p.bz}; }

bool Same(const SpacePoint& p, const SpacePoint& q) {
  return p.x == q.x && p.depth == q.depth && p.height == q.height;
}

}  // namespace

Vista3D::Vista3D(TForm1& form) : QWidget(&form, Qt::Window), form_(form) {
  setObjectName(QStringLiteral("Vista3D"));

  PaintBox3D = new TPaintBox3D(this);
  PaintBox3D->setObjectName(QStringLiteral("PaintBox3D"));

  rotuloPliegue = new QLabel(this);
  rotuloPliegue->setObjectName(QStringLiteral("rotuloPliegue"));
  pliegue = new QSlider(Qt::Horizontal, this);
  pliegue->setObjectName(QStringLiteral("pliegue"));
  pliegue->setRange(0, static_cast<int>(kMaxFold));
  pliegue->setSingleStep(1);
  pliegue->setPageStep(15);
  rotuloPliegue->setBuddy(pliegue);

  animarPliegue = new QPushButton(this);
  animarPliegue->setObjectName(QStringLiteral("animarPliegue"));
  animarPliegue->setAutoDefault(false);
  vistaInicial = new QPushButton(this);
  vistaInicial->setObjectName(QStringLiteral("vistaInicial"));
  vistaInicial->setAutoDefault(false);

  gradosPliegue = new QLabel(this);
  gradosPliegue->setObjectName(QStringLiteral("gradosPliegue"));
  // wide enough for "90°" in any of the window's fonts, so the row never jumps as it counts
  gradosPliegue->setMinimumWidth(
      gradosPliegue->fontMetrics().horizontalAdvance(QStringLiteral("90°")) + 4);
  gradosPliegue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  leyendaRayado = new QLabel(this);
  leyendaRayado->setObjectName(QStringLiteral("leyendaRayado"));
  leyendaRayado->setWordWrap(true);
  leyendaRayado->setTextFormat(Qt::PlainText);

  explicacion = new QPlainTextEdit(this);
  explicacion->setObjectName(QStringLiteral("explicacion"));
  explicacion->setReadOnly(true);
  explicacion->setTabChangesFocus(true);
  explicacion->setMinimumHeight(3 * explicacion->fontMetrics().lineSpacing());
  explicacion->setMaximumHeight(112);

  auto* controls = new QHBoxLayout;
  controls->addWidget(rotuloPliegue);
  controls->addWidget(pliegue, 1);
  controls->addWidget(gradosPliegue);
  controls->addWidget(animarPliegue);
  controls->addWidget(vistaInicial);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PaintBox3D, 1);
  layout->addWidget(leyendaRayado);
  layout->addLayout(controls);
  layout->addWidget(explicacion);

  // Escape and Ctrl+W close the window, as they close any window beside a main one.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* close = new QAction(this);
    close->setShortcut(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
  }

  setTabOrder(PaintBox3D, pliegue);
  setTabOrder(pliegue, animarPliegue);
  setTabOrder(animarPliegue, vistaInicial);
  setTabOrder(vistaInicial, explicacion);

  foldFrames_ = new QTimer(this);
  foldFrames_->setInterval(kFrameMilliseconds);
  foldFrames_->setTimerType(Qt::PreciseTimer);
  connect(foldFrames_, &QTimer::timeout, this, [this] {
    ShowFoldStep(
        foldAnimation_.Step(PaintBox3D->view(), static_cast<double>(foldClock_.elapsed())));
    if (!foldAnimation_.Running()) foldFrames_->stop();
  });
  foldClock_.start();
  connect(pliegue, &QSlider::valueChanged, this, [this](int degrees) {
    // the user takes the fold over
    StopFold();
    ShowFoldStep(Folded(PaintBox3D->view(), degrees));
  });
  connect(animarPliegue, &QPushButton::clicked, this, &Vista3D::AnimateFold);
  connect(vistaInicial, &QPushButton::clicked, this, [this] {
    StopFold();
    ShowFoldStep(ResetView(PaintBox3D->view()));
  });
  // A turn or a zoom by the user takes the camera over from the animation.
  connect(PaintBox3D, &TPaintBox3D::viewChanged, this, [this] {
    StopFold();
    ShowFoldStep(PaintBox3D->view());
  });
  connect(&form, &TForm1::recomputed, this, &Vista3D::Follow);
  // A switch or a place of the constructions panel changes the picture without recomputing the
  // line; the panel hands it to the session first, being connected before this window exists.
  const auto followConstructions = [this] {
    PaintBox3D->setConstructions(form_.session().Shown());
    if (lineKnown_) ShowExplanation();
  };
  for (QCheckBox* box :
       {form.verBisectores, form.verMagnitud, form.verTerceraProyeccion, form.verPuntoC}) {
    if (box != nullptr) connect(box, &QCheckBox::toggled, this, followConstructions);
  }
  for (QSlider* slider : {form.abscisaC, form.abscisaPerfil}) {
    if (slider != nullptr) connect(slider, &QSlider::valueChanged, this, followConstructions);
  }

  resize(kPreferredWidth, kPreferredHeight);
  Retranslate();
  Follow();
}

Vista3D::~Vista3D() = default;

void Vista3D::Retranslate() {
  setWindowTitle(QTr("Vista3D", "Vista 3D · Brelox de la recta"));
  setAccessibleName(QTr("TForm1", "Vista 3D"));
  PaintBox3D->setAccessibleName(QTr("Vista3D", "Vista tridimensional de la recta"));
  PaintBox3D->setToolTip(
      QTr("Vista3D",
          "Arrastre o use las flechas para girar la vista; la rueda, + y - acercan y alejan."));
  rotuloPliegue->setText(QTr("Vista3D", "&Pliegue del plano horizontal:"));
  leyendaRayado->setText(QString::fromStdString(HatchingLegend()));
  ShowFoldDegrees();
  rotuloPliegue->setAccessibleName(QTr("Vista3D", "Rótulo del pliegue"));
  pliegue->setAccessibleName(QTr("Vista3D", "Pliegue del plano horizontal, en grados"));
  animarPliegue->setText(QTr("Vista3D", "&Animar pliegue"));
  animarPliegue->setAccessibleName(QTr("Vista3D", "Animar el pliegue del plano horizontal"));
  vistaInicial->setText(QTr("Vista3D", "&Vista inicial"));
  vistaInicial->setAccessibleName(QTr("Vista3D", "Volver a la vista inicial"));
  explicacion->setAccessibleName(QTr("Vista3D", "Explicación de los tramos de la recta"));
  // The view's own labels (the ground line, the lettering of the marks) are drawn anew.
  PaintBox3D->RedrawTexts();
  if (lineKnown_) ShowExplanation();
}

void Vista3D::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void Vista3D::ShowExplanation() {
  // Laying a text out anew costs more than drawing the whole view: only a changed one is set.
  const QString text = QString::fromStdString(
      WithConstructionCaptions(ExplainStretches(DescribeStretches(a_, b_)),
                               form_.session().Points(), form_.session().Shown()));
  if (text == explicacion->toPlainText()) return;
  explicacion->setPlainText(text);
  PaintBox3D->setAccessibleDescription(text);
}

void Vista3D::ShowFoldStep(const ViewState& view) {
  PaintBox3D->setView(view);
  const int shown = static_cast<int>(std::lround(view.fold));
  if (pliegue->value() != shown) {
    const QSignalBlocker quiet(pliegue);
    pliegue->setValue(shown);
  }
  ShowFoldDegrees();
}

void Vista3D::ShowFoldDegrees() {
  const QString degrees = QStringLiteral("%1°").arg(pliegue->value());
  gradosPliegue->setText(degrees);
  pliegue->setAccessibleDescription(degrees);
}

void Vista3D::StopFold() {
  foldAnimation_.Stop();
  foldFrames_->stop();
}

void Vista3D::AnimateFold() {
  foldAnimation_.Press(PaintBox3D->view(), static_cast<double>(foldClock_.elapsed()));
  foldFrames_->start();
}

void Vista3D::Follow() {
  const LinePoints points = form_.session().Points();
  const SpacePoint a = PointA(points);
  const SpacePoint b = PointB(points);
  PaintBox3D->setConstructions(form_.session().Shown());
  if (lineKnown_ && Same(a, a_) && Same(b, b_)) return;
  lineKnown_ = true;
  a_ = a;
  b_ = b;
  PaintBox3D->setLine(a, b);
  // The text names no coordinates: most moves of a slider leave it as it was.
  ShowExplanation();
}

void Vista3D::showEvent(QShowEvent* event) {
  if (!ownWindow_) ownWindow_.emplace(form_);
  if (!placed_) {
    placed_ = true;
    PlaceBesideMainWindow(*this, form_, QSize(kPreferredWidth, kPreferredHeight));
  }
  QWidget::showEvent(event);
}

void Vista3D::hideEvent(QHideEvent* event) {
  StopFold();
  ownWindow_.reset();
  QWidget::hideEvent(event);
}

void InstallVista3D(TForm1& form) {
  // The button's and the action's texts are the main window's (TForm1::Retranslate).
  auto* button = new QPushButton(&form);
  button->setObjectName(QStringLiteral("BotonVista3D"));
  button->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  button->setAutoDefault(false);
  button->raise();
  QWidget::setTabOrder(form.Corta_L_T, button);
  form.BotonVista3D = button;

  auto* open = new QAction(&form);
  open->setObjectName(QStringLiteral("vista3DAction"));
  open->setShortcut(QKeySequence(Qt::Key_F3));
  open->setShortcutContext(Qt::WindowShortcut);
  form.addAction(open);

  const auto show = [&form] {
    if (form.vista3D == nullptr) form.vista3D = new Vista3D(form);
    form.vista3D->show();
    form.vista3D->raise();
    form.vista3D->activateWindow();
  };
  QObject::connect(button, &QPushButton::clicked, &form, show);
  QObject::connect(open, &QAction::triggered, &form, show);
}
