// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "graphics/canvas.h"
#include "view3d/projection.h"

/// Fills the convex polygon with the canvas's brush, a row at a time: a pixel belongs to the
/// polygon when its centre lies inside. Corners may lie anywhere; the canvas clips.
void FillConvexPolygon(Canvas& canvas, const ScreenPoint* corners, std::size_t count);
