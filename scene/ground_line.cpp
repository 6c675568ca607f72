// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ground_line.h"

void DrawGroundLine(const TLineState& line, Layer& layer) {
  layer.SetPenStyle(0, 0, 1);
  layer.SetDrawColor(Color::LightMagenta);
  layer.WorldLine(line.FrameLeft, 0, line.FrameRight, 0);
  // Short strokes 10 units under each end of the ground line.
  layer.WorldLine(line.FrameLeft, -10, line.FrameLeft + 10, -10);
  layer.WorldLine(line.FrameRight - 10, -10, line.FrameRight, -10);
  // Two adjacent rectangles, one unit apart, so the frame shows two pixels wide.
  layer.WorldRectangle(line.FrameLeft, line.FrameBottom, line.FrameRight, line.FrameTop);
  layer.WorldRectangle(line.FrameLeft + 1, line.FrameBottom + 1, line.FrameRight - 1,
                       line.FrameTop - 1);
}
