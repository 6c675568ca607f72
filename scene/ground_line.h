// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/line_state.h"

/// The ground line with its end strokes and the double frame, solid, width 1, colour 13.
void DrawGroundLine(const TLineState& line);
