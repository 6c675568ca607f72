// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/view_state.h"

#include <algorithm>
#include <cmath>

ViewState DefaultView() { return ViewState{}; }

ViewState ResetView(const ViewState& /*view*/) { return DefaultView(); }

ViewState Orbit(const ViewState& view, double azimuthDegrees, double elevationDegrees) {
  ViewState turned = view;
  // remainder() leaves a value in [-180, 180]; -180 and 180 are the same direction
  double azimuth = std::remainder(view.azimuth + azimuthDegrees, 360.0);
  if (azimuth <= -180) azimuth += 360;
  turned.azimuth = azimuth;
  turned.elevation = std::clamp(view.elevation + elevationDegrees, kMinElevation, kMaxElevation);
  return turned;
}

ViewState DragOrbit(const ViewState& view, double dx, double dy) {
  // The camera moves against the pointer: the scene turns right when the camera walks left.
  return Orbit(view, -dx * kDragDegreesPerPixel, dy * kDragDegreesPerPixel);
}

ViewState KeyOrbit(const ViewState& view, OrbitKey key) {
  const double pixels = kKeyDegrees / kDragDegreesPerPixel;
  switch (key) {
    case OrbitKey::Left:
      return DragOrbit(view, -pixels, 0);
    case OrbitKey::Right:
      return DragOrbit(view, pixels, 0);
    case OrbitKey::Up:
      return DragOrbit(view, 0, -pixels);
    case OrbitKey::Down:
      break;
  }
  return DragOrbit(view, 0, pixels);
}

ViewState Zoomed(const ViewState& view, double factor) {
  ViewState zoomed = view;
  zoomed.zoom = std::clamp(view.zoom * factor, kMinZoom, kMaxZoom);
  return zoomed;
}

ViewState Folded(const ViewState& view, double degrees) {
  ViewState folded = view;
  folded.fold = std::clamp(degrees, 0.0, kMaxFold);
  return folded;
}

ViewState PictureView() { return ViewState{0, 0, 1, kMaxFold}; }
