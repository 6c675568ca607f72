// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "practice/answer.h"
#include "practice/exercise.h"

// One practice round as a student lives it: an exercise, the answers typed for it, the verdicts
// and the score. An exercise counts once, with its first answer read; after that, or after its
// solution was seen, answers are still checked but no longer counted.

/// The largest seed a student types or is given: six digits.
constexpr std::uint32_t kMaxPracticeSeed = 999999;

/// A typed seed within 0..kMaxPracticeSeed: below zero (or not a number) 0, beyond the largest
/// the largest, a fraction cut to its whole part.
std::uint32_t ClampPracticeSeed(double seed);

/// An answer as the student typed it, each field whole.
struct TypedAnswer {
  int name = -1;  // an index of LineNames(); -1 when none was chosen
  std::string traceH;
  std::string traceV;
  std::string quadrants;
  PracticeMode mode = PracticeMode::Coordinates;
};

/// What a check did with the score.
enum class CheckOutcome {
  Unread,      // a field could not be read: nothing checked, nothing counted
  Counted,     // the exercise's first answer read: it went into the score
  NotCounted,  // checked, but the exercise had counted already or its solution was seen
};

/// The answer's fields, in the order the messages and verdict items come.
enum class AnswerField { Name, TraceH, TraceV, Quadrants };
constexpr int kAnswerFieldCount = 4;

class PracticeRound {
 public:
  /// A round on the exercise "cualquiera" of seed 0, with an empty score.
  PracticeRound();

  /// Makes the exercise of a kind and seed; the last check and the solution are forgotten, the
  /// score stays.
  void NewExercise(LineKind kind, std::uint32_t seed);
  const Exercise& exercise() const { return exercise_; }
  const Score& score() const { return score_; }
  /// Carries a score over from another practice mode, so that the window keeps one score.
  void SetScore(const Score& score) { score_ = score; }

  /// Reads the typed answer and checks it; the first answer read for an exercise is counted.
  CheckOutcome Check(const TypedAnswer& typed);
  /// Whether an answer has been checked (read or not) since the exercise was made.
  bool Checked() const { return checked_.has_value(); }
  /// The last check's message for each field that could not be read, in AnswerField order
  /// (empty when read or before a check).
  const std::array<std::string, kAnswerFieldCount>& Messages() const { return messages_; }
  /// The last check's verdict, when its answer could be read.
  const std::optional<Verdict>& LastVerdict() const { return verdict_; }
  /// The last check's items as lines, in AnswerField order: right or not, and the text.
  std::array<const ItemVerdict*, kAnswerFieldCount> VerdictItems() const;
  /// Whether the last check came when the exercise no longer counted.
  bool Late() const { return checked_ && checked_->late; }

  /// The solution's lines; showing it settles the exercise, which then no longer counts.
  const std::vector<std::string>& ShowSolution();
  bool SolutionShown() const { return solutionShown_; }
  const std::vector<std::string>& SolutionLines() const { return solution_; }

  /// Words the last check's messages and verdict and the solution shown again in the current
  /// language. What was read at the check stays read; nothing is checked or counted again.
  void Retranslate();

  /// The statement: "A (x, d, z)   B (x, d, z)" and what to do, or in picture mode only what
  /// to do, in the current language.
  std::string Statement(PracticeMode mode) const;
  /// "Aciertos: 2 · Fallos: 1 · Racha: 0" in the current language.
  std::string ScoreText() const;
  /// The line that follows the verdict of an answer that came too late to count.
  static std::string LateNotice();

 private:
  /// An answer as Check read it, kept to be worded again in another language.
  struct Reading {
    TypedAnswer typed;
    Parsed<TraceReading> h;
    Parsed<TraceReading> v;
    Parsed<std::vector<int>> quadrants;
    bool late = false;
  };

  /// The messages of the reading, and its verdict when every field was read.
  void Judge();

  Exercise exercise_;
  Score score_;
  // The exercise's first answer read, or its solution seen: later answers no longer count.
  bool settled_ = false;
  std::optional<Reading> checked_;
  std::array<std::string, kAnswerFieldCount> messages_;
  std::optional<Verdict> verdict_;
  bool solutionShown_ = false;
  std::vector<std::string> solution_;
};
