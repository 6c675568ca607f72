// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/line_state.h"
#include "scene/captions.h"

/// Yellow marks on the four clip points; the first one goes to Label12 and Label13.
void ClipProjections(const TLineState& line, Captions& captions);

/// Both projections of the line as red dashed lines between their clip points.
void DrawClippedProjections(const TLineState& line);
