// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_picture.h"

#include "app/canvas_image.h"
#include "graphics/canvas.h"
#include "graphics/picture_scale.h"
#include "session/practice_picture.h"

QPixmap SharpLinePicture(const LinePoints& points, qreal ratio) {
  Canvas canvas(Session::kPictureWidth, Session::kPictureHeight);
  const int scale = FineScaleForRatio(ratio);
  DrawPracticePicture(canvas, points, scale);
  const Canvas& drawn = scale > 1 ? *canvas.Fine() : canvas;
  QPixmap pixmap = QPixmap::fromImage(CanvasImage(drawn).copy());
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}
