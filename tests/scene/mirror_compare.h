// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Comparing a picture drawn with abscissas growing leftwards against the same picture drawn
// the designed way: its line work must be the other turned left to right, column c of one on
// column kMirrorColumns - c of the other, while its labels, which read left to right in both,
// are left out of the comparison.

#include <QRect>
#include <QString>
#include <utility>
#include <vector>

#include "base/rounding.h"
#include "geometry/line_state.h"
#include "graphics/canvas.h"
#include "graphics/delgraph.h"
#include "scene/point_projections.h"

/// The frame's left side, column 0, and its right side, column 453, trade places.
constexpr int kMirrorColumns = 453;

/// Boxes left out of the comparison, in the unmirrored picture's columns: every label the
/// picture of the line may write (a mirrored label's box turned back lands on the same columns),
/// wide enough for the letters of any lettering; and the dash-dot-dot circles that mark where
/// the projections leave the frame, whose dashes run round the same way in both pictures.
inline std::vector<QRect> LabelBoxes(const TLineState& line) {
  Canvas scratch(1, 1);
  Layer layer(scratch);
  layer.Windows().DeviceMaxX = Layer::GetMaxPixelX();
  layer.Windows().DeviceMaxY = Layer::GetMaxPixelY();
  layer.DefineWorldWindow(2, -200.0, -300.0, 400.0, 300.0);
  layer.SelectWorldWindow(2);
  std::vector<QRect> boxes;
  for (const LabelPoint& p : {LabelOfA(line), LabelOfB(line), LabelOfA2(line), LabelOfB2(line),
                              LabelOfH2(line), LabelOfH(line), LabelOfV(line), LabelOfV2(line),
                              LabelOfProfileH(line), LabelOfProfileV2(line)}) {
    boxes.emplace_back(layer.WorldToPixelX(p.x) - 2, layer.WorldToPixelY(p.y) - 2, 40, 24);
  }
  for (const auto& [x, y] : {std::pair{line.HLeftX, line.HLeftY},
                             {line.VLeftX, line.VLeftY},
                             {line.HRightX, line.HRightY},
                             {line.VRightX, line.VRightY}}) {
    const int column = layer.WorldToPixelX(RoundHalfEven(x));
    const int row = layer.WorldToPixelY(RoundHalfEven(y));
    boxes.emplace_back(column - 6, row - 6, 13, 13);
  }
  return boxes;
}

/// The first pixel of columns 0..kMirrorColumns, outside the boxes, where `mirrored` does not
/// hold `plain` turned left to right, as text; empty when there is none. `drawn` counts the
/// pixels compared that are not black.
inline QString FirstUnmirroredLineWork(const Canvas& plain, const Canvas& mirrored,
                                       const std::vector<QRect>& labels, int& drawn) {
  drawn = 0;
  for (int y = 0; y < plain.Height(); ++y) {
    for (int x = 0; x <= kMirrorColumns; ++x) {
      bool inLabel = false;
      for (const QRect& box : labels) inLabel = inLabel || box.contains(x, y);
      if (inLabel) continue;
      const ColorValue want = plain.Pixel(x, y);
      const ColorValue got = mirrored.Pixel(kMirrorColumns - x, y);
      if (want != got) {
        return QStringLiteral("(%1, %2): %3 against %4")
            .arg(x)
            .arg(y)
            .arg(want, 6, 16, QLatin1Char('0'))
            .arg(got, 6, 16, QLatin1Char('0'));
      }
      drawn += want != 0;
    }
  }
  return {};
}
