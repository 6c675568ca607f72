// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/picture_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Enough for a destination of a sixth of the source's size or more (kMaxShrink).
constexpr int kMaxTaps = 8;
constexpr int kMaxShrink = 6;

/// The source pixels one destination pixel covers along one axis, with their overlaps.
// Measured in 1/dest of a source pixel, destination pixel d spans [d s, (d + 1) s) and source
// pixel i spans [i d', (i + 1) d') (s the source size, d' the destination size): the overlaps
// are whole numbers and add up to s for every destination pixel.
struct Taps {
  int first = 0;
  int count = 0;
  std::uint32_t weights[kMaxTaps] = {};
};

Taps AxisTaps(long long d, long long source, long long dest) {
  const long long from = d * source;
  const long long to = from + source;
  Taps taps;
  taps.first = static_cast<int>(from / dest);
  for (long long i = taps.first; i * dest < to && i < source && taps.count < kMaxTaps; ++i) {
    const long long overlap = std::min(to, (i + 1) * dest) - std::max(from, i * dest);
    taps.weights[taps.count++] = static_cast<std::uint32_t>(overlap);
  }
  return taps;
}

/// The taps of every destination pixel along one axis, for one pair of sizes. Evened out, every
/// destination pixel has as many taps as the widest one: shorter ones reach further left (or
/// right, at the far edge) with weights of 0, so that a loop over them always runs the same.
class AxisTable {
 public:
  explicit AxisTable(bool evened) : evened_(evened) {}

  const std::vector<Taps>& For(int source, int dest) {
    if (source == source_ && dest == dest_) return taps_;
    taps_.clear();
    taps_.reserve(static_cast<std::size_t>(dest));
    int most = 0;
    for (int d = 0; d < dest; ++d) {
      taps_.push_back(AxisTaps(d, source, dest));
      most = std::max(most, taps_.back().count);
    }
    if (evened_) {
      for (Taps& taps : taps_) {
        const int first = std::min(taps.first, source - most);
        const int shift = taps.first - first;
        for (int i = taps.count - 1; i >= 0; --i) taps.weights[i + shift] = taps.weights[i];
        for (int i = 0; i < shift; ++i) taps.weights[i] = 0;
        for (int i = taps.count + shift; i < most; ++i) taps.weights[i] = 0;
        taps.first = first;
        taps.count = most;
      }
    }
    source_ = source;
    dest_ = dest;
    count_ = most;
    return taps_;
  }
  /// The taps of every destination pixel, once evened out.
  int Count() const { return count_; }

 private:
  bool evened_;
  int source_ = 0;
  int dest_ = 0;
  int count_ = 0;
  std::vector<Taps> taps_;
};

/// A channel's weighted sum over the area's total weight t, rounded half up, by a multiply and
/// a shift in place of a division.
// With n < 2^N, t <= 2^L and m = floor(2^(N+L) / t) + 1 we have 2^(N+L) < m t <= 2^(N+L) + t
// <= 2^(N+L) + 2^L, so floor(n m / 2^(N+L)) = floor(n / t) (Granlund and Montgomery). Every n
// lies below 256 t; for t <= 2^22 both n and m fit in 32 bits, and larger totals divide.
class NearestQuotient {
 public:
  static constexpr std::uint64_t kLargestMultiplied = std::uint64_t{1} << 22;

  explicit NearestQuotient(std::uint64_t total)
      : total_(total), half_(total / 2), half32_(static_cast<std::uint32_t>(half_)) {
    if (total_ == 0 || total_ > kLargestMultiplied) return;
    int valueBits = 0;  // N
    while ((std::uint64_t{1} << valueBits) < 256 * total_) ++valueBits;
    int totalBits = 0;  // L
    while ((std::uint64_t{1} << totalBits) < total_) ++totalBits;
    shift_ = valueBits + totalBits;
    multiplier_ = static_cast<std::uint32_t>((std::uint64_t{1} << shift_) / total_ + 1);
  }
  bool Multiplies() const { return multiplier_ != 0; }
  std::uint32_t Multiplier() const { return multiplier_; }
  int Shift() const { return shift_; }
  /// The quotient of a sum below 2^30, where Multiplies().
  std::uint32_t Multiplied(std::uint32_t sum) const {
    return static_cast<std::uint32_t>((std::uint64_t{sum + half32_} * multiplier_) >> shift_);
  }
  std::uint32_t operator()(std::uint64_t sum) const {
    const std::uint64_t n = sum + half_;
    return static_cast<std::uint32_t>(Multiplies() ? (n * multiplier_) >> shift_ : n / total_);
  }

