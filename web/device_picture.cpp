// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/device_picture.h"

#include <cmath>

#include "graphics/picture_scale.h"
#include "session/fine_picture.h"

bool DevicePicture::SetSize(int width, int height) {
  Canvas& picture = session_.Picture();
  twin_ = nullptr;
  if ((width == picture.Width() && height == picture.Height()) || width <= 0 || height <= 0 ||
      width > 8 * picture.Width() || height > 8 * picture.Height()) {
    SetPictureScale(session_, 1);
    width_ = height_ = 0;
    rgba_ = std::vector<std::uint32_t>();
    written_.clear();
    return false;
  }
  const double ratio = static_cast<double>(width) / picture.Width();
  // The canvas's size is the picture's at the page's ratio, rounded: where a whole number of
  // eighths gives exactly that size, the twin takes it and has the canvas's own pixels.
  const FineGrid grid{static_cast<int>(std::lround(8 * ratio))};
  const bool fits = grid.eighths > 8 && grid.eighths <= 8 * kMaxFineScale &&
                    grid.Edge(picture.Width()) == width && grid.Edge(picture.Height()) == height;
  SetPictureEighths(session_, fits ? grid.eighths : FineEighthsForRatio(ratio));
  width_ = width;
  height_ = height;
  FineCanvas* twin = picture.Fine();
  const bool direct = twin != nullptr && twin->Width() == width && twin->Height() == height &&
                      twin->Stride() == width;
  // The resampler reads RGB32 words; the page takes R, G, B, A bytes.
  if (twin != nullptr) {
    twin->SetPixelOrder(direct ? PixelOrder::kRgbaBytes : PixelOrder::kRgb32);
  }
  picture.TakeDirty();
  if (direct) {
    twin_ = twin;
    rgba_ = std::vector<std::uint32_t>();
    ShowTwin(true);
    return true;
  }
  rgba_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
  Resample(true);
  return true;
}

void DevicePicture::Refresh(const PixelRect& changed) {
  if (twin_ != nullptr) {
    ShowTwin(false);
    return;
  }
  if (rgba_.empty()) return;
  resampler_.Changed(changed);
  Resample(false);
}

const std::uint8_t* DevicePicture::Bytes() const {
  if (twin_ != nullptr) return reinterpret_cast<const std::uint8_t*>(twin_->Bits());
  return rgba_.empty() ? nullptr : reinterpret_cast<const std::uint8_t*>(rgba_.data());
}

void DevicePicture::ShowTwin(bool whole) {
  // Fine() brings the twin up to date; it is twin_ itself while the scale stays.
  FineCanvas* twin = session_.Picture().Fine();
  written_.clear();
  // A handful of rectangles rather than dozens: each costs the page a call.
  for (const PixelRect& rect : MergedRects(twin->TakeDirtyAreas())) {
    written_.insert(written_.end(), {rect.left, rect.top, rect.width, rect.height});
  }
  if (whole) written_.assign({0, 0, width_, height_});
}

/// Resamples what changed in the picture (or its twin) onto the device picture.
void DevicePicture::Resample(bool whole) {
  written_.clear();
  if (rgba_.empty()) return;
  const PixelRect area = resampler_.Refresh(session_.Picture(), whole, rgba_.data(), width_,
                                            height_, width_, PixelOrder::kRgbaBytes);
  if (whole) {
    if (!area.Empty()) written_.assign({area.left, area.top, area.width, area.height});
    return;
  }
  for (const PixelRect& rect : resampler_.Written()) {
    written_.insert(written_.end(), {rect.left, rect.top, rect.width, rect.height});
  }
}
