// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "graphics/delgraph.h"

// The picture a student constructs on: the ruled ground line and the origin, the elements the
// student placed, the lines they define and the keyboard cursor. It draws values handed to it;
// what is right or wrong is decided by whoever fills them in.

/// A placed element: a small ring and its letter, green when right and red when wrong.
struct FigureMark {
  double x = 0;
  double y = 0;
  std::string label;  // already lettered
  bool right = false;
};

/// A stretch between two world points.
struct FigureSegment {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

struct ConstructFigure {
  std::vector<FigureMark> marks;
  std::vector<FigureSegment> lines;  // drawn thin, white, through both points across the frame
  std::vector<FigureSegment> seen;   // drawn thick, from end to end
  bool seenRight = false;            // green when right, red when not
  bool cursorShown = false;
  double cursorX = 0;
  double cursorY = 0;
};

/// The frame of the picture in world units: the ground line runs along y = 0 from left to right.
struct FigureFrame {
  double left = 0;
  double right = 0;
  double bottom = 0;
  double top = 0;
};
FigureFrame ConstructFrame();

/// Sets the layer's world window to the one every dihedral picture uses, its abscissas growing
/// as the current lettering has them.
void SetConstructWindow(Layer& layer);

/// The part of the line through the segment's two points that lies inside the frame; false when
/// the points coincide or the line misses the frame.
bool ClipToFrame(const FigureSegment& through, const FigureFrame& frame, FigureSegment& clipped);

/// Paints the figure on a layer set by SetConstructWindow. Does not clear.
void DrawConstructPicture(const ConstructFigure& figure, Layer& layer);
