// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's construct mode: the student places the projections, the traces and the
// ends of the seen stretch on an empty picture, by click or with a cursor moved by the arrow
// keys, and the core checks each element as it is placed.
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "app/canvas_image.h"
#include "app/language.h"
#include "app/practicar.h"
#include "graphics/canvas.h"
#include "graphics/picture_scale.h"
#include "session/session.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const QColor kRight(0, 110, 0);
const QColor kWrong(180, 0, 0);

// The keyboard cursor moves one unit a key, ten with Shift.
constexpr int kLongStep = 10;

}  // namespace

/// The picture a student constructs on. It shows the core's pixels, sharp at the screen's
/// ratio, and hands clicks and keys to the window.
class DibujoConstruir : public QWidget {
 public:
  explicit DibujoConstruir(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dibujoConstruir"));
    setFixedSize(Session::kPictureWidth, Session::kPictureHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
  }

  std::function<void(QPointF)> clicked;
  std::function<void(int right, int up)> moved;
  std::function<void()> entered;

  /// Draws the round's picture for this screen's ratio.
  void Show(const ConstructRound& round) {
    const int scale = FineScaleForRatio(devicePixelRatioF());
    canvas_ = Canvas(Session::kPictureWidth, Session::kPictureHeight);
    canvas_.SetFineScale(scale);
    round.Paint(canvas_);
    const Canvas& drawn = scale > 1 ? *canvas_.Fine() : canvas_;
    picture_ = QPixmap::fromImage(CanvasImage(drawn).copy());
    picture_.setDevicePixelRatio(scale);
    update();
  }
  const QPixmap& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (hasFocus()) {
      painter.setPen(QPen(palette().highlight().color(), 2));
      painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    if (clicked) clicked(event->position());
  }

  void keyPressEvent(QKeyEvent* event) override {
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? kLongStep : 1;
    switch (event->key()) {
      case Qt::Key_Left:
        return moved(-step, 0);
      case Qt::Key_Right:
        return moved(step, 0);
      case Qt::Key_Up:
        return moved(0, step);
      case Qt::Key_Down:
        return moved(0, -step);
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return entered();
      default:
        QWidget::keyPressEvent(event);
    }
  }

  void focusInEvent(QFocusEvent* event) override {
    update();
    QWidget::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    update();
    QWidget::focusOutEvent(event);
  }

 private:
  // The canvas lives as long as the widget: the layer that painted it may still point at it.
  Canvas canvas_{Session::kPictureWidth, Session::kPictureHeight};
  QPixmap picture_;
};

QWidget* Practicar::BuildConstruct() {
  paginaConstruir = new QWidget(this);
  paginaConstruir->setObjectName(QStringLiteral("paginaConstruir"));
  dibujoConstruir = new DibujoConstruir(paginaConstruir);
  pasoActual = new QLabel(paginaConstruir);
  pasoActual->setObjectName(QStringLiteral("pasoActual"));
  pasoActual->setTextFormat(Qt::PlainText);
  pistas = new QListWidget(paginaConstruir);
  pistas->setObjectName(QStringLiteral("pistas"));
  pistas->setWordWrap(true);
  pistas->setMinimumHeight(96);

  auto* steps = new QGridLayout;
  auto* group = new QButtonGroup(paginaConstruir);
  for (int i = 0; i < kConstructStepCount; ++i) {
    auto* button = new QPushButton(paginaConstruir);
    button->setObjectName(QStringLiteral("paso%1").arg(i));
    button->setCheckable(true);
    button->setAutoDefault(false);
    group->addButton(button, i);
    pasosConstruir[i] = button;
    // The projections of A and B, then the traces, in pairs; the seen stretch's ends below.
    steps->addWidget(button, i / 2, i % 2);
    connect(button, &QPushButton::clicked, this, [this, i] {
      construct_.SelectStep(static_cast<ConstructStep>(i));
      ShowConstruct();
    });
  }
  noTiene = new QPushButton(paginaConstruir);
  noTiene->setObjectName(QStringLiteral("noTiene"));
  noTiene->setAutoDefault(false);
  solucionConstruir = new QPushButton(paginaConstruir);
  solucionConstruir->setObjectName(QStringLiteral("solucionConstruir"));
  solucionConstruir->setAutoDefault(false);
  connect(noTiene, &QPushButton::clicked, this, [this] {
    construct_.DeclareMissing(construct_.CurrentStep());
    ConstructPlaced();
  });
  connect(solucionConstruir, &QPushButton::clicked, this, [this] {
    construct_.ShowSolution();
    ConstructPlaced();
  });
  dibujoConstruir->clicked = [this](QPointF at) {
    construct_.PlaceAtPixel(at.x(), at.y());
    ConstructPlaced();
  };
  dibujoConstruir->moved = [this](int right, int up) {
    construct_.MoveCursor(right, up);
    ShowConstruct();
  };
  dibujoConstruir->entered = [this] {
    construct_.PlaceAtCursor();
    ConstructPlaced();
  };

  // The picture with its hints under it; the elements to choose beside it.
  auto* side = new QVBoxLayout;
  side->addLayout(steps);
  side->addWidget(noTiene);
  side->addStretch(1);
  side->addWidget(solucionConstruir);
  auto* pictureColumn = new QVBoxLayout;
  pictureColumn->addWidget(dibujoConstruir);
  pictureColumn->addWidget(pasoActual);
  pictureColumn->addWidget(pistas, 1);
  auto* layout = new QHBoxLayout(paginaConstruir);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(pictureColumn);
  layout->addLayout(side, 1);

  // In the tab order right after the mode's choice: the picture, the elements, the buttons.
  QWidget* previous = modoConstruir;
  const auto follow = [this, &previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  follow(dibujoConstruir);
  for (QPushButton* step : pasosConstruir) follow(step);
  follow(noTiene);
  follow(solucionConstruir);
  follow(pistas);
  paginaConstruir->hide();
  return paginaConstruir;
}

void Practicar::RetranslateConstruct() {
  modoConstruir->setText(QTr("Construir", "Const&ruir"));
  modoConstruir->setAccessibleName(QTr("Construir", "Modo: construir la solución en el dibujo"));
  dibujoConstruir->setAccessibleName(QTr("Construir", "Dibujo para construir la solución"));
  dibujoConstruir->setToolTip(
      QTr("Construir",
          "Pulse donde va el elemento, o mueva el cursor con las flechas (con Mayús, de diez en "
          "diez) y pulse Intro."));
  dibujoConstruir->setAccessibleDescription(dibujoConstruir->toolTip());
  noTiene->setText(QTr("Construir", "No t&iene"));
  noTiene->setAccessibleName(
      QTr("Construir", "El elemento elegido no existe: traza que falta o ningún tramo visto"));
  // The other modes' button keeps the Alt letter.
  solucionConstruir->setText(QTr("Practicar", "Ver la solución"));
  solucionConstruir->setAccessibleName(solucionConstruir->text());
  for (int i = 0; i < kConstructStepCount; ++i) {
    pasosConstruir[i]->setAccessibleName(
        QTr("Construir", "Colocar %1")
            .arg(Q(ConstructRound::StepLabel(static_cast<ConstructStep>(i)))));
  }
  pistas->setAccessibleName(QTr("Construir", "Pistas"));
  pasoActual->setAccessibleName(QTr("Construir", "Elemento que se coloca"));
  construct_.Retranslate();
  ShowConstruct();
}

void Practicar::ShowConstruct() {
  if (!modoConstruir->isChecked()) return;
  const ConstructStep current = construct_.CurrentStep();
  for (int i = 0; i < kConstructStepCount; ++i) {
    const auto step = static_cast<ConstructStep>(i);
    const ConstructMark& mark = construct_.Mark(step);
    QString text = Q(ConstructRound::StepLabel(step));
    if (mark.state != StepState::Empty)
      text += mark.right ? QStringLiteral(" ✔") : QStringLiteral(" ✘");
    pasosConstruir[i]->setText(text);
    pasosConstruir[i]->setChecked(step == current);
  }
  const bool canLack = current != ConstructStep::A && current != ConstructStep::A2 &&
                       current != ConstructStep::B && current != ConstructStep::B2;
  noTiene->setEnabled(canLack);
  pasoActual->setText(
      QTr("Construir", "Elemento que se coloca: %1").arg(Q(ConstructRound::StepLabel(current))));
  pistas->clear();
  for (int i = 0; i < kConstructStepCount; ++i) {
    const ConstructMark& mark = construct_.Mark(static_cast<ConstructStep>(i));
    if (mark.state == StepState::Empty) continue;
    auto* line = new QListWidgetItem(
        (mark.right ? QStringLiteral("✔ ") : QStringLiteral("✘ ")) + Q(mark.text), pistas);
    line->setForeground(mark.right ? kRight : kWrong);
  }
  if (construct_.Settled()) new QListWidgetItem(Q(PracticeRound::LateNotice()), pistas);
  dibujoConstruir->Show(construct_);
  puntuacion->setText(Q(construct_.ScoreText()));
}

void Practicar::ConstructPlaced() {
  round_.SetScore(construct_.score());
  ShowConstruct();
}
