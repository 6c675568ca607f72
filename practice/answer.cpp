// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/answer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "geometry/line_state.h"
#include "geometry/quadrants.h"
#include "translation/translate.h"
#include "words/classification.h"
#include "words/quadrant_words.h"

namespace {

// What the picture shows, in world units: abscissas from -200 to 228, and from -221 to 300
// upwards, where a depth d stands at -d.
constexpr int kMinX = -200;
constexpr int kMaxX = 228;
constexpr int kMinUp = -221;
constexpr int kMaxUp = 300;
// How far a trace read off the picture may be from the exact one: a unit is under a pixel.
constexpr int kPictureTolerance = 5;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

/// A typed text with its outer blanks gone and every run of blanks inside it (spaces, tabs, the
/// no-break space a phone's keyboard may put in) made one space: "no  tiene" reads "no tiene".
std::string Collapsed(std::string_view text) {
  std::string collapsed;
  bool blank = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool noBreak =
        c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0;
    if (std::isspace(c) != 0 || noBreak) {
      if (noBreak) ++i;
      blank = true;
      continue;
    }
    if (blank && !collapsed.empty()) collapsed += ' ';
    blank = false;
    collapsed += static_cast<char>(c);
  }
  return collapsed;
}

/// The words of a text split at blanks, commas and semicolons.
std::vector<std::string> Words(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (separators.find(c) != std::string_view::npos ||
        std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

/// A whole number of at most six digits, with an optional sign.
std::optional<int> WholeNumber(const std::string& word) {
  std::size_t i = word[0] == '-' || word[0] == '+' ? 1 : 0;
  if (i == word.size() || word.size() - i > 6) return std::nullopt;
  for (std::size_t j = i; j < word.size(); ++j) {
    if (!std::isdigit(static_cast<unsigned char>(word[j]))) return std::nullopt;
  }
  return std::atoi(word.c_str());
}

std::string Pair(int x, int other) {
  return "(" + std::to_string(x) + ", " + std::to_string(other) + ")";
}

/// The quadrants as the checker names them; "ninguno" for a line in no quadrant.
std::string QuadrantWords(const std::vector<int>& quadrants) {
  return quadrants.empty() ? Tr("Practica", "ninguno") : QuadrantList(quadrants);
}

/// The exact trace as a student writes it, or nothing for a trace that is not a point.
std::optional<TraceReading> Truth(const ExactTrace& trace, char plane) {
  if (!trace.exists) return TraceReading{true, 0, 0};
  // Exercises keep their traces on whole units.
  const Fraction& other = plane == 'H' ? trace.depth : trace.height;
  return TraceReading{false, static_cast<int>(trace.x.num), static_cast<int>(other.num)};
}

std::string TraceText(const TraceReading& reading) {
  return reading.none ? Tr("Practica", "no tiene") : Pair(reading.x, reading.other);
}

ItemVerdict CheckTrace(const ExactTrace& exact, const TraceReading& given, char plane,
                       int tolerance) {
  const bool horizontal = plane == 'H';
  const TraceReading truth = *Truth(exact, plane);
  const bool right = truth.none == given.none &&
                     (truth.none || (std::abs(truth.x - given.x) <= tolerance &&
                                     std::abs(truth.other - given.other) <= tolerance));
  if (right) {
    return {true, Arg(horizontal ? Tr("Practica", "Traza horizontal: correcta, %1.")
                                 : Tr("Practica", "Traza vertical: correcta, %1."),
                      {TraceText(truth)})};
  }
  std::string text = Arg(horizontal ? Tr("Practica", "Traza horizontal: incorrecta: ha escrito %1.")
                                    : Tr("Practica", "Traza vertical: incorrecta: ha escrito %1."),
                         {TraceText(given)});
  text += ' ';
  if (truth.none) {
    text += horizontal
                ? Tr("Practica", "Pista: la recta es paralela al plano horizontal, no lo corta.")
                : Tr("Practica", "Pista: la recta es paralela al plano vertical, no lo corta.");
  } else {
    text += horizontal ? Tr("Practica",
                            "Pista: la traza horizontal está donde la proyección vertical corta "
                            "a la línea de tierra.")
                       : Tr("Practica",
                            "Pista: la traza vertical está donde la proyección horizontal corta "
                            "a la línea de tierra.");
  }
  return {false, text};
}

/// Whether a student's word means "no trace": the Spanish words, or the current language's.
bool SaysNone(const std::string& lower) {
  if (lower == "no tiene" || lower == "no" || lower == "-") return true;
  return lower == Lower(Tr("Practica", "no tiene")) || lower == Lower(Tr("Practica", "no"));
}

/// Whether a word joins the last two quadrants of a list: "y", or the current language's.
bool IsAnd(const std::string& word) { return word == "y" || word == Lower(Tr("Practica", "y")); }

std::vector<int> ExerciseQuadrants(const Exercise& exercise) {
  const LinePoints& p = exercise.points;
  return DescribeQuadrants(p.ax, Negated(p.ad), p.az, p.bx, Negated(p.bd), p.bz).quadrants;
}

}  // namespace

/// The longest piece of what a student typed that a message quotes, in characters.
constexpr std::size_t kLongestQuote = 40;

// Cut at kLongestQuote characters and ended with an ellipsis, so that no garbage makes a message
// longer than a line or two. The cut never splits a UTF-8 character.
std::string QuotedAnswer(const std::string& word) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((static_cast<unsigned char>(word[i]) & 0xC0) == 0x80) continue;
    if (characters++ == kLongestQuote) return word.substr(0, i) + "\u2026";
  }
  return word;
}

