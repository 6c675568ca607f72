// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/canvas.h"
#include "graphics/palette.h"
#include "view3d/construction_model.h"
#include "view3d/projection.h"

/// Palette colours of the constructions in the view.
namespace construction_colors {
constexpr Color kFirstBisector = Color::Yellow;    // hatched across, see-through
constexpr Color kSecondBisector = Color::Magenta;  // hatched upright, see-through
constexpr Color kBisectorPoint = Color::Yellow;    // i and j
constexpr Color kAlphaLeg = Color::LightRed;       // the triangle of alpha
constexpr Color kBetaLeg = Color::LightGreen;      // the triangle of beta
constexpr Color kPointC = Color::White;            // C, as A and B
}  // namespace construction_colors

/// The bisector planes: a hatch of their own colour and their edges, so that the planes of
/// projection and the line show through between the hatch's lines. Goes over the background
/// and under the line.
void RenderConstructionPlanes(Canvas& canvas, const ConstructionModel& model,
                              const ViewProjection& projection);
/// The triangles, C with its projecting and reference lines, and the marks with their labels
/// in the current lettering. Goes over the line.
void RenderConstructionItems(Canvas& canvas, const ConstructionModel& model,
                             const ViewProjection& projection);
