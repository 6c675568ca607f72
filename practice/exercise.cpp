// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/exercise.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "geometry/line_state.h"
#include "translation/translate.h"
#include "words/classification.h"

namespace {

struct KindNames {
  LineKind kind;
  const char* label;
  const char* word;
};

constexpr std::array<KindNames, kLineKindCount> kKinds = {{
    {LineKind::horizontal, TrNoop("Practica", "horizontal"), "horizontal"},
    {LineKind::frontal, TrNoop("Practica", "frontal"), "frontal"},
    {LineKind::vertical, TrNoop("Practica", "vertical"), "vertical"},
    {LineKind::DePunta, TrNoop("Practica", "de punta"), "depunta"},
    {LineKind::Perfil, TrNoop("Practica", "de perfil"), "perfil"},
    {LineKind::Oblicua, TrNoop("Practica", "oblicua"), "oblicua"},
    {LineKind::paralela, TrNoop("Practica", "paralela a la LT"), "paralela"},
    {LineKind::Corta_L_T, TrNoop("Practica", "que corta a la LT"), "cortalt"},
    {LineKind::cualquiera, TrNoop("Practica", "cualquiera"), "cualquiera"},
}};

/// SplitMix64: the same numbers from the same seed with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  /// A multiple of five in [lo, hi]; lo and hi are multiples of five.
  std::int32_t Fives(std::int32_t lo, std::int32_t hi) {
    const std::uint64_t steps = static_cast<std::uint64_t>((hi - lo) / 5 + 1);
    return lo + 5 * static_cast<std::int32_t>(Next() % steps);
  }

 private:
  std::uint64_t state_;
};

bool OnGroundLine(std::int32_t d, std::int32_t z) { return d == 0 && z == 0; }

// Units a line through the ground line at least rises off it in each projection.
constexpr std::int32_t kLeastRise = 15;

/// One candidate of a kind: equal coordinates where the kind wants them, the rest free.
LinePoints Candidate(LineKind kind, Random& random) {
  LinePoints p{random.Fives(-90, 0), random.Fives(-50, 50), random.Fives(-100, 100),
               random.Fives(0, 90),  random.Fives(-50, 50), random.Fives(-100, 100)};
  switch (kind) {
    case LineKind::horizontal:
      p.bz = p.az;
      break;
    case LineKind::frontal:
      p.bd = p.ad;
      break;
    case LineKind::vertical:
      p.ax = p.bx = 0;
      p.bd = p.ad;
      break;
    case LineKind::DePunta:
      p.ax = p.bx = 0;
      p.bz = p.az;
      break;
    case LineKind::Perfil:
      p.ax = p.bx = 0;
      break;
    case LineKind::paralela:
      p.bd = p.ad;
      p.bz = p.az;
      break;
    case LineKind::Corta_L_T:
      // one end on the ground line, the other off both planes
      if (random.Next() % 2 == 0) {
        p.ad = p.az = 0;
      } else {
        p.bd = p.bz = 0;
      }
      break;
    case LineKind::Oblicua:
    case LineKind::cualquiera:
      break;
  }
  return p;
}

/// A trace a student can read and write: on whole units and inside the drawing.
bool Readable(const ExactTrace& trace) {
  if (trace.inPlane) return false;
  if (!trace.exists) return true;
  const auto inside = [](const Fraction& f) { return f.IsInteger() && std::llabs(f.num) <= 180; };
  return inside(trace.x) && inside(trace.depth) && inside(trace.height);
}

