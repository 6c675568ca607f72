// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ground_line.h"

#include "graphics/delgraph.h"
#include "graphics/world_window.h"

void DrawGroundLine(const TLineState& line) {
  SetPenStyle(0, 0, 1);
  SetDrawColor(13);
  WorldLine(line.FrameLeft, 0, line.FrameRight, 0);
  // Short strokes 10 units under each end of the ground line.
  WorldLine(line.FrameLeft, -10, line.FrameLeft + 10, -10);
  WorldLine(line.FrameRight - 10, -10, line.FrameRight, -10);
  // Two adjacent rectangles, one unit apart, so the frame shows two pixels wide.
  WorldRectangle(line.FrameLeft, line.FrameBottom, line.FrameRight, line.FrameTop);
  WorldRectangle(line.FrameLeft + 1, line.FrameBottom + 1, line.FrameRight - 1, line.FrameTop - 1);
}
