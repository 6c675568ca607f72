// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/line_state.h"
#include "scene/captions.h"

/// The whole dihedral picture of the current line; computes its traces first. Does not clear.
void DrawScene(TLineState& line, Captions& captions);

/// Seen stretch of a frontal line, or of an oblique line whose v' lies on the ground line.
void DrawBeyondH(TLineState& line);

/// Seen stretch of a horizontal line, or of an oblique line whose h lies on the ground line.
void DrawBeyondV(TLineState& line);
