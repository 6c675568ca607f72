// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/device_resampler.h"
#include "session/session.h"

/// The picture in the screen's own pixels, for a page whose canvas holds more (or fewer) device
/// pixels than the picture has: the session's picture gets a finer twin (see SetPictureScale)
/// and the twin is resampled once, in exact area weights, to the canvas's device pixels. Where
/// the canvas is exactly the twin's size (a ratio of a whole number of eighths, such as 1.25, 2
/// or 3) the twin paints R, G, B, A bytes and is itself the device picture: nothing is
/// compared, converted or copied.
class DevicePicture {
 public:
  /// The device picture of `session`'s picture, which must outlive it; off until SetSize.
  explicit DevicePicture(Session& session) : session_(session) {}

  /// The canvas's size in device pixels. The picture's own size (457 x 417) turns the device
  /// picture off; any other size resamples the picture to it, from a twin of the scale the
  /// ratio asks. Returns true while a device picture is kept.
  bool SetSize(int width, int height);
  /// Brings the device picture up to date after a call that drew; `changed` is the part of the
  /// session's picture that the call changed (the picture's own dirty rectangle).
  void Refresh(const PixelRect& changed);

  /// R, G, B, A bytes, row after row; null while there is no device picture. They stay in place
  /// until the next SetSize.
  const std::uint8_t* Bytes() const;
  std::size_t ByteCount() const {
    return Bytes() == nullptr ? 0 : static_cast<std::size_t>(width_) * height_ * 4;
  }
  /// Left, top, width and height of each rectangle the last call wrote, one after another.
  const std::vector<std::int32_t>& Written() const { return written_; }

 private:
  void Resample(bool whole);
  /// The twin shown as it is: its rectangles drawn again since the last call, or all of it.
  void ShowTwin(bool whole);

  Session& session_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> rgba_;  // empty while the canvas holds the picture's own pixels
  // The twin's own pixels, while it has the canvas's size; else null.
  const FineCanvas* twin_ = nullptr;
  DeviceResampler resampler_;
  std::vector<std::int32_t> written_;
};
