// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_pictures.h"

#include "app/canvas_image.h"
#include "app/line_picture.h"
#include "session/session.h"
#include "view3d/render.h"
#include "view3d/view_state.h"

QImage DrawPictureShowing(const LinePoints& points, const Constructions& shown) {
  if (!shown.Any()) return DrawLinePicture(points);
  // The canvas lives as long as the program, so that the layer the session lends never points
  // at a dead canvas; made fresh each time, so that pen, brush and font start as on a new window.
  static Canvas canvas(Session::kPictureWidth, Session::kPictureHeight);
  canvas = Canvas(Session::kPictureWidth, Session::kPictureHeight);
  Session session(canvas);
  session.FormActivate();
  session.SetConstructions(shown);
  session.LoadLine(points);
  return CanvasImage(canvas).copy();
}

QImage DrawView3D(const LinePoints& points, const Constructions& shown) {
  Canvas canvas(kPictureWidth, kPictureHeight);
  RenderView3D(canvas, {points.ax, points.ad, points.az}, {points.bx, points.bd, points.bz},
               DefaultView(), shown);
  return CanvasImage(canvas).copy();
}
