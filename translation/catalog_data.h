// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The translations built into the program from translations/*.ts, for a face without Qt's
// compiled catalogues (the browser).

/// One translated text: its context, its Spanish source and the translation.
struct CatalogEntry {
  const char* context;
  const char* source;
  const char* text;
};

/// Every translated text of one language.
struct CatalogLanguage {
  const char* code;
  const CatalogEntry* entries;
  int count;
};

extern const CatalogLanguage kCatalogLanguages[];
extern const int kCatalogLanguageCount;
