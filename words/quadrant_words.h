// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "geometry/quadrants.h"

/// The Roman numeral of quadrant 1..4 ("I" ... "IV").
const char* QuadrantNumeral(int quadrant);

/// Quadrants in order as Spanish lists them: "II, I y IV"; empty for none.
std::string QuadrantList(const std::vector<int>& quadrants);

/// The report as a Spanish sentence: "Atraviesa los cuadrantes II, I y IV.", "Está contenida en
/// el plano horizontal.", "Es un punto del cuadrante I." ...
std::string QuadrantSentence(const QuadrantReport& report);
