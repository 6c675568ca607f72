// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/point_projections.h"

#include "translation/notation.h"

void DrawLabel(std::string_view text, LabelPoint at, Layer& layer) {
  layer.SetDrawColor(Color::White);
  layer.WorldText(at.x, at.y, Lettered(text));
}

void DrawPointProjections(const TLineState& line, Layer& layer) {
  // a = (AX, AY) and b = (BX, BY) on H; a' = (AX, AZ) and b' = (BX, BZ) on V.
  layer.WorldCircle(line.AX, line.AY, 2, Color::LightRed);
  DrawLabel("a", LabelOfA(line), layer);
  layer.WorldCircle(line.BX, line.BY, 2, Color::LightRed);
  DrawLabel("b", LabelOfB(line), layer);
  layer.WorldCircle(line.AX, line.AZ, 2, Color::LightRed);
  DrawLabel("a`", LabelOfA2(line), layer);
  layer.WorldCircle(line.BX, line.BZ, 2, Color::LightRed);
  DrawLabel("b`", LabelOfB2(line), layer);

  layer.WorldCircle(line.AX, line.AY, 4, Color::Yellow);
  layer.WorldCircle(line.AX, line.AZ, 4, Color::Yellow);
  layer.SetDrawColor(Color::LightRed);
  layer.WorldLine(line.AX, line.AY, line.AX, line.AZ);
  layer.WorldCircle(line.BX, line.BY, 4, Color::Yellow);
  layer.WorldCircle(line.BX, line.BZ, 4, Color::Yellow);
  layer.SetDrawColor(Color::LightRed);
  layer.WorldLine(line.BX, line.BY, line.BX, line.BZ);

  // Each reference line is drawn again from the ground line to both projections, so it reaches
  // the ground line even when both projections lie on the same side of it.
  layer.WorldLine(line.AX, 0, line.AX, line.AZ);
  layer.WorldLine(line.AX, line.AY, line.AX, 0);
  layer.WorldLine(line.BX, 0, line.BX, line.BZ);
  layer.WorldLine(line.BX, line.BY, line.BX, 0);

  layer.SetDrawColor(Color::White);
  layer.WorldLine(line.AX, line.AY, line.BX, line.BY);
  layer.WorldLine(line.AX, line.AZ, line.BX, line.BZ);
}

LabelPoint LastLabel(const TLineState& line) {
  // The points' labels come first, b' last; then the case labels its traces, v' after h.
  switch (line.Case) {
    case LineCase::CaseProfile:
      return LabelOfProfileV2(line);
    case LineCase::CaseSymmetric:
      return LabelOfB2(line);
    default:
      if (line.TraceVFlag != "NO") return LabelOfV2(line);
      if (line.TraceHFlag != "NO") return LabelOfH(line);
      return LabelOfB2(line);
  }
}
