// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/device_picture.h"

#include <algorithm>

#include "graphics/picture_scale.h"
#include "session/fine_picture.h"

namespace {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace

bool DevicePicture::SetSize(int width, int height) {
  const Canvas& picture = session_.Picture();
  if ((width == picture.Width() && height == picture.Height()) || width <= 0 || height <= 0 ||
      width > 8 * picture.Width() || height > 8 * picture.Height()) {
    SetPictureScale(session_, 1);
    width_ = height_ = 0;
    rgba_ = std::vector<std::uint32_t>();
    refreshed_ = {0, 0, 0, 0};
    return false;
  }
  const double ratio = static_cast<double>(width) / picture.Width();
  SetPictureScale(session_, FineScaleForRatio(ratio));
  width_ = width;
  height_ = height;
  rgba_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
  session_.Picture().TakeDirty();
  Resample(true);
  return true;
}

void DevicePicture::Refresh(const PixelRect& changed) {
  if (rgba_.empty()) return;
  changed_ = Union(changed_, changed);
  Resample(false);
}

const std::uint8_t* DevicePicture::Bytes() const {
  return rgba_.empty() ? nullptr : reinterpret_cast<const std::uint8_t*>(rgba_.data());
}

/// Resamples what changed in the picture (or its twin) onto the device picture.
void DevicePicture::Resample(bool whole) {
  refreshed_ = {0, 0, 0, 0};
  if (rgba_.empty()) return;
  Canvas& picture = session_.Picture();
  Canvas& source = picture.Fine() != nullptr ? *picture.Fine() : picture;
  PixelRect changed = &source == &picture ? changed_ : source.TakeDirty();
  changed_ = PixelRect{};
  if (whole) changed = PixelRect{0, 0, source.Width(), source.Height()};
  const PixelRect area = ResampledArea(changed, source.Width(), source.Height(), width_, height_);
  ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), rgba_.data(),
                 width_, height_, width_, area, PixelOrder::kRgbaBytes);
  refreshed_ = {area.left, area.top, area.width, area.height};
}
