// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/exercise_set.h"

#include "practice/worksheet_layout.h"

namespace {

/// Seeds tried for one exercise before the first of them is taken as it is.
constexpr int kTries = 4000;

}  // namespace

std::vector<Exercise> WorksheetExerciseSet(int count, const std::vector<LineKind>& kinds,
                                           std::uint32_t seed) {
  std::vector<Exercise> exercises;
  if (kinds.empty() || count < 1) return exercises;
  const StatementLayout layout = LayoutFor(count);
  for (int i = 0; i < count; ++i) {
    const LineKind kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
    // Exercise i tries the seeds i, i + count, i + 2 count ... on from the sheet's seed, so that no
    // two exercises share one; the seed wraps past the largest 32-bit value, as the exercise's
    // own seed does.
    const auto seedOf = [&](int k) {
      return seed + static_cast<std::uint32_t>(i) +
             static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(count);
    };
    Exercise chosen = MakeExercise(kind, seedOf(0));
    for (int k = 0; k < kTries && !ReadsWellOnSheet(chosen, layout); ++k) {
      chosen = MakeExercise(kind, seedOf(k + 1));
    }
    if (!ReadsWellOnSheet(chosen, layout)) chosen = MakeExercise(kind, seedOf(0));
    exercises.push_back(chosen);
  }
  return exercises;
}
