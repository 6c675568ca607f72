// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's twin at a finer scale. A picture pixel p of the twin is the square of buffer
// pixels s p .. s p + s - 1 (s the scale), and everything keeps its place in picture pixels:
// a pen w pixels wide paints s w buffer pixels across the same squares, a dash of n pixels
// runs n s buffer pixels, a plotted pixel fills its square and letters come from the face of
// s times the size. The twin is the same picture in finer pixels, not the picture magnified.

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"
#include "graphics/raster.h"

namespace {

using namespace canvas_pixels;
using raster::DashMask;
using raster::EllipseBox;
using raster::EllipseRow;
using raster::kDashes;
using raster::PatternDraws;
using raster::WalkLine;
using raster::WalkOutline;
using raster::WholePeriodRemainder;

// A guard on the twin's memory, well above any screen's ratio.
constexpr int kLargestTwinScale = 8;

int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

Canvas::Twin::Twin(const Twin& other)
    : canvas_(other ? std::make_unique<FineCanvas>(*other) : nullptr) {}
Canvas::Twin::Twin(Twin&& other) noexcept = default;
Canvas::Twin& Canvas::Twin::operator=(Twin&& other) noexcept = default;
Canvas::Twin::~Twin() = default;

Canvas::Twin& Canvas::Twin::operator=(const Twin& other) {
  if (this == &other) return *this;
  if (!other) {
    canvas_.reset();
  } else if (canvas_ && canvas_->Width() == other->Width() &&
             canvas_->Height() == other->Height()) {
    *canvas_ = *other;  // same size: the copy goes into the buffer a face already shows
  } else {
    canvas_ = std::make_unique<FineCanvas>(*other);
  }
  return *this;
}

void Canvas::Twin::reset(std::unique_ptr<FineCanvas> canvas) { canvas_ = std::move(canvas); }

Canvas::Canvas(int width, int height, int drawScale) : Canvas(width, height) {
  drawScale_ = drawScale;
}

FineCanvas::FineCanvas(const Canvas& picture, int scale)
    : Canvas(picture.Width() * scale, picture.Height() * scale, scale) {
  // The present picture, each pixel a square, until the next drawing.
  std::uint32_t* bits = WritableBits();
  for (int y = 0; y < Height(); ++y) {
    const std::uint32_t* from =
        picture.Bits() + static_cast<std::size_t>(y / scale) * picture.Stride();
    std::uint32_t* to = bits + static_cast<std::size_t>(y) * Stride();
    for (int x = 0; x < Width(); ++x) to[x] = from[x / scale];
  }
  MarkDirty(0, 0, Width() - 1, Height() - 1);
}

void Canvas::SetFineScale(int scale) {
  scale = std::min(scale, kLargestTwinScale);
  if (drawScale_ != 1) return;  // a twin has no twin of its own
  if (scale <= 1) {
    fine_.reset(nullptr);
    return;
  }
  if (fine_ && fine_->Scale() == scale) return;
  fine_.reset(std::make_unique<FineCanvas>(*this, scale));
}

Canvas& Canvas::Mirror() {
  Canvas& twin = *fine_;
  twin.pen_ = pen_;
  twin.geometric_ = geometric_;
  twin.brushStyle_ = brushStyle_;
  twin.brushColor_ = brushColor_;
  twin.SetFontName(fontName_);
  twin.SetFontSize(fontSize_);
  twin.fontCharset_ = fontCharset_;
  twin.fontColor_ = fontColor_;
  twin.curX_ = curX_;
  twin.curY_ = curY_;
  return twin;
}

void Canvas::SetPixelFine(int x, int y, ColorValue color) {
  const long long s = drawScale_;
  std::uint32_t* bits = WritableBits();
  for (long long row = s * y; row < s * y + s; ++row) {
    PaintRow(bits, row, s * x, s * x + s - 1, ToRgb(color), kCopyMode);
  }
}

void Canvas::StrokeFine(int x0, int y0, int x1, int y1) {
  const bool geometric = geometric_.active;
  if (!geometric && pen_.style == kClearPen) return;
  const long long s = drawScale_;
  // The pen runs through the middle of each square: with the round tip of Canvas::PrepareDisc
  // a tip s w wide centred there covers the squares of the w picture pixels a tip w wide would.
  const auto place = [s](int v) { return Saturate(s * v + (s - 1) / 2); };
  const int fx0 = place(x0);
  const int fy0 = place(y0);
  const int fx1 = place(x1);
  const int fy1 = place(y1);
  const long long pictureWidth = geometric ? geometric_.width : PenWidthInUse();
  const int width = static_cast<int>(std::clamp<long long>(s * pictureWidth, 1, kMaxPenWidth));
  const std::uint32_t rgb = ToRgb(geometric ? geometric_.color : pen_.color);
  const int mode = pen_.mode;
  // The end pixel stays out, square and all: the last tip is centred one square before it.
  const long long last = std::max(std::llabs(static_cast<long long>(fx1) - fx0),
                                  std::llabs(static_cast<long long>(fy1) - fy0)) -
                         s;

  double period = 0;
  for (int i = 0; geometric && i < geometric_.patternLength; ++i) period += geometric_.pattern[i];
  const DashMask dash = !geometric && PenWidthInUse() == 1
                            ? kDashes[pen_.style >= 0 && pen_.style < 7 ? pen_.style : 0]
                            : DashMask{1, 1};
  const bool solid = geometric ? period <= 0 : dash.period == 1 && dash.on == 1;

  PrepareDisc(width);
  if (solid) {
    WalkLine(fx0, fy0, fx1, fy1, Width(), Height(), width,
             [&](long long t, long long x, long long y) {
               if (t <= last) StampDisc(0, x, y);
             });
    FlushSpans(rgb, mode, false);
    return;
  }
  // Dashes are decided per picture pixel along the line, as the picture's own line decides
  // them; a tip is stamped where the picture pixels its square meets are both drawn, so that
  // each dash covers the squares of the picture's dash.
  const double dx = static_cast<double>(fx1) - fx0;
  const double dy = static_cast<double>(fy1) - fy0;
  const double steps = std::max(std::fabs(dx), std::fabs(dy));
  const double stepLength = steps > 0 ? std::hypot(dx, dy) / steps : 0;
  const auto pictureDraws = [&](long long u) {
    return geometric
               ? PatternDraws(geometric_.pattern, geometric_.patternLength,
                              WholePeriodRemainder(static_cast<double>(u) * stepLength, period))
               : dash.Draws(u);
  };
  bool inDash = false;
  WalkLine(fx0, fy0, fx1, fy1, Width(), Height(), width,
           [&](long long t, long long x, long long y) {
             if (t > last) return;
             const bool draws = pictureDraws(t / s) && pictureDraws((t + s - 1) / s);
             if (draws) {
               StampDisc(0, x, y);
             } else if (inDash) {
               FlushSpans(rgb, mode, false);
             }
             inDash = draws;
           });
  FlushSpans(rgb, mode, false);
}

void Canvas::EllipseFine(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const long long s = drawScale_;
  const long long width = static_cast<long long>(right) - left;
  const long long height = static_cast<long long>(bottom) - top;
  if (width <= 0 || height <= 0) return;
  if (width > kMaxEllipseSide / s || height > kMaxEllipseSide / s) return;
  const bool geometric = geometric_.active;
  const bool penClear = !geometric && pen_.style == kClearPen;
  const int mode = pen_.mode;
  std::uint32_t* bits = WritableBits();
  const long long lastRow = static_cast<long long>(Height()) - 1;
  const long long lastCol = static_cast<long long>(Width()) - 1;

  const long long pictureWidth = geometric ? geometric_.width : PenWidthInUse();
  const bool insideFrame = !geometric && pen_.style == kInsideFramePen;
  // The ring's outer edge: a pen w wide reaches (w - 1) / 2 pixels out of the outline at the
  // top and left and the rest at the bottom and right, except an inside-frame pen.
  const long long before = penClear || insideFrame ? 0 : (pictureWidth - 1) / 2;
  const long long after = penClear || insideFrame ? 0 : pictureWidth - 1 - before;
  EllipseBox outer{s * (left - before), s * (top - before), s * (width + before + after),
                   s * (height + before + after)};

  if (brushStyle_ != kClearBrush) {
    // The inside first, the ring over it.
    EllipseBox inside{s * left, s * top, s * width, s * height};
    const long long yFrom = std::max(inside.top, 0LL);
    const long long yTo = std::min(inside.top + inside.height - 1, lastRow);
    long long xl = 0;
    long long xr = 0;
    for (long long y = yFrom; y <= yTo; ++y) {
      if (EllipseRow(inside, y, xl, xr)) PaintBrushRow(bits, y, xl, xr, mode);
    }
  }
  if (penClear) return;

  const int ring = static_cast<int>(std::clamp<long long>(s * pictureWidth, 1, kMaxPenWidth));
  const std::uint32_t rgb = ToRgb(geometric ? geometric_.color : pen_.color);
  // The tips run on an outline (ring - 1) / 2 inside the outer edge, so the ring fills it.
  EllipseBox path = outer;
  path.left += (ring - 1) / 2;
  path.top += (ring - 1) / 2;
  path.width -= ring - 1;
  path.height -= ring - 1;
  if (path.width <= 0 || path.height <= 0) return;

  int pattern[8] = {};
  double period = 0;
  if (geometric) {
    for (int i = 0; i < geometric_.patternLength; ++i) {
      pattern[i] = static_cast<int>(std::min<long long>(s * geometric_.pattern[i], INT_MAX));
      period += pattern[i];
    }
  }
  const DashMask dash = !geometric && PenWidthInUse() == 1
                            ? kDashes[pen_.style >= 0 && pen_.style < 7 ? pen_.style : 0]
                            : DashMask{1, 1};
  const bool solid = geometric ? period <= 0 : dash.period == 1 && dash.on == 1;

  PrepareDisc(ring);
  if (solid) {
    WalkOutline(path, -ring, lastRow + ring, -ring, lastCol + ring, false,
                [&](long long, long long x, long long y, int side) { StampDisc(side, x, y); });
    FlushSpans(rgb, mode, true);
    return;
  }
  // Along the outline the dashes count outline pixels, s of them for each picture pixel.
  bool inDash = false;
  long long previous = -2;
  WalkOutline(path, -ring, lastRow + ring, -ring, lastCol + ring, true,
              [&](long long index, long long x, long long y, int) {
                const bool draws =
                    geometric
                        ? PatternDraws(pattern, geometric_.patternLength,
                                       WholePeriodRemainder(static_cast<double>(index), period))
                        : dash.Draws(index / s);
                if (inDash && (!draws || index != previous + 1)) FlushSpans(rgb, mode, false);
                if (draws) StampDisc(0, x, y);
                inDash = draws;
                previous = index;
              });
  FlushSpans(rgb, mode, false);
}