 private:
  std::uint64_t total_;
  std::uint64_t half_;
  std::uint32_t half32_;  // the same, for sums that fit in 32 bits
  std::uint32_t multiplier_ = 0;
  int shift_ = 0;
};

// Three channels side by side in one word, 21 bits each: blue lowest, then green, then red. A
// row's horizontal sums reach 255 times the source width, below 2^21 for widths up to 8223.
constexpr int kLaneBits = 21;
constexpr std::uint64_t kLaneMask = (std::uint64_t{1} << kLaneBits) - 1;
constexpr int kWidestPackedSource = static_cast<int>(kLaneMask / 255);

constexpr std::uint64_t Spread(std::uint32_t pixel) {
  return (pixel & 0xFFu) | (static_cast<std::uint64_t>(pixel & 0xFF00u) << (kLaneBits - 8)) |
         (static_cast<std::uint64_t>(pixel & 0xFF0000u) << (2 * kLaneBits - 16));
}

/// The tables and rows one resampling keeps from call to call: a face resamples between the
/// same two sizes on every change of the picture.
struct Resampling {
  AxisTable columns{true};
  AxisTable rows{false};
  std::vector<std::uint32_t> across32, kept32, sums32;
  std::vector<std::uint64_t> across64, kept64, sums64;
};

constexpr std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

std::uint32_t Store(std::uint32_t r, std::uint32_t g, std::uint32_t b, PixelOrder order) {
  if (order == PixelOrder::kRgbaBytes) {
    // bytes R, G, B, A in memory: a little-endian word 0xAABBGGRR
    return 0xFF000000u | (b << 16) | (g << 8) | r;
  }
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

/// A source pixel as the destination stores it, where all it covers has that colour.
std::uint32_t StoreWord(std::uint32_t pixel, PixelOrder order) {
  return order == PixelOrder::kRgb32
             ? pixel | 0xFF000000u
             : Store(Channel(pixel, 16), Channel(pixel, 8), Channel(pixel, 0), order);
}

struct SourceRows {
  const std::uint32_t* bits;
  int stride;
  bool packed;  // a row's sums fit three to a word
};

struct DestRows {
  std::uint32_t* bits;
  int stride;
  int x0, x1, y0, y1;
  PixelOrder order;
};

/// One source row resampled across in packed words, into three planes of sums; kTaps taps for
/// every column, or each column's own count when 0.
template <int kTaps, typename Sum>
void AcrossPacked(const std::uint32_t* from, const Taps* taps, std::size_t width, Sum* red,
                  Sum* green, Sum* blue) {
  for (std::size_t c = 0; c < width; ++c) {
    const Taps& tap = taps[c];
    const std::uint32_t* at = from + tap.first;
    const int count = kTaps > 0 ? kTaps : tap.count;
    std::uint64_t all = 0;
    for (int i = 0; i < count; ++i) all += tap.weights[i] * Spread(at[i]);
    red[c] = static_cast<Sum>(all >> (2 * kLaneBits));
    green[c] = static_cast<Sum>((all >> kLaneBits) & kLaneMask);
    blue[c] = static_cast<Sum>(all & kLaneMask);
  }
}

/// Resamples the destination rows y0..y1 - 1, columns x0..x1 - 1. A source row is first
/// resampled across into three planes of sums (red, green, blue) for the area's columns; each
/// destination row then adds up the planes of its source rows with their weights, and divides.
template <typename Sum>
void ResampleArea(const SourceRows& source, const std::vector<Taps>& columns, int tapCount,
                  const std::vector<Taps>& rows, const NearestQuotient& mean, const DestRows& dest,
                  std::vector<Sum>& across, std::vector<Sum>& kept, std::vector<Sum>& sums) {
  const auto width = static_cast<std::size_t>(dest.x1 - dest.x0);
  across.resize(3 * width);
  kept.resize(3 * width);
  sums.resize(3 * width);
  const Taps* taps = columns.data() + dest.x0;
  const auto resampleRow = [&](int row, std::vector<Sum>& out) {
    const std::uint32_t* from = source.bits + static_cast<std::size_t>(row) * source.stride;
    Sum* red = out.data();
    Sum* green = red + width;
    Sum* blue = green + width;
    if (source.packed) {
      // the usual counts spelled out, so that the loop over the taps unrolls
      switch (tapCount) {
        case 2:
          AcrossPacked<2>(from, taps, width, red, green, blue);
          return;
        case 3:
          AcrossPacked<3>(from, taps, width, red, green, blue);
          return;
        case 4:
          AcrossPacked<4>(from, taps, width, red, green, blue);
          return;
        default:
          AcrossPacked<0>(from, taps, width, red, green, blue);
          return;
      }
    }
    for (std::size_t c = 0; c < width; ++c) {
      const Taps& tap = taps[c];
      const std::uint32_t* at = from + tap.first;
      Sum r = 0, g = 0, b = 0;
      for (int i = 0; i < tap.count; ++i) {
        const Sum w = tap.weights[i];
        r += w * Channel(at[i], 16);
        g += w * Channel(at[i], 8);
        b += w * Channel(at[i], 0);
      }
      red[c] = r;
      green[c] = g;
      blue[c] = b;
    }
  };

  // Consecutive destination rows share a source row at most at their border, so the last
  // one resampled is kept.
  int keptRow = -1;
  for (int y = dest.y0; y < dest.y1; ++y) {
    const Taps& tap = rows[static_cast<std::size_t>(y)];
    std::fill(sums.begin(), sums.end(), Sum{0});
    for (int j = 0; j < tap.count; ++j) {
      const int row = tap.first + j;
      const std::vector<Sum>* line = &across;
      if (row == keptRow) {
        line = &kept;
      } else {
        resampleRow(row, across);
        if (j + 1 == tap.count) {
          std::swap(across, kept);
          keptRow = row;
          line = &kept;
        }
      }
      const Sum w = tap.weights[j];
      const Sum* values = line->data();
      Sum* total = sums.data();
      for (std::size_t i = 0; i < 3 * width; ++i) total[i] += w * values[i];
    }
    std::uint32_t* to = dest.bits + static_cast<std::size_t>(y) * dest.stride + dest.x0;
    const Sum* red = sums.data();
    const Sum* green = red + width;
    const Sum* blue = green + width;
    if constexpr (sizeof(Sum) == sizeof(std::uint32_t)) {
      for (std::size_t c = 0; c < width; ++c) {
        to[c] = Store(mean.Multiplied(red[c]), mean.Multiplied(green[c]), mean.Multiplied(blue[c]),
                      dest.order);
      }
    } else {
      for (std::size_t c = 0; c < width; ++c) {
        to[c] = Store(mean(red[c]), mean(green[c]), mean(blue[c]), dest.order);
      }
    }
  }
}

}  // namespace

