// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/fold_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "view3d/view_state.h"

void FoldAnimation::Press(double fold, double now) {
  // A second press reverses: a plane on its way down goes back up, and the other way round.
  const double to = running_ ? kMaxFold - to_ : (fold < kMaxFold ? kMaxFold : 0);
  from_ = fold;
  fold_ = fold;
  to_ = to;
  start_ = now;
  duration_ = kFoldMilliseconds * std::fabs(to - fold) / kMaxFold;
  running_ = true;
}

double FoldAnimation::Step(double now) {
  if (!running_) return fold_;
  const double t = duration_ > 0 ? std::clamp((now - start_) / duration_, 0.0, 1.0) : 1.0;
  if (t >= 1) {
    running_ = false;
    fold_ = to_;
    return fold_;
  }
  // in and out along a half cosine: slow at both ends, the fastest halfway
  const double eased = (1 - std::cos(std::numbers::pi * t)) / 2;
  fold_ = from_ + (to_ - from_) * eased;
  return fold_;
}
