// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "geometry/line_state.h"
#include "graphics/delgraph.h"

/// Which constructions of the chapter of the line the picture shows beyond its traces, and
/// where the two that need a place stand. All off by default: the picture is then the designed
/// one, pixel for pixel.
struct Constructions {
  bool bisectors = false;              // where the line meets the two bisector planes
  bool trueLength = false;             // the true length of AB and its angles alpha and beta
  bool thirdProjection = false;        // the profile projections on a profile plane at the right
  bool pointOnLine = false;            // a point C of the line
  std::int32_t pointAbscissa = 0;      // C's abscissa; its depth on a line of one abscissa
  std::int32_t profileAbscissa = 150;  // where the profile plane cuts the ground line

  bool Any() const { return bisectors || trueLength || thirdProjection || pointOnLine; }
  friend bool operator==(const Constructions&, const Constructions&) = default;
};

// The ranges the faces offer for the two places: C anywhere across the picture, the profile
// plane right of every point A and B can take, with room for depths of 50 beyond it.
constexpr std::int32_t kPointAbscissaMin = -150;
constexpr std::int32_t kPointAbscissaMax = 150;
constexpr std::int32_t kProfileAbscissaMin = 100;
constexpr std::int32_t kProfileAbscissaMax = 170;

/// Paints the constructions switched on, for the line through `points` whose solved picture
/// `line` is, over that picture. Draws nothing when every one is off.
void DrawConstructions(const TLineState& line, const LinePoints& points, const Constructions& shown,
                       Layer& layer);

/// The abscissa the picture draws a point of user abscissa x at: the profile line's picture
/// stands at the abscissa 0 whatever the user gave.
inline std::int32_t PictureAbscissa(const TLineState& line, std::int32_t x) {
  return x + (line.AX - line.UserAX);
}
