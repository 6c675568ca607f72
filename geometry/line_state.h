// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "geometry/exact_traces.h"
#include "geometry/quadrants.h"
#include "geometry/stretches.h"

/// The coordinates of A and B as the user gives them: abscissa, depth (with its own sign) and
/// height of each point.
struct LinePoints {
  std::int32_t ax, ad, az;
  std::int32_t bx, bd, bz;
};

/// The seven cases by which traces are computed and the scene drawn, tested in this order.
enum class LineCase {
  CaseSymmetric,   // |AY| = |BY| and |AZ| = |BZ|
  CaseVertical,    // AY = BY and AX = BX
  CaseFrontal,     // AY = BY
  CaseDePunta,     // AZ = BZ and AX = BX
  CaseHorizontal,  // AZ = BZ
  CaseProfile,     // AX = BX
  CaseOblique,
};

/// How the picture shows the part of the line in the first quadrant, chosen by the case and by
/// the half-planes the traces lie in.
enum class SeenKind {
  None,           // nothing of the line is seen, or the case draws it on its own terms
  BetweenTraces,  // from h to v: h in front of V, v above H
  FromH,          // from h away from v, up to the extension abscissa
  FromVRight,     // from v rightwards, up to the extension abscissa
  FromVLeft,      // from v leftwards, in the thin pen of the clip marks
  BeyondH,        // a frontal line, or v' on the ground line: from h to the extension abscissa
  BeyondV,        // a horizontal line, or h on the ground line: from v to the extension abscissa
};

/// The ends of the seen stretch away from the traces: both projections read at the extension
/// abscissa on the side the stretch runs to.
struct SeenStretch {
  SeenKind kind = SeenKind::None;
  std::int32_t x = 0;   // the extension abscissa
  long double hY = 0;   // y of the horizontal projection ab there
  long double vY = 0;   // y of the vertical projection a'b' there
  bool showsY = false;  // whether the stretch reports vY in the diagnostic label coory_
};

/// A trace as its caption gives it: present or not, and its two whole coordinates (abscissa,
/// then the depth of H or the height of V, each with its own sign).
struct ShownTrace {
  bool present = false;
  std::int64_t x = 0;
  std::int64_t y = 0;
};

/// The straight line AB solved: everything the picture, the captions and the readout take from
/// A and B. All positions are world units: x to the right, y up, the ground line at y = 0. A point
/// of abscissa x, depth d and height z projects to (x, -d) on H and to (x, z) on V, so the depths
/// are stored negated.
struct TLineState {
  std::int32_t AX = 0;  // abscissa of A; 0 on a profile line, whose construction sits there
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

  LineCase Case = LineCase::CaseSymmetric;
  std::int32_t UserAX = 0;  // the abscissa the user gave A, kept where the case moves the line

  std::int32_t HX = 0;  // abscissa of the horizontal trace H
  std::int32_t HY = 0;  // y of h (minus the depth of H); the depth itself for a profile line
  std::int32_t VX = 0;  // abscissa of the vertical trace V
  std::int32_t VY = 0;  // height of V
  // Where the drawn projections pass at the traces' rounded abscissas: the projection ab at HX
  // and a'b' at VX. The dashed projections and the seen stretch run through these; the traces
  // themselves lie where the line crosses the planes. They differ only for an oblique line.
  std::int32_t ProjHY = 0;
  std::int32_t ProjVY = 0;
  std::int32_t SignH = 0;  // side of the ground line where ab passes at HX
  std::int32_t SignV = 0;  // side of the ground line where a'b' passes at VX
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

  SeenStretch Seen;
  // What the trace captions trazaH and trazaV report.
  ShownTrace ShownH;
  ShownTrace ShownV;

  // The line in space, exactly: its traces, the quadrants it crosses and its stretches.
  ExactTraces Exact;
  QuadrantReport Quadrants;
  StretchReport Stretches;
};

/// Minus v, for the depths that are stored negated; the one int32 a negation cannot hold wraps
/// to itself instead of overflowing.
std::int32_t Negated(std::int32_t v);

/// Sets the six frame constants of the drawing: -200, 225, -220, 240, -190, 190.
void SetFrameConstants(TLineState& line);

/// Stores A and B as the drawing takes them, with the depths negated.
void StoreLinePoints(TLineState& line, const LinePoints& points);
