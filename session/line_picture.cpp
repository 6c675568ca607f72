// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/line_picture.h"

void DrawLinePicture(Canvas& canvas, const LinePoints& points) {
  // A fresh canvas each time: pen, brush and font start as on a new window.
  canvas = Canvas(Session::kPictureWidth, Session::kPictureHeight);
  Session session(canvas);
  session.FormActivate();
  session.LoadLine(points);
}
