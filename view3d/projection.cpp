// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/projection.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180; }

double Dot(const WorldPoint& a, const WorldPoint& b) {
  return a.x * b.x + a.depth * b.depth + a.height * b.height;
}

}  // namespace

ViewProjection ProjectionFor(const ViewState& view, int width, int height) {
  ViewProjection projection;
  const double az = Radians(view.azimuth);
  const double el = Radians(view.elevation);
  // The camera sits at azimuth az round the height axis, measured from the front (depth axis)
  // towards larger abscissas, and el above H. right = toward x height axis, up = right x toward.
  projection.toward = {std::sin(az) * std::cos(el), std::cos(az) * std::cos(el), std::sin(el)};
  projection.right = {std::cos(az), -std::sin(az), 0};
  projection.up = {-std::sin(az) * std::sin(el), -std::cos(az) * std::sin(el), std::cos(el)};

  const double fit = std::min(static_cast<double>(width) / kPictureWidth,
                              static_cast<double>(height) / kPictureHeight);
  projection.scaleX = fit * view.zoom * kPictureScaleX;
  projection.scaleY = fit * view.zoom * kPictureScaleY;
  // The point the camera looks at lands on the canvas's centre: the middle of the ground line
  // with H upright, the world point under the middle of the picture with H flat in V.
  const double flat = std::clamp(view.fold / kMaxFold, 0.0, 1.0);
  const WorldPoint upright{(kGroundLeft + kGroundRight) / 2, 0, 0};
  const WorldPoint picture{(kPictureWidth / 2.0 - kPictureOriginX) / kPictureScaleX, 0,
                           (kPictureOriginY - kPictureHeight / 2.0) / kPictureScaleY};
  const WorldPoint target{upright.x + flat * (picture.x - upright.x), 0,
                          upright.height + flat * (picture.height - upright.height)};
  projection.originX = width / 2.0 - projection.scaleX * Dot(target, projection.right);
  projection.originY = height / 2.0 + projection.scaleY * Dot(target, projection.up);
  return projection;
}

ScreenPoint Project(const ViewProjection& projection, const WorldPoint& p) {
  return {projection.originX + projection.scaleX * Dot(p, projection.right),
          projection.originY - projection.scaleY * Dot(p, projection.up)};
}

double Nearness(const ViewProjection& projection, const WorldPoint& p) {
  return Dot(p, projection.toward);
}

WorldPoint OnFoldedHorizontal(double x, double depth, double fold) {
  const double angle = Radians(fold);
  // The depth axis turns about the ground line from (0, 1, 0) down to (0, 0, -1).
  return {x, depth * std::cos(angle), -depth * std::sin(angle)};
}
