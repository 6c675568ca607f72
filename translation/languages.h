// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

/// One language the program speaks: its ISO 639-1 code and its own name for itself.
struct Language {
  std::string_view code;
  std::string_view name;
};

/// The six languages, Spanish (the program's own) first.
inline constexpr std::array<Language, 6> kLanguages = {{
    {"es", "Español"},
    {"ca", "Català"},
    {"gl", "Galego"},
    {"eu", "Euskara"},
    {"pt", "Português"},
    {"en", "English"},
}};

/// Whether `code` is one of the six.
bool KnownLanguage(std::string_view code);

/// The language for a locale or browser language name ("ca_ES.UTF-8", "pt-BR", "eu"): its
/// language part when that is one of the six, Spanish otherwise.
std::string_view LanguageForLocale(std::string_view locale);
