// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QtGlobal>

#include "session/session.h"

/// The practice picture of a line for a screen of `ratio`, drawn by the core
/// (DrawPracticePicture): where the ratio is above 1, in a canvas twin that many times finer,
/// so that its lines and letters stay sharp; the pixmap carries that ratio.
QPixmap SharpLinePicture(const LinePoints& points, qreal ratio);
