// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

/// The language to start in: `remembered` (the user's last choice) when it is one of the six,
/// else the first of the user's preferred languages (the system's locale, the browser's list)
/// whose language part is one of them, else Spanish.
std::string_view ChooseStartLanguage(std::string_view remembered,
                                     const std::vector<std::string>& preferred);
