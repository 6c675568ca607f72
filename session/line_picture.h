// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/canvas.h"
#include "session/session.h"

/// Draws the dihedral picture of a line on `canvas` exactly as the window draws it: a session of
/// its own, activated and loaded with the points, on a fresh canvas of the picture's size. The
/// graphics layer, the line state and the world windows are lent for the drawing and given back,
/// with the canvas the layer drew on before left exactly as it was (pixels, pen, brush, font).
/// Where no canvas was attached before, the layer stays on `canvas`, which must then outlive it.
void DrawLinePicture(Canvas& canvas, const LinePoints& points);
