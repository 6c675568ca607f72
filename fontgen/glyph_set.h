// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the glyph table holds: which characters, in which families, at which pixel sizes.

#include <string>
#include <vector>

/// The characters of the table, ascending: printable ASCII; Latin-1 from the no-break space on
/// (every letter Spanish, Catalan, Galician, Basque and Portuguese use, with ¡ ¿ « » º ª · ÷),
/// less the soft hyphen, which never shows; dashes, curly quotes, the ellipsis and the euro;
/// the primes ′ ″ ‴ and the subscripts ₁ ₂ of the geometry's notation, and the Greek ν φ with
/// the subscript ₀ that name the projection planes ν₀ and φ₀ in the Portuguese lettering.
std::vector<char32_t> TableCodes();

/// The families the canvas's face names resolve to, the default face's family first.
std::vector<std::string> TableFamilies();

/// Pixel sizes of a family at 96 dots per inch, ascending: 6 to 14 points, 20 points, and two
/// and three times 8 points for surfaces of two and three times the density. The default
/// face's family, in which the picture writes its 12-point labels, also holds two and three
/// times 12 points.
std::vector<int> TablePixelSizes(const std::string& family);
