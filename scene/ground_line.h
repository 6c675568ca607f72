// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/line_state.h"
#include "graphics/delgraph.h"

/// The ground line with its end strokes and the double frame, solid, width 1, light magenta.
void DrawGroundLine(const TLineState& line, Layer& layer);
