// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/notation.h"

#include <cctype>

namespace {
Notation currentNotation = Notation::Designed;
}  // namespace

Notation CurrentNotation() { return currentNotation; }

void SetNotation(Notation notation) { currentNotation = notation; }

std::string_view NotationKey(Notation notation) {
  switch (notation) {
    case Notation::Primes:
      return "primas";
    case Notation::Subscripts:
      return "subindices";
    case Notation::Designed:
      break;
  }
  return "diseno";
}

bool NotationFromKey(std::string_view key, Notation& notation) {
  for (Notation candidate : {Notation::Designed, Notation::Primes, Notation::Subscripts}) {
    if (NotationKey(candidate) == key) {
      notation = candidate;
      return true;
    }
  }
  return false;
}

Notation ChooseStartNotation(std::string_view remembered) {
  Notation notation = Notation::Designed;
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
  std::string lettered(1, static_cast<char>(std::toupper(static_cast<unsigned char>(designed[0]))));
  lettered += currentNotation == Notation::Primes ? kPrimes[marks] : kSubscripts[marks];
  return lettered;
}
