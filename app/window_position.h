// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// Top-left corner of a window of `outer` size (frame and title bar included) centred in the
/// screen's `available` area; on a screen too small for it the corner stays at the area's left
/// or top edge, so that the title bar can still be reached.
QPoint CentredWindowPosition(const QRect& available, const QSize& outer);
