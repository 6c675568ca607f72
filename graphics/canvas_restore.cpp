// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "graphics/canvas.h"

// Takes over other's drawing state but only the pixels inside `areas`. The canvases end up alike
// only if the areas cover every pixel where they differ.
void Canvas::RestoreFrom(const Canvas& other, const std::vector<PixelRect>& areas) {
  if (&other == this) return;
  // Row by row copying needs equal sizes and pixel order and no twin on either side; otherwise the
  // whole canvas is assigned.
  if (other.width_ != width_ || other.height_ != height_ || other.order_ != order_ || fine_ ||
      other.fine_) {
    *this = other;
    MarkDirty(0, 0, width_ - 1LL, height_ - 1LL);
    return;
  }
  // The drawing state the next call starts from: everything a call reads besides the pixels.
  PutDrawingState(other.SavedDrawingState());
  for (const PixelRect& area : areas) {
    const long long left = std::max(area.left, 0);
    const long long top = std::max(area.top, 0);
    // Summed in long long so a huge width cannot overflow; left -3 with width 10 copies columns
    // 0..6.
    const long long right =
        std::min<long long>(static_cast<long long>(area.left) + area.width, width_);
    const long long bottom =
        std::min<long long>(static_cast<long long>(area.top) + area.height, height_);
    if (left >= right || top >= bottom) continue;
    for (long long y = top; y < bottom; ++y) {
      std::memcpy(pixels_.data() + y * stride_ + left,
                  other.pixels_.data() + y * other.stride_ + left,
                  static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
    }
    MarkDirty(left, top, right - 1, bottom - 1);
  }
}
