// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/canvas_image.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent), canvas_(457, 417) {
  // The canvas covers every pixel of the box, so nothing below needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::flush() {
  const PixelRect dirty = canvas_.TakeDirty();
  if (!dirty.Empty()) update(dirty.left, dirty.top, dirty.width, dirty.height);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  // Only the asked-for area is copied from the canvas, so an uncovered part of the box gets
  // its picture back as well.
  const QImage picture = CanvasImage(canvas_);
  const QRect area = event->rect() & picture.rect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(area.topLeft(), picture, area);
}
