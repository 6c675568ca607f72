// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture's drawing calls, kept so that its finer twin is drawn again only where the
// picture changed. A drawing clears the whole picture and draws it anew, yet a slider step
// moves a few lines: the calls of two drawings are mostly the same calls, and a pixel covered
// by the same calls in the same order comes out the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// One drawing call with everything its pixels depend on: the pen, brush and font in force, the
/// current position and the arguments.
struct DrawCall {
  enum class Op : std::uint8_t { kPixel, kLine, kEllipse, kFillRect, kText };

  Op op = Op::kPixel;
  int args[4] =
      {};  // pixel: x, y, colour; line: from and to; ellipse and fill: the box; text: x, y
  std::uint32_t penColor = 0;
  int penStyle = 0;
  int penMode = 4;
  int penWidth = 1;
  bool geometric = false;
  std::uint32_t geometricColor = 0;
  int geometricWidth = 1;
  int pattern[8] = {};
  int patternLength = 0;
  int brushStyle = 0;
  std::uint32_t brushColor = 0;
  std::string fontName;
  int fontSize = 0;
  int fontCharset = 0;
  std::uint32_t fontColor = 0;
  std::string text;

  /// Whether both calls paint the same pixels over the same picture.
  bool operator==(const DrawCall& other) const;
  /// A hash of every field compared.
  std::uint64_t Hash() const;
};

/// The picture pixels a call may paint, in tiles of kTileSide picture pixels: a set of tiles
/// over the picture, one bit per tile, rows of tiles one after another.
class TileSet {
 public:
  static constexpr int kTileSide = 8;

  TileSet() = default;
  /// An empty set over a picture of width x height pixels.
  TileSet(int width, int height);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Empty() const;
  bool Has(int column, int row) const {
    const std::size_t bit = static_cast<std::size_t>(row) * columns_ + column;
    return ((words_[bit >> 6] >> (bit & 63)) & 1u) != 0;
  }
  /// Adds the tiles under picture pixels left..right of rows top..bottom (inclusive), clipped
  /// to the picture.
  void AddPixels(long long left, long long top, long long right, long long bottom);
  /// Adds the tiles under a segment from (x0, y0) to (x1, y1) drawn with a round pen reaching
  /// `radius` pixels from its middle line.
  void AddSegment(int x0, int y0, int x1, int y1, long long radius);
  void Add(const TileSet& other);
  bool Meets(const TileSet& other) const;
  void Clear();
  const std::uint64_t* Words() const { return words_.data(); }

 private:
  void AddTiles(int row, int firstColumn, int lastColumn);

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  int firstRow_ = 0;  // rows of tiles that may hold a tile; none while first > last
  int lastRow_ = -1;
  std::vector<std::uint64_t> words_;
};

/// The calls behind the twin's pixels and the calls drawn on the picture since, with the tiles
/// each may paint.
struct CallRecord {
  struct Entry {
    DrawCall call;
    std::uint64_t hash = 0;
    TileSet tiles;
  };
  /// Calls that drew the twin's present pixels from a whole clear on; meaningful while `known`.
  std::vector<Entry> shown;
  bool known = false;
  /// Calls drawn on the picture and not yet on the twin; `fresh` when they start with a clear of
  /// the whole picture (the twin's pixels then matter nowhere they leave untouched).
  std::vector<Entry> pending;
  bool fresh = false;

  /// The tiles where the pending calls may leave other pixels than the shown calls left: those
  /// of every call of either list that has no equal in the other, in order.
  TileSet ChangedTiles(int width, int height) const;
};
