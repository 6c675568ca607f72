// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view3d/view_state.h"

/// A point of space in the user's terms: abscissa, depth (positive in front of V), height.
struct WorldPoint {
  double x = 0;
  double depth = 0;
  double height = 0;
};

/// A point of the canvas in pixels, not yet rounded: x to the right, y downwards.
struct ScreenPoint {
  double x = 0;
  double y = 0;
};

/// The camera of one view on a canvas of a given size: an orthographic projection onto the
/// plane through the origin square to the viewing direction.
struct ViewProjection {
  WorldPoint right;    // unit vector along the canvas's x axis
  WorldPoint up;       // unit vector along the canvas's upward axis
  WorldPoint toward;   // unit vector from the scene towards the camera
  double originX = 0;  // pixel where the world origin lands
  double originY = 0;
  double scaleX = 1;  // pixels per world unit across and up
  double scaleY = 1;
};

/// Ends of the ground line, as in the picture; the planes are drawn between them.
constexpr double kGroundLeft = -200;
constexpr double kGroundRight = 225;

/// The dihedral picture: 457 x 417 pixels, showing world window 2 (-200, -300)-(400, 300) of a
/// 641 x 481 pixel device. Counting both ends, 601 world units span 641 columns and 481 rows.
constexpr int kPictureWidth = 457;
constexpr int kPictureHeight = 417;
constexpr double kPictureScaleX = 641.0 / 601.0;
constexpr double kPictureScaleY = 481.0 / 601.0;
/// Pixel of the world origin in the picture: x -200 maps to column 0, y 300 to row 0.
constexpr double kPictureOriginX = 200 * kPictureScaleX;
constexpr double kPictureOriginY = 300 * kPictureScaleY;

/// The camera of the view on a width x height canvas. The picture's frame is scaled to fit the
/// canvas, and world units keep the picture's proportions (641/601 pixels across for 481/601
/// up) times the zoom. The camera looks at the centre of the planes while the horizontal plane
/// stands upright and moves with the fold to the centre of the picture's frame, so that at
/// PictureView() on a 457 x 417 canvas a point (x, 0, z) lands where the picture draws (x, z).
ViewProjection ProjectionFor(const ViewState& view, int width, int height);

/// Where the camera shows a point of space.
ScreenPoint Project(const ViewProjection& projection, const WorldPoint& p);

/// How far the point lies towards the camera; larger is nearer.
double Nearness(const ViewProjection& projection, const WorldPoint& p);

/// Where a point of the horizontal plane, given by abscissa and depth, lies once the plane has
/// turned by fold degrees about the ground line, its front half going down: at 90 degrees the
/// point of depth d lies in the vertical plane at height -d, as in the dihedral picture.
WorldPoint OnFoldedHorizontal(double x, double depth, double fold);
