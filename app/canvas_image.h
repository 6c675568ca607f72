// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "graphics/canvas.h"

/// The canvas's pixels as a read-only image that shares the canvas's buffer: nothing is copied,
/// so the image shows the canvas as it is now and must not outlive it. Anything that writes to
/// the image detaches it onto a copy of its own. RGB32 for the canvas's usual words, RGBX8888
/// for a canvas that keeps R, G, B, A bytes.
inline QImage CanvasImage(const Canvas& canvas) {
  const QImage::Format format =
      canvas.Order() == PixelOrder::kRgbaBytes ? QImage::Format_RGBX8888 : QImage::Format_RGB32;
  return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                static_cast<qsizetype>(canvas.Stride()) * 4, format);
}
