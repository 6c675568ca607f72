// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "geometry/line_state.h"
#include "session/captions.h"

using CaptionTexts = std::vector<std::pair<Caption, std::string>>;

/// The captions the picture of a solved line reports, in the order the picture reaches them: the
/// place of its last label (PXA_, PYA_), the traces (trazaH, trazaV), for an oblique line its
/// first clip point (Label12, Label13), and what its seen stretch reports.
CaptionTexts DrawingCaptions(const TLineState& line);

/// The trace fields as they stand (HX_, HY_, VX_, VY_); HY_ shows the stored value, not the
/// depth.
CaptionTexts TraceFieldCaptions(const TLineState& line);

/// The trace captions and the last label as a line's stored trace fields give them, without
/// solving it again.
CaptionTexts StaleTraceCaptions(const TLineState& line);
