// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/fine_picture.h"

#include <algorithm>

#include "geometry/line_state.h"
#include "graphics/delgraph.h"
#include "scene/scene.h"

namespace {

class NoCaptions final : public Captions {
 public:
  void SetCaption(Caption /*which*/, const std::string& /*text*/) override {}
};

}  // namespace

void SetPictureScale(Session& session, int scale) {
  Canvas& picture = session.Picture();
  scale = std::max(scale, 1);
  if (picture.FineScale() == scale) return;
  picture.SetFineScale(scale);
  // Before the first line, and while the picture is not attached, the twin already holds all
  // there is; afterwards the line is drawn again, on a copy of the line state so that the
  // recomputation's own state and captions stay untouched. The picture's pixels come out the
  // same, since the drawing depends on the six coordinates alone.
  if (scale == 1 || session.Recomputations() == 0 || !session.CanvasAttached()) return;
  TLineState line = LineState();
  StoreLinePoints(line, session.Points());
  ClearSurface();
  NoCaptions captions;
  DrawScene(line, captions);
}
