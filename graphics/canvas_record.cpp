// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/canvas_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The old h feeds into each step, so the order of the values counts: the same two numbers in
// swapped fields generally give another hash.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// Folds the text into one word before mixing, so the border between two texts counts: "ab" then
// "c" does not run together with "a" then "bc". The cast keeps bytes from 0x80 up from being
// sign-extended where char is signed.
std::uint64_t MixText(std::uint64_t h, const std::string& text) {
  std::uint64_t fnv = 0xCBF29CE484222325ull;
  for (const char c : text) fnv = (fnv ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return Mix(h, fnv);
}

// A new call is looked for among this many calls of the old list after the last one matched.
constexpr std::size_t kSearchWindow = 64;

}  // namespace

// Fields are compared even when the op does not use them, so two equal lines under different fonts
// count as different. That only makes ChangedTiles larger. A field added to DrawCall must be
// compared here if pixels depend on it, or a changed call passes for an old one.
bool DrawCall::operator==(const DrawCall& other) const {
  return op == other.op && std::equal(args, args + 4, other.args) && penColor == other.penColor &&
         penStyle == other.penStyle && penMode == other.penMode && penWidth == other.penWidth &&
         geometric == other.geometric && geometricColor == other.geometricColor &&
         geometricWidth == other.geometricWidth && patternLength == other.patternLength &&
         std::equal(pattern, pattern + 8, other.pattern) && brushStyle == other.brushStyle &&
         brushColor == other.brushColor && fontSize == other.fontSize &&
         fontCharset == other.fontCharset && fontColor == other.fontColor &&
         fontName == other.fontName && text == other.text;
}

// Equal calls must hash alike, since ChangedTiles rejects on the hash first; unequal calls may
// share one.
std::uint64_t DrawCall::Hash() const {
  std::uint64_t h = static_cast<std::uint64_t>(op);
  for (const int a : args) h = Mix(h, static_cast<std::uint32_t>(a));
  h = Mix(h, penColor);
  // The low half goes through uint32_t, or a negative style would spread its sign over the half
  // that holds the mode.
  h = Mix(h, static_cast<std::uint32_t>(penStyle) | (static_cast<std::uint64_t>(penMode) << 32));
  h = Mix(h, static_cast<std::uint32_t>(penWidth));
  // Bit 32 tells a geometric pen of colour 0 from no geometric pen. Without one the colour is left
  // out, and only operator== sees it.
  h = Mix(h, geometric ? geometricColor | (1ull << 32) : 0);
  h = Mix(h, static_cast<std::uint32_t>(geometricWidth));
  for (int i = 0; i < 8; ++i) h = Mix(h, static_cast<std::uint32_t>(pattern[i]));
  h = Mix(h, static_cast<std::uint32_t>(patternLength));
  h = Mix(h,
          static_cast<std::uint32_t>(brushStyle) | (static_cast<std::uint64_t>(brushColor) << 32));
  h = Mix(h, static_cast<std::uint32_t>(fontSize) | (static_cast<std::uint64_t>(fontColor) << 32));
  h = Mix(h, static_cast<std::uint32_t>(fontCharset));
  h = MixText(h, fontName);
  return MixText(h, text);
}

// Sizes round up, so a partly covered tile counts: 20 x 10 pixels give 3 columns and 2 rows, whose
// 6 bits take one word. Negative sizes count as 0.
TileSet::TileSet(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      columns_((width_ + kTileSide - 1) / kTileSide),
      rows_((height_ + kTileSide - 1) / kTileSide),
      words_((static_cast<std::size_t>(columns_) * rows_ + 63) / 64, 0) {}

bool TileSet::Empty() const { return firstRow_ > lastRow_; }

// Expects tiles already clipped to the picture, as nothing is checked here. Rows are not padded to
// whole words: with 10 columns, row 6 column 5 is bit 65, which is bit 1 of word 1.
void TileSet::AddTiles(int row, int firstColumn, int lastColumn) {
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const std::size_t bit = static_cast<std::size_t>(row) * columns_ + column;
    words_[bit >> 6] |= 1ull << (bit & 63);
  }
  // An empty set has firstRow_ 0, so taking the minimum would wrongly stretch the range up to row
  // 0.
  if (firstRow_ > lastRow_) {
    firstRow_ = lastRow_ = row;
  } else {
    firstRow_ = std::min(firstRow_, row);
    lastRow_ = std::max(lastRow_, row);
  }
}

void TileSet::AddPixels(long long left, long long top, long long right, long long bottom) {
  left = std::max(left, 0LL);
  top = std::max(top, 0LL);
  right = std::min(right, static_cast<long long>(width_) - 1);
  bottom = std::min(bottom, static_cast<long long>(height_) - 1);
  if (left > right || top > bottom) return;
  for (long long row = top / kTileSide; row <= bottom / kTileSide; ++row) {
    AddTiles(static_cast<int>(row), static_cast<int>(left / kTileSide),
             static_cast<int>(right / kTileSide));
  }
}

