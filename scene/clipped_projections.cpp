// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/clipped_projections.h"

#include "geometry/rounding.h"
#include "graphics/delgraph.h"
#include "graphics/world_window.h"

void ClipProjections(const TLineState& line, Captions& captions) {
  SetPenStyle(4, 0, 1);
  WorldCircle(RoundHalfEven(line.HLeftX), RoundHalfEven(line.HLeftY), 4, 14);
  captions.SetCaption(Caption::Label12, FormatReal(line.HLeftX));
  captions.SetCaption(Caption::Label13, FormatReal(line.HLeftY));
  WorldCircle(RoundHalfEven(line.VLeftX), RoundHalfEven(line.VLeftY), 4, 14);
  WorldCircle(RoundHalfEven(line.HRightX), RoundHalfEven(line.HRightY), 4, 14);
  WorldCircle(RoundHalfEven(line.VRightX), RoundHalfEven(line.VRightY), 4, 14);
}

void DrawClippedProjections(const TLineState& line) {
  // A projection parallel to the ground line or perpendicular to it has no clip points.
  if (line.AZ == line.BZ || line.AX == line.BX) return;
  SetDrawColor(10);
  // A clip point at y 200 or more means the projection leaves the frame far above: skip it.
  if (line.HLeftY < 200 && line.HRightY < 200) {
    WorldDashedLine(RoundHalfEven(line.HLeftX), RoundHalfEven(line.HLeftY),
                    RoundHalfEven(line.HRightX), RoundHalfEven(line.HRightY));
  }
  if (line.VLeftY < 200 && line.VRightY < 200) {
    WorldDashedLine(RoundHalfEven(line.VLeftX), RoundHalfEven(line.VLeftY),
                    RoundHalfEven(line.VRightX), RoundHalfEven(line.VRightY));
  }
}
