// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/line_state.h"

TLineState& LineState() {
  static TLineState line;
  return line;
}

void SetFrameConstants(TLineState& line) {
  line.FrameLeft = -200;
  line.FrameRight = 225;
  line.FrameBottom = -220;
  line.FrameTop = 240;
  line.ExtendLeft = -190;
  line.ExtendRight = 190;
}

std::int32_t Negated(std::int32_t v) {
  return static_cast<std::int32_t>(-static_cast<std::int64_t>(v));
}
