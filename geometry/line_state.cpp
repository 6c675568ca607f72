// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/line_state.h"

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

void StoreLinePoints(TLineState& line, const LinePoints& points) {
  // Depths are stored negated: the horizontal projection of a point lies below the ground line.
  line.AX = points.ax;
  line.AY = Negated(points.ad);
  line.AZ = points.az;
  line.BX = points.bx;
  line.BY = Negated(points.bd);
  line.BZ = points.bz;
}