int FineScaleForRatio(double ratio) {
  if (!(ratio > 1.001)) return 1;
  const double scale = std::ceil(ratio - 0.001);
  return scale >= kMaxFineScale ? kMaxFineScale : static_cast<int>(scale);
}

int FineEighthsForRatio(double ratio) {
  if (!(ratio > 1.001)) return 8;
  const double eighths = std::round(8 * ratio);
  if (std::abs(8 * ratio - eighths) <= 8 * 0.001 && eighths <= 8 * kMaxFineScale) {
    return static_cast<int>(eighths);
  }
  return 8 * FineScaleForRatio(ratio);
}

PixelRect ResampledArea(PixelRect changed, int sourceWidth, int sourceHeight, int destWidth,
                        int destHeight) {
  if (changed.Empty() || sourceWidth <= 0 || sourceHeight <= 0 || destWidth <= 0 ||
      destHeight <= 0) {
    return PixelRect{};
  }
  // Destination pixel d meets source pixels a..b when d s < (b + 1) d' and (d + 1) s > a d'.
  const auto span = [](long long a, long long b, long long source, long long dest, int& lo,
                       int& hi) {
    a = std::max(a, 0LL);
    b = std::min(b, source - 1);
    lo = static_cast<int>(a * dest / source);
    hi = static_cast<int>(((b + 1) * dest + source - 1) / source - 1);
    hi = static_cast<int>(std::min<long long>(hi, dest - 1));
  };
  int left = 0, right = -1, top = 0, bottom = -1;
  span(changed.left, static_cast<long long>(changed.left) + changed.width - 1, sourceWidth,
       destWidth, left, right);
  span(changed.top, static_cast<long long>(changed.top) + changed.height - 1, sourceHeight,
       destHeight, top, bottom);
  if (left > right || top > bottom) return PixelRect{};
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

void ResamplePixels(const std::uint32_t* source, int sourceWidth, int sourceHeight,
                    int sourceStride, std::uint32_t* dest, int destWidth, int destHeight,
                    int destStride, PixelRect area, PixelOrder order) {
  const int x0 = std::max(area.left, 0);
  const int y0 = std::max(area.top, 0);
  const int x1 = static_cast<int>(
      std::min<long long>(static_cast<long long>(area.left) + area.width, destWidth));
  const int y1 = static_cast<int>(
      std::min<long long>(static_cast<long long>(area.top) + area.height, destHeight));
  if (area.Empty() || x0 >= x1 || y0 >= y1 || sourceWidth <= 0 || sourceHeight <= 0) return;
  if (sourceWidth > kMaxShrink * destWidth || sourceHeight > kMaxShrink * destHeight) return;

  if (sourceWidth == destWidth && sourceHeight == destHeight) {
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* from = source + static_cast<std::size_t>(y) * sourceStride;
      std::uint32_t* to = dest + static_cast<std::size_t>(y) * destStride;
      if (order == PixelOrder::kRgb32) {
        // the stored word is the source's, made opaque
        for (int x = x0; x < x1; ++x) to[x] = from[x] | 0xFF000000u;
      } else {
        for (int x = x0; x < x1; ++x) {
          const std::uint32_t p = from[x];
          to[x] = Store(Channel(p, 16), Channel(p, 8), Channel(p, 0), order);
        }
      }
    }
    return;
  }

  const std::uint64_t total =
      static_cast<std::uint64_t>(sourceWidth) * static_cast<std::uint64_t>(sourceHeight);
  const NearestQuotient mean(total);
  thread_local Resampling work;
  const std::vector<Taps>& columns = work.columns.For(sourceWidth, destWidth);
  const std::vector<Taps>& rows = work.rows.For(sourceHeight, destHeight);
  const SourceRows picture{source, sourceStride, sourceWidth <= kWidestPackedSource};
  const DestRows screen{dest, destStride, x0, x1, y0, y1, order};
  // Sums of at most 256 t fit in 32 bits exactly where the quotient multiplies.
  if (mean.Multiplies()) {
    ResampleArea(picture, columns, work.columns.Count(), rows, mean, screen, work.across32,
                 work.kept32, work.sums32);
  } else {
    ResampleArea(picture, columns, work.columns.Count(), rows, mean, screen, work.across64,
                 work.kept64, work.sums64);
  }
}

