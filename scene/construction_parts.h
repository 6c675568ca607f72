// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces the constructions of the chapter of the line are drawn with.

#include <cstdint>
#include <string_view>

#include "geometry/chapter.h"
#include "geometry/line_state.h"
#include "graphics/delgraph.h"
#include "scene/point_projections.h"

/// A point of space as the picture draws it: abscissa, y of its horizontal projection (minus
/// its depth) and y of its vertical projection (its height), rounded.
struct PicturePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
};

/// Whether the world point lies inside the picture's frame.
bool InFrame(const TLineState& line, std::int32_t x, std::int32_t y);
/// The mark of a projection (light red dot in a yellow ring), only inside the frame.
void MarkPoint(const TLineState& line, std::int32_t x, std::int32_t y, Layer& layer);
/// A white label, only when its corner lies inside the frame.
void LabelPointAt(const TLineState& line, std::string_view text, LabelPoint at, Layer& layer);
/// Where the picture of the line draws an exact point.
PicturePoint PictureOf(const TLineState& line, const ExactPoint& point);
/// Light red reference line at abscissa x between two heights, cut to the frame; none when
/// both ends lie outside it.
void ReferenceLine(const TLineState& line, std::int32_t x, std::int32_t y1, std::int32_t y2,
                   Layer& layer);

/// The right triangles of the true length on ab and a`b`, with the arcs of alpha and beta; a
/// profile line shows both in its profile projection.
void DrawTrueLength(const TLineState& line, Layer& layer);
/// The profile plane at `abscissa`, its 45-degree line and the profile projections a``, b``.
void DrawThirdProjection(const TLineState& line, std::int32_t abscissa, Layer& layer);
