// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint_box_3d.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/canvas_image.h"

namespace {

// One notch of a mouse wheel is 120 units; each notch zooms by this factor.
constexpr double kWheelZoom = 1.15;

}  // namespace

TPaintBox3D::TPaintBox3D(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the canvas covers the whole widget
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 160);
  setCursor(Qt::OpenHandCursor);
}

TPaintBox3D::~TPaintBox3D() = default;

void TPaintBox3D::setLine(SpacePoint a, SpacePoint b) {
  if (a.x == a_.x && a.depth == a_.depth && a.height == a_.height && b.x == b_.x &&
      b.depth == b_.depth && b.height == b_.height) {
    return;
  }
  a_ = a;
  b_ = b;
  stale_ = true;
  update();
}

void TPaintBox3D::setView(const ViewState& view) {
  if (view == view_) return;
  view_ = view;
  stale_ = true;
  update();
}

void TPaintBox3D::setConstructions(const Constructions& shown) {
  if (shown == shown_) return;
  shown_ = shown;
  stale_ = true;
  update();
}

void TPaintBox3D::RedrawTexts() {
  // The renderer keeps the background, ground line label included, until the view changes.
  renderer_ = View3DRenderer();
  stale_ = true;
  update();
}

void TPaintBox3D::ChangeView(const ViewState& view) {
  if (view == view_) return;
  setView(view);
  emit viewChanged();
}

const Canvas& TPaintBox3D::canvas() {
  Render();
  return *canvas_;
}

void TPaintBox3D::Render() {
  const double ratio = devicePixelRatioF();
  const int width = std::max(1, static_cast<int>(std::lround(this->width() * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(this->height() * ratio)));
  if (!canvas_ || canvas_->Width() != width || canvas_->Height() != height || ratio != ratio_) {
    canvas_ = std::make_unique<Canvas>(width, height);
    ratio_ = ratio;
    stale_ = true;
  }
  if (!stale_) return;
  // Letters and marks at the screen's ratio: as large on a dense screen as on a plain one.
  renderer_.Render(*canvas_, a_, b_, view_, shown_, ratio);
  canvas_->TakeDirty();  // the whole canvas is shown every time
  stale_ = false;
}

void TPaintBox3D::paintEvent(QPaintEvent* /*event*/) {
  Render();
  QImage image = CanvasImage(*canvas_);
  image.setDevicePixelRatio(devicePixelRatioF());
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), image);
}

void TPaintBox3D::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  dragging_ = true;
  dragFrom_ = event->position();
  setCursor(Qt::ClosedHandCursor);
}

void TPaintBox3D::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPointF delta = event->position() - dragFrom_;
  dragFrom_ = event->position();
  ChangeView(DragOrbit(view_, delta.x(), delta.y()));
}

void TPaintBox3D::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  setCursor(Qt::OpenHandCursor);
}

void TPaintBox3D::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  ChangeView(Zoomed(view_, std::pow(kWheelZoom, notches)));
}

void TPaintBox3D::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      ChangeView(KeyOrbit(view_, OrbitKey::Left));
      return;
    case Qt::Key_Right:
      ChangeView(KeyOrbit(view_, OrbitKey::Right));
      return;
    case Qt::Key_Up:
      ChangeView(KeyOrbit(view_, OrbitKey::Up));
      return;
    case Qt::Key_Down:
      ChangeView(KeyOrbit(view_, OrbitKey::Down));
      return;
    case Qt::Key_Plus:
      ChangeView(Zoomed(view_, kWheelZoom));
      return;
    case Qt::Key_Minus:
      ChangeView(Zoomed(view_, 1 / kWheelZoom));
      return;
    case Qt::Key_Home:
      ChangeView(ResetView(view_));
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}
