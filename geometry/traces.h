// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "geometry/line_state.h"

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

/// The case of the stored line; the first test that holds decides.
LineCase ClassifyCase(const TLineState& line);

/// Loads the work line with the points (x1, y1) and (x2, y2).
void LoadWorkLine(TLineState& line, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2);

/// Sets CrossX to the abscissa where the work line meets y = 0; keeps it for a level work line.
void LineCrossX(TLineState& line);

/// y of the work line at x; -1 for a vertical work line.
long double LineYAt(const TLineState& line, long double x);

/// y of the horizontal projection a-b at x, through the work line, ProbeX and ProbeY.
long double HorizontalYAt(TLineState& line, std::int32_t x);

/// y of the vertical projection a'-b' at x, through the work line, ProbeX and ProbeY.
long double VerticalYAt(TLineState& line, std::int32_t x);

/// True when (x3, y3) lies on the line through (x1, y1) and (x2, y2).
bool IsCollinear(double x1, double y1, double x2, double y2, double x3, double y3);

/// Intersection of the line (x1, y1)-(x2, y2) with the line (x3, y3)-(x4, y4). For parallel
/// lines: (x3, y3) when it lies on the first line, else (x4, y4).
void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& rx, double& ry);

/// Classifies the line and sets the trace fields its case sets; other fields keep their values.
void ComputeTraces(TLineState& line);

/// Sets the eight clip points from HX, HY, VX, VY and the ends of the ground line.
void ComputeClipPoints(TLineState& line);
