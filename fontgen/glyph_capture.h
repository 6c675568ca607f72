// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Captures glyphs from the installed fonts as Qt's raster engine draws them without
// antialiasing: one character at a time, white on black, keeping the fully white pixels.

#include <QString>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// One character drawn alone, with the pen on the baseline at the origin.
struct CapturedGlyph {
  int advance = 0;  // in 1/64 pixel
  int left = 0;     // ink box, from the pen position; empty when width is 0
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<bool> ink;  // width * height pixels, row by row from the top
};

/// One family at one pixel size.
struct CapturedFace {
  int pixelSize = 0;
  int ascent = 0;
  int height = 0;
  std::vector<CapturedGlyph> glyphs;  // in the order of the codes captured
  // Nonzero adjustments of the pen between two characters, by their indices, in 1/64 pixel.
  std::map<std::pair<int, int>, int> kern;
};

struct CapturedFamily {
  std::string name;
  std::vector<CapturedFace> faces;  // ascending pixel size
};

/// Whether the font database holds the family itself rather than a substitute for it.
bool FamilyInstalled(const QString& family);

/// Every code at the pixel size; throws std::runtime_error when a glyph has grey pixels or a
/// measure is not a whole number of 1/64 pixel.
CapturedFace CaptureFace(const QString& family, int pixelSize, const std::vector<char32_t>& codes);
