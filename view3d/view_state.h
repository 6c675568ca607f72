// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// How the 3D view looks at the dihedral system: the camera's azimuth and elevation in degrees
/// (azimuth 0 and elevation 0 look square-on at the vertical plane from the front; a positive
/// azimuth walks the camera towards larger abscissas, a positive elevation lifts it above H), the
/// zoom (1 draws world units at the picture's scale) and the fold of the horizontal plane about
/// the ground line in degrees (0 upright in space, 90 lying in the vertical plane as in the
/// dihedral picture).
struct ViewState {
  double azimuth = 32;
  double elevation = 28;
  double zoom = 0.8;
  double fold = 0;

  friend bool operator==(const ViewState&, const ViewState&) = default;
};

/// The four arrow keys of the view.
enum class OrbitKey { Left, Right, Up, Down };

constexpr double kMinElevation = -89;
constexpr double kMaxElevation = 89;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 8;
constexpr double kMaxFold = 90;
/// Degrees of turn per pixel of drag, and per press of an arrow key.
constexpr double kDragDegreesPerPixel = 0.5;
constexpr double kKeyDegrees = 5;

/// The view the window opens with: an oblique look from the first quadrant, high and to the
/// right, from where all four quadrants can be told apart; the horizontal plane unfolded.
ViewState DefaultView();
/// Back to the view the window opens with: the default camera, the horizontal plane upright.
ViewState ResetView(const ViewState& view);
/// The camera turned about the origin: azimuth wrapped to (-180, 180], elevation kept within
/// [kMinElevation, kMaxElevation].
ViewState Orbit(const ViewState& view, double azimuthDegrees, double elevationDegrees);
/// The turn of a drag by (dx, dy) pixels: the scene follows the pointer, so a drag to the right
/// turns it to the right and a drag downwards tips its top towards the viewer.
ViewState DragOrbit(const ViewState& view, double dx, double dy);
/// The turn of one arrow key: the same as a short drag in the arrow's direction.
ViewState KeyOrbit(const ViewState& view, OrbitKey key);
/// The zoom multiplied by factor, kept within [kMinZoom, kMaxZoom].
ViewState Zoomed(const ViewState& view, double factor);
/// The horizontal plane folded to degrees, kept within [0, kMaxFold].
ViewState Folded(const ViewState& view, double degrees);
/// Square-on to the vertical plane at the picture's scale with the horizontal plane folded into
/// it: the dihedral picture itself.
ViewState PictureView();
