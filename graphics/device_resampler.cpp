// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/device_resampler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// Runs of differing pixels of a row closer than this are taken as one: the few equal pixels
// between cost less to copy and resample than a run of their own.
constexpr int kGap = 4;
// Pixels compared as one before looking closer.
constexpr int kBlock = 8;
// The written rows are gathered into boxes per band of at least this many destination rows,
// and at most this many bands: a face repaints a few dozen rectangles at any size.
constexpr int kBand = 16;
constexpr int kMostBands = 32;
// Boxes of a band this close across are taken as one.
constexpr int kBoxGap = 8;

// Rows compared ahead of time, and the pixels of a cache line.
constexpr int kAhead = 3;
constexpr int kLine = 16;

void Prefetch(const std::uint32_t* at) {
#if defined(__GNUC__)
  __builtin_prefetch(at);
#else
  (void)at;
#endif
}

/// The kept word of a source pixel: the pixel itself, or as the destination stores it.
struct AsIs {
  std::uint32_t operator()(std::uint32_t p) const { return p; }
};
struct Opaque {
  std::uint32_t operator()(std::uint32_t p) const { return p | 0xFF000000u; }
};
struct RgbaBytes {
  // bytes R, G, B, A in memory: a little-endian word 0xAABBGGRR
  std::uint32_t operator()(std::uint32_t p) const {
    return 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
  }
};

/// Whether n pixels are all kept as they are; a plain loop without an early exit, which the
/// compiler turns into wide words (WebAssembly's memcmp would go byte by byte).
template <typename Kept>
bool SameRun(const std::uint32_t* now, const std::uint32_t* was, int n, Kept kept) {
  if constexpr (std::is_same_v<Kept, AsIs>) {
    // Two pixels to a word, four words a turn: WebAssembly without SIMD compares 64 bits as
    // fast as 32, and neither its compiler nor the browser's unrolls this loop.
    std::uint64_t any = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t a[4];
      std::uint64_t b[4];
      std::memcpy(a, now + i, sizeof a);
      std::memcpy(b, was + i, sizeof b);
      any |= (a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3]);
    }
    for (; i + 2 <= n; i += 2) {
      std::uint64_t a = 0;
      std::uint64_t b = 0;
      std::memcpy(&a, now + i, sizeof a);
      std::memcpy(&b, was + i, sizeof b);
      any |= a ^ b;
    }
    if (i < n) any |= now[i] ^ was[i];
    return any == 0;
  } else {
    std::uint32_t any = 0;
    for (int i = 0; i < n; ++i) any |= kept(now[i]) ^ was[i];
    return any == 0;
  }
}

/// The first pixel from x on, short of x1, that differs from the one kept; x1 when none does.
/// Eight pixels are compared at a time, so that a line crossing the row is found without
/// going pixel by pixel over much of what lies before it.
template <typename Kept>
int FirstChange(const std::uint32_t* now, const std::uint32_t* was, int x, int x1, Kept kept) {
  for (; x + kBlock <= x1; x += kBlock) {
    if (!SameRun(now + x, was + x, kBlock, kept)) break;
  }
  while (x < x1 && kept(now[x]) == was[x]) ++x;
  return x;
}

/// Compares the pixels x0..x1 - 1 of a row with those kept, takes over the ones that differ and
/// adds their runs to `spans`.
template <typename Kept, typename Span>
void ScanRow(const std::uint32_t* now, std::uint32_t* was, int x0, int x1, int y, Kept kept,
             std::vector<Span>& spans) {
  int x = x0;
  while (x < x1) {
    x = FirstChange(now, was, x, x1, kept);
    if (x >= x1) return;
    const int start = x;
    int end = x + 1;
    for (x = end; x < x1 && x - end < kGap; ++x) {
      if (kept(now[x]) != was[x]) end = x + 1;
    }
    for (int i = start; i < end; ++i) was[i] = kept(now[i]);
    spans.push_back(Span{y, start, end});
  }
}

}  // namespace

PixelRect UnitedRect(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  return PixelRect{left, top, right - left, bottom - top};
}

std::vector<PixelRect> MergedRects(std::vector<PixelRect> rects) {
  const auto area = [](const PixelRect& r) { return static_cast<long long>(r.width) * r.height; };
  rects.erase(
      std::remove_if(rects.begin(), rects.end(), [](const PixelRect& r) { return r.Empty(); }),
      rects.end());
  // What each box covers of the rectangles merged into it.
  std::vector<long long> covered(rects.size());
  for (std::size_t i = 0; i < rects.size(); ++i) covered[i] = area(rects[i]);
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size();) {
        const PixelRect both = UnitedRect(rects[i], rects[j]);
        if (area(both) <= 2 * (covered[i] + covered[j])) {
          rects[i] = both;
          covered[i] += covered[j];
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          covered.erase(covered.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        } else {
          ++j;
        }
      }
    }
  }
  return rects;
}

