// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "geometry/line_state.h"

// The line through A and B solved at once and written as one JSON object, for scripts: its name
// and definition in Spanish, its traces, where it meets the bisectors, the quadrants it runs
// through, and the true length of AB with its angles. Exact values are rationals in strings
// ("7", "-40/3"); lengths and angles are numbers with every digit a double holds.

/// The JSON object for the line AB, given as the user gives it (depths positive in front of V),
/// with a line break at its end.
std::string SolveJson(const LinePoints& points);

/// A UTF-8 text as a JSON string: quotes, the backslash and control characters escaped, every
/// other character as it is.
std::string JsonQuoted(std::string_view text);

/// A double as the shortest JSON number that reads back as the same double.
std::string JsonNumber(double value);
