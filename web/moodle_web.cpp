// SPDX-License-Identifier: GPL-3.0-or-later
// The question bank from the page: the same exercises a worksheet of the same options holds,
// written as Moodle XML by the core, for the page to hand over as a file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "practice/exercise_set.h"
#include "practice/moodle_bank.h"
#include "web/web_core.h"

namespace {

constexpr int kMostQuestions = 12;

}  // namespace

std::string WebCore::MoodleBank(int count, int kind, double seed, bool drawing) const {
  const LineKind chosen =
      kind >= 0 && kind < kLineKindCount ? static_cast<LineKind>(kind) : LineKind::cualquiera;
  // A seed from the page is a number of any size: it is kept within the 32-bit seeds.
  const double whole = std::isfinite(seed) ? std::clamp(std::floor(seed), 0.0, 4294967295.0) : 0;
  const std::vector<Exercise> exercises = WorksheetExerciseSet(
      std::clamp(count, 1, kMostQuestions), {chosen}, static_cast<std::uint32_t>(whole));
  return MoodleBankXml(exercises, {}, drawing ? PracticeMode::Picture : PracticeMode::Coordinates);
}
