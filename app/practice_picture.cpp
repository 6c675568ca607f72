// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_picture.h"

#include "app/canvas_image.h"
#include "graphics/canvas.h"
#include "graphics/picture_scale.h"

QPixmap SharpLinePicture(const LinePoints& points, qreal ratio) {
  // The canvas lives as long as the program: the graphics layer lent to the drawing may still
  // point at it afterwards.
  static Canvas canvas(Session::kPictureWidth, Session::kPictureHeight);
  canvas = Canvas(Session::kPictureWidth, Session::kPictureHeight);
  const int scale = FineScaleForRatio(ratio);
  canvas.SetFineScale(scale);
  {
    Session session(canvas);
    session.FormActivate();
    session.LoadLine(points);
  }
  const Canvas& drawn = scale > 1 ? *canvas.Fine() : canvas;
  QPixmap pixmap = QPixmap::fromImage(CanvasImage(drawn).copy());
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}
