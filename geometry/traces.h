// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "geometry/line_state.h"

/// The case of the stored line; the first test that holds decides.
LineCase ClassifyCase(const TLineState& line);

/// y of the horizontal projection a-b at x.
long double HorizontalYAt(const TLineState& line, long double x);

/// y of the vertical projection a'-b' at x.
long double VerticalYAt(const TLineState& line, long double x);

/// Sets the trace fields the case of the stored line sets; other fields keep their values.
void ComputeTraces(TLineState& line);

/// Sets the eight clip points from HX, HY, VX, VY and the ends of the ground line.
void ComputeClipPoints(TLineState& line);
