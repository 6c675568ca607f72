// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/languages.h"

#include <algorithm>

bool KnownLanguage(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (language.code == code) return true;
  }
  return false;
}

namespace {

/// The code of the six that a locale's language part names, in any case; empty for none.
std::string_view KnownPart(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_-.@");
  std::string_view part = locale.substr(0, end);
  for (const Language& language : kLanguages) {
    if (part.size() == language.code.size() &&
        std::equal(part.begin(), part.end(), language.code.begin(),
                   [](char a, char b) { return (a | 0x20) == b; })) {
      return language.code;
    }
  }
  return {};
}

}  // namespace

std::string_view LanguageForLocale(std::string_view locale) {
  const std::string_view known = KnownPart(locale);
  return known.empty() ? kLanguages[0].code : known;
}

std::string_view ChooseStartLanguage(std::string_view remembered,
                                     const std::vector<std::string>& preferred) {
  for (const Language& language : kLanguages) {
    if (language.code == remembered) return language.code;
  }
  for (const std::string& tag : preferred) {
    const std::string_view known = KnownPart(tag);
    if (!known.empty()) return known;
  }
  return kLanguages[0].code;
}
