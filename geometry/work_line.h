// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// A line of the plane through two points, in extended precision: one projection of AB, or the
/// profile projection, on which the traces and the ends of the seen stretch are read.
struct WorkLine {
  long double P1X = 0;
  long double P1Y = 0;
  long double P2X = 0;
  long double P2Y = 0;
};

/// Abscissa where the work line meets y = 0; `level` for a work line parallel to y = 0.
long double LineCrossX(const WorkLine& line, long double level);

/// y of the work line at x; -1 for a vertical work line.
long double LineYAt(const WorkLine& line, long double x);

/// True when (x3, y3) lies on the line through (x1, y1) and (x2, y2).
bool IsCollinear(double x1, double y1, double x2, double y2, double x3, double y3);

/// Intersection of the line (x1, y1)-(x2, y2) with the line (x3, y3)-(x4, y4). For parallel
/// lines: (x3, y3) when it lies on the first line, else (x4, y4).
void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& rx, double& ry);
