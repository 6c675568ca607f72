// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The canvas's raster building blocks: the sixteen raster modes, the pen and brush patterns,
// and the pixel walks of a line and of an ellipse outline, in exact integer arithmetic and
// clipped to the surface without stepping through what lies outside it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "base/rounding.h"

namespace raster {

__extension__ typedef __int128 Wide;

/// The result of raster mode 0..15 for pen bits p over destination bits d.
// Each mode is a truth table over (pen bit, destination bit): bit 2p + d of its code is the
// result, so copy is 1100 and xor 0110. Modes outside 0..15 copy.
inline std::uint32_t Combine(int mode, std::uint32_t p, std::uint32_t d) {
  constexpr std::uint8_t kTruth[16] = {0x0, 0xF, 0xA, 0x5, 0xC, 0x3, 0xD, 0x4,
                                       0xB, 0x2, 0xE, 0x1, 0x8, 0x7, 0x6, 0x9};
  const unsigned truth = mode >= 0 && mode < 16 ? kTruth[mode] : 0xC;
  return ((truth & 8u) ? p & d : 0u) | ((truth & 4u) ? p & ~d : 0u) | ((truth & 2u) ? ~p & d : 0u) |
         ((truth & 1u) ? ~p & ~d : 0u);
}

/// Sets n pixels from p on to value, two to a 64-bit store.
inline void FillPixelsByTwos(std::uint32_t* p, std::size_t n, std::uint32_t value) {
  const std::uint64_t two = value | std::uint64_t{value} << 32;
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) std::memcpy(p + i, &two, sizeof two);
  if (i < n) p[i] = value;
}

#if defined(__EMSCRIPTEN__)
// WebAssembly without bulk memory copies through a function of its own and hands a copy of
// 512 bytes or more out to JavaScript: up to some hundred pixels, stores are faster.
inline constexpr std::size_t kStoredFill = 256;
#else
inline constexpr std::size_t kStoredFill = 16;
#endif

/// Sets n pixels from p on to value. Past a short head the run doubles by copying what is
/// already set, which keeps to the speed of memset at any optimisation level.
inline void FillPixels(std::uint32_t* p, std::size_t n, std::uint32_t value) {
  if (n <= kStoredFill) {
    FillPixelsByTwos(p, n, value);
    return;
  }
  FillPixelsByTwos(p, kStoredFill, value);
  for (std::size_t done = kStoredFill; done < n;) {
    const std::size_t chunk = std::min(done, n - done);
    std::memcpy(p + done, p, chunk * sizeof(std::uint32_t));
    done += chunk;
  }
}

/// Sets `rows` rows of n pixels, `stride` pixels apart from `first` on, to value: the first
/// row filled and copied to the others, or, where a copy costs more than stores, each filled.
inline void FillRows(std::uint32_t* first, std::size_t n, long long rows, long long stride,
                     std::uint32_t value) {
  if (n <= kStoredFill) {
    for (long long y = 0; y < rows; ++y) FillPixelsByTwos(first + y * stride, n, value);
    return;
  }
  FillPixels(first, n, value);
  for (long long y = 1; y < rows; ++y) {
    std::memcpy(first + y * stride, first, n * sizeof(std::uint32_t));
  }
}

/// A cosmetic dash pattern: bit i of `on` tells whether the i-th pixel of each period is drawn.
struct DashMask {
  std::uint32_t on;
  long long period;
  bool Draws(long long index) const { return ((on >> (index % period)) & 1u) != 0; }
};

/// The mask of alternating on and off runs of pixels, starting with an on run.
constexpr DashMask MakeDash(std::initializer_list<int> runs) {
  DashMask mask{0, 0};
  bool draw = true;
  for (int run : runs) {
    for (int i = 0; i < run; ++i, ++mask.period) {
      if (draw) mask.on |= 1u << mask.period;
    }
    draw = !draw;
  }
  return mask;
}

/// Cosmetic patterns by pen style; the styled patterns count pixels along the line.
constexpr DashMask kDashes[7] = {
    {1, 1},
    MakeDash({18, 6}),
    MakeDash({3, 3}),
    MakeDash({9, 6, 3, 6}),
    MakeDash({9, 3, 3, 3, 3, 3}),
    {0, 1},
    {1, 1},
};

