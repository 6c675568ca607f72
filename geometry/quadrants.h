// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

/// Where the infinite line AB runs among the four dihedral quadrants: I in front of V and above
/// H, II behind and above, III behind and below, IV in front and below.
struct QuadrantReport {
  bool isPoint = false;            // A = B: the fields below describe that one point
  bool inH = false;                // every point has height 0
  bool inV = false;                // every point has depth 0; in H as well means in LT
  bool crossesGroundLine = false;  // exactly one point of the line has depth 0 and height 0
  std::vector<int> quadrants;      // 1 to 4, in the order the line visits them; empty in a plane
};

/// Describes the line through A and B, given the stored coordinates (depths negated), in exact
/// integer arithmetic. The quadrants follow increasing abscissa; for a line of constant abscissa
/// increasing depth, and for one of constant abscissa and depth increasing height.
QuadrantReport DescribeQuadrants(std::int32_t ax, std::int32_t ay, std::int32_t az, std::int32_t bx,
                                 std::int32_t by, std::int32_t bz);
