// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "geometry/line_state.h"
#include "graphics/delgraph.h"

/// Where a label is written: the top-left corner of its text, in world units.
struct LabelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

/// White label, lettered as the lettering setting says, with its top-left corner at the point.
void DrawLabel(std::string_view text, LabelPoint at, Layer& layer);

/// Marks, labels and reference lines of a, b, a', b', and the segments a-b and a'-b'.
void DrawPointProjections(const TLineState& line, Layer& layer);

/// The place of the last label the picture of the line writes (the diagnostic PXA_, PYA_).
LabelPoint LastLabel(const TLineState& line);

// Where each label sits beside the point it names.
inline LabelPoint LabelOfA(const TLineState& l) { return {l.AX + 8, l.AY}; }
inline LabelPoint LabelOfB(const TLineState& l) { return {l.BX - 14, l.BY}; }
inline LabelPoint LabelOfA2(const TLineState& l) { return {l.AX - 18, l.AZ - 8}; }
inline LabelPoint LabelOfB2(const TLineState& l) { return {l.BX - 12, l.BZ + 28}; }
inline LabelPoint LabelOfH2(const TLineState& l) { return {l.HX + 12, 28}; }
inline LabelPoint LabelOfH(const TLineState& l) { return {l.HX + 12, l.HY - 8}; }
inline LabelPoint LabelOfV(const TLineState& l) { return {l.VX + 12, 8}; }
inline LabelPoint LabelOfV2(const TLineState& l) { return {l.VX + 4, l.VY}; }
// The profile construction's turned traces, on the abscissa 0.
inline LabelPoint LabelOfProfileH(const TLineState& l) { return {-8, -l.HY}; }
inline LabelPoint LabelOfProfileV2(const TLineState& l) { return {8, l.VY}; }
