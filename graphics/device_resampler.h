// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "graphics/canvas.h"
#include "graphics/picture_scale.h"

/// The smallest rectangle holding both; an empty one adds nothing.
PixelRect UnitedRect(const PixelRect& a, const PixelRect& b);

/// Keeps a picture shown at a screen's device pixels up to date: what changed in the picture
/// since the last refresh, and only the device pixels that depend on it resampled, from the
/// picture's finer twin when it has one, else from the picture itself.
class DeviceResampler {
 public:
  /// Picture pixels a drawing changed (the picture's own dirty rectangle). A twin keeps its
  /// own record of what changed, so these count only while the picture has none.
  void Changed(const PixelRect& changed) { changed_ = UnitedRect(changed_, changed); }
  /// What changed since the last call, in the pixels of the canvas resampled (`picture`'s twin
  /// when it has one), and forgets it.
  PixelRect TakeChanged(Canvas& picture);
  /// Resamples onto `dest` (destWidth x destHeight pixels, destStride words a row) what changed
  /// since the last call, or the whole picture when `whole`; returns the device pixels written.
  PixelRect Refresh(Canvas& picture, bool whole, std::uint32_t* dest, int destWidth, int destHeight,
                    int destStride, PixelOrder order);

 private:
  PixelRect changed_;  // picture pixels changed since the last refresh, without a twin
};
