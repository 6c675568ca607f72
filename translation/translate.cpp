// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/translate.h"

namespace {
Translator currentTranslator = nullptr;
}  // namespace

void SetTranslator(Translator translator) { currentTranslator = translator; }

std::string Tr(const char* context, const char* source) {
  if (currentTranslator == nullptr) return source;
  std::string translated = currentTranslator(context, source);
  return translated.empty() ? std::string(source) : translated;
}

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string result;
  result.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      const std::string_view arg = *(args.begin() + index);
      result += arg;
      ++i;
      // A name that ends in its own stop ("PARALELA A L.T.") ends the sentence with it too.
      if (!arg.empty() && arg.back() == '.' && i + 1 < text.size() && text[i + 1] == '.') ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}
