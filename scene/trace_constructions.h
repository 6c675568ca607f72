// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "geometry/line_state.h"
#include "graphics/delgraph.h"

/// Marks and labels each existing trace, with its reference line to the ground line.
void ShowTraces(const TLineState& line, Layer& layer);

/// The profile line turned into the profile plane: arcs, profile projection, traces.
void DrawProfileConstruction(const TLineState& line, Layer& layer);

/// Turns a point in front of V (y < 0) into the profile plane: red arc and two red lines.
void DrawPointRotationFront(std::int32_t y, std::int32_t z, Layer& layer);
/// Turns a point behind V (y > 0) into the profile plane: a green arc only.
void DrawPointRotationRear(std::int32_t y, std::int32_t z, Layer& layer);
/// Brings H (in front of V) back from the profile view onto h: green arc, marks, red line.
void DrawTraceRotationFront(const TLineState& line, Layer& layer);
/// Brings H (behind V) back from the profile view onto h: green arc, marks, red line.
void DrawTraceRotationRear(const TLineState& line, Layer& layer);
