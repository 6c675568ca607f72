// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "practice/exercise.h"

// What the command line's tasks share (the options as given, the messages, the choice of
// exercises that worksheets and question banks make alike), and the tasks that write them.

/// Exit statuses: done (or the help shown), the file could not be written, wrong arguments.
inline constexpr int kDone = 0;
inline constexpr int kNotWritten = 1;
inline constexpr int kBadUsage = 2;

/// The options as given: each name once, with its value ("" for a flag).
using Given = std::map<std::string, std::string, std::less<>>;

/// One line on stderr, "brelox: " first, with the control characters of the message escaped.
void Say(const std::string& message);
/// Writes text to stdout and makes sure it went out; a failure is told on stderr.
bool WriteOut(const std::string& text);

/// The exercises asked for by --count, --kinds and --seed.
struct ExerciseChoice {
  int count = 6;
  std::vector<LineKind> kinds{LineKind::cualquiera};
  std::uint32_t seed = 0;
  bool randomSeed = true;  // no --seed: the task draws one and tells it
};
/// Reads --count, --kinds and --seed within their limits; on a fault returns its message.
std::optional<std::string> ReadExerciseChoice(const Given& given, ExerciseChoice& choice);

/// --worksheet: the worksheet as an A4 PDF, written whole or not at all. `program` is argv[0], for
/// the application object the PDF's fonts need.
int WorksheetTask(const Given& given, const char* program);
/// --moodle: the worksheet's exercises as a Moodle question bank, written whole or not at all.
int MoodleBank(const Given& given);
