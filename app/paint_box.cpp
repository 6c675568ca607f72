// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "app/canvas_image.h"
#include "graphics/picture_scale.h"
#include "session/fine_picture.h"

namespace {

/// Whether the screen shows one device pixel per pixel of the picture.
bool OnePixelPerPixel(qreal ratio) { return std::abs(ratio - 1.0) < 1e-3; }

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent), canvas_(457, 417) {
  // The canvas covers every pixel of the box, so nothing below needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::flush() {
  const PixelRect dirty = canvas_.TakeDirty();
  if (dirty.Empty()) return;
  if (OnePixelPerPixel(devicePixelRatioF())) {
    update(dirty.left, dirty.top, dirty.width, dirty.height);
    return;
  }
  // A pixel of the picture may share a device pixel with its neighbours.
  resampler_.Changed(dirty);
  update(dirty.left - 1, dirty.top - 1, dirty.width + 2, dirty.height + 2);
}

void TPaintBox::setFineScale(int scale) {
  if (session_ != nullptr) {
    SetPictureScale(*session_, scale);
  } else {
    canvas_.SetFineScale(scale);
  }
  canvas_.TakeDirty();
  shown_ = QImage();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  QPainter painter(this);
  if (!OnePixelPerPixel(ratio)) {
    paintFine(painter, ratio);
    return;
  }
  if (canvas_.Fine() != nullptr) setFineScale(1);  // back on a screen of ratio 1
  // Only the asked-for area is copied from the canvas, so an uncovered part of the box gets
  // its picture back as well.
  const QImage picture = CanvasImage(canvas_);
  const QRect area = event->rect() & picture.rect();
  if (area.isEmpty()) return;
  painter.drawImage(area.topLeft(), picture, area);
}

void TPaintBox::paintFine(QPainter& painter, qreal ratio) {
  const int scale = FineScaleForRatio(ratio);
  if (scale != canvas_.FineScale()) setFineScale(scale);
  Canvas& source = scale > 1 ? *canvas_.Fine() : canvas_;
  // The box's size in whole device pixels, rounded as the window's own device size is.
  const QSize size(qRound(canvas_.Width() * ratio), qRound(canvas_.Height() * ratio));
  if (source.Width() == size.width() && source.Height() == size.height()) {
    resampler_.TakeChanged(canvas_);
    // The twin has the device's pixels already: it is shown as it is, one buffer pixel on each
    // device pixel, under a painter whose transform undoes the screen's scale.
    shown_ = QImage();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(QPoint(0, 0), CanvasImage(source));
    painter.restore();
    return;
  }
  const bool whole = shown_.size() != size;
  if (whole) shown_ = QImage(size, QImage::Format_RGB32);
  resampler_.Refresh(canvas_, whole, reinterpret_cast<std::uint32_t*>(shown_.bits()), size.width(),
                     size.height(), static_cast<int>(shown_.bytesPerLine() / 4),
                     PixelOrder::kRgb32);
  // One device pixel of the image on each device pixel of the screen: no second scaling.
  shown_.setDevicePixelRatio(ratio);
  painter.drawImage(QPointF(0, 0), shown_);
  // A box that does not end on a whole device pixel keeps a sliver past the image: black, as
  // the picture's ground.
  const QSizeF covered = shown_.deviceIndependentSize();
  if (covered.width() < width()) {
    painter.fillRect(QRectF(covered.width(), 0, width() - covered.width(), height()), Qt::black);
  }
  if (covered.height() < height()) {
    painter.fillRect(QRectF(0, covered.height(), width(), height() - covered.height()), Qt::black);
  }
}
