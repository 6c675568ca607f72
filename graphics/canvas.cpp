// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/rounding.h"
#include "graphics/canvas_pixels.h"
#include "graphics/raster.h"

namespace {

using namespace canvas_pixels;
using raster::Combine;
using raster::DashMask;
using raster::EllipseBox;
using raster::FillPixels;
using raster::FloorSqrt;
using raster::kBrushPatterns;
using raster::kDashes;
using raster::OutlineAtMemo;
using raster::OutlineRow;
using raster::PatternDraws;
using raster::WalkLine;
using raster::WalkOutline;
using raster::WholePeriodRemainder;

inline void Put(std::uint32_t* pixel, std::uint32_t rgb, int mode) {
  *pixel = mode == kCopyMode ? rgb : kOpaque | (Combine(mode, rgb, *pixel) & kRgbBits);
}

}  // namespace

Canvas::Canvas(int width, int height) {
  // A side of zero leaves no pixels at all, whatever the other side.
  width_ = width > 0 && height > 0 ? width : 0;
  height_ = width > 0 && height > 0 ? height : 0;
  stride_ = width_;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kOpaque);
  spans_.assign(2 * static_cast<std::size_t>(height_), Span{1, 0});
}

ColorValue Canvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  PaintHeldCalls();
  const std::uint32_t word = pixels_[static_cast<std::size_t>(y) * stride_ + x];
  return order_ == PixelOrder::kRgbaBytes ? word & kRgbBits : FromRgb(word);
}

