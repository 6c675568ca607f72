// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "graphics/canvas.h"

/// The canvas's pixels as a read-only RGB32 image that shares the canvas's buffer: nothing is
/// copied, so the image shows the canvas as it is now and must not outlive it. Anything that
/// writes to the image detaches it onto a copy of its own.
inline QImage CanvasImage(const Canvas& canvas) {
  return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                static_cast<qsizetype>(canvas.Stride()) * 4, QImage::Format_RGB32);
}
