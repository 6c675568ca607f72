// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/clipped_projections.h"

#include "base/rounding.h"

void ClipProjections(const TLineState& line, Layer& layer) {
  layer.SetPenStyle(4, 0, 1);
  layer.WorldCircle(RoundHalfEven(line.HLeftX), RoundHalfEven(line.HLeftY), 4, Color::Yellow);
  layer.WorldCircle(RoundHalfEven(line.VLeftX), RoundHalfEven(line.VLeftY), 4, Color::Yellow);
  layer.WorldCircle(RoundHalfEven(line.HRightX), RoundHalfEven(line.HRightY), 4, Color::Yellow);
  layer.WorldCircle(RoundHalfEven(line.VRightX), RoundHalfEven(line.VRightY), 4, Color::Yellow);
}

void DrawClippedProjections(const TLineState& line, Layer& layer) {
  // A projection parallel to the ground line or perpendicular to it has no clip points.
  if (line.AZ == line.BZ || line.AX == line.BX) return;
  layer.SetDrawColor(Color::LightGreen);
  // A clip point at y 200 or more means the projection leaves the frame far above: skip it.
  if (line.HLeftY < 200 && line.HRightY < 200) {
    layer.WorldDashedLine(RoundHalfEven(line.HLeftX), RoundHalfEven(line.HLeftY),
                          RoundHalfEven(line.HRightX), RoundHalfEven(line.HRightY));
  }
  if (line.VLeftY < 200 && line.VRightY < 200) {
    layer.WorldDashedLine(RoundHalfEven(line.VLeftX), RoundHalfEven(line.VLeftY),
                          RoundHalfEven(line.VRightX), RoundHalfEven(line.VRightY));
  }
}
