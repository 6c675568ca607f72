// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/fold_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void FoldAnimation::Press(const ViewState& view, double now) {
  // A second press reverses: a plane on its way down goes back up, and the other way round.
  const bool down = running_ ? to_.fold < kMaxFold : view.fold < kMaxFold;
  if (down && !running_) {
    uprightAzimuth_ = view.azimuth;
    uprightElevation_ = view.elevation;
  }
  from_ = view;
  shown_ = view;
  to_ = view;
  to_.fold = down ? kMaxFold : 0;
  // flat, the camera looks square-on at V; upright, it stands where it stood before
  to_.azimuth = down ? 0 : uprightAzimuth_;
  to_.elevation = down ? 0 : uprightElevation_;
  start_ = now;
  duration_ = kFoldMilliseconds * std::fabs(to_.fold - view.fold) / kMaxFold;
  running_ = true;
}

ViewState FoldAnimation::Step(const ViewState& view, double now) {
  ViewState shown = view;
  if (!running_) return shown;
  const double t = duration_ > 0 ? std::clamp((now - start_) / duration_, 0.0, 1.0) : 1.0;
  if (t >= 1) {
    running_ = false;
    shown_ = to_;
  } else {
    // in and out along a half cosine: slow at both ends, the fastest halfway
    const double eased = (1 - std::cos(std::numbers::pi * t)) / 2;
    shown_.fold = from_.fold + (to_.fold - from_.fold) * eased;
    shown_.azimuth = from_.azimuth + (to_.azimuth - from_.azimuth) * eased;
    shown_.elevation = from_.elevation + (to_.elevation - from_.elevation) * eased;
  }
  shown.fold = shown_.fold;
  shown.azimuth = shown_.azimuth;
  shown.elevation = shown_.elevation;
  return shown;
}
