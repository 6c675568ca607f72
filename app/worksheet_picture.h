// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

class QPainter;
struct Exercise;

// The worksheet's drawings, as vectors on any paint device: a ground line with its marks, and a
// line's full dihedral picture. World units as on the screen: x the abscissa, y the height on the
// vertical projection and minus the depth on the horizontal one.

/// Where the drawing's world lies on the device.
struct PaperFrame {
  QPointF origin;         // world (0, 0) in device units
  double unit = 1;        // device units per world unit
  double millimetre = 1;  // device units per millimetre
  bool mirrored = false;  // abscissas grow to the left of the origin
  int halfLength = 200;   // the ground line's reach each way from abscissa 0, in world units

  /// The device point of world (x, y); y grows upwards in the world, downwards on the device,
  /// and x to the right, or to the left when mirrored.
  QPointF At(double x, double y) const {
    return origin + QPointF((mirrored ? -x : x) * unit, -y * unit);
  }
  double Mm(double mm) const { return mm * millimetre; }
};

/// The ground line from -halfLength to +halfLength with a tick every 10 units, a longer one every
/// 50 with its abscissa written under it (but near the ends), a mark at the abscissa 0, the two
/// short strokes under its ends and the letters "LT".
void DrawGroundLine(QPainter& painter, const PaperFrame& frame);

/// The exercise's dihedral picture on a ground line: the projections a, b, a`, b` with their
/// reference lines, both projections of the line drawn to its traces and a little beyond, thick
/// where the line lies in the first quadrant and dashed where it is hidden, the traces h, h`, v
/// and v` with their reference lines, and for a profile line the profile view beside it.
void DrawKeyPicture(QPainter& painter, const PaperFrame& frame, const Exercise& exercise);
