// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/fine_picture.h"

#include <algorithm>

void SetPictureScale(Session& session, int scale) {
  Canvas& picture = session.Picture();
  scale = std::max(scale, 1);
  if (picture.FineScale() == scale) return;
  picture.SetFineScale(scale);
  // Before the first line, and while the picture is not activated, the twin already holds all
  // there is; afterwards the line is painted again. The picture's own pixels come out the same.
  if (scale == 1) return;
  session.Repaint();
}
