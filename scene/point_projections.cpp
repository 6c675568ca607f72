// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/point_projections.h"

#include <string>

#include "graphics/delgraph.h"
#include "graphics/world_window.h"
#include "translation/notation.h"

void DrawLabel(std::string_view text, std::int32_t x, std::int32_t y, Captions& captions) {
  SetDrawColor(15);
  WorldText(x, y, Lettered(text));
  captions.SetCaption(Caption::PXA_, std::to_string(x));
  captions.SetCaption(Caption::PYA_, std::to_string(y));
}

void DrawPointProjections(const TLineState& line, Captions& captions) {
  // a = (AX, AY) and b = (BX, BY) on H; a' = (AX, AZ) and b' = (BX, BZ) on V.
  WorldCircle(line.AX, line.AY, 2, 12);
  DrawLabel("a", line.AX + 8, line.AY, captions);
  WorldCircle(line.BX, line.BY, 2, 12);
  DrawLabel("b", line.BX - 14, line.BY, captions);
  WorldCircle(line.AX, line.AZ, 2, 12);
  DrawLabel("a`", line.AX - 18, line.AZ - 8, captions);
  WorldCircle(line.BX, line.BZ, 2, 12);
  DrawLabel("b`", line.BX - 12, line.BZ + 28, captions);

  WorldCircle(line.AX, line.AY, 4, 14);
  WorldCircle(line.AX, line.AZ, 4, 14);
  SetDrawColor(12);
  WorldLine(line.AX, line.AY, line.AX, line.AZ);
  WorldCircle(line.BX, line.BY, 4, 14);
  WorldCircle(line.BX, line.BZ, 4, 14);
  SetDrawColor(12);
  WorldLine(line.BX, line.BY, line.BX, line.BZ);

  // Each reference line is drawn again from the ground line to both projections, so it reaches
  // the ground line even when both projections lie on the same side of it.
  WorldLine(line.AX, 0, line.AX, line.AZ);
  WorldLine(line.AX, line.AY, line.AX, 0);
  WorldLine(line.BX, 0, line.BX, line.BZ);
  WorldLine(line.BX, line.BY, line.BX, 0);

  SetDrawColor(15);
  WorldLine(line.AX, line.AY, line.BX, line.BY);
  WorldLine(line.AX, line.AZ, line.BX, line.BZ);
}
