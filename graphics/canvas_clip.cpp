// SPDX-License-Identifier: GPL-3.0-or-later
// A twin drawn again only where the picture changed paints through a clip: the picture's tiles
// that changed, each a square of clipSide_ buffer pixels. The clip is kept as runs of tiles
// per row of tiles, so that a row of pixels visits only the runs of its own row of tiles.

#include <algorithm>
#include <cstring>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"
#include "graphics/raster.h"

using namespace canvas_pixels;

void Canvas::SetClip(const TileSet* clip) {
  clip_ = clip;
  tipTiles_[0] = tipTiles_[1] = tipTiles_[2] = tipTiles_[3] = -1;
  clipRuns_.clear();
  clipRowRuns_.clear();
  if (clip == nullptr) return;
  clipSide_ = TileSet::kTileSide * drawScale_;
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
  const auto tileRow = static_cast<std::size_t>(y / side);
  const int end = clipRowRuns_[tileRow + 1];
  for (int i = clipRowRuns_[tileRow]; i < end; ++i) {
    const TileRun run = clipRuns_[static_cast<std::size_t>(i)];
    const long long lo = std::max(x0, run.first * side);
    const long long hi = std::min(x1, run.last * side + side - 1);
    if (lo > hi) {
      if (run.first * side > x1) break;  // the runs further right start past the row
      continue;
    }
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
  // Rows of one row of tiles share the clip's runs: the first row is filled run by run and
  // the others copy it.
  for (long long tileRow = yFrom / side; tileRow <= yTo / side; ++tileRow) {
    const long long top = std::max(yFrom, tileRow * side);
    const long long bottom = std::min(yTo, tileRow * side + side - 1);
    const int end = clipRowRuns_[static_cast<std::size_t>(tileRow) + 1];
    for (int i = clipRowRuns_[static_cast<std::size_t>(tileRow)]; i < end; ++i) {
      const TileRun run = clipRuns_[static_cast<std::size_t>(i)];
      const long long lo = std::max(x0, run.first * side);
      const long long hi = std::min(x1, run.last * side + side - 1);
      if (lo > hi) continue;
      const auto count = static_cast<std::size_t>(hi - lo + 1);
      std::uint32_t* first = bits + top * stride_ + lo;
      raster::FillPixels(first, count, rgb);
      for (long long y = top + 1; y <= bottom; ++y) {
        std::memcpy(bits + y * stride_ + lo, first, count * sizeof(std::uint32_t));
      }
    }
  }
}

bool Canvas::TilesMeetClip(const int* tiles) {
  std::copy(tiles, tiles + 4, tipTiles_);
  tipMeets_ = false;
  for (int row = tiles[2]; row <= tiles[3] && !tipMeets_; ++row) {
    for (int column = tiles[0]; column <= tiles[1] && !tipMeets_; ++column) {
      tipMeets_ = clip_->Has(column, row);
    }
  }
  return tipMeets_;
}