void Canvas::SetPixelOrder(PixelOrder order) {
  if (order == order_) return;
  order_ = order;
  // Both orders keep green and alpha in place: red and blue trade bytes. Calls still held are
  // painted later in the new order.
  for (std::uint32_t& p : pixels_) p = (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
}

void Canvas::SetPixel(int x, int y, ColorValue color) {
  if (Held(DrawCall::Op::kPixel, x, y, static_cast<int>(color), 0)) return;
  if (grid_.eighths != 8) {
    SetPixelFine(x, y, color);
    return;
  }
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  pixels_[static_cast<std::size_t>(y) * stride_ + x] = Word(color);
  MarkDirty(x, y, x, y);
}

void Canvas::MarkDirty(long long left, long long top, long long right, long long bottom) {
  left = std::max(left, 0LL);
  top = std::max(top, 0LL);
  right = std::min(right, static_cast<long long>(Width()) - 1);
  bottom = std::min(bottom, static_cast<long long>(Height()) - 1);
  if (left > right || top > bottom) return;
  if (reach_ != nullptr) reach_->AddPixels(left, top, right, bottom);
  if (dirtyLeft_ > dirtyRight_) {
    dirtyLeft_ = static_cast<int>(left);
    dirtyTop_ = static_cast<int>(top);
    dirtyRight_ = static_cast<int>(right);
    dirtyBottom_ = static_cast<int>(bottom);
    return;
  }
  dirtyLeft_ = std::min(dirtyLeft_, static_cast<int>(left));
  dirtyTop_ = std::min(dirtyTop_, static_cast<int>(top));
  dirtyRight_ = std::max(dirtyRight_, static_cast<int>(right));
  dirtyBottom_ = std::max(dirtyBottom_, static_cast<int>(bottom));
}

void Canvas::MarkLineDirty(int x0, int y0, int x1, int y1) {
  TileSet* const reach = reach_;
  reach_ = nullptr;
  MarkDirty(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  reach_ = reach;
  // A thin line's pixels lie within half a pixel of its middle line across its run.
  if (reach_ != nullptr) reach_->AddSegment(x0, y0, x1, y1, 1);
}

PixelRect Canvas::TakeDirty() {
  if (dirtyLeft_ > dirtyRight_) return PixelRect{};
  const PixelRect taken{dirtyLeft_, dirtyTop_, dirtyRight_ - dirtyLeft_ + 1,
                        dirtyBottom_ - dirtyTop_ + 1};
  dirtyLeft_ = 0;
  dirtyTop_ = 0;
  dirtyRight_ = -1;
  dirtyBottom_ = -1;
  return taken;
}

void Canvas::DropGeometricPen() { geometric_.active = false; }

void Canvas::SetPenColor(ColorValue color) {
  DropGeometricPen();
  pen_.color = color;
}

void Canvas::SetPenStyle(int style) {
  DropGeometricPen();
  pen_.style = style;
}

void Canvas::SetPenMode(int mode) {
  DropGeometricPen();
  pen_.mode = mode;
}

void Canvas::SetPenWidth(int width) {
  DropGeometricPen();
  pen_.width = width;
}

void Canvas::InstallGeometricPen(ColorValue color, int width, const int* pattern,
                                 int patternLength) {
  geometric_.active = true;
  geometric_.color = color;
  geometric_.width = std::clamp(width, 1, kMaxPenWidth);
  geometric_.patternLength = std::clamp(patternLength, 0, 8);
  for (int i = 0; i < geometric_.patternLength; ++i) {
    geometric_.pattern[i] = std::max(pattern[i], 0);
  }
  // The pen a later change starts from: black, 1 pixel, solid, the mode as it was.
  pen_.color = 0;
  pen_.width = 1;
  pen_.style = 0;
}

int Canvas::PenWidthInUse() const { return std::clamp(pen_.width, 1, kMaxPenWidth); }

void Canvas::SetBrushColor(ColorValue color) {
  brushColor_ = color;
  if (brushStyle_ == kClearBrush) brushStyle_ = kSolidBrush;
}

void Canvas::SetFontName(std::string_view name) {
  if (fontName_ == name) return;
  fontName_.assign(name);
  family_ = nullptr;
  face_ = nullptr;
}

void Canvas::SetFontSize(int points) {
  if (fontSize_ == points) return;
  fontSize_ = points;
  face_ = nullptr;
}

void Canvas::ReleaseObjects() {
  family_ = nullptr;
  face_ = nullptr;
}

void Canvas::MoveTo(int x, int y) {
  curX_ = x;
  curY_ = y;
}

void Canvas::LineTo(int x, int y) {
  if (!Held(DrawCall::Op::kLine, curX_, curY_, x, y)) Stroke(curX_, curY_, x, y);
  curX_ = x;
  curY_ = y;
}

void Canvas::PaintRow(std::uint32_t* bits, long long y, long long x0, long long x1,
                      std::uint32_t rgb, int mode) {
  if (y < 0 || y >= Height()) return;
  x0 = std::max(x0, 0LL);
  x1 = std::min(x1, static_cast<long long>(Width()) - 1);
  if (x0 > x1) return;
  std::uint32_t* row = bits + y * stride_;
  if (clip_ != nullptr) {
    PaintClippedRow(row, y, x0, x1, rgb, mode);
    return;
  }
  if (mode == kCopyMode) {
    FillPixels(row + x0, static_cast<std::size_t>(x1 - x0 + 1), rgb);
  } else {
    for (long long x = x0; x <= x1; ++x) Put(row + x, rgb, mode);
  }
  MarkDirty(x0, y, x1, y);
}

void Canvas::PaintBrushRow(std::uint32_t* bits, long long y, long long x0, long long x1, int mode) {
  const int style = brushStyle_ >= 0 && brushStyle_ < 8 ? brushStyle_ : kSolidBrush;
  if (style == kClearBrush) return;
  const std::uint32_t rgb = Word(brushColor_);
  if (style == kSolidBrush) {
    PaintRow(bits, y, x0, x1, rgb, mode);
    return;
  }
  if (y < 0 || y >= Height()) return;
  x0 = std::max(x0, 0LL);
  x1 = std::min(x1, static_cast<long long>(Width()) - 1);
  if (x0 > x1) return;
  // On a twin the pattern grows with the picture pixels.
  const FineGrid grid = grid_;
  const std::uint8_t hatch = kBrushPatterns[style][grid.PictureOf(y) & 7];
  std::uint32_t* row = bits + y * stride_;
  for (long long x = x0; x <= x1; ++x) {
    if (((hatch >> (grid.PictureOf(x) & 7)) & 1u) != 0 && Visible(x, y)) Put(row + x, rgb, mode);
  }
  MarkDirty(x0, y, x1, y);
}

void Canvas::PrepareDisc(int width) {
  CloseTipRuns();
  if (width == discWidth_) return;
  discWidth_ = width;
  discTop_ = -((width - 1) / 2);
  // Offsets run from discTop_ to discTop_ + width - 1 on both axes; s is twice their middle.
  // A pixel belongs to the tip when its doubled distance from the middle is at most width.
  const long long s = 2LL * discTop_ + width - 1;
  const long long w2 = static_cast<long long>(width) * width;
  disc_.resize(static_cast<std::size_t>(width));
  for (int j = 0; j < width; ++j) {
    const long long v = 2LL * (discTop_ + j) - s;
    long long k = FloorSqrt(w2 - v * v);
    if (((k ^ s) & 1) != 0) --k;  // 2i - s has the parity of s
    disc_[static_cast<std::size_t>(j)] =
        Span{static_cast<int>((s - k) / 2), static_cast<int>((s + k) / 2)};
  }
}

void Canvas::StampDisc(int set, long long x, long long y) {
  const long long first = std::max(0LL, -(y + discTop_));
  const long long last = std::min<long long>(discWidth_ - 1, Height() - 1 - (y + discTop_));
  for (long long j = first; j <= last; ++j) {
    const int row = static_cast<int>(y + discTop_ + j);
    Span& span = spans_[2 * static_cast<std::size_t>(row) + set];
    const Span& tip = disc_[static_cast<std::size_t>(j)];
    const int lo = static_cast<int>(std::max(x + tip.lo, -1LL));
    const int hi = static_cast<int>(std::min(x + tip.hi, static_cast<long long>(Width())));
    if (span.lo > span.hi) {
      span = Span{lo, hi};
    } else {
      span.lo = std::min(span.lo, lo);
      span.hi = std::max(span.hi, hi);
    }
  }
  if (first > last) return;
  const int rowFirst = static_cast<int>(y + discTop_ + first);
  const int rowLast = static_cast<int>(y + discTop_ + last);
  if (spanTop_ > spanBottom_) {
    spanTop_ = rowFirst;
    spanBottom_ = rowLast;
  } else {
    spanTop_ = std::min(spanTop_, rowFirst);
    spanBottom_ = std::max(spanBottom_, rowLast);
  }
}

void Canvas::StampTip(int set, long long x, long long y) {
  TipRun& run = tipRuns_[set];
  if (run.x0 <= run.x1) {
    // A run grows at the end it last grew at; while it holds one tip, at either.
    const bool single = run.x0 == run.x1 && run.y0 == run.y1;
    const bool atHighEnd = !run.backward || single;
    const bool atLowEnd = run.backward || single;
    long long* low = nullptr;  // the run's ends along its row or column, and the new tip's place
    long long* high = nullptr;
    long long at = 0;
    if (run.y0 == run.y1 && y == run.y0) {
      low = &run.x0;
      high = &run.x1;
      at = x;
    } else if (run.x0 == run.x1 && x == run.x0) {
      low = &run.y0;
      high = &run.y1;
      at = y;
    }
    if (high != nullptr && atHighEnd && at == *high + 1) {
      *high = at;
      run.backward = false;
      return;
    }
    if (low != nullptr && atLowEnd && at == *low - 1) {
      *low = at;
      run.backward = true;
      return;
    }
    CloseTipRun(set);
  }
  run = TipRun{x, x, y, y, false};
}

void Canvas::CloseTipRuns() {
  CloseTipRun(0);
  CloseTipRun(1);
}

void Canvas::StampStepRun(const raster::LineSteps& line, long long aFirst, long long aLast,
                          long long b) {
  CloseTipRun(0);
  const long long lo = std::min(aFirst, aLast);
  const long long hi = std::max(aFirst, aLast);
  tipRuns_[0] =
      line.xMajor ? TipRun{lo, hi, b, b, aFirst > aLast} : TipRun{b, b, lo, hi, aFirst > aLast};
  CloseTipRun(0);
}

void Canvas::StampSteps(const raster::LineSteps& line, long long from, long long to) {
  raster::WalkRuns(line, from, to, [&](long long aFirst, long long aLast, long long b) {
    StampStepRun(line, aFirst, aLast, b);
  });
}

void Canvas::CloseTipRun(int set) {
  TipRun& run = tipRuns_[set];
  if (run.x0 > run.x1) return;
  const Span& widest = disc_[static_cast<std::size_t>((discWidth_ - 1) / 2)];
  if (run.x0 + widest.lo < -1 || run.x1 + widest.hi > Width()) {
    // A tip cut off by a side of the canvas gives a span cut there, and how such spans
    // add up depends on their order: the tips go in one by one, as they came.
    const long long n = std::max(run.x1 - run.x0, run.y1 - run.y0);
    const bool alongRow = run.y0 == run.y1;
    for (long long i = 0; i <= n; ++i) {
      const long long k = run.backward ? n - i : i;
      StampDisc(set, alongRow ? run.x0 + k : run.x0, alongRow ? run.y0 : run.y0 + k);
    }
  } else {
    // The tips of a run all sit in the canvas across. Row j of the tip centred on y is row
    // y + discTop_ + j; a row of pixels meets tip rows j0..j1 of the run's tips, and of
    // those the middle one, or the one nearest it, reaches farthest both ways: the tip is
    // round, its rows widening towards the middle. The leftmost tip gives the row's left
    // end and the rightmost its right end.
    const long long top = std::max(0LL, run.y0 + discTop_);
    const long long bottom = std::min<long long>(Height() - 1, run.y1 + discTop_ + discWidth_ - 1);
    const long long middle = (discWidth_ - 1) / 2;
    for (long long row = top; row <= bottom; ++row) {
      const long long j0 = std::max(0LL, row - discTop_ - run.y1);
      const long long j1 = std::min<long long>(discWidth_ - 1, row - discTop_ - run.y0);
      const Span& tip = disc_[static_cast<std::size_t>(std::clamp(middle, j0, j1))];
      const int lo = static_cast<int>(run.x0 + tip.lo);
      const int hi = static_cast<int>(run.x1 + tip.hi);
      Span& span = spans_[2 * static_cast<std::size_t>(row) + set];
      if (span.lo > span.hi) {
        span = Span{lo, hi};
      } else {
        span.lo = std::min(span.lo, lo);
        span.hi = std::max(span.hi, hi);
      }
    }
    if (top <= bottom) {
      if (spanTop_ > spanBottom_) {
        spanTop_ = static_cast<int>(top);
        spanBottom_ = static_cast<int>(bottom);
      } else {
        spanTop_ = std::min(spanTop_, static_cast<int>(top));
        spanBottom_ = std::max(spanBottom_, static_cast<int>(bottom));
      }
    }
  }
  run = TipRun{};
}

void Canvas::FlushSpans(std::uint32_t rgb, int mode, bool mergeSets) {
  CloseTipRuns();
  std::uint32_t* bits = WritableBits();
  for (int row = spanTop_; row <= spanBottom_; ++row) {
    Span& a = spans_[2 * static_cast<std::size_t>(row)];
    Span& b = spans_[2 * static_cast<std::size_t>(row) + 1];
    const bool both = a.lo <= a.hi && b.lo <= b.hi;
    if (mergeSets && both && a.lo <= b.hi + 1 && b.lo <= a.hi + 1) {
      a = Span{std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
      b = Span{1, 0};
    }
    for (Span* span : {&a, &b}) {
      if (span->lo <= span->hi) PaintRow(bits, row, span->lo, span->hi, rgb, mode);
      *span = Span{1, 0};
    }
  }
  spanTop_ = 0;
  spanBottom_ = -1;
}

void Canvas::Stroke(int x0, int y0, int x1, int y1) {
  if (grid_.eighths != 8) {
    StrokeFine(x0, y0, x1, y1);
    return;
  }
  const bool geometric = geometric_.active;
  if (!geometric && pen_.style == kClearPen) return;
  const int width = geometric ? geometric_.width : PenWidthInUse();
  const std::uint32_t rgb = Word(geometric ? geometric_.color : pen_.color);
  const int mode = pen_.mode;
  std::uint32_t* bits = WritableBits();

  if (!geometric && width == 1) {
    const DashMask dash = kDashes[pen_.style >= 0 && pen_.style < 7 ? pen_.style : 0];
    const long long stride = stride_;
    if (dash.period == 1 && dash.on == 1 && mode == kCopyMode) {
      // solid and copied, the common case: nothing to decide per pixel
      WalkLine(
          x0, y0, x1, y1, Width(), Height(), 0,
          [bits, stride, rgb](long long, long long x, long long y) { bits[y * stride + x] = rgb; });
    } else if (dash.period == 1 && dash.on == 1) {
      WalkLine(x0, y0, x1, y1, Width(), Height(), 0,
               [&](long long, long long x, long long y) { Put(bits + y * stride + x, rgb, mode); });
    } else {
      WalkLine(x0, y0, x1, y1, Width(), Height(), 0, [&](long long t, long long x, long long y) {
        if (dash.Draws(t)) Put(bits + y * stride_ + x, rgb, mode);
      });
    }
    MarkLineDirty(x0, y0, x1, y1);
    return;
  }

  // Wide pens draw every style solid, with a round tip centred on each pixel of the path.
  PrepareDisc(width);
  double period = 0;
  for (int i = 0; i < geometric_.patternLength; ++i) period += geometric_.pattern[i];
  if (!geometric || period <= 0) {
    const raster::LineSteps line(x0, y0, x1, y1);
    if (line.major == 0) return;  // a line of length zero paints nothing
    const raster::StepRange steps = line.Visible(Width(), Height(), width);
    StampSteps(line, steps.first, steps.last);
    FlushSpans(rgb, mode, false);
    return;
  }
  // The dashes of the geometric pen are measured along the line, a diagonal step being
  // longer than one pixel; each dash is painted on its own so the gaps stay open.
  const double dx = static_cast<double>(x1) - x0;
  const double dy = static_cast<double>(y1) - y0;
  const double steps = std::max(std::fabs(dx), std::fabs(dy));
  const double stepLength = steps > 0 ? std::hypot(dx, dy) / steps : 0;
  bool inDash = false;
  WalkLine(x0, y0, x1, y1, Width(), Height(), width, [&](long long t, long long x, long long y) {
    const double pos = WholePeriodRemainder(static_cast<double>(t) * stepLength, period);
    const bool draws = PatternDraws(geometric_.pattern, geometric_.patternLength, pos);
    if (draws) {
      StampTip(0, x, y);
    } else if (inDash) {
      FlushSpans(rgb, mode, false);
    }
    inDash = draws;
  });
  FlushSpans(rgb, mode, false);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  if (Held(DrawCall::Op::kEllipse, left, top, right, bottom)) return;
  if (grid_.eighths != 8) {
    EllipseFine(left, top, right, bottom);
    return;
  }
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  EllipseBox box{left, top, static_cast<long long>(right) - left,
                 static_cast<long long>(bottom) - top};
  if (box.width <= 0 || box.height <= 0) return;
  if (box.width > kMaxEllipseSide || box.height > kMaxEllipseSide) return;
  const bool geometric = geometric_.active;
  const bool penClear = !geometric && pen_.style == kClearPen;
  const int mode = pen_.mode;
  std::uint32_t* bits = WritableBits();
  const long long lastRow = static_cast<long long>(Height()) - 1;
  const long long lastCol = static_cast<long long>(Width()) - 1;

  // The inside first, in the brush; without an outline the whole ellipse is inside.
  if (brushStyle_ != kClearBrush) {
    const long long yFrom = std::max(box.top, 0LL);
    const long long yTo = std::min(box.top + box.height - 1, lastRow);
    OutlineRow row;
    for (long long y = yFrom; y <= yTo; ++y) {
      if (!OutlineAtMemo(box, y, row)) continue;
      if (penClear) {
        PaintBrushRow(bits, y, row.l0, row.r1, mode);
      } else if (row.i0 <= row.i1) {
        PaintBrushRow(bits, y, row.i0, row.i1, mode);
      }
    }
  }
  if (penClear) return;

  const int width = geometric ? geometric_.width : PenWidthInUse();
  const std::uint32_t rgb = Word(geometric ? geometric_.color : pen_.color);
  if (!geometric && width > 1 && pen_.style == kInsideFramePen) {
    // keep the wide outline inside the box
    box.left += (width - 1) / 2;
    box.top += (width - 1) / 2;
    box.width -= width - 1;
    box.height -= width - 1;
    if (box.width <= 0 || box.height <= 0) return;
  }

  if (!geometric && width == 1) {
    const DashMask dash = kDashes[pen_.style >= 0 && pen_.style < 7 ? pen_.style : 0];
    WalkOutline(box, 0, lastRow, 0, lastCol, dash.period > 1,
                [&](long long index, long long x, long long y, int) {
                  if (dash.Draws(index)) Put(bits + y * stride_ + x, rgb, mode);
                });
    MarkDirty(box.left, box.top, box.left + box.width - 1, box.top + box.height - 1);
    return;
  }

  PrepareDisc(width);
  double period = 0;
  for (int i = 0; i < geometric_.patternLength; ++i) period += geometric_.pattern[i];
  if (!geometric || period <= 0) {
    // the two halves are gathered apart, so the inside between them stays unpainted
    WalkOutline(box, -width, lastRow + width, -width, lastCol + width, false,
                [&](long long, long long x, long long y, int side) { StampTip(side, x, y); });
    FlushSpans(rgb, mode, true);
    return;
  }
  // Along an outline the dashes are counted in outline pixels.
  bool inDash = false;
  long long previous = -2;
  WalkOutline(box, -width, lastRow + width, -width, lastCol + width, true,
              [&](long long index, long long x, long long y, int) {
                const bool draws =
                    PatternDraws(geometric_.pattern, geometric_.patternLength,
                                 WholePeriodRemainder(static_cast<double>(index), period));
                if (inDash && (!draws || index != previous + 1)) FlushSpans(rgb, mode, false);
                if (draws) StampTip(0, x, y);
                inDash = draws;
                previous = index;
              });
  FlushSpans(rgb, mode, false);
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  if (Held(DrawCall::Op::kFillRect, left, top, right, bottom)) return;
  FillRectPixels(grid_.Edge(left), grid_.Edge(top), grid_.Edge(right), grid_.Edge(bottom));
}

void Canvas::FillRectPixels(long long left, long long top, long long right, long long bottom) {
  if (brushStyle_ == kClearBrush) return;
  std::uint32_t* bits = WritableBits();
  const long long yFrom = std::max(top, 0LL);
  const long long yTo = std::min(bottom, static_cast<long long>(Height())) - 1LL;
  const bool solid = brushStyle_ == kSolidBrush || brushStyle_ < 0 || brushStyle_ >= 8;
  if (solid) {
    const long long x0 = std::max(left, 0LL);
    const long long x1 = std::min(right, static_cast<long long>(Width())) - 1LL;
    if (yFrom > yTo || x0 > x1) return;
    const std::uint32_t rgb = Word(brushColor_);
    if (clip_ != nullptr) {
      FillClipped(x0, yFrom, x1, yTo, rgb);
      return;
    }
    const auto columns = static_cast<std::size_t>(x1 - x0 + 1);
    std::uint32_t* first = bits + yFrom * stride_ + x0;
    if (columns == static_cast<std::size_t>(stride_)) {
      // whole rows lie next to each other: one run
      FillPixels(first, columns * static_cast<std::size_t>(yTo - yFrom + 1), rgb);
    } else {
      raster::FillRows(first, columns, yTo - yFrom + 1, stride_, rgb);
    }
    MarkDirty(x0, yFrom, x1, yTo);
    return;
  }
  for (long long y = yFrom; y <= yTo; ++y) {
    PaintBrushRow(bits, y, left, right - 1, kCopyMode);
  }
}
