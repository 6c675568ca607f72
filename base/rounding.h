// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

/// Nearest integer with halves to the even neighbour (12.5 -> 12, 13.5 -> 14, -72.5 -> -72).
/// NaN gives 0 and values beyond the int32 range saturate, so no conversion is ever undefined.
std::int32_t RoundHalfEven(long double x);

/// A real in the general format with up to 15 significant digits: "-80", "26.25", "135".
std::string FormatReal(long double x);