Parsed<TraceReading> ParseTrace(std::string_view text, char plane) {
  const bool horizontal = plane == 'H';
  const std::string trimmed = Collapsed(text);
  if (trimmed.empty()) {
    return {
        std::nullopt,
        horizontal
            ? Tr("Practica", "Escriba la traza horizontal: abscisa y alejamiento, o «no tiene».")
            : Tr("Practica", "Escriba la traza vertical: abscisa y cota, o «no tiene».")};
  }
  const std::string lower = Lower(trimmed);
  if (SaysNone(lower)) return {TraceReading{true, 0, 0}, {}};
  const std::vector<std::string> words = Words(lower, ",;");
  for (const std::string& word : words) {
    if (!WholeNumber(word)) {
      return {std::nullopt,
              Arg(horizontal ? Tr("Practica", "En la traza horizontal «%1» no es un número entero.")
                             : Tr("Practica", "En la traza vertical «%1» no es un número entero."),
                  {QuotedAnswer(word)})};
    }
  }
  if (words.size() != 2) {
    return {std::nullopt, horizontal ? Tr("Practica",
                                          "Escriba la traza horizontal con dos números: abscisa y "
                                          "alejamiento, por ejemplo 80, 50.")
                                     : Tr("Practica",
                                          "Escriba la traza vertical con dos números: abscisa y "
                                          "cota, por ejemplo 80, 50.")};
  }
  const int x = *WholeNumber(words[0]);
  const int other = *WholeNumber(words[1]);
  // On the picture a depth d is drawn at -d, a height z at z.
  const int up = plane == 'H' ? -other : other;
  if (x < kMinX || x > kMaxX || up < kMinUp || up > kMaxUp) {
    return {std::nullopt,
            Arg(horizontal ? Tr("Practica",
                                "El punto %1 de la traza horizontal queda fuera del dibujo: la "
                                "abscisa va de %2 a %3.")
                           : Tr("Practica",
                                "El punto %1 de la traza vertical queda fuera del dibujo: la "
                                "abscisa va de %2 a %3."),
                {Pair(x, other), std::to_string(kMinX), std::to_string(kMaxX)})};
  }
  return {TraceReading{false, x, other}, {}};
}

