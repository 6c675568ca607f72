// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/canvas.h"
#include "session/session.h"

/// Draws the dihedral picture of a line on `canvas` exactly as the window draws it: a session of
/// its own, activated and loaded with the points (clamped to the sliders' limits), on a fresh
/// canvas of the picture's size.
void DrawLinePicture(Canvas& canvas, const LinePoints& points);
