// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/device_resampler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Tiles of the resampled canvas compared as one: small enough that a moved line marks little
// around it, large enough that a tile costs few calls of the resampling.
constexpr int kTileWidth = 32;
constexpr int kTileHeight = 16;

/// Whether the n pixels differ anywhere; a plain loop without an early exit, which the
/// compiler turns into wide words (glibc's memcmp would do as well, WebAssembly's goes byte
/// by byte).
bool Differs(const std::uint32_t* a, const std::uint32_t* b, int n) {
  std::uint32_t any = 0;
  for (int i = 0; i < n; ++i) any |= a[i] ^ b[i];
  return any != 0;
}

/// The first and the last of n pixels that differ, where some do.
void DifferingSpan(const std::uint32_t* a, const std::uint32_t* b, int n, int& first, int& last) {
  first = 0;
  while (a[first] == b[first]) ++first;
  last = n - 1;
  while (a[last] == b[last]) --last;
}

}  // namespace

PixelRect UnitedRect(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  return PixelRect{left, top, right - left, bottom - top};
}

PixelRect DeviceResampler::TakeChanged(Canvas& picture) {
  const PixelRect changed = picture.Fine() != nullptr ? picture.Fine()->TakeDirty() : changed_;
  changed_ = PixelRect{};
  return changed;
}

void DeviceResampler::KeepWhole(const Canvas& source) {
  keptWidth_ = source.Width();
  keptHeight_ = source.Height();
  kept_.resize(static_cast<std::size_t>(keptWidth_) * static_cast<std::size_t>(keptHeight_));
  for (int y = 0; y < keptHeight_; ++y) {
    std::memcpy(kept_.data() + static_cast<std::size_t>(y) * keptWidth_,
                source.Bits() + static_cast<std::size_t>(y) * source.Stride(),
                static_cast<std::size_t>(keptWidth_) * sizeof(std::uint32_t));
  }
}

void DeviceResampler::FindChangedTiles(const Canvas& source, const PixelRect& changed) {
  const int columns = (keptWidth_ + kTileWidth - 1) / kTileWidth;
  const int left = std::max(changed.left, 0);
  const int top = std::max(changed.top, 0);
  const int right = std::min(changed.left + changed.width, keptWidth_);
  const int bottom = std::min(changed.top + changed.height, keptHeight_);
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* now = source.Bits() + static_cast<std::size_t>(y) * source.Stride();
    std::uint32_t* was = kept_.data() + static_cast<std::size_t>(y) * keptWidth_;
    PixelRect* tiles = tiles_.data() + static_cast<std::size_t>(y / kTileHeight) * columns;
    for (int x0 = left; x0 < right;) {
      const int tile = x0 / kTileWidth;
      const int x1 = std::min((tile + 1) * kTileWidth, right);
      if (Differs(now + x0, was + x0, x1 - x0)) {
        int first = 0;
        int last = 0;
        DifferingSpan(now + x0, was + x0, x1 - x0, first, last);
        std::memcpy(was + x0, now + x0, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
        tiles[tile] = UnitedRect(tiles[tile], PixelRect{x0 + first, y, last - first + 1, 1});
      }
      x0 = x1;
    }
  }
}

PixelRect DeviceResampler::Refresh(Canvas& picture, bool whole, std::uint32_t* dest, int destWidth,
                                   int destHeight, int destStride, PixelOrder order) {
  const Canvas& source = picture.Fine() != nullptr ? *picture.Fine() : picture;
  // A twin tells apart the rectangles it drew again; one rectangle around them all would take
  // in most of the picture as soon as a slanted line moves.
  std::vector<PixelRect> changed;
  if (picture.Fine() != nullptr) {
    changed = picture.Fine()->TakeDirtyAreas();
  } else if (!changed_.Empty()) {
    changed.push_back(changed_);
  }
  changed_ = PixelRect{};
  written_.clear();
  const bool sameSizes = source.Width() == keptWidth_ && source.Height() == keptHeight_ &&
                         destWidth == destWidth_ && destHeight == destHeight_ && order == order_;
  if (whole || !sameSizes) {
    KeepWhole(source);
    destWidth_ = destWidth;
    destHeight_ = destHeight;
    order_ = order;
    const PixelRect area = ResampledArea(PixelRect{0, 0, source.Width(), source.Height()},
                                         source.Width(), source.Height(), destWidth, destHeight);
    ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), dest, destWidth,
                   destHeight, destStride, area, order);
    if (!area.Empty()) written_.push_back(area);
    return area;
  }
  if (changed.empty()) return PixelRect{};
  const int tileColumns = (keptWidth_ + kTileWidth - 1) / kTileWidth;
  const int tileRows = (keptHeight_ + kTileHeight - 1) / kTileHeight;
  tiles_.assign(static_cast<std::size_t>(tileColumns) * static_cast<std::size_t>(tileRows),
                PixelRect{});
  for (const PixelRect& area : changed) FindChangedTiles(source, area);

  // The differing pixels of each run of differing tiles along a row of tiles are resampled as
  // one rectangle; device pixels on a border between two depend on both and are written twice,
  // alike.
  const int columns = (keptWidth_ + kTileWidth - 1) / kTileWidth;
  const int rows = (keptHeight_ + kTileHeight - 1) / kTileHeight;
  PixelRect all;
  for (int row = 0; row < rows; ++row) {
    const PixelRect* tiles = tiles_.data() + static_cast<std::size_t>(row) * columns;
    for (int first = 0; first < columns;) {
      if (tiles[first].Empty()) {
        ++first;
        continue;
      }
      PixelRect differing = tiles[first];
      int end = first + 1;
      for (; end < columns && !tiles[end].Empty(); ++end) {
        differing = UnitedRect(differing, tiles[end]);
      }
      const PixelRect area =
          ResampledArea(differing, source.Width(), source.Height(), destWidth, destHeight);
      ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), dest,
                     destWidth, destHeight, destStride, area, order);
      written_.push_back(area);
      all = UnitedRect(all, area);
      first = end;
    }
  }
  return all;
}
