// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "geometry/line_state.h"
#include "scene/captions.h"

/// White label with its top-left corner at the world point; shows the point in PXA_ and PYA_.
void DrawLabel(std::string_view text, std::int32_t x, std::int32_t y, Captions& captions);

/// Marks, labels and reference lines of a, b, a', b', and the segments a-b and a'-b'.
void DrawPointProjections(const TLineState& line, Captions& captions);
