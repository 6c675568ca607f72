// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/device_picture.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/picture_scale.h"
#include "session/fine_picture.h"

namespace {

/// The picture at the canvas's device size, as R, G, B, A bytes; empty while the canvas holds
/// the picture's own pixels.
struct DevicePicture {
  Session* session = nullptr;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgba;
  PixelRect changed;  // picture pixels changed since the last refresh, without a twin
  std::array<std::int32_t, 4> refreshed{};
};

DevicePicture device;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = a.left < b.left ? a.left : b.left;
  const int top = a.top < b.top ? a.top : b.top;
  const int right = a.left + a.width > b.left + b.width ? a.left + a.width : b.left + b.width;
  const int bottom = a.top + a.height > b.top + b.height ? a.top + a.height : b.top + b.height;
  return PixelRect{left, top, right - left, bottom - top};
}

/// Resamples what changed in the picture (or its twin) onto the device picture.
void Resample(bool whole) {
  device.refreshed = {0, 0, 0, 0};
  if (device.session == nullptr || device.rgba.empty()) return;
  Canvas& picture = device.session->Picture();
  Canvas& source = picture.Fine() != nullptr ? *picture.Fine() : picture;
  PixelRect changed = &source == &picture ? device.changed : source.TakeDirty();
  device.changed = PixelRect{};
  if (whole) changed = PixelRect{0, 0, source.Width(), source.Height()};
  const PixelRect area =
      ResampledArea(changed, source.Width(), source.Height(), device.width, device.height);
  ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(),
                 device.rgba.data(), device.width, device.height, device.width, area,
                 PixelOrder::kRgbaBytes);
  device.refreshed = {area.left, area.top, area.width, area.height};
}

}  // namespace

void AttachDevicePicture(Session& session) { device.session = &session; }

void RefreshDevicePicture(const PixelRect& changed) {
  if (device.rgba.empty()) return;
  device.changed = Union(device.changed, changed);
  Resample(false);
}

extern "C" {

/// The canvas's size in device pixels. The picture's own size (457 x 417) turns the device
/// picture off; any other size resamples the picture to it, from a twin of the scale the ratio
/// asks. Returns 1 while a device picture is kept.
EMSCRIPTEN_KEEPALIVE int BreloxSetDeviceSize(int width, int height) {
  if (device.session == nullptr) return 0;
  const Canvas& picture = device.session->Picture();
  if ((width == picture.Width() && height == picture.Height()) || width <= 0 || height <= 0 ||
      width > 8 * picture.Width() || height > 8 * picture.Height()) {
    SetPictureScale(*device.session, 1);
    device.width = device.height = 0;
    device.rgba = std::vector<std::uint32_t>();
    device.refreshed = {0, 0, 0, 0};
    return 0;
  }
  const double ratio = static_cast<double>(width) / picture.Width();
  SetPictureScale(*device.session, FineScaleForRatio(ratio));
  device.width = width;
  device.height = height;
  device.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                     0xFF000000u);
  device.session->Picture().TakeDirty();
  Resample(true);
  return 1;
}

/// The device picture as R, G, B, A bytes, row after row; null while there is none.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* BreloxDevicePicture() {
  return device.rgba.empty() ? nullptr : reinterpret_cast<const std::uint8_t*>(device.rgba.data());
}

/// The part of the device picture the last call refreshed: left, top, width, height.
EMSCRIPTEN_KEEPALIVE const std::int32_t* BreloxDevicePictureRefreshed() {
  return device.refreshed.data();
}

}  // extern "C"