// Works out the columns for each band of tiles, so a slanted line does not take its whole box.
// From (0, 0) to (80, 80) with radius 1, band 2 (rows 16..23) looks at y 15..24, gets x 15..24,
// widens it to 13..26 and adds columns 1..3.
void TileSet::AddSegment(int x0, int y0, int x1, int y1, long long radius) {
  const long long top = std::max(static_cast<long long>(std::min(y0, y1)) - radius, 0LL);
  const long long bottom =
      std::min(static_cast<long long>(std::max(y0, y1)) + radius, height_ - 1LL);
  if (top > bottom) return;
  const double dx = static_cast<double>(x1) - x0;
  const double dy = static_cast<double>(y1) - y0;
  for (long long row = top / kTileSide; row <= bottom / kTileSide; ++row) {
    // A pixel of this band lies within `radius` of a point of the middle line whose y is within
    // `radius` of the band; the x of those points spans xa..xb.
    const double lo = static_cast<double>(std::max(row * kTileSide, top) - radius);
    const double hi =
        static_cast<double>(std::min(row * kTileSide + kTileSide - 1, bottom) + radius);
    double xa = std::min(x0, x1);
    double xb = std::max(x0, x1);
    // A level line keeps the full x range, which also avoids dividing by zero.
    if (dy != 0) {
      // x on the line at y: x0 + (y - y0) dx / dy, for y within the segment
      const double ta = std::clamp((lo - y0) / dy, 0.0, 1.0);
      const double tb = std::clamp((hi - y0) / dy, 0.0, 1.0);
      // With dy negative ta is the larger, so both ends go through min and max.
      xa = std::min(x0 + ta * dx, x0 + tb * dx);
      xb = std::max(x0 + ta * dx, x0 + tb * dx);
    }
    const long long left = std::max(static_cast<long long>(std::floor(xa)) - radius - 1, 0LL);
    const long long right =
        std::min(static_cast<long long>(std::ceil(xb)) + radius + 1, width_ - 1LL);
    // Only this band is skipped: a slanted line may enter the picture further down.
    if (left > right) continue;
    AddTiles(static_cast<int>(row), static_cast<int>(left / kTileSide),
             static_cast<int>(right / kTileSide));
  }
}

// Both sets must cover pictures of the same size, since the words are paired by index using this
// set's columns. Only words under other's row range are visited; bits of neighbouring rows in the
// end words do no harm.
void TileSet::Add(const TileSet& other) {
  if (other.Empty()) return;
  const std::size_t from = static_cast<std::size_t>(other.firstRow_) * columns_ / 64;
  const std::size_t to = (static_cast<std::size_t>(other.lastRow_ + 1) * columns_ + 63) / 64;
  for (std::size_t i = from; i < to && i < words_.size(); ++i) words_[i] |= other.words_[i];
  if (Empty()) {
    firstRow_ = other.firstRow_;
    lastRow_ = other.lastRow_;
  } else {
    firstRow_ = std::min(firstRow_, other.firstRow_);
    lastRow_ = std::max(lastRow_, other.lastRow_);
  }
}

bool TileSet::Meets(const TileSet& other) const {
  const int first = std::max(firstRow_, other.firstRow_);
  const int last = std::min(lastRow_, other.lastRow_);
  // An empty set has lastRow_ -1, so it ends here and meets nothing.
  if (first > last) return false;
  const std::size_t from = static_cast<std::size_t>(first) * columns_ / 64;
  const std::size_t to = (static_cast<std::size_t>(last + 1) * columns_ + 63) / 64;
  for (std::size_t i = from; i < to && i < words_.size(); ++i) {
    if ((words_[i] & other.words_[i]) != 0) return true;
  }
  return false;
}

// Zeroes only the words under the row range in use, so every change to words_ must keep that range
// wide enough, or stale tiles survive.
void TileSet::Clear() {
  if (Empty()) return;
  const std::size_t from = static_cast<std::size_t>(firstRow_) * columns_ / 64;
  const std::size_t to = (static_cast<std::size_t>(lastRow_ + 1) * columns_ + 63) / 64;
  std::fill(words_.begin() + static_cast<std::ptrdiff_t>(from),
            words_.begin() + static_cast<std::ptrdiff_t>(std::min(to, words_.size())), 0);
  firstRow_ = 0;
  lastRow_ = -1;
}

// Pairs the two lists greedily in order. With shown A B C and pending A X C, A and C pair up, and
// the result is the tiles of X and B. A missed pair only adds tiles. `known` and `fresh` are not
// read here, so they are the caller's to check.
TileSet CallRecord::ChangedTiles(int width, int height) const {
  TileSet changed(width, height);
  std::vector<bool> oldMatched(shown.size(), false);
  // Calls matched in order in both lists paint each pixel in the same order; a pixel that no
  // unmatched call touches is painted by the same calls in the same order in both drawings.
  std::size_t next = 0;
  for (const Entry& entry : pending) {
    const std::size_t end = std::min(shown.size(), next + kSearchWindow);
    std::size_t found = end;
    for (std::size_t i = next; i < end; ++i) {
      if (shown[i].hash == entry.hash && shown[i].call == entry.call) {
        found = i;
        break;
      }
    }
    // `next` stays put, so an inserted call does not use up old calls that later ones may match.
    if (found == end) {
      changed.Add(entry.tiles);
      continue;
    }
    oldMatched[found] = true;
    next = found + 1;
  }
  // Old calls without a partner count too: what they painted has to disappear.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!oldMatched[i]) changed.Add(shown[i].tiles);
  }
  return changed;
}
