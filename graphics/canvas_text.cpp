// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "base/rounding.h"
#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"
#include "graphics/font_faces.h"
#include "graphics/glyph_table.h"

// Text on the canvas, from the glyph table. The pen starts at the left end of the baseline and
// moves on by each glyph's advance, and by the family's kerning between two glyphs, in 1/64
// pixel; each glyph inks from the whole pixel at or left of the pen. That is how the fonts'
// own rasteriser lays out a line without antialiasing, so the table gives its pixels exactly.

using namespace canvas_pixels;

namespace {

constexpr int kNoGlyph = -1;

/// Index of the code point in the table, or kNoGlyph.
int GlyphIndex(char32_t code) {
  // The table opens with printable ASCII in a row: most text is found at once.
  const char32_t offset = code - kGlyphCodes[0];
  if (offset < static_cast<char32_t>(kGlyphCount) && kGlyphCodes[offset] == code) {
    return static_cast<int>(offset);
  }
  const std::uint16_t* end = kGlyphCodes + kGlyphCount;
  const std::uint16_t* it = std::lower_bound(kGlyphCodes, end, code);
  return it != end && *it == code ? static_cast<int>(it - kGlyphCodes) : kNoGlyph;
}

/// The code point of UTF-8 text at i, moving i past it. A byte that does not start a
/// well-formed sequence gives U+FFFD, which the table lacks, and i moves past that byte only.
char32_t NextCode(std::string_view text, std::size_t& i) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned lead = byte(i);
  int extra = 0;
  char32_t code = 0;
  char32_t least = 0;  // the smallest code the sequence's length may carry
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
    least = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  if (text.size() - i <= static_cast<std::size_t>(extra)) {  // cut short
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    code = (code << 6) | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += extra + 1;
  return code;
}

/// The family's adjustment of the pen between two glyphs at this size, in 1/64 pixel.
int Kerning(const GlyphFamily& family, const GlyphFace& face, int first, int second) {
  if (face.kern == nullptr || first == kNoGlyph || second == kNoGlyph) return 0;
  const KernPair* end = family.kernPairs + family.kernPairCount;
  const KernPair* it = std::lower_bound(
      family.kernPairs, end, KernPair{0, 0}, [&](const KernPair& pair, const KernPair&) {
        return pair.first != first ? pair.first < first : pair.second < second;
      });
  if (it == end || it->first != first || it->second != second) return 0;
  return face.kern[it - family.kernPairs];
}

/// Whole pixels at or left of a position in 1/64 pixel.
long long FloorPixels(long long sixtyFourths) {
  return sixtyFourths >= 0 ? sixtyFourths / 64 : -((-sixtyFourths + 63) / 64);
}

/// Lays out the text: visit(glyph, pen) for each glyph of the table, pen counted in 1/64 pixel
/// from the start of the baseline. Returns where the pen ends, in 1/64 pixel.
template <typename Visit>
long long LayOut(const GlyphFamily& family, const GlyphFace& face, std::string_view text,
                 Visit&& visit) {
  static const int question = GlyphIndex(U'?');
  long long pen = 0;
  int previous = kNoGlyph;
  for (std::size_t i = 0; i < text.size();) {
    const int glyph = GlyphIndex(NextCode(text, i));
    pen += Kerning(family, face, previous, glyph);
    previous = glyph;
    if (glyph == kNoGlyph) {
      pen += face.glyphs[question].advance;  // a character the table lacks stays blank
      continue;
    }
    visit(glyph, pen);
    pen += face.glyphs[glyph].advance;
  }
  return pen;
}

}  // namespace

const GlyphFace& Canvas::Face() {
  if (face_ != nullptr) return *face_;
  if (family_ == nullptr) {
    // A family the table lacks is drawn in the default face's family.
    family_ = &kGlyphFamilies[0];
    const std::string name = ResolveFontFace(fontName_);
    for (const GlyphFamily& family : kGlyphFamilies) {
      if (name == family.name) family_ = &family;
    }
  }
  // points to pixels at 96 dots per inch, whatever the screen
  const long long pixels =
      std::max(1, RoundHalfEven(std::abs(static_cast<long double>(fontSize_)) * 96.0L / 72.0L));
  // The nearest size the table holds; of two as near, the smaller.
  face_ = &family_->faces[0];
  for (int i = 1; i < family_->faceCount; ++i) {
    const GlyphFace& face = family_->faces[i];
    if (std::llabs(face.pixelSize - pixels) < std::llabs(face_->pixelSize - pixels)) face_ = &face;
  }
  return *face_;
}

const GlyphFace& Canvas::ScaledFace(const GlyphFace& face, FineGrid grid) {
  const long long wanted = grid.Length(face.pixelSize);
  const GlyphFace* best = &family_->faces[0];
  for (int i = 1; i < family_->faceCount; ++i) {
    const GlyphFace& candidate = family_->faces[i];
    if (std::llabs(candidate.pixelSize - wanted) < std::llabs(best->pixelSize - wanted)) {
      best = &candidate;
    }
  }
  return *best;
}

int Canvas::TextWidth(std::string_view text) {
  if (text.empty()) return 0;
  const GlyphFace& face = Face();
  // The cell is as wide as the pen's way rounded to the nearest pixel, halves up.
  const long long penEnd = LayOut(*family_, face, text, [](int, long long) {});
  return static_cast<int>(std::clamp<long long>(FloorPixels(penEnd + 32), 0, INT_MAX));
}

