// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "geometry/line_state.h"
#include "scene/constructions.h"

/// The dihedral picture of the line with the constructions switched on in `shown`, exactly as
/// the window draws it; with every one off, the plain picture.
QImage DrawPictureShowing(const LinePoints& points, const Constructions& shown);
/// The 3D view of the line as its window opens (the first camera, the horizontal plane
/// upright) with the constructions switched on, at the picture's size.
QImage DrawView3D(const LinePoints& points, const Constructions& shown);
