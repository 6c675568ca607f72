// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/picture_scale.h"

/// The smallest rectangle holding both; an empty one adds nothing.
PixelRect UnitedRect(const PixelRect& a, const PixelRect& b);

/// Keeps a picture shown at a screen's device pixels up to date: what changed in the picture
/// since the last refresh, and only the device pixels that depend on it resampled, from the
/// picture's finer twin when it has one, else from the picture itself.
///
/// A drawing clears the whole picture and draws it again, so the canvas's own record of what
/// changed covers all of it although a slider step moves a few lines. The resampler keeps the
/// pixels it last resampled from and resamples only the tiles whose pixels really differ.
class DeviceResampler {
 public:
  /// Picture pixels a drawing changed (the picture's own dirty rectangle). A twin keeps its
  /// own record of what changed, so these count only while the picture has none.
  void Changed(const PixelRect& changed) { changed_ = UnitedRect(changed_, changed); }
  /// What changed since the last call, in the pixels of the canvas resampled (`picture`'s twin
  /// when it has one), and forgets it.
  PixelRect TakeChanged(Canvas& picture);
  /// Resamples onto `dest` (destWidth x destHeight pixels, destStride words a row) what changed
  /// since the last call, or the whole picture when `whole`; returns the device pixels written
  /// (the smallest rectangle around them). The pixels written are those a whole resampling
  /// gives; `dest` must hold what the last call left there unless `whole`.
  PixelRect Refresh(Canvas& picture, bool whole, std::uint32_t* dest, int destWidth, int destHeight,
                    int destStride, PixelOrder order);
  /// The device rectangles the last Refresh wrote, row band after row band; their union is
  /// what it returned.
  const std::vector<PixelRect>& Written() const { return written_; }

 private:
  /// Compares `source` with the kept pixels inside `changed`, takes over what differs and
  /// adds to tiles_ where it differed.
  void FindChangedTiles(const Canvas& source, const PixelRect& changed);
  void KeepWhole(const Canvas& source);

  PixelRect changed_;  // picture pixels changed since the last refresh, without a twin
  // The resampled canvas's pixels as last resampled, one row after another, and the sizes of
  // that resampling; empty before the first.
  std::vector<std::uint32_t> kept_;
  int keptWidth_ = 0;
  int keptHeight_ = 0;
  int destWidth_ = 0;
  int destHeight_ = 0;
  PixelOrder order_ = PixelOrder::kRgb32;
  std::vector<PixelRect> tiles_;  // per tile of the source, around its pixels that differed
  std::vector<PixelRect> written_;
};