bool SpanResampler::Prepare(int sourceWidth, int sourceHeight, int destWidth, int destHeight) {
  if (sourceWidth <= 0 || sourceHeight <= 0 || destWidth <= 0 || destHeight <= 0 ||
      sourceWidth > kMaxShrink * destWidth || sourceHeight > kMaxShrink * destHeight) {
    sourceWidth_ = sourceHeight_ = destWidth_ = destHeight_ = 0;
    return false;
  }
  if (sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_ && destWidth == destWidth_ &&
      destHeight == destHeight_) {
    return true;
  }
  // Each pixel's own taps, without the evening out: a loop over them is chosen per count.
  const auto lay = [](int source, int dest, std::vector<int>& first, std::vector<int>& count,
                      std::vector<std::uint32_t>& weights) {
    first.resize(static_cast<std::size_t>(dest));
    count.resize(static_cast<std::size_t>(dest));
    weights.resize(static_cast<std::size_t>(dest) * kMaxTaps);
    for (int d = 0; d < dest; ++d) {
      const Taps taps = AxisTaps(d, source, dest);
      first[d] = taps.first;
      count[d] = taps.count;
      std::copy(taps.weights, taps.weights + kMaxTaps,
                weights.begin() + static_cast<std::ptrdiff_t>(d) * kMaxTaps);
    }
  };
  lay(sourceWidth, destWidth, columnFirst_, columnCount_, columnWeights_);
  lay(sourceHeight, destHeight, rowFirst_, rowCount_, rowWeights_);
  total_ = static_cast<std::uint64_t>(sourceWidth) * static_cast<std::uint64_t>(sourceHeight);
  const NearestQuotient mean(total_);
  multiplier_ = mean.Multiplier();
  shift_ = mean.Shift();
  fast_ = mean.Multiplies() && sourceWidth <= kWidestPackedSource;
  sourceWidth_ = sourceWidth;
  sourceHeight_ = sourceHeight;
  destWidth_ = destWidth;
  destHeight_ = destHeight;
  return true;
}

void SpanResampler::DestColumns(int a, int b, int& lo, int& hi) const {
  const long long s = sourceWidth_;
  const long long d = destWidth_;
  a = std::max(a, 0);
  b = static_cast<int>(std::min<long long>(b, s - 1));
  lo = static_cast<int>(a * d / s);
  hi = static_cast<int>(std::min(((b + 1) * d + s - 1) / s - 1, d - 1));
}

