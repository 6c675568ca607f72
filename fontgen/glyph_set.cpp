// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontgen/glyph_set.h"

#include <algorithm>

#include "base/rounding.h"
#include "graphics/font_faces.h"

namespace {

/// Points to pixels at 96 dots per inch, as the canvas converts them.
int PixelsOf(int points) { return RoundHalfEven(points * 96.0L / 72.0L); }

}  // namespace

std::vector<char32_t> TableCodes() {
  std::vector<char32_t> codes;
  for (char32_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) {
    if (c != 0xAD) codes.push_back(c);
  }
  for (char32_t c : {0x03BD, 0x03C6, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x2032,
                     0x2033, 0x2034, 0x2080, 0x2081, 0x2082, 0x20AC}) {
    codes.push_back(c);
  }
  return codes;
}

std::vector<std::string> TableFamilies() {
  std::vector<std::string> families;
  for (const char* face : {"Default", "MS Sans Serif", "Arial", "MS Serif", "MS LineDraw"}) {
    const std::string family = ResolveFontFace(face);
    if (std::find(families.begin(), families.end(), family) == families.end()) {
      families.push_back(family);
    }
  }
  return families;
}

std::vector<int> TablePixelSizes(const std::string& family) {
  std::vector<int> sizes;
  for (int points = 6; points <= 14; ++points) sizes.push_back(PixelsOf(points));
  sizes.push_back(PixelsOf(20));
  for (int scale : {2, 3}) {
    sizes.push_back(scale * PixelsOf(8));
    if (family == ResolveFontFace("Default")) sizes.push_back(scale * PixelsOf(12));
  }
  std::sort(sizes.begin(), sizes.end());
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  return sizes;
}
