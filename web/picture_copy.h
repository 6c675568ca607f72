// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// The picture as the browser's canvas takes it: R, G, B, A bytes, row after row, no padding.
/// The core's pixels are 0xFFRRGGBB words (bytes B, G, R, A in memory); the copy swaps red and
/// blue and changes nothing else.
class PictureCopy {
 public:
  PictureCopy(int width, int height);

  /// Copies the rectangle (left, top, width, height) of a picture of 0xFFRRGGBB words with
  /// `stride` words per row; the rectangle is clipped to the copy. Refreshed() then gives the
  /// part copied, together with anything invalidated before.
  void Update(const std::uint32_t* bits, int stride, int left, int top, int width, int height);
  /// Makes the next Update copy the whole picture.
  void Invalidate() { whole_ = true; }

  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }
  /// Left, top, width and height of the part the last Update copied; width 0 when none.
  const std::int32_t* Refreshed() const { return refreshed_.data(); }

 private:
  int width_;
  int height_;
  bool whole_ = true;
  std::vector<std::uint32_t> rgba_;
  std::array<std::int32_t, 4> refreshed_{};
};
