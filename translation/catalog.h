// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

/// Makes every Tr call answer in `code`, one of the six languages, from the built-in
/// translations; Spanish needs none. Returns false, changing nothing, for any other code.
bool UseCatalogLanguage(std::string_view code);

/// The language Tr answers in: "es" until UseCatalogLanguage chose another.
std::string_view CatalogLanguageCode();
