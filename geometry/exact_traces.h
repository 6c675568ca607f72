// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

/// A reduced fraction with a positive denominator.
struct Fraction {
  std::int64_t num = 0;
  std::int64_t den = 1;

  bool IsInteger() const { return den == 1; }
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

/// Where the line meets one projection plane, in the user's terms: abscissa, depth (with its own
/// sign) and height. One of depth and height is zero.
struct ExactTrace {
  bool exists = false;   // the line pierces the plane in exactly one point
  bool inPlane = false;  // the line lies in the plane: every point of it is a trace
  Fraction x;
  Fraction depth;
  Fraction height;
};

/// The fraction rounded to the nearest integer, halves to the even neighbour, worked out in
/// integers; beyond the int32 range it saturates.
std::int32_t RoundHalfEven(const Fraction& f);

struct ExactTraces {
  ExactTrace h;  // on the horizontal plane (height 0)
  ExactTrace v;  // on the vertical plane (depth 0)
};

/// The traces of the line through A and B, each point given as abscissa, depth and height as the
/// user gives them, in exact arithmetic. Coinciding points make no line and have no traces.
ExactTraces TracesOf(std::int32_t ax, std::int32_t ad, std::int32_t az, std::int32_t bx,
                     std::int32_t bd, std::int32_t bz);
