// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "geometry/exact_traces.h"

/// num / den in lowest terms with a positive denominator; den is not zero.
Fraction ReducedFraction(std::int64_t num, std::int64_t den);
