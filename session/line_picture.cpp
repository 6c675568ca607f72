// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/line_picture.h"

#include <cstdint>
#include <optional>

#include "geometry/line_state.h"
#include "graphics/delgraph.h"
#include "graphics/world_window.h"

namespace {

/// Everything the core keeps once for the whole program, saved on construction and put back on
/// destruction. Attaching a canvas clears it and resets its brush and font, so the previous
/// canvas is restored whole from a copy.
class BorrowedLayer {
 public:
  BorrowedLayer()
      : previous_(TargetCanvas()),
        line_(LineState()),
        windows_(WorldMapping()),
        fillPattern_(FillPatternCode()),
        fillColor_(FillColorIndex()) {
    if (previous_ != nullptr) picture_.emplace(*previous_);
  }
  BorrowedLayer(const BorrowedLayer&) = delete;
  BorrowedLayer& operator=(const BorrowedLayer&) = delete;

  ~BorrowedLayer() {
    if (previous_ != nullptr) {
      AttachCanvas(*previous_);
      SetFillPattern(fillPattern_, fillColor_);
      // Same size, so the copy goes into the buffer a face already shows.
      *previous_ = *picture_;
    }
    LineState() = line_;
    WorldMapping() = windows_;
  }

 private:
  Canvas* previous_;
  std::optional<Canvas> picture_;
  TLineState line_;
  WorldWindows windows_;
  std::uint16_t fillPattern_;
  std::uint8_t fillColor_;
};

}  // namespace

void DrawLinePicture(Canvas& canvas, const LinePoints& points) {
  const BorrowedLayer borrowed;
  // A fresh canvas each time: pen, brush and font start as on a new window.
  canvas = Canvas(Session::kPictureWidth, Session::kPictureHeight);
  Session session(canvas);
  session.FormActivate();
  session.LoadLine(points);
}
