// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program speaks Spanish in its sources: every text the user sees is written in Spanish and
// looked up, by its context and that Spanish text, in the current language's translations. A
// face decides where translations come from (the desktop's compiled catalogues, the page's
// built-in table) by installing a translator; without one every text stays Spanish.

/// Looks up `source` within `context` in the current language; returns the translation, or an
/// empty string when there is none.
using Translator = std::string (*)(const char* context, const char* source);

/// Installs the translator every Tr call goes through; nullptr returns to plain Spanish.
void SetTranslator(Translator translator);

/// `source` (Spanish, UTF-8) in the current language; `source` itself when the language is
/// Spanish or has no entry for it.
std::string Tr(const char* context, const char* source);

/// Marks a text that a table holds for translation later, through Tr with the same context;
/// returns it unchanged.
constexpr const char* TrNoop(const char* /*context*/, const char* source) { return source; }

/// `text` with %1, %2, ... %9 replaced by the arguments in order; a marker without an argument
/// stays as it is. An argument that ends in a full stop takes the place of the stop after it.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);
