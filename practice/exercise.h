// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/exact_traces.h"
#include "session/session.h"

// Exercises for practice and worksheets: a line of a chosen kind, made from a seed, so that the
// same exercise can be shared and made again.

/// The kinds a student can ask for: those of the eight examples, or any of them.
enum class LineKind {
  horizontal,
  frontal,
  vertical,
  DePunta,
  Perfil,
  Oblicua,
  paralela,
  Corta_L_T,
  cualquiera,
};
constexpr int kLineKindCount = 9;

/// The kind as a student reads it: "horizontal", "de punta", "que corta a la LT", "cualquiera" ...
std::string KindLabel(LineKind kind);
/// The kind's word on the command line: "horizontal", "frontal", "vertical", "depunta", "perfil",
/// "oblicua", "paralela", "cortalt", "cualquiera".
std::string_view KindWord(LineKind kind);
/// The kind for a command-line word, in any case; nothing for an unknown word.
std::optional<LineKind> ParseKind(std::string_view word);

struct Exercise {
  LineKind kind = LineKind::Oblicua;  // never cualquiera: the kind the seed chose
  std::uint32_t seed = 0;
  LinePoints points{};
};

/// The exercise of a kind and seed: A and B within the sliders' limits, on multiples of five,
/// with traces on whole units inside the drawing, and named as the kind says.
Exercise MakeExercise(LineKind kind, std::uint32_t seed);

/// The line's name as the window gives it ("OBLICUA", "QUE CORTA A L.T." ...).
std::string ExerciseName(const Exercise& exercise);
/// The line's traces in exact arithmetic.
ExactTraces ExerciseTraces(const Exercise& exercise);
