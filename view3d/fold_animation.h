// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// The fold of the horizontal plane played over time, as the button "Animar pliegue" plays it:
/// down to flat, or back up once it lies flat, a whole fold in kFoldMilliseconds and a part of
/// it in its share, easing in and out. A press while it plays turns it back towards where it
/// came from. The face only keeps a clock: it calls Step on every frame and shows the fold.
class FoldAnimation {
 public:
  /// How long a whole fold, 0 to 90 degrees, takes.
  static constexpr double kFoldMilliseconds = 1500;

  /// The button pressed at `now` (milliseconds of any steady clock) with the plane at `fold`
  /// degrees: starts, or turns back when already playing.
  void Press(double fold, double now);
  /// Stops where the plane is: the user took the fold over.
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  /// The fold at `now`; at the target the animation ends, exactly on it. Earlier times than
  /// the press count as the press.
  double Step(double now);
  /// Where the plane is going.
  double Target() const { return to_; }

 private:
  bool running_ = false;
  double from_ = 0;
  double to_ = 0;
  double start_ = 0;
  double duration_ = 0;
  double fold_ = 0;
};
