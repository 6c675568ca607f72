// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/line_state.h"
#include "graphics/delgraph.h"

/// Paints the whole dihedral picture of a solved line on the layer. Does not clear.
void DrawScene(const TLineState& line, Layer& layer);
