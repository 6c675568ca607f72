// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "graphics/canvas.h"
#include "session/practice_labels.h"
#include "session/session.h"

/// Draws the line of an exercise for a student to read its traces off: the window's picture of
/// the line on a fresh canvas of its size, over the ground line ruled every 10 units, numbered
/// every 50 and with the origin marked, and with labels that would touch another label or a
/// number of the ruler set apart. Above a `fineScale` of 1 the canvas gets a twin that many
/// times finer, drawn alike. Returns the labels as written.
std::vector<PlacedLabel> DrawPracticePicture(Canvas& canvas, const LinePoints& points,
                                             int fineScale = 1);