bool Acceptable(LineKind kind, const LinePoints& p) {
  const bool sameX = p.ax == p.bx;
  const bool sameD = p.ad == p.bd;
  const bool sameZ = p.az == p.bz;
  const bool aOnLT = OnGroundLine(p.ad, p.az);
  const bool bOnLT = OnGroundLine(p.bd, p.bz);
  // Where depths and heights only change sign the drawing reads the line by its symmetry, not
  // by its traces; such lines make poor exercises.
  const bool symmetric = std::abs(p.ad) == std::abs(p.bd) && std::abs(p.az) == std::abs(p.bz);
  if (symmetric && kind != LineKind::paralela) return false;
  switch (kind) {
    case LineKind::horizontal:
      return !sameX && !sameD && p.az != 0;
    case LineKind::frontal:
      return !sameX && !sameZ && p.ad != 0;
    case LineKind::vertical:
      return !sameZ && p.ad != 0;
    case LineKind::DePunta:
      return !sameD && p.az != 0;
    case LineKind::Perfil:
      return !sameD && !sameZ && !aOnLT && !bOnLT;
    case LineKind::Oblicua:
      return !sameX && !sameD && !sameZ && !aOnLT && !bOnLT;
    case LineKind::paralela:
      return !sameX && p.ad != 0 && p.az != 0;
    case LineKind::Corta_L_T: {
      // The end off the ground line lies off both planes, so the line lies in neither, and far
      // enough off it that neither projection could be taken for the ground line: each rises
      // at least 1 unit in 4 and 15 units in all.
      const std::int32_t d = std::abs(aOnLT ? p.bd : p.ad);
      const std::int32_t z = std::abs(aOnLT ? p.bz : p.az);
      const std::int32_t run = std::abs(p.bx - p.ax);
      return (aOnLT || bOnLT) && std::min(d, z) >= kLeastRise && 4 * std::min(d, z) >= run;
    }
    case LineKind::cualquiera:
      return false;
  }
  return false;
}

/// The example's own line: always a good exercise of its kind.
LinePoints Fallback(LineKind kind) {
  constexpr std::array<LinePoints, 8> kExamples = {{
      {-30, 20, 50, 30, 50, 50},
      {-30, 40, 30, 30, 40, 50},
      {0, 40, 20, 0, 40, 50},
      {0, 20, 40, 0, 50, 40},
      {0, 20, 100, 0, 50, 20},
      {-40, 20, 60, 40, 40, 20},
      {-80, 40, 20, 40, 40, 20},
      {-80, 0, 0, 60, 40, 70},
  }};
  return kExamples[static_cast<int>(kind)];
}

}  // namespace

std::string KindLabel(LineKind kind) {
  return Tr("Practica", kKinds[static_cast<int>(kind)].label);
}
std::string_view KindWord(LineKind kind) { return kKinds[static_cast<int>(kind)].word; }

std::optional<LineKind> ParseKind(std::string_view word) {
  for (const KindNames& names : kKinds) {
    const std::string_view known = names.word;
    if (known.size() != word.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < known.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(word[i])) == known[i];
    }
    if (same) return names.kind;
  }
  return std::nullopt;
}

Exercise MakeExercise(LineKind kind, std::uint32_t seed) {
  Random random((static_cast<std::uint64_t>(seed) << 8) | static_cast<std::uint64_t>(kind));
  Exercise exercise;
  exercise.seed = seed;
  exercise.kind = kind == LineKind::cualquiera ? static_cast<LineKind>(random.Next() % 8) : kind;
  constexpr int kTries = 20000;
  for (int i = 0; i < kTries; ++i) {
    const LinePoints p = Candidate(exercise.kind, random);
    if (!Acceptable(exercise.kind, p)) continue;
    const ExactTraces traces = TracesOf(p.ax, p.ad, p.az, p.bx, p.bd, p.bz);
    if (Readable(traces.h) && Readable(traces.v)) {
      exercise.points = p;
      return exercise;
    }
  }
  exercise.points = Fallback(exercise.kind);
  return exercise;
}

std::string ExerciseName(const Exercise& exercise) {
  const LinePoints& p = exercise.points;
  return NameLine(p.ax, Negated(p.ad), p.az, p.bx, Negated(p.bd), p.bz);
}

ExactTraces ExerciseTraces(const Exercise& exercise) {
  const LinePoints& p = exercise.points;
  return TracesOf(p.ax, p.ad, p.az, p.bx, p.bd, p.bz);
}