void Canvas::TextOut(int x, int y, std::string_view text) {
  if (Held(DrawCall::Op::kText, x, y, 0, 0, text)) return;
  if (text.empty() || pixels_.empty()) return;
  // The cell and the baseline are those of the font's own size, in picture pixels; a twin
  // inks them with the face of its scale, so that the letters keep their place and grow finer.
  const GlyphFace& face = Face();
  const GlyphFamily& family = *family_;
  const FineGrid grid = grid_;
  const GlyphFace& inkFace = grid.eighths == 8 ? face : ScaledFace(face, grid);
  std::uint32_t* bits = WritableBits();
  // The cell is as wide as the pen's way rounded to the nearest pixel, halves up.
  const auto cellWidth = [](long long penEnd) { return FloorPixels(penEnd + 32); };
  // The cell's sides in buffer pixels, from the edge of its first picture pixel.
  const auto across = [grid, x](long long n) { return grid.Edge(x + n) - grid.Edge(x); };
  const long long left = grid.Edge(x);
  const long long top = grid.Edge(y);
  const long long baseline = grid.Edge(static_cast<long long>(y) + face.ascent);
  const long long cellHeight = grid.Edge(static_cast<long long>(y) + face.height) - top;
  if (brushStyle_ == kSolidBrush) {
    const long long width = across(cellWidth(LayOut(family, face, text, [](int, long long) {})));
    const std::uint32_t fill = Word(brushColor_);
    for (long long row = top; row < top + cellHeight; ++row) {
      PaintRow(bits, row, left, left + width - 1, fill, kCopyMode);
    }
  }

  const std::uint32_t rgb = Word(fontColor_);
  long long inkLeft = LLONG_MAX, inkTop = LLONG_MAX, inkRight = LLONG_MIN, inkBottom = LLONG_MIN;
  // A twin places each finer glyph where the font's own size places it, its pen in 1/64 of a
  // buffer pixel, so that the letters stand where the picture's letters stand.
  const long long penEnd = LayOut(family, face, text, [&](int index, long long pen) {
    const long long column = grid.From64ths(pen);
    const GlyphInk& glyph = inkFace.glyphs[index];
    if (glyph.width == 0) return;
    const long long boxLeft = left + column + glyph.left;
    const long long boxTop = baseline + glyph.top;
    inkLeft = std::min(inkLeft, boxLeft);
    inkTop = std::min(inkTop, boxTop);
    inkRight = std::max(inkRight, boxLeft + glyph.width - 1);
    inkBottom = std::max(inkBottom, boxTop + glyph.height - 1);
    const std::uint8_t* ink = inkFace.ink + glyph.ink;
    for (int r = 0; r < glyph.height; ++r) {
      const long long row = boxTop + r;
      if (row < 0 || row >= Height()) continue;
      std::uint32_t* pixels = bits + row * stride_;
      for (int c = 0; c < glyph.width; ++c) {
        const int bit = r * glyph.width + c;
        const long long col = boxLeft + c;
        if (((ink[bit >> 3] >> (bit & 7)) & 1u) != 0 && col >= 0 && col < Width() &&
            Visible(col, row)) {
          pixels[col] = rgb;
        }
      }
    }
  });
  const long long width = across(cellWidth(penEnd));
  if (width > 0) MarkDirty(left, top, left + width - 1, top + cellHeight - 1);
  if (inkLeft <= inkRight) MarkDirty(inkLeft, inkTop, inkRight, inkBottom);
}

void Canvas::AddTextTiles(TileSet& tiles, int x, int y, std::string_view text, FineGrid grid) {
  if (text.empty()) return;
  const auto [left, top, right, bottom] = TextReach(x, y, text, grid);
  tiles.AddPixels(left, top, right, bottom);
}

std::array<long long, 4> Canvas::TextReach(int x, int y, std::string_view text, FineGrid grid) {
  // The cell of a finer canvas is the picture's cell in finer pixels; its letters, from the
  // face of the grid, may ink a little outside it. Both in picture pixels, each buffer pixel b
  // lying in picture pixel grid.PictureOf(b).
  const GlyphFace& face = Face();
  const GlyphFamily& family = *family_;
  const GlyphFace& inkFace = grid.eighths == 8 ? face : ScaledFace(face, grid);
  long long right = x + FloorPixels(LayOut(family, face, text, [](int, long long) {}) + 32) - 1;
  long long bottom = static_cast<long long>(y) + face.height - 1;
  long long left = x;
  long long top = y;
  const long long baseline = grid.Edge(static_cast<long long>(y) + face.ascent);
  LayOut(family, face, text, [&](int index, long long pen) {
    const GlyphInk& glyph = inkFace.glyphs[index];
    if (glyph.width == 0) return;
    const long long boxLeft = grid.Edge(x) + grid.From64ths(pen) + glyph.left;
    const long long boxTop = baseline + glyph.top;
    left = std::min(left, grid.PictureOf(boxLeft));
    top = std::min(top, grid.PictureOf(boxTop));
    right = std::max(right, grid.PictureOf(boxLeft + glyph.width - 1));
    bottom = std::max(bottom, grid.PictureOf(boxTop + glyph.height - 1));
  });
  return {left, top, right, bottom};
}
