#include "app/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent), canvas_(457, 417) {
  // The canvas image covers every pixel of the box, so nothing below needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::flush() {
  const QRect dirty = canvas_.TakeDirty();
  if (!dirty.isEmpty()) update(dirty);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  // Only the asked-for area is copied from the canvas, so an uncovered part of the box gets
  // its picture back as well.
  const QRect area = event->rect() & canvas_.Image().rect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(area.topLeft(), canvas_.Image(), area);
}
