// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/notation.h"

#include <cctype>

namespace {
Notation currentNotation = Notation::Designed;

constexpr Notation kNotations[] = {Notation::Designed, Notation::Primes, Notation::Subscripts,
                                   Notation::Portuguese, Notation::English};

std::string Upper(char letter) {
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

/// The English lettering keeps the lower-case letters with primes for the elevation; each trace
/// is called by its name where it lies in its own plane (HT in plan, VT in elevation).
std::string EnglishLetter(char letter, std::size_t marks) {
  if (letter == 'h' && marks == 0) return "HT";
  if (letter == 'v' && marks == 1) return "VT";
  static constexpr const char* kPrimes[] = {"", "\u2032", "\u2033"};
  return std::string(1, letter) + kPrimes[marks];
}
}  // namespace

Notation CurrentNotation() { return currentNotation; }

void SetNotation(Notation notation) { currentNotation = notation; }

std::string_view NotationKey(Notation notation) {
  switch (notation) {
    case Notation::Primes:
      return "primas";
    case Notation::Subscripts:
      return "subindices";
    case Notation::Portuguese:
      return "portuguesa";
    case Notation::English:
      return "inglesa";
    case Notation::Designed:
      break;
  }
  return "diseno";
}

bool NotationFromKey(std::string_view key, Notation& notation) {
  for (Notation candidate : kNotations) {
    if (NotationKey(candidate) == key) {
      notation = candidate;
      return true;
    }
  }
  return false;
}

Notation SchoolNotation(std::string_view language) {
  if (language == "pt") return Notation::Portuguese;
  if (language == "en") return Notation::English;
  return Notation::Designed;
}

Notation ChooseStartNotation(std::string_view remembered, std::string_view language) {
  Notation notation = SchoolNotation(language);
  NotationFromKey(remembered, notation);
  return notation;
}

std::string Lettered(std::string_view designed) {
  if (currentNotation == Notation::Designed) return std::string(designed);
  // One lower-case letter of a point or a trace, with a grave accent for the projection on V and
  // two for the profile projection.
  const std::size_t marks = designed.size() - 1;
  if (designed.empty() || marks > 2 ||
      designed.substr(1) != std::string_view("``").substr(0, marks) ||
      std::string_view("abchijv").find(designed[0]) == std::string_view::npos) {
    return std::string(designed);
  }
  static constexpr const char* kPrimes[] = {"\u2032", "\u2033", "\u2034"};
  static constexpr const char* kSubscripts[] = {"\u2081", "\u2082", "\u2083"};
  switch (currentNotation) {
    case Notation::Primes:
      return Upper(designed[0]) + kPrimes[marks];
    case Notation::Portuguese:
      // The trace on the vertical (frontal) plane is the frontal trace, F.
      return (designed[0] == 'v' ? std::string("F") : Upper(designed[0])) + kSubscripts[marks];
    case Notation::English:
      return EnglishLetter(designed[0], marks);
    case Notation::Subscripts:
    case Notation::Designed:
      break;
  }
  return Upper(designed[0]) + kSubscripts[marks];
}

std::string TraceName(bool horizontal) {
  switch (currentNotation) {
    case Notation::Designed:
      return horizontal ? "h" : "v";
    case Notation::Portuguese:
      return horizontal ? "H" : "F";
    case Notation::English:
      return horizontal ? "HT" : "VT";
    case Notation::Primes:
    case Notation::Subscripts:
      break;
  }
  return horizontal ? "H" : "V";
}

bool AbscissasGrowLeftward(Notation notation) { return notation == Notation::Portuguese; }

std::string PlaneName(bool horizontal) {
  if (currentNotation != Notation::Portuguese) return {};
  return horizontal ? "\u03BD\u2080" : "\u03C6\u2080";
}
