// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "graphics/delgraph.h"

/// The ground line from abscissa `left` to `right` ruled as on a worksheet: a short tick under
/// it every 10 units, a longer one every 50 with the abscissa written under it, and a stroke
/// across it at the origin. Ticks and numbers keep their size in pixels at any world window;
/// with abscissas growing leftwards the ticks follow them and the numbers still read left to
/// right. Leaves the pen solid, width 1, light magenta.
void DrawRuledGroundLine(Layer& layer, std::int32_t left, std::int32_t right);
