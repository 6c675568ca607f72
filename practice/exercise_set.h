// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "practice/exercise.h"

// The exercises of a worksheet, chosen from its options alone so that the printed sheet, its key
// and anything else made from the same options (a quiz bank) always hold the same lines.

/// The exercises of a worksheet of count exercises, in order: exercise i is of kind i modulo the
/// kinds, made from the first of the seeds seed + i, seed + i + count, seed + i + 2 count ...
/// (wrapping past the largest 32-bit value) whose line reads well at the sheet's scale: its marks
/// inside the picture, at least 3 mm apart, their labels clear of each other. Empty when no kind
/// is given.
std::vector<Exercise> WorksheetExerciseSet(int count, const std::vector<LineKind>& kinds,
                                           std::uint32_t seed);
