// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

/// Top-left corner of a window of `outer` size (frame and title bar included) centred in the
/// screen's `available` area; on a screen too small for it the corner stays at the area's left
/// or top edge, so that the title bar can still be reached.
QPoint CentredWindowPosition(const QRect& available, const QSize& outer);

/// Where a second window (frame included) goes beside the main window `mainFrame`: right of it
/// or left of it, whichever side holds the `preferred` size, else the roomier side when it holds
/// at least `minimum`; on a screen with no such room it lies over the main window's picture,
/// left of column `keepClearFrom` (the sliders and captions start there), and never past the
/// screen. The size is the preferred one cut to the room; the top is the main window's, moved
/// up as far as the screen needs.
QRect BesideWindowPlace(const QRect& available, const QRect& mainFrame, int keepClearFrom,
                        const QSize& preferred, const QSize& minimum);

/// Moves and sizes `window` by BesideWindowPlace on the screen of `main`, for the main window's
/// sliders and `minimum` (the window's own minimum size when empty, frame not included); the
/// frame is taken to be as thick as the main window's.
void PlaceBesideMainWindow(QWidget& window, const QWidget& main, const QSize& preferred,
                           QSize minimum = QSize());
