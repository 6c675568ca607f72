// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "geometry/line_state.h"
#include "scene/captions.h"

/// Writes trazaH and trazaV ("SI x,y" or "NO") and marks and labels each existing trace.
void ShowTraces(const TLineState& line, Captions& captions);

/// trazaH and trazaV of a line whose two points have equal absolute depths and heights.
void ShowSymmetricTraces(const TLineState& line, Captions& captions);

/// trazaH and trazaV of a profile line, on the common abscissa the user gave its points.
void ShowProfileTraces(const TLineState& line, std::int32_t abscissa, Captions& captions);

/// The profile line turned into the profile plane: arcs, profile projection, traces.
void DrawProfileConstruction(const TLineState& line, Captions& captions);

/// Turns a point in front of V (y < 0) into the profile plane: red arc and two red lines.
void DrawPointRotationFront(std::int32_t y, std::int32_t z);
/// Turns a point behind V (y > 0) into the profile plane: a green arc only.
void DrawPointRotationRear(std::int32_t y, std::int32_t z);
/// Brings H (in front of V) back from the profile view onto h: green arc, marks, red line.
void DrawTraceRotationFront(const TLineState& line);
/// Brings H (behind V) back from the profile view onto h: green arc, marks, red line.
void DrawTraceRotationRear(const TLineState& line);
