// SPDX-License-Identifier: GPL-3.0-or-later
// A twin drawn again only where the picture changed paints through a clip: the picture's tiles
// that changed, each a square of clipSide_ buffer pixels. The clip is kept as runs of tiles
// per row of tiles, so that a row of pixels visits only the runs of its own row of tiles, and a
// line passes over whole tiles of steps whose tips reach none of them.

#include <algorithm>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"
#include "graphics/raster.h"

using namespace canvas_pixels;

void Canvas::SetClip(const TileSet* clip) {
  clip_ = clip;
  clipRuns_.clear();
  clipRowRuns_.clear();
  if (clip == nullptr) return;
  // A tile of kTileSide picture pixels, from an edge on a whole buffer pixel to the next.
  clipSide_ = static_cast<int>(grid_.Edge(TileSet::kTileSide));
  if (clipTileOf_.empty()) {
    clipTileOf_.resize(static_cast<std::size_t>(std::max(Width(), Height())));
    for (std::size_t i = 0; i < clipTileOf_.size(); ++i) {
      clipTileOf_[i] = static_cast<int>(i) / clipSide_;
    }
  }
  clipRowRuns_.reserve(static_cast<std::size_t>(clip->Rows()) + 1);
  for (int row = 0; row < clip->Rows(); ++row) {
    clipRowRuns_.push_back(static_cast<int>(clipRuns_.size()));
    for (int column = 0; column < clip->Columns(); ++column) {
      if (!clip->Has(column, row)) continue;
      int end = column;
      while (end + 1 < clip->Columns() && clip->Has(end + 1, row)) ++end;
      clipRuns_.push_back(TileRun{column, end});
      column = end;
    }
  }
  clipRowRuns_.push_back(static_cast<int>(clipRuns_.size()));
}

// The twin's dirty bounds are not kept under a clip: what it paints is noted tile by tile.
void Canvas::PaintClippedRow(std::uint32_t* row, long long y, long long x0, long long x1,
                             std::uint32_t rgb, int mode) {
  const long long side = clipSide_;
  // x0 and y lie on the canvas: their tiles are looked up rather than divided out.
  const auto tileRow = static_cast<std::size_t>(clipTileOf_[static_cast<std::size_t>(y)]);
  // The runs go left to right without overlapping: the first that reaches x0 is looked up.
  const auto begin = clipRuns_.begin() + clipRowRuns_[tileRow];
  const auto end = clipRuns_.begin() + clipRowRuns_[tileRow + 1];
  const int firstTile = clipTileOf_[static_cast<std::size_t>(x0)];
  for (auto it = std::partition_point(begin, end, [firstTile](const TileRun& run) {
         return run.last < firstTile;
       });
       it != end; ++it) {
    const TileRun run = *it;
    if (run.first * side > x1) break;  // the runs further right start past the row
    const long long lo = std::max(x0, run.first * side);
    const long long hi = std::min(x1, run.last * side + side - 1);
    if (mode == kCopyMode) {
      raster::FillPixels(row + lo, static_cast<std::size_t>(hi - lo + 1), rgb);
    } else {
      for (long long x = lo; x <= hi; ++x) {
        row[x] = kOpaque | (raster::Combine(mode, rgb, row[x]) & kRgbBits);
      }
    }
  }
}

void Canvas::FillClipped(long long x0, long long yFrom, long long x1, long long yTo,
                         std::uint32_t rgb) {
  const long long side = clipSide_;
  std::uint32_t* bits = WritableBits();
  // Rows of one row of tiles share the clip's runs: each run is filled over all of them.
  for (long long tileRow = yFrom / side; tileRow <= yTo / side; ++tileRow) {
    const long long top = std::max(yFrom, tileRow * side);
    const long long bottom = std::min(yTo, tileRow * side + side - 1);
    const int end = clipRowRuns_[static_cast<std::size_t>(tileRow) + 1];
    for (int i = clipRowRuns_[static_cast<std::size_t>(tileRow)]; i < end; ++i) {
      const TileRun run = clipRuns_[static_cast<std::size_t>(i)];
      const long long lo = std::max(x0, run.first * side);
      const long long hi = std::min(x1, run.last * side + side - 1);
      if (lo > hi) continue;
      raster::FillRows(bits + top * stride_ + lo, static_cast<std::size_t>(hi - lo + 1),
                       bottom - top + 1, stride_, rgb);
    }
  }
}

bool Canvas::BoxMeetsClip(long long left, long long top, long long right, long long bottom) const {
  left = std::max(left, 0LL);
  top = std::max(top, 0LL);
  right = std::min(right, width_ - 1LL);
  bottom = std::min(bottom, height_ - 1LL);
  if (left > right || top > bottom) return false;  // off the canvas
  const int firstColumn = clipTileOf_[static_cast<std::size_t>(left)];
  const int lastColumn = clipTileOf_[static_cast<std::size_t>(right)];
  const int lastRow = clipTileOf_[static_cast<std::size_t>(bottom)];
  for (int row = clipTileOf_[static_cast<std::size_t>(top)]; row <= lastRow; ++row) {
    const int end = clipRowRuns_[static_cast<std::size_t>(row) + 1];
    for (int i = clipRowRuns_[static_cast<std::size_t>(row)]; i < end; ++i) {
      const TileRun run = clipRuns_[static_cast<std::size_t>(i)];
      if (run.first > lastColumn) break;  // the runs further right start past the box
      if (run.last >= firstColumn) return true;
    }
  }
  return false;
}

void Canvas::ClipStepRuns(const raster::LineSteps& line, long long from, long long to) {
  stepRuns_.clear();
  if (from > to) return;
  const long long side = clipSide_;
  const long long twice = 2 * line.major;
  // A tip centred on (x, y) covers offsets discTop_ .. discTop_ + discWidth_ - 1 both ways.
  const long long before = discTop_;
  const long long after = discTop_ + discWidth_ - 1LL;
  long long q = 0;
  long long rem = 0;
  line.MinorAt(from, q, rem);
  for (long long t = from; t <= to;) {
    // The steps whose centres stay in one tile along the longer side: their tips together
    // cover a box from the first centre to the last, widened by the tip.
    const long long a = line.a0 + line.sa * t;
    const long long within = ((a % side) + side) % side;
    const long long end = std::min(to, t + (line.sa > 0 ? side - 1 - within : within));
    const long long bFirst = line.b0 + line.sb * q;
    line.MinorAt(end, q, rem);
    const long long bLast = line.b0 + line.sb * q;
    const long long aLast = line.a0 + line.sa * end;
    const long long aLo = std::min(a, aLast) + before;
    const long long aHi = std::max(a, aLast) + after;
    const long long bLo = std::min(bFirst, bLast) + before;
    const long long bHi = std::max(bFirst, bLast) + after;
    const bool meets =
        line.xMajor ? BoxMeetsClip(aLo, bLo, aHi, bHi) : BoxMeetsClip(bLo, aLo, bHi, aHi);
    if (meets && !stepRuns_.empty() && stepRuns_.back().last == t - 1) {
      stepRuns_.back().last = end;
    } else if (meets) {
      stepRuns_.push_back(StepRun{t, end});
    }
    // one step on from the box's last centre
    rem += 2 * line.minor;
    if (rem >= twice) {
      rem -= twice;
      ++q;
    }
    t = end + 1;
  }
}