PixelRect DeviceResampler::TakeChanged(Canvas& picture) {
  const PixelRect changed = picture.Fine() != nullptr ? picture.Fine()->TakeDirty() : changed_;
  changed_ = PixelRect{};
  return changed;
}

void DeviceResampler::KeepWhole(const Canvas& source) {
  kept_.resize(static_cast<std::size_t>(keptWidth_) * static_cast<std::size_t>(keptHeight_));
  for (int y = 0; y < keptHeight_; ++y) {
    std::memcpy(kept_.data() + static_cast<std::size_t>(y) * keptWidth_,
                source.Bits() + static_cast<std::size_t>(y) * source.Stride(),
                static_cast<std::size_t>(keptWidth_) * sizeof(std::uint32_t));
  }
}

void DeviceResampler::FindChanges(const Canvas& source, const PixelRect& changed,
                                  std::uint32_t* dest, int destStride, bool sameSizes) {
  const int left = std::max(changed.left, 0);
  const int top = std::max(changed.top, 0);
  const int right = static_cast<int>(
      std::min<long long>(static_cast<long long>(changed.left) + changed.width, keptWidth_));
  const int bottom = static_cast<int>(
      std::min<long long>(static_cast<long long>(changed.top) + changed.height, keptHeight_));
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* now = source.Bits() + static_cast<std::size_t>(y) * source.Stride();
    if (y + kAhead < bottom) {
      // A row's part is a few cache lines far from the last row's: asked for ahead, they
      // arrive while the rows before are compared.
      const std::uint32_t* next = now + static_cast<std::size_t>(kAhead) * source.Stride();
      const std::uint32_t* kept =
          sameSizes ? dest + static_cast<std::size_t>(y + kAhead) * destStride
                    : kept_.data() + static_cast<std::size_t>(y + kAhead) * keptWidth_;
      for (int x = left; x < right; x += kLine) {
        Prefetch(next + x);
        Prefetch(kept + x);
      }
      Prefetch(next + right - 1);
      Prefetch(kept + right - 1);
    }
    if (!sameSizes) {
      std::uint32_t* was = kept_.data() + static_cast<std::size_t>(y) * keptWidth_;
      ScanRow(now, was, left, right, y, AsIs{}, spans_);
    } else if (order_ == PixelOrder::kRgb32) {
      ScanRow(now, dest + static_cast<std::size_t>(y) * destStride, left, right, y, Opaque{},
              spans_);
    } else {
      ScanRow(now, dest + static_cast<std::size_t>(y) * destStride, left, right, y, RgbaBytes{},
              spans_);
    }
  }
}

void DeviceResampler::ResampleChanges(const Canvas& source, std::uint32_t* dest, int destStride) {
  if (!weights_.Prepare(keptWidth_, keptHeight_, destWidth_, destHeight_)) return;
  // the spans row after row: counted per row, then each put at its row's next place
  rowStart_.assign(static_cast<std::size_t>(keptHeight_) + 1, 0);
  for (const Span& span : spans_) ++rowStart_[static_cast<std::size_t>(span.y) + 1];
  for (int y = 0; y < keptHeight_; ++y) rowStart_[y + 1] += rowStart_[y];
  sorted_.resize(spans_.size());
  for (const Span& span : spans_) sorted_[rowStart_[span.y]++] = span;
  for (int y = keptHeight_; y > 0; --y) rowStart_[y] = rowStart_[y - 1];
  rowStart_[0] = 0;

  for (int y = 0; y < destHeight_; ++y) {
    int first = 0;
    int last = 0;
    weights_.SourceRows(y, first, last);
    const int from = rowStart_[first];
    const int to = rowStart_[last + 1];
    if (from == to) continue;
    near_.clear();
    for (int i = from; i < to; ++i) {
      Span span = sorted_[i];
      int lo = 0;
      int hi = 0;
      weights_.DestColumns(span.x0, span.x1 - 1, lo, hi);
      near_.push_back(Span{y, lo, hi + 1});
    }
    // A handful of spans, mostly in order already: sorted in place, one by one.
    for (std::size_t i = 1; i < near_.size(); ++i) {
      const Span span = near_[i];
      std::size_t j = i;
      for (; j > 0 && near_[j - 1].x0 > span.x0; --j) near_[j] = near_[j - 1];
      near_[j] = span;
    }
    std::uint32_t* row = dest + static_cast<std::size_t>(y) * destStride;
    Span run = near_.front();
    for (std::size_t i = 1; i <= near_.size(); ++i) {
      if (i < near_.size() && near_[i].x0 <= run.x1 + kGap) {
        run.x1 = std::max(run.x1, near_[i].x1);
        continue;
      }
      weights_.Row(source.Bits(), source.Stride(), y, run.x0, run.x1, row, order_);
      rows_.push_back(run);
      if (i < near_.size()) run = near_[i];
    }
  }
}

