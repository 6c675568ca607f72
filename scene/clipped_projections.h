// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/line_state.h"
#include "graphics/delgraph.h"

/// Yellow marks on the four clip points.
void ClipProjections(const TLineState& line, Layer& layer);

/// Both projections of the line as red dashed lines between their clip points.
void DrawClippedProjections(const TLineState& line, Layer& layer);