/// 8 x 8 brush patterns by brush style, aligned to the image origin: one byte per row, bit x
/// set where the pixel takes the brush colour.
constexpr std::uint8_t kBrushPatterns[8][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0, 0, 0, 0, 0, 0, 0, 0},                          // clear
    {0xFF, 0, 0, 0, 0, 0, 0, 0},                       // horizontal
    {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},  // vertical
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // falling diagonal: x = y
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // rising diagonal: x + y = 7
    {0xFF, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

/// Whether a user-defined on/off pattern draws at distance pos, 0 <= pos < its period.
inline bool PatternDraws(const int* pattern, int length, double pos) {
  double end = 0;
  for (int i = 0; i < length; ++i) {
    end += pattern[i];
    if (pos < end) return i % 2 == 0;
  }
  return false;
}

/// std::fmod(x, period) for a whole positive period, without the library's bit-by-bit
/// reduction. The quotient from a floating division is off by at most one and is corrected;
/// the remainder x - n * period is then exact, as fmod's is, since n * period lies within
/// (x / 2, x].
inline double WholePeriodRemainder(double x, double period) {
  if (!(x >= 0) || !(period > 0) || x >= 0x1p52 || period != std::floor(period)) {
    return std::fmod(x, period);
  }
  if (x < period) return x;
  double n = std::floor(x / period);
  if (n * period > x) {
    n -= 1;
  } else if ((n + 1) * period <= x) {
    n += 1;
  }
  return x - n * period;
}

/// Largest k with k * k <= n, for 0 <= n < 2^62.
inline long long FloorSqrt(long long n) {
  long long k = RoundHalfEven(std::sqrt(static_cast<long double>(n)));
  while (k > 0 && k * k > n) --k;
  while ((k + 1) * (k + 1) <= n) ++k;
  return k;
}

/// Steps first .. last of a line's walk; none while first > last.
struct StepRange {
  long long first;
  long long last;
};

/// The pixels of the line from (x0, y0) to (x1, y1), end left out, as steps t = 0 .. n-1 along
/// the longer side (n its length): step t moves t pixels along it and t * minor / major rounded
/// half up along the other.
struct LineSteps {
  bool xMajor;
  long long major;  // steps along the longer side
  long long minor;  // pixels along the shorter side
  long long a0;     // the start along the longer side and the shorter one
  long long b0;
  long long sa;  // the directions, 1 or -1
  long long sb;

  LineSteps(int x0, int y0, int x1, int y1) {
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    xMajor = std::llabs(dx) >= std::llabs(dy);
    major = xMajor ? std::llabs(dx) : std::llabs(dy);
    minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    a0 = xMajor ? x0 : y0;
    b0 = xMajor ? y0 : x0;
    sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
    sb = (xMajor ? dy : dx) < 0 ? -1 : 1;
  }

  /// The offset along the shorter side at step t, q + rem / (2 major) exactly.
  // q + rem / (2 major) = (2 t minor + major) / (2 major)
  void MinorAt(long long t, long long& q, long long& rem) const {
    const long long twice = 2 * major;
    if (t < (1LL << 30) && minor < (1LL << 31) && major < (1LL << 32)) {
      const long long n = 2 * t * minor + major;  // below 2^62
      q = n / twice;
      rem = n % twice;
      return;
    }
    const Wide n = Wide(2) * t * minor + major;
    q = static_cast<long long>(n / twice);
    rem = static_cast<long long>(n % twice);
  }

  /// The first step whose offset along the shorter side is at least `offset`; major when none.
  long long FirstReaching(long long offset) const {
    if (offset <= 0) return 0;
    if (minor == 0) return major;
    // q >= offset when 2 t minor + major >= 2 major offset
    const Wide need = Wide(major) * (2 * Wide(offset) - 1);
    const Wide t = (need + 2 * minor - 1) / (2 * minor);
    return t < major ? static_cast<long long>(t) : major;
  }

  /// The steps whose pixels lie within `margin` pixels of a cols x rows surface; they follow one
  /// another, since each coordinate moves one way only.
  StepRange Visible(int cols, int rows, long long margin) const {
    const long long aMax = (xMajor ? cols : rows) - 1 + margin;
    const long long bMax = (xMajor ? rows : cols) - 1 + margin;
    long long first = sa > 0 ? -margin - a0 : a0 - aMax;
    long long last = sa > 0 ? aMax - a0 : a0 + margin;
    // the offsets along the shorter side that stay within -margin .. bMax
    const long long qLo = sb > 0 ? -margin - b0 : b0 - bMax;
    const long long qHi = sb > 0 ? bMax - b0 : b0 + margin;
    if (qLo > qHi) return StepRange{0, -1};
    first = std::max({first, 0LL, FirstReaching(qLo)});
    last = std::min({last, major - 1, FirstReaching(qHi + 1) - 1});
    return StepRange{first, last};
  }
};

/// Where a walk along a line stands on its shorter side: offset q + rem / twice, rem below twice.
struct MinorCursor {
  long long q = 0;
  long long rem = 0;
  long long twice;
  long long advance;

  MinorCursor(const LineSteps& line, long long from)
      : twice(2 * line.major), advance(2 * line.minor) {
    line.MinorAt(from, q, rem);
  }
  /// Moves on n steps, over which the offset moves on once at the most.
  void Advance(long long n) {
    rem += n * advance;
    if (rem >= twice) {
      rem -= twice;
      ++q;
    }
  }
};

/// Visits visit(t, x, y) for steps from .. to of the line.
template <typename Visit>
void WalkSteps(const LineSteps& line, long long from, long long to, Visit&& visit) {
  if (from > to) return;
  MinorCursor minor(line, from);
  long long a = line.a0 + line.sa * from;
  for (long long t = from; t <= to; ++t, a += line.sa) {
    const long long b = line.b0 + line.sb * minor.q;
    visit(t, line.xMajor ? a : b, line.xMajor ? b : a);
    minor.Advance(1);
  }
}

/// Visits visit(aFirst, aLast, b) for each run of the steps from..to that keep one offset along
/// the shorter side: steps aFirst..aLast along the longer side, in the order walked (so aFirst >
/// aLast where the line runs backwards), at b along the shorter side.
template <typename Visit>
void WalkRuns(const LineSteps& line, long long from, long long to, Visit&& visit) {
  if (from > to) return;
  MinorCursor minor(line, from);
  for (long long t = from; t <= to;) {
    // the offset moves on after the step whose advance takes rem to twice or past it, which a
    // step at most does once, the shorter side being no longer than the longer one
    const long long left = to - t + 1;
    const long long n =
        minor.advance == 0
            ? left
            : std::min(left, (minor.twice - minor.rem + minor.advance - 1) / minor.advance);
    visit(line.a0 + line.sa * t, line.a0 + line.sa * (t + n - 1), line.b0 + line.sb * minor.q);
    minor.Advance(n);
    t += n;
  }
}

/// Visits visit(t, x, y) for the pixels of the line from (x0, y0) to (x1, y1), end left out.
// Pixels more than `margin` outside the cols x rows surface are skipped without being stepped
// through one by one.
template <typename Visit>
void WalkLine(int x0, int y0, int x1, int y1, int cols, int rows, long long margin, Visit&& visit) {
  const LineSteps line(x0, y0, x1, y1);
  if (line.major == 0) return;  // a line of length zero paints nothing
  const StepRange steps = line.Visible(cols, rows, margin);
  WalkSteps(line, steps.first, steps.last, visit);
}

/// An ellipse inscribed in a box of pixels: columns left .. left+width-1, rows likewise.
struct EllipseBox {
  long long left, top, width, height;
};

/// Columns xl .. xr of row y whose pixel centres lie inside the ellipse; false when none do.
inline bool EllipseRow(const EllipseBox& box, long long y, long long& xl, long long& xr) {
  if (y < box.top || y >= box.top + box.height) return false;
  const long long w = box.width;
  const long long h = box.height;
  // With centre offsets doubled, u = |2x + 1 - (2 left + w)| and v = |2y + 1 - (2 top + h)|,
  // a pixel is inside when (u / w)^2 + (v / h)^2 <= 1, that is u^2 h^2 <= w^2 (h^2 - v^2).
  const long long v = std::llabs(2 * y + 1 - (2 * box.top + h));
  const Wide bound = Wide(w) * w * (Wide(h - v) * (h + v));
  long long u = RoundHalfEven(w * std::sqrt(static_cast<long double>(h - v) * (h + v)) / h);
  while (u > 0 && Wide(u) * u * h * h > bound) --u;
  while (Wide(u + 1) * (u + 1) * h * h <= bound) ++u;
  if (((u ^ (w + 1)) & 1) != 0) --u;  // u has the parity of w + 1
  if (u < 0) return false;
  const long long twiceCentre = 2 * box.left + w - 1;
  xl = (twiceCentre - u) / 2;
  xr = (twiceCentre + u) / 2;
  return true;
}

/// One row of the outline: left part l0..l1, right part r0..r1 and the inside i0..i1 (each
/// empty when its start exceeds its end).
struct OutlineRow {
  long long l0, l1, r0, r1, i0, i1;
};

/// The outline and inside of row y; false when the row misses the ellipse.
// A pixel belongs to the outline when one of its four neighbours lies outside the ellipse,
// which gives an 8-connected ring one pixel thick.
inline bool OutlineAt(const EllipseBox& box, long long y, OutlineRow& row) {
  long long xl, xr, ul, ur, dl, dr;
  if (!EllipseRow(box, y, xl, xr)) return false;
  const bool up = EllipseRow(box, y - 1, ul, ur);
  const bool down = EllipseRow(box, y + 1, dl, dr);
  row.i0 = 1;
  row.i1 = 0;
  if (up && down) {
    row.i0 = std::max({xl + 1, ul, dl});
    row.i1 = std::min({xr - 1, ur, dr});
  }
  if (row.i0 <= row.i1) {
    row.l0 = xl;
    row.l1 = row.i0 - 1;
    row.r0 = row.i1 + 1;
    row.r1 = xr;
  } else {
    // a row of the top or bottom cap: split it at the centre between the two halves
    const long long middle = box.left + box.width / 2;
    row.l0 = xl;
    row.l1 = std::min(xr, middle - 1);
    row.r0 = std::max(xl, middle);
    row.r1 = xr;
  }
  return true;
}

/// OutlineAt through a memo of the rows of small boxes. The picture draws the same few circle
/// sizes over and over, and every column of a row is an offset from the box's left, every row
/// an offset from its top, so the rows of one size serve every place.
inline bool OutlineAtMemo(const EllipseBox& box, long long y, OutlineRow& row) {
  constexpr long long kMaxSide = 32;
  if (box.width <= 0 || box.height <= 0 || box.width > kMaxSide || box.height > kMaxSide) {
    return OutlineAt(box, y, row);
  }
  struct Rows {
    bool filled = false;
    std::vector<OutlineRow> rows;
    std::vector<char> hit;
    std::vector<char> marker;  // the inside is OutlineAt's fixed empty marker, not an offset
  };
  static std::vector<Rows> memo(static_cast<std::size_t>(kMaxSide * kMaxSide));
  Rows& rows = memo[static_cast<std::size_t>((box.width - 1) * kMaxSide + box.height - 1)];
  if (!rows.filled) {
    const EllipseBox origin{0, 0, box.width, box.height};
    const auto n = static_cast<std::size_t>(box.height);
    rows.rows.resize(n);
    rows.hit.resize(n);
    rows.marker.resize(n);
    for (long long r = 0; r < box.height; ++r) {
      const auto i = static_cast<std::size_t>(r);
      rows.hit[i] = OutlineAt(origin, r, rows.rows[i]);
      long long unused0, unused1;
      // OutlineAt works the inside out only between two rows of the ellipse
      rows.marker[i] = !(EllipseRow(origin, r - 1, unused0, unused1) &&
                         EllipseRow(origin, r + 1, unused0, unused1));
    }
    rows.filled = true;
  }
  const long long r = y - box.top;
  if (r < 0 || r >= box.height || !rows.hit[static_cast<std::size_t>(r)]) return false;
  const OutlineRow& cached = rows.rows[static_cast<std::size_t>(r)];
  const long long left = box.left;
  row = OutlineRow{cached.l0 + left, cached.l1 + left, cached.r0 + left,
                   cached.r1 + left, cached.i0 + left, cached.i1 + left};
  if (rows.marker[static_cast<std::size_t>(r)]) {
    row.i0 = cached.i0;
    row.i1 = cached.i1;
  }
  return true;
}

/// Visits visit(index, x, y, side) for the outline pixels within rows rLo..rHi, cols cLo..cHi.
// Side is 0 for the right half, 1 for the left. With `ordered` every row is walked and
// index counts pixels clockwise from the top, down the right half and back up the left;
// otherwise only the given rows are walked and index carries no meaning.
template <typename Visit>
void WalkOutline(const EllipseBox& box, long long rLo, long long rHi, long long cLo, long long cHi,
                 bool ordered, Visit&& visit) {
  long long index = 0;
  const auto part = [&](long long y, long long a, long long b, bool ascending, int side) {
    if (a > b) return;
    if (y >= rLo && y <= rHi) {
      const long long va = std::max(a, cLo);
      const long long vb = std::min(b, cHi);
      if (ascending) {
        for (long long x = va; x <= vb; ++x) visit(index + x - a, x, y, side);
      } else {
        for (long long x = vb; x >= va; --x) visit(index + b - x, x, y, side);
      }
    }
    index += b - a + 1;
  };
  const long long yFrom = ordered ? box.top : std::max(box.top, rLo);
  const long long yTo =
      ordered ? box.top + box.height - 1 : std::min(box.top + box.height - 1, rHi);
  const long long twiceMiddle = 2 * box.top + box.height;
  OutlineRow row;
  for (long long y = yFrom; y <= yTo; ++y) {
    if (OutlineAtMemo(box, y, row)) part(y, row.r0, row.r1, 2 * y + 1 < twiceMiddle, 0);
  }
  for (long long y = yTo; y >= yFrom; --y) {
    if (OutlineAtMemo(box, y, row)) part(y, row.l0, row.l1, 2 * y + 1 <= twiceMiddle, 1);
  }
}

}  // namespace raster
