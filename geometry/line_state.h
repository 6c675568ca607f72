// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

/// The current straight line AB, everything derived from it, and the frame of the drawing.
/// All positions are world units: x to the right, y up, the ground line at y = 0. A point of
/// abscissa x, depth d and height z projects to (x, -d) on H and to (x, z) on V, so the depths
/// are stored negated.
struct TLineState {
  std::int32_t AX = 0;  // abscissa of A
  std::int32_t AY = 0;  // minus the depth of A
  std::int32_t AZ = 0;  // height of A
  std::int32_t BX = 0;
  std::int32_t BY = 0;
  std::int32_t BZ = 0;

  std::int32_t FrameLeft = 0;    // left end of the ground line and left side of the frame
  std::int32_t FrameRight = 0;   // right end of the ground line and right side of the frame
  std::int32_t FrameBottom = 0;  // lower side of the frame
  std::int32_t FrameTop = 0;     // upper side of the frame
  std::int32_t ExtendLeft = 0;   // where a projection stops leftwards when no trace ends it
  std::int32_t ExtendRight = 0;  // the same, rightwards

  // The work line: two points loaded by whoever calls the 2-D routines next.
  long double P1X = 0;
  long double P1Y = 0;
  long double P2X = 0;
  long double P2Y = 0;
  long double CrossX = 0;  // abscissa where the work line last met y = 0
  std::int32_t ProbeX = 0;
  long double ProbeY = 0;

  std::int32_t HX = 0;  // abscissa of the horizontal trace H
  std::int32_t HY = 0;  // y of h (minus the depth of H); the depth itself for a profile line
  std::int32_t VX = 0;  // abscissa of the vertical trace V
  std::int32_t VY = 0;  // height of V
  std::int32_t SignH = 0;
  std::int32_t SignV = 0;
  std::string TraceHFlag;  // "SI" or "NO"
  std::string TraceVFlag;

  // Profile projections (depth, height) of A and B, profile lines only.
  std::int32_t ProfAX = 0;
  std::int32_t ProfAY = 0;
  std::int32_t ProfBX = 0;
  std::int32_t ProfBY = 0;

  // Where the two projections meet the verticals through the ends of the ground line.
  double HLeftX = 0;
  double HLeftY = 0;
  double VLeftX = 0;
  double VLeftY = 0;
  double HRightX = 0;
  double HRightY = 0;
  double VRightX = 0;
  double VRightY = 0;
};

/// The program's one line, zero-initialised at start.
TLineState& LineState();

/// Minus v, for the depths that are stored negated; the one int32 a negation cannot hold wraps
/// to itself instead of overflowing.
std::int32_t Negated(std::int32_t v);

/// Sets the six frame constants of the drawing: -200, 225, -220, 240, -190, 190.
void SetFrameConstants(TLineState& line);
