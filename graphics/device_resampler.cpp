// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/device_resampler.h"

#include <algorithm>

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

PixelRect DeviceResampler::Refresh(Canvas& picture, bool whole, std::uint32_t* dest, int destWidth,
                                   int destHeight, int destStride, PixelOrder order) {
  const Canvas& source = picture.Fine() != nullptr ? *picture.Fine() : picture;
  PixelRect changed = TakeChanged(picture);
  if (whole) changed = PixelRect{0, 0, source.Width(), source.Height()};
  const PixelRect area =
      ResampledArea(changed, source.Width(), source.Height(), destWidth, destHeight);
  ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), dest, destWidth,
                 destHeight, destStride, area, order);
  return area;
}
