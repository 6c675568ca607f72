// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shape.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

TShape::TShape(const QColor& penColor, QWidget* parent) : QWidget(parent), penColor_(penColor) {
  // A frame drawn over other controls: clicks go to whatever lies below.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(penColor_, 1, Qt::SolidLine));
  painter.setBrush(Qt::NoBrush);
  // The corner ellipses are a quarter of the shorter side across, so the radius is an eighth.
  const int shorter = std::min(width(), height());
  const qreal radius = shorter / 8.0;
  painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), radius, radius);
}
