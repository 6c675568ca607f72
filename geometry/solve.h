// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/line_state.h"

/// The line through A and B solved: its case, traces, clip points, seen stretch, profile
/// construction, exact traces, quadrants and stretches. The trace fields a case leaves alone keep
/// the values of `previous` (the line solved before; none for the first line): a line whose
/// points have mirrored depths and heights computes no trace fields at all.
TLineState Solve(const LinePoints& points, const TLineState* previous);

/// The first stage of Solve alone: A and B and the frame stored, every derived field as in
/// `previous`, the trace flags and the derived values left as they were.
TLineState StoreOnly(const LinePoints& points, const TLineState* previous);
