// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view3d/view_state.h"

/// The fold of the horizontal plane played over time, as the button "Animar pliegue" plays it:
/// down to flat, or back up once it lies flat, a whole fold in kFoldMilliseconds and a part of
/// it in its share, easing in and out. The camera turns with the plane: on the way down it
/// comes round to look square-on at the vertical plane, so that the last frame is the dihedral
/// picture; on the way up it goes back to where it stood before the fold. A press while it
/// plays turns it back towards where it came from. The face only keeps a clock: it calls Step
/// on every frame and shows the view.
class FoldAnimation {
 public:
  /// How long a whole fold, 0 to 90 degrees, takes.
  static constexpr double kFoldMilliseconds = 1500;

  /// The button pressed at `now` (milliseconds of any steady clock) with the view as it is:
  /// starts, or turns back when already playing.
  void Press(const ViewState& view, double now);
  /// Stops where the plane is: the user took the fold or the camera over.
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  /// The view at `now`: `view` with the fold and the camera the animation has reached (the
  /// zoom stays the user's). At the target the animation ends, exactly on it. Earlier times
  /// than the press count as the press.
  ViewState Step(const ViewState& view, double now);
  /// Where the plane is going.
  double Target() const { return to_.fold; }

 private:
  bool running_ = false;
  ViewState from_;
  ViewState to_;
  ViewState shown_;
  // The camera before the plane went down, where it goes back to on the way up.
  double uprightAzimuth_ = DefaultView().azimuth;
  double uprightElevation_ = DefaultView().elevation;
  double start_ = 0;
  double duration_ = 0;
};
