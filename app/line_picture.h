// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "session/session.h"

/// The dihedral picture of a line, drawn by the core exactly as the window draws it: a session
/// of its own on a canvas of its own, activated and loaded with the points. The graphics layer,
/// the line state and the world windows are lent for the drawing and then given back, with the
/// picture the layer was drawing on before left exactly as it was.
QImage DrawLinePicture(const LinePoints& points);
