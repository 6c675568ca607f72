// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/catalog.h"

#include <string>
#include <unordered_map>

#include "translation/catalog_data.h"
#include "translation/languages.h"
#include "translation/translate.h"

namespace {

// Context and source joined by a byte neither can hold.
std::string Key(std::string_view context, std::string_view source) {
  std::string key;
  key.reserve(context.size() + source.size() + 1);
  key.append(context).push_back('\x04');
  key.append(source);
  return key;
}

std::unordered_map<std::string, const char*> currentTexts;
std::string_view currentCode = "es";

std::string CatalogTranslator(const char* context, const char* source) {
  const auto found = currentTexts.find(Key(context, source));
  return found == currentTexts.end() ? std::string() : std::string(found->second);
}

}  // namespace

bool UseCatalogLanguage(std::string_view code) {
  if (!KnownLanguage(code)) return false;
  currentTexts.clear();
  for (const Language& language : kLanguages) {
    if (language.code == code) currentCode = language.code;
  }
  for (int i = 0; i < kCatalogLanguageCount; ++i) {
    const CatalogLanguage& language = kCatalogLanguages[i];
    if (code != language.code) continue;
    currentTexts.reserve(static_cast<std::size_t>(language.count));
    for (int j = 0; j < language.count; ++j) {
      const CatalogEntry& entry = language.entries[j];
      currentTexts.emplace(Key(entry.context, entry.source), entry.text);
    }
  }
  SetTranslator(currentTexts.empty() ? nullptr : CatalogTranslator);
  return true;
}

std::string_view CatalogLanguageCode() { return currentCode; }
