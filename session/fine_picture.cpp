// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/fine_picture.h"

#include <algorithm>

void SetPictureScale(Session& session, int scale) {
  SetPictureEighths(session, 8 * std::clamp(scale, 1, 64));
}

void SetPictureEighths(Session& session, int eighths) {
  Canvas& picture = session.Picture();
  eighths = std::max(eighths, 8);
  if (picture.FineEighths() == eighths) return;
  picture.SetFineEighths(eighths);
  // Before the first line, and while the picture is not activated, the twin already holds all
  // there is; afterwards the line is painted again. The picture's own pixels come out the same.
  if (eighths == 8) return;
  session.Repaint();
}
