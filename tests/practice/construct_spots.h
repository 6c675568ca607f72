// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/construct_check.h"

// Where each element of a construction lies, worked out in the tests from the coordinates and
// the exact traces, independently of the round that checks the student's placements.

/// Where an element lies in the picture's world units, or that the line lacks it.
struct Spot {
  double x = 0;
  double y = 0;
  bool missing = false;
};

inline double Value(const Fraction& f) {
  return static_cast<double>(f.num) / static_cast<double>(f.den);
}

/// The exact place of a projection or trace: a projection on H at (x, -depth), on V at
/// (x, height); h` and v on the ground line.
inline Spot Exact(const Exercise& exercise, ConstructStep step) {
  const LinePoints& p = exercise.points;
  const ExactTraces t = ExerciseTraces(exercise);
  switch (step) {
    case ConstructStep::A:
      return {double(p.ax), double(-p.ad)};
    case ConstructStep::A2:
      return {double(p.ax), double(p.az)};
    case ConstructStep::B:
      return {double(p.bx), double(-p.bd)};
    case ConstructStep::B2:
      return {double(p.bx), double(p.bz)};
    case ConstructStep::H:
      return {Value(t.h.x), -Value(t.h.depth), !t.h.exists};
    case ConstructStep::H2:
      return {Value(t.h.x), 0, !t.h.exists};
    case ConstructStep::V:
      return {Value(t.v.x), 0, !t.v.exists};
    case ConstructStep::V2:
      return {Value(t.v.x), Value(t.v.height), !t.v.exists};
    default:
      return {};
  }
}