PixelRect DeviceResampler::GatherWritten() {
  // Each band's spans go into the first box of the band they come close to; boxes that have
  // grown into one another are then merged.
  const int bandHeight = std::max(kBand, (destHeight_ + kMostBands - 1) / kMostBands);
  const std::size_t bands = static_cast<std::size_t>((destHeight_ + bandHeight - 1) / bandHeight);
  std::vector<std::vector<PixelRect>>& boxes = bandBoxes_;
  if (boxes.size() < bands) boxes.resize(bands);
  for (std::size_t band = 0; band < bands; ++band) boxes[band].clear();
  for (const Span& span : rows_) {
    std::vector<PixelRect>& band = boxes[static_cast<std::size_t>(span.y / bandHeight)];
    const PixelRect part{span.x0, span.y, span.x1 - span.x0, 1};
    bool placed = false;
    for (PixelRect& box : band) {
      if (span.x0 <= box.left + box.width + kBoxGap && span.x1 + kBoxGap >= box.left) {
        box = UnitedRect(box, part);
        placed = true;
        break;
      }
    }
    if (!placed) band.push_back(part);
  }
  PixelRect all;
  for (std::size_t b = 0; b < bands; ++b) {
    std::vector<PixelRect>& band = boxes[b];
    for (std::size_t i = 0; i < band.size(); ++i) {
      for (std::size_t j = i + 1; j < band.size();) {
        if (band[j].left <= band[i].left + band[i].width + kBoxGap &&
            band[j].left + band[j].width + kBoxGap >= band[i].left) {
          band[i] = UnitedRect(band[i], band[j]);
          band.erase(band.begin() + static_cast<std::ptrdiff_t>(j));
          j = i + 1;
        } else {
          ++j;
        }
      }
    }
    for (const PixelRect& box : band) {
      written_.push_back(box);
      all = UnitedRect(all, box);
    }
  }
  // Across the bands too: a face repaints or puts a handful of boxes rather than one a band.
  written_ = MergedRects(std::move(written_));
  return all;
}

PixelRect DeviceResampler::Refresh(Canvas& picture, bool whole, std::uint32_t* dest, int destWidth,
                                   int destHeight, int destStride, PixelOrder order) {
  const Canvas& source = picture.Fine() != nullptr ? *picture.Fine() : picture;
  // A twin tells apart the rectangles it drew again; one rectangle around them all would take
  // in most of the picture as soon as a slanted line moves.
  std::vector<PixelRect> changed;
  if (picture.Fine() != nullptr) {
    changed = picture.Fine()->TakeDirtyAreas();
  } else if (!changed_.Empty()) {
    changed.push_back(changed_);
  }
  changed_ = PixelRect{};
  written_.clear();
  const bool sameSizes = source.Width() == destWidth && source.Height() == destHeight;
  if (whole || source.Width() != keptWidth_ || source.Height() != keptHeight_ ||
      destWidth != destWidth_ || destHeight != destHeight_ || order != order_) {
    keptWidth_ = source.Width();
    keptHeight_ = source.Height();
    destWidth_ = destWidth;
    destHeight_ = destHeight;
    order_ = order;
    // Where the sizes are alike the destination keeps the pixels itself.
    if (sameSizes) {
      kept_ = std::vector<std::uint32_t>();
    } else {
      KeepWhole(source);
    }
    const PixelRect area = ResampledArea(PixelRect{0, 0, source.Width(), source.Height()},
                                         source.Width(), source.Height(), destWidth, destHeight);
    ResamplePixels(source.Bits(), source.Width(), source.Height(), source.Stride(), dest, destWidth,
                   destHeight, destStride, area, order);
    if (!area.Empty()) written_.push_back(area);
    return area;
  }
  spans_.clear();
  rows_.clear();
  for (const PixelRect& area : changed) FindChanges(source, area, dest, destStride, sameSizes);
  if (spans_.empty()) return PixelRect{};
  if (sameSizes) {
    rows_.swap(spans_);
  } else {
    ResampleChanges(source, dest, destStride);
  }
  return GatherWritten();
}
