// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "scene/construction_parts.h"

namespace {

/// The profile projection of one point, with the reference lines that carry it there: from its
/// horizontal projection across to the 45-degree line and up, and from its vertical projection
/// across. A point of depth d and height z lands at (abscissa + d, z).
void ProfileProjection(const TLineState& line, std::int32_t plane, std::int32_t x, std::int32_t y,
                       std::int32_t z, std::string_view label, Layer& layer) {
  const std::int32_t px = plane - y;  // y is minus the depth
  layer.SetDrawColor(Color::LightRed);
  if (InFrame(line, px, y) && InFrame(line, x, y)) layer.WorldLine(x, y, px, y);
  ReferenceLine(line, px, y, z, layer);
  if (InFrame(line, px, z) && InFrame(line, x, z)) {
    layer.SetDrawColor(Color::LightRed);
    layer.WorldLine(x, z, px, z);
  }
  MarkPoint(line, px, z, layer);
  LabelPointAt(line, label, {px + 6, z + 16}, layer);
}

}  // namespace

void DrawThirdProjection(const TLineState& line, std::int32_t abscissa, Layer& layer) {
  // The profile plane's trace, which is also its ground line with V.
  layer.SetDrawColor(Color::LightMagenta);
  layer.WorldLine(abscissa, line.FrameBottom, abscissa, line.FrameTop);
  // The 45-degree line y = abscissa - x through the plane's foot, cut to the frame.
  const std::int32_t x1 = std::max(line.FrameLeft, abscissa - line.FrameTop);
  const std::int32_t x2 = std::min(line.FrameRight, abscissa - line.FrameBottom);
  layer.SetDrawColor(Color::Green);
  if (x1 < x2) layer.WorldLine(x1, abscissa - x1, x2, abscissa - x2);

  ProfileProjection(line, abscissa, line.AX, line.AY, line.AZ, "a``", layer);
  ProfileProjection(line, abscissa, line.BX, line.BY, line.BZ, "b``", layer);
  // The profile projection of the line: a`` to b``.
  const std::int32_t ax = abscissa - line.AY;
  const std::int32_t bx = abscissa - line.BY;
  if (InFrame(line, ax, line.AZ) && InFrame(line, bx, line.BZ)) {
    layer.SetDrawColor(Color::White);
    layer.WorldLine(ax, line.AZ, bx, line.BZ);
  }
}
