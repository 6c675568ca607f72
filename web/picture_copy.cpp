// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/picture_copy.h"

#include <algorithm>
#include <cstddef>

PictureCopy::PictureCopy(int width, int height)
    : width_(width),
      height_(height),
      rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u) {}

void PictureCopy::Update(const std::uint32_t* bits, int stride, int left, int top, int width,
                         int height) {
  if (whole_) {
    left = 0;
    top = 0;
    width = width_;
    height = height_;
    whole_ = false;
  }
  const int right = std::min(left + std::max(width, 0), width_);
  const int bottom = std::min(top + std::max(height, 0), height_);
  left = std::max(left, 0);
  top = std::max(top, 0);
  // nothing drawn since the last copy
  if (left >= right || top >= bottom) {
    refreshed_ = {0, 0, 0, 0};
    return;
  }
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* from = bits + static_cast<std::ptrdiff_t>(y) * stride;
    std::uint32_t* to = rgba_.data() + static_cast<std::ptrdiff_t>(y) * width_;
    for (int x = left; x < right; ++x) {
      // Read as a little-endian word, 0xAARRGGBB becomes 0xAABBGGRR: bytes R, G, B, A. The
      // alpha is forced opaque, as the desktop shows every pixel.
      const std::uint32_t p = from[x];
      to[x] = 0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
  }
  refreshed_ = {left, top, right - left, bottom - top};
}
