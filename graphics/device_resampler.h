// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/picture_scale.h"

/// The smallest rectangle holding both; an empty one adds nothing.
PixelRect UnitedRect(const PixelRect& a, const PixelRect& b);

/// `rects` with any two whose box is at most twice what they cover (overlaps counted twice)
/// replaced by that box, until no two are: a face puts a handful of rectangles on the screen
/// instead of dozens, each call costing more than the few pixels added.
std::vector<PixelRect> MergedRects(std::vector<PixelRect> rects);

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
  /// The device rectangles the last Refresh wrote, gathered per band of rows and merged as
  /// MergedRects merges; the smallest rectangle around them is what it returned.
  const std::vector<PixelRect>& Written() const { return written_; }

 private:
  /// A run of pixels of one row, x0..x1 - 1.
  struct Span {
    int y;
    int x0;
    int x1;
  };

  /// Compares `source` inside `changed` with what it was, takes over what differs and notes
  /// it in spans_. With sizes alike the destination's pixels are what it was, and the new ones
  /// go straight there.
  void FindChanges(const Canvas& source, const PixelRect& changed, std::uint32_t* dest,
                   int destStride, bool sameSizes);
  /// Resamples the destination pixels that depend on the spans_ and notes them in rows_.
  void ResampleChanges(const Canvas& source, std::uint32_t* dest, int destStride);
  /// Gathers rows_ into boxes per band of rows, in written_; returns the box around them.
  PixelRect GatherWritten();
  void KeepWhole(const Canvas& source);

  PixelRect changed_;  // picture pixels changed since the last refresh, without a twin
  // The resampled canvas's pixels as last resampled, one row after another (empty where it has
  // the destination's size and the destination keeps them), and the sizes of that resampling.
  std::vector<std::uint32_t> kept_;
  int keptWidth_ = 0;
  int keptHeight_ = 0;
  int destWidth_ = 0;
  int destHeight_ = 0;
  PixelOrder order_ = PixelOrder::kRgb32;
  SpanResampler weights_;
  std::vector<Span> spans_;    // source pixels that differed, in the order found
  std::vector<int> rowStart_;  // where each source row's spans begin in sorted_
  std::vector<Span> sorted_;   // spans_ row after row
  std::vector<Span> near_;     // the spans a destination row reads, merged
  std::vector<Span> rows_;     // destination pixels written, row after row
  std::vector<std::vector<PixelRect>> bandBoxes_;  // per band of rows, around what was written
  std::vector<PixelRect> written_;
};