namespace {

/// The quotient of a sum of weighted channels by the total weight, rounded half up, where the
/// sums fit in 32 bits.
struct FastMean {
  std::uint32_t half;
  std::uint32_t multiplier;
  int shift;
  std::uint32_t operator()(std::uint32_t sum) const {
    return static_cast<std::uint32_t>((std::uint64_t{sum + half} * multiplier) >> shift);
  }
};

/// One destination pixel from kAcross x kDown source pixels (`across` x `down` when 0) from
/// `at`, weighted wx across and wy down.
template <int kAcross, int kDown>
std::uint32_t MeanPixel(const std::uint32_t* at, int stride, const std::uint32_t* wx,
                        const std::uint32_t* wy, int across, int down, const FastMean& mean,
                        PixelOrder order) {
  if constexpr (kAcross > 0) across = kAcross;
  if constexpr (kDown > 0) down = kDown;
  const std::uint32_t first = at[0];
  std::uint32_t differs = 0;
  for (int j = 0; j < down; ++j) {
    for (int i = 0; i < across; ++i) differs |= at[j * stride + i] ^ first;
  }
  // the mean of one colour is that colour, exactly
  if ((differs & 0xFFFFFFu) == 0) return StoreWord(first, order);
  std::uint32_t r = 0, g = 0, b = 0;
  for (int j = 0; j < down; ++j) {
    const std::uint32_t* line = at + static_cast<std::ptrdiff_t>(j) * stride;
    std::uint64_t all = 0;
    for (int i = 0; i < across; ++i) all += wx[i] * Spread(line[i]);
    r += wy[j] * static_cast<std::uint32_t>(all >> (2 * kLaneBits));
    g += wy[j] * static_cast<std::uint32_t>((all >> kLaneBits) & kLaneMask);
    b += wy[j] * static_cast<std::uint32_t>(all & kLaneMask);
  }
  return Store(mean(r), mean(g), mean(b), order);
}

}  // namespace

template <int kDown>
void SpanResampler::RowWith(const std::uint32_t* source, int stride, int y, int x0, int x1,
                            std::uint32_t* row, PixelOrder order) const {
  const int down = rowCount_[y];
  const std::uint32_t* top = source + static_cast<std::size_t>(rowFirst_[y]) * stride;
  const std::uint32_t* wy = rowWeights_.data() + static_cast<std::size_t>(y) * kMaxTaps;
  const FastMean mean{static_cast<std::uint32_t>(total_ / 2), multiplier_, shift_};
  for (int c = x0; c < x1; ++c) {
    const std::uint32_t* at = top + columnFirst_[c];
    const std::uint32_t* wx = columnWeights_.data() + static_cast<std::size_t>(c) * kMaxTaps;
    const int across = columnCount_[c];
    // the usual counts spelled out, so that the loops over the taps unroll
    switch (across) {
      case 1:
        row[c] = MeanPixel<1, kDown>(at, stride, wx, wy, 1, down, mean, order);
        break;
      case 2:
        row[c] = MeanPixel<2, kDown>(at, stride, wx, wy, 2, down, mean, order);
        break;
      case 3:
        row[c] = MeanPixel<3, kDown>(at, stride, wx, wy, 3, down, mean, order);
        break;
      default:
        row[c] = MeanPixel<0, kDown>(at, stride, wx, wy, across, down, mean, order);
    }
  }
}

void SpanResampler::Row(const std::uint32_t* source, int stride, int y, int x0, int x1,
                        std::uint32_t* row, PixelOrder order) const {
  x0 = std::max(x0, 0);
  x1 = std::min(x1, destWidth_);
  if (y < 0 || y >= destHeight_ || x0 >= x1) return;
  if (!fast_) {
    // sums past 32 bits, or channels too wide for one word: the row resampled the long way
    ResamplePixels(source, sourceWidth_, sourceHeight_, stride, row, destWidth_, destHeight_, 0,
                   PixelRect{x0, y, x1 - x0, 1}, order);
    return;
  }
  switch (rowCount_[y]) {
    case 1:
      RowWith<1>(source, stride, y, x0, x1, row, order);
      return;
    case 2:
      RowWith<2>(source, stride, y, x0, x1, row, order);
      return;
    case 3:
      RowWith<3>(source, stride, y, x0, x1, row, order);
      return;
    default:
      RowWith<0>(source, stride, y, x0, x1, row, order);
      return;
  }
}
