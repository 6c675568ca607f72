// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The canvas's letters: for each font family and pixel size, every character's pen advance and
// its inked pixels, captured once from the fonts by fontgen/ and kept as source in
// generated/glyph_table.cpp. Drawing text needs no font engine at run time, and every build of
// the canvas inks the same pixels.

#include <cstdint>

/// One character of one family at one pixel size.
struct GlyphInk {
  std::uint16_t advance;  // how far the pen moves on, in 1/64 pixel
  std::uint16_t ink;      // first byte of the ink in the face's ink array
  std::int8_t left;       // ink box's left column, from the pen position
  std::int8_t top;        // ink box's top row, from the baseline (negative above it)
  std::uint8_t width;     // ink box in pixels; a glyph that inks nothing has width 0
  std::uint8_t height;
};

/// Two characters, by their index in kGlyphCodes, whose pen distance the family adjusts.
struct KernPair {
  std::uint8_t first;
  std::uint8_t second;
};

/// One family at one pixel size. The ink of a glyph is width x height bits, row by row from
/// the top, least significant bit first, starting at the byte GlyphInk::ink.
struct GlyphFace {
  std::uint16_t pixelSize;
  std::uint16_t ascent;      // rows from the top of a text cell to the baseline
  std::uint16_t height;      // rows of a text cell
  const GlyphInk* glyphs;    // kGlyphCount entries, in the order of kGlyphCodes
  const std::uint8_t* ink;   // the bit-packed ink of all glyphs
  const std::int16_t* kern;  // per pair of the family's kernPairs, in 1/64 pixel
};

/// One family at every pixel size the table holds, smallest first.
struct GlyphFamily {
  const char* name;
  const KernPair* kernPairs;  // sorted by first, then second
  int kernPairCount;
  const GlyphFace* faces;
  int faceCount;
};

/// Printable ASCII, Latin-1, the Greek letters of the planes ν₀ and φ₀ and a few signs of
/// geometry and typography.
constexpr int kGlyphCount = 206;
/// The characters of the table as Unicode code points, ascending.
extern const std::uint16_t kGlyphCodes[kGlyphCount];

constexpr int kGlyphFamilyCount = 3;
/// The families the face names resolve to; the first stands in for any other family.
extern const GlyphFamily kGlyphFamilies[kGlyphFamilyCount];
