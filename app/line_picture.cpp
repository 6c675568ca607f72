// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/line_picture.h"

#include "app/canvas_image.h"
#include "session/line_picture.h"

QImage DrawLinePicture(const LinePoints& points) {
  // The canvas lives as long as the program, so that the borrowed layer never points at a dead
  // canvas, even when nobody held it before.
  static Canvas canvas(Session::kPictureWidth, Session::kPictureHeight);
  DrawLinePicture(canvas, points);
  return CanvasImage(canvas).copy();
}
