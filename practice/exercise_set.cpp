// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/exercise_set.h"

std::vector<Exercise> WorksheetExerciseSet(int count, const std::vector<LineKind>& kinds,
                                           std::uint32_t seed) {
  std::vector<Exercise> exercises;
  if (kinds.empty()) return exercises;
  for (int i = 0; i < count; ++i) {
    const LineKind kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
    // The seed wraps past the largest 32-bit value, as the exercise's own seed does.
    exercises.push_back(MakeExercise(kind, seed + static_cast<std::uint32_t>(i)));
  }
  return exercises;
}
