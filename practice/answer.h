// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/exercise.h"

// A student's answer to an exercise, read from what they typed, and checked item by item
// against the exact results.

/// How the exercise is shown: the coordinates to be placed, or the picture alone to be read.
enum class PracticeMode { Coordinates, Picture };

/// One trace as the student gives it: "no tiene", or its abscissa and its depth (horizontal
/// trace) or height (vertical trace).
struct TraceReading {
  bool none = false;
  int x = 0;
  int other = 0;
};

/// What reading a typed field gave: a value, or the message that says what is wrong with it.
template <typename T>
struct Parsed {
  std::optional<T> value;
  std::string error;  // empty when value holds
};

/// A piece of an answer as a message quotes it: whole up to 40 characters, else cut there with
/// an ellipsis.
std::string QuotedAnswer(const std::string& word);

/// Reads a trace: "no tiene" (or "no", "-"), or two whole numbers such as "80, 50" or "80 50".
/// `plane` is 'H' or 'V'. An empty field, a letter where a number goes or a point beyond the
/// drawing gives a message instead.
Parsed<TraceReading> ParseTrace(std::string_view text, char plane);
/// Reads the quadrants in order: Roman or Arabic numerals 1 to 4, separated by blanks, commas,
/// hyphens or "y" ("II, I y IV", "2 1 4").
Parsed<std::vector<int>> ParseQuadrants(std::string_view text);

struct Answer {
  std::string name;  // one of LineNames()
  TraceReading h;
  TraceReading v;
  std::vector<int> quadrants;
};

/// The names a student chooses from, as the window writes them.
const std::vector<std::string>& LineNames();

struct ItemVerdict {
  bool right = false;
  std::string text;  // "Nombre: correcto." or what is wrong, with a hint
};

struct Verdict {
  ItemVerdict name;
  ItemVerdict h;
  ItemVerdict v;
  ItemVerdict quadrants;
  bool AllRight() const { return name.right && h.right && v.right && quadrants.right; }
};

/// Checks each item of the answer. Traces read from the picture may be off by a few units.
Verdict CheckAnswer(const Exercise& exercise, const Answer& answer, PracticeMode mode);

/// The exact answer, in the words CheckAnswer uses: name, traces and quadrants.
std::vector<std::string> Solution(const Exercise& exercise);

/// The session's score: answers checked right and wrong, and right answers in a row.
struct Score {
  int right = 0;
  int wrong = 0;
  int streak = 0;
  void Record(bool allRight);
};
