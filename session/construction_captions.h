// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "geometry/line_state.h"
#include "scene/constructions.h"

/// What the constructions switched on report in words, in the current language; a construction
/// that is off leaves its caption empty.
struct ConstructionTexts {
  std::string bisectors;   // where the line meets the two bisector planes
  std::string trueLength;  // the true length of AB, alpha and beta
  std::string pointC;      // C's coordinates, its quadrant and whether it is seen
  friend bool operator==(const ConstructionTexts&, const ConstructionTexts&) = default;
};

/// The captions of the constructions of the line through `points`.
ConstructionTexts ConstructionCaptions(const LinePoints& points, const Constructions& shown);

/// The 3D view's explanation of the line, followed by a line for each construction switched on
/// (the bisector points, the true length, C), as the view shows them.
std::string WithConstructionCaptions(std::string explanation, const LinePoints& points,
                                     const Constructions& shown);

/// A real with `decimals` decimals, halves to the even neighbour, with the current language's
/// decimal separator: "12,35", "12.35".
std::string DecimalText(double value, int decimals);
