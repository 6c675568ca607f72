// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "graphics/canvas.h"

/// A label of a picture: its text, the top-left corner of its cell, where it is written, and the
/// box of the pixels its letters ink, all in picture pixels.
struct PlacedLabel {
  std::string text;
  int left = 0;
  int top = 0;
  PixelRect ink;
};

/// What a label set apart must keep clear of, besides the other labels.
struct LabelRoom {
  PixelRect frame;               // the labels stay inside it
  std::vector<PixelRect> marks;  // the marks of the points, never covered by a label moved
  ColorValue keepClear = 0;      // a colour of the picture no label may cover (the ruler's
                                 // numbers), 0 for none
};

/// The box the letters of `text` ink when written in the labels' font (default face, 12
/// points) with the cell's top-left corner at (left, top); empty for a text that inks nothing.
PixelRect LabelInk(const std::string& text, int left, int top);

/// Places the labels, in their order, over the `picture` drawn without them: each keeps its own
/// place unless its letters would touch those of a label placed before or cover the colour to
/// keep clear; such a label moves to the place nearby that touches no label, no mark and no
/// such colour, and covers the fewest lit pixels of the picture for how far it moves. A label
/// with no such place within reach stays where it was. Returns the labels as placed.
std::vector<PlacedLabel> SetLabelsApart(const Canvas& picture, std::vector<PlacedLabel> labels,
                                        const LabelRoom& room);