Parsed<std::vector<int>> ParseQuadrants(std::string_view text) {
  const std::string lower = Lower(Collapsed(text));
  const std::string askQuadrants =
      Tr("Practica", "Escriba los cuadrantes que atraviesa, en orden.");
  if (lower.empty()) return {std::nullopt, askQuadrants};
  std::vector<int> quadrants;
  for (const std::string& word : Words(lower, ",;-")) {
    if (IsAnd(word)) continue;
    static const char* const kRoman[] = {"i", "ii", "iii", "iv"};
    int quadrant = 0;
    for (int q = 1; q <= 4; ++q) {
      if (word == kRoman[q - 1] || word == std::to_string(q)) quadrant = q;
    }
    if (quadrant == 0) {
      return {std::nullopt, Arg(Tr("Practica", "«%1» no es un cuadrante: escriba I, II, III o IV."),
                                {QuotedAnswer(word)})};
    }
    quadrants.push_back(quadrant);
  }
  if (quadrants.empty()) return {std::nullopt, askQuadrants};
  return {quadrants, {}};
}

// The names a student chooses from are NameLine's own; faces show them with ShownLineText.
const std::vector<std::string>& LineNames() {
  static const std::vector<std::string> names = {
      "HORIZONTAL",         "FRONTAL",
      "VERTICAL",           "DE PUNTA",
      "DE PERFIL",          "OBLICUA",
      "PARALELA A L.T.",    "QUE CORTA A L.T.",
      "ES UN PUNTO",        "CONTENIDA EN EL H.",
      "CONTENIDA EN EL V.", "CONTENIDA EN L.T.",
  };
  return names;
}

Verdict CheckAnswer(const Exercise& exercise, const Answer& answer, PracticeMode mode) {
  Verdict verdict;
  const std::string name = ExerciseName(exercise);
  if (Lower(Collapsed(answer.name)) == Lower(name)) {
    verdict.name = {true, Arg(Tr("Practica", "Nombre: correcto, %1."), {ShownLineText(name)})};
  } else {
    verdict.name = {false, Tr("Practica",
                              "Nombre: incorrecto. Pista: compare las abscisas, los alejamientos y "
                              "las cotas de A y B: ¿cuáles son iguales?")};
  }

  const int tolerance = mode == PracticeMode::Picture ? kPictureTolerance : 0;
  const ExactTraces traces = ExerciseTraces(exercise);
  verdict.h = CheckTrace(traces.h, answer.h, 'H', tolerance);
  verdict.v = CheckTrace(traces.v, answer.v, 'V', tolerance);

  // A line has no direction: the quadrants may be given from either end.
  const std::vector<int> truth = ExerciseQuadrants(exercise);
  const std::vector<int> reversed(truth.rbegin(), truth.rend());
  if (answer.quadrants == truth || answer.quadrants == reversed) {
    verdict.quadrants = {true,
                         Arg(Tr("Practica", "Cuadrantes: correcto, %1."), {QuadrantWords(truth)})};
  } else {
    verdict.quadrants = {false, Tr("Practica",
                                   "Cuadrantes: incorrecto. Pista: la recta cambia de cuadrante en "
                                   "cada traza; siga la recta de un extremo al otro.")};
  }
  return verdict;
}

std::vector<std::string> Solution(const Exercise& exercise) {
  const ExactTraces traces = ExerciseTraces(exercise);
  return {
      Arg(Tr("Practica", "Nombre: %1."), {ShownLineText(ExerciseName(exercise))}),
      Arg(Tr("Practica", "Traza horizontal: %1."), {TraceText(*Truth(traces.h, 'H'))}),
      Arg(Tr("Practica", "Traza vertical: %1."), {TraceText(*Truth(traces.v, 'V'))}),
      Arg(Tr("Practica", "Cuadrantes: %1."), {QuadrantWords(ExerciseQuadrants(exercise))}),
  };
}

void Score::Record(bool allRight) {
  if (allRight) {
    ++right;
    ++streak;
  } else {
    ++wrong;
    streak = 0;
  }
}
