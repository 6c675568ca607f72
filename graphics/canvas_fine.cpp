// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's twin at a finer scale. A picture pixel p of the twin is the square of buffer
// pixels Edge(p) .. Edge(p + 1) - 1 of its grid (s p .. s p + s - 1 at a whole scale s), and
// everything keeps its place in picture pixels: a pen w pixels wide paints s w buffer pixels
// across the same squares (rounded to whole pixels at a scale such as 1.25), a dash of n
// pixels runs n s buffer pixels, a plotted pixel fills its square and letters come from the
// face nearest to s times the size. The twin is the same picture in finer pixels, not the
// picture magnified.

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"
#include "graphics/glyph_table.h"
#include "graphics/raster.h"

namespace {

using namespace canvas_pixels;
using raster::DashMask;
using raster::EllipseBox;
using raster::EllipseRow;
using raster::kDashes;
using raster::PatternDraws;
using raster::WalkOutline;
using raster::WholePeriodRemainder;

// A guard on the twin's memory, well above any screen's ratio: a scale of 8.
constexpr int kLargestTwinEighths = 64;

int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

Canvas::Twin::Twin(const Twin& other)
    : canvas_(other ? std::make_unique<FineCanvas>(*other) : nullptr), record_(other.record_) {}
Canvas::Twin::Twin(Twin&& other) noexcept = default;
Canvas::Twin& Canvas::Twin::operator=(Twin&& other) noexcept = default;
Canvas::Twin::~Twin() = default;

Canvas::Twin& Canvas::Twin::operator=(const Twin& other) {
  if (this == &other) return *this;
  record_ = other.record_;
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

void Canvas::Twin::reset(std::unique_ptr<FineCanvas> canvas) {
  canvas_ = std::move(canvas);
  record_ = CallRecord{};
}

Canvas::Canvas(int width, int height, FineGrid grid) : Canvas(width, height) { grid_ = grid; }

FineCanvas::FineCanvas(const Canvas& picture, FineGrid grid)
    : Canvas(static_cast<int>(grid.Edge(picture.Width())),
             static_cast<int>(grid.Edge(picture.Height())), grid) {
  // The present picture, each pixel a square, until the next drawing, in the picture's order.
  SetPixelOrder(picture.Order());
  std::uint32_t* bits = WritableBits();
  std::vector<int> column(static_cast<std::size_t>(Width()));
  for (int x = 0; x < Width(); ++x) column[x] = static_cast<int>(grid.PictureOf(x));
  for (int y = 0; y < Height(); ++y) {
    const std::uint32_t* from =
        picture.Bits() + static_cast<std::size_t>(grid.PictureOf(y)) * picture.Stride();
    std::uint32_t* to = bits + static_cast<std::size_t>(y) * Stride();
    for (int x = 0; x < Width(); ++x) to[x] = from[column[x]];
  }
  MarkDirty(0, 0, Width() - 1, Height() - 1);
}

void Canvas::SetFineEighths(int eighths) {
  eighths = std::min(eighths, kLargestTwinEighths);
  if (grid_.eighths != 8) return;  // a twin has no twin of its own
  if (eighths <= 8) {
    PaintHeldCalls();  // without a twin the canvas paints as it draws again
    fine_.reset(nullptr);
    return;
  }
  if (fine_ && fine_->Eighths() == eighths) return;
  fine_.reset(std::make_unique<FineCanvas>(*this, FineGrid{eighths}));
}

void Canvas::Record(DrawCall::Op op, int a, int b, int c, int d, std::string_view text) {
  CallRecord& record = fine_.Record();
  if (ClearsWholePicture(op, a, b, c, d)) {
    // a clear of the whole picture: nothing drawn before it shows any more
    record.pending.clear();
    record.fresh = true;
  }
  CallRecord::Entry& entry = record.pending.emplace_back();
  DrawCall& call = entry.call;
  call.op = op;
  call.args[0] = a;
  call.args[1] = b;
  call.args[2] = c;
  call.args[3] = d;
  call.penColor = pen_.color;
  call.penStyle = pen_.style;
  call.penMode = pen_.mode;
  call.penWidth = pen_.width;
  call.geometric = geometric_.active;
  call.geometricColor = geometric_.color;
  call.geometricWidth = geometric_.width;
  std::copy(geometric_.pattern, geometric_.pattern + 8, call.pattern);
  call.patternLength = geometric_.patternLength;
  call.brushStyle = brushStyle_;
  call.brushColor = brushColor_;
  call.fontName = fontName_;
  call.fontSize = fontSize_;
  call.fontCharset = fontCharset_;
  call.fontColor = fontColor_;
  call.text.assign(text);
  entry.hash = call.Hash();

  // The picture pixels the twin's drawing of the call may paint. A pen w pixels wide runs its
  // tip of s w buffer pixels along the same middle line, which reaches less than w / 2 + 1
  // picture pixels from it; a ring stays within the pen's width of its box. At a scale that is
  // not whole the tip is s w rounded up to whole pixels, centred in a square of one of two
  // sizes: it reaches less than w / 2 + 2.
  entry.tiles = TileSet(Width(), Height());
  const long long pen = geometric_.active ? geometric_.width : PenWidthInUse();
  switch (op) {
    case DrawCall::Op::kPixel:
      entry.tiles.AddPixels(a, b, a, b);
      break;
    case DrawCall::Op::kLine:
      entry.tiles.AddSegment(a, b, c, d, pen / 2 + (fine_->Grid().Whole() ? 1 : 2));
      break;
    case DrawCall::Op::kEllipse:
      entry.tiles.AddPixels(std::min(a, c) - pen, std::min(b, d) - pen, std::max(a, c) + pen,
                            std::max(b, d) + pen);
      break;
    case DrawCall::Op::kFillRect:
      entry.tiles.AddPixels(a, b, static_cast<long long>(c) - 1, static_cast<long long>(d) - 1);
      break;
    case DrawCall::Op::kText:
      AddTextTiles(entry.tiles, a, b, text, fine_->Grid());
      break;
  }
}

void Canvas::Replay(const DrawCall& call) {
  pen_ = Pen{call.penColor, call.penStyle, call.penMode, call.penWidth};
  geometric_.active = call.geometric;
  geometric_.color = call.geometricColor;
  geometric_.width = call.geometricWidth;
  std::copy(call.pattern, call.pattern + 8, geometric_.pattern);
  geometric_.patternLength = call.patternLength;
  brushStyle_ = call.brushStyle;
  brushColor_ = call.brushColor;
  SetFontName(call.fontName);
  SetFontSize(call.fontSize);
  fontCharset_ = call.fontCharset;
  fontColor_ = call.fontColor;
  const int* a = call.args;
  switch (call.op) {
    case DrawCall::Op::kPixel:
      SetPixel(a[0], a[1], static_cast<ColorValue>(a[2]));
      break;
    case DrawCall::Op::kLine:
      MoveTo(a[0], a[1]);
      LineTo(a[2], a[3]);
      break;
    case DrawCall::Op::kEllipse:
      Ellipse(a[0], a[1], a[2], a[3]);
      break;
    case DrawCall::Op::kFillRect:
      FillRect(a[0], a[1], a[2], a[3]);
      break;
    case DrawCall::Op::kText:
      TextOut(a[0], a[1], call.text);
      break;
  }
}

void Canvas::SyncFine() const {
  if (!fine_) return;
  CallRecord& record = fine_.Record();
  if (record.pending.empty()) return;
  Canvas& twin = *fine_;
  if (record.fresh && record.known) {
    // Both drawings start with a clear of the whole picture: the twin is drawn again only on
    // the tiles where the two drawings' calls differ, every call that meets them drawn again
    // in its order, its pixels outside them left alone.
    const TileSet changed = record.ChangedTiles(Width(), Height());
    if (!changed.Empty()) {
      // The clipped drawing is noted tile by tile below, not in the twin's dirty bounds.
      const int bounds[4] = {twin.dirtyLeft_, twin.dirtyTop_, twin.dirtyRight_, twin.dirtyBottom_};
      twin.SetClip(&changed);
      for (const CallRecord::Entry& entry : record.pending) {
        if (entry.tiles.Meets(changed)) twin.Replay(entry.call);
      }
      twin.dirtyLeft_ = bounds[0];
      twin.dirtyTop_ = bounds[1];
      twin.dirtyRight_ = bounds[2];
      twin.dirtyBottom_ = bounds[3];
      const int side = twin.clipSide_;
      for (int row = 0; row < changed.Rows(); ++row) {
        const int top = row * side;
        const int bottom = std::min(top + side, twin.Height());
        for (int i = twin.clipRowRuns_[row]; i < twin.clipRowRuns_[row + 1]; ++i) {
          const TileRun run = twin.clipRuns_[static_cast<std::size_t>(i)];
          const int left = run.first * side;
          twin.redrawn_.push_back(PixelRect{
              left, top, std::min((run.last + 1) * side, twin.Width()) - left, bottom - top});
        }
      }
      twin.SetClip(nullptr);
    }
  } else {
    for (const CallRecord::Entry& entry : record.pending) twin.Replay(entry.call);
  }
  // Without a clear in between the calls add to those the twin already shows; a list that
  // grows past kLongestRecord is given up, and the next clear starts it again.
  constexpr std::size_t kLongestRecord = 20000;
  if (record.fresh) {
    std::swap(record.shown, record.pending);
    record.known = true;
  } else if (record.known && record.shown.size() + record.pending.size() <= kLongestRecord) {
    for (CallRecord::Entry& entry : record.pending) record.shown.push_back(std::move(entry));
  } else {
    record.known = false;
    record.shown.clear();
  }
  record.pending.clear();
  record.fresh = false;
}

std::vector<PixelRect> Canvas::TakeRedrawn() {
  std::vector<PixelRect> areas;
  areas.swap(redrawn_);
  const PixelRect drawn = Canvas::TakeDirty();
  if (!drawn.Empty()) areas.push_back(drawn);
  return areas;
}

PixelRect FineCanvas::TakeDirty() {
  PixelRect all;
  for (const PixelRect& area : TakeRedrawn()) {
    if (all.Empty()) {
      all = area;
      continue;
    }
    const int right = std::max(all.left + all.width, area.left + area.width);
    const int bottom = std::max(all.top + all.height, area.top + area.height);
    all.left = std::min(all.left, area.left);
    all.top = std::min(all.top, area.top);
    all.width = right - all.left;
    all.height = bottom - all.top;
  }
  return all;
}

void Canvas::SetPixelFine(int x, int y, ColorValue color) {
  const FineGrid grid = grid_;
  std::uint32_t* bits = WritableBits();
  const long long right = grid.Edge(static_cast<long long>(x) + 1) - 1;
  for (long long row = grid.Edge(y); row < grid.Edge(static_cast<long long>(y) + 1); ++row) {
    PaintRow(bits, row, grid.Edge(x), right, Word(color), kCopyMode);
  }
}

void Canvas::StrokeFine(int x0, int y0, int x1, int y1) {
  const bool geometric = geometric_.active;
  if (!geometric && pen_.style == kClearPen) return;
  const FineGrid grid = grid_;
  // The pen runs through the middle of each square: with the round tip of Canvas::PrepareDisc
  // a tip s w wide centred there covers the squares of the w picture pixels a tip w wide would.
  const auto place = [grid](int v) { return Saturate(grid.Middle(v)); };
  const int fx0 = place(x0);
  const int fy0 = place(y0);
  const int fx1 = place(x1);
  const int fy1 = place(y1);
  const long long pictureWidth = geometric ? geometric_.width : PenWidthInUse();
  const int width =
      static_cast<int>(std::clamp<long long>(grid.Length(pictureWidth), 1, kMaxPenWidth));
  const std::uint32_t rgb = Word(geometric ? geometric_.color : pen_.color);
  const int mode = pen_.mode;

  double period = 0;
  for (int i = 0; geometric && i < geometric_.patternLength; ++i) period += geometric_.pattern[i];
  const DashMask dash = !geometric && PenWidthInUse() == 1
                            ? kDashes[pen_.style >= 0 && pen_.style < 7 ? pen_.style : 0]
                            : DashMask{1, 1};
  const bool solid = geometric ? period <= 0 : dash.period == 1 && dash.on == 1;

  PrepareDisc(width);
  const raster::LineSteps middles(fx0, fy0, fx1, fy1);
  if (middles.major == 0) return;  // a line of length zero paints nothing
  // The end pixel stays out, square and all: the last tip is centred in the square before it
  // along the longer side (s steps back at a whole scale s). A one-pixel pen covers exactly
  // its pixels' squares, from the first one's near side to the last one's far side, also
  // where its tip, of the scale rounded to whole pixels, is narrower or wider than a square
  // (at 1.25 to 1.75 squares of one and two pixels); a wider pen's round tip reaches past the
  // ends, as it does on the picture.
  const long long from = middles.xMajor ? x0 : y0;
  const long long to = middles.xMajor ? x1 : y1;
  const bool up = to > from;
  const long long behind = (width - 1) / 2;  // the tip's reach towards lower coordinates
  const long long ahead = width - 1 - behind;
  const auto centre = [&](long long p, bool farSide) {
    if (pictureWidth != 1) return grid.Middle(p);
    const long long low = grid.Edge(p);
    const long long high = grid.Edge(p + 1) - 1;
    const bool lowSide = up != farSide;  // the side of the square the tip must reach
    const long long onSide = lowSide ? low + behind : high - ahead;
    if (high - low + 1 >= width) return onSide;
    return lowSide ? std::max(grid.Middle(p), onSide) : std::min(grid.Middle(p), onSide);
  };
  const long long first = centre(from, false);
  const long long toward = centre(to + (up ? -1 : 1), true) - first;
  const long long last = std::max(0LL, up ? toward : -toward);
  const raster::LineSteps line(middles.xMajor ? Saturate(first) : fx0,
                               middles.xMajor ? fy0 : Saturate(first), fx1, fy1);
  const raster::StepRange visible = line.Visible(Width(), Height(), width);
  const long long lastVisible = std::min(visible.last, last);
  // Under a clip the steps of a tile whose tips all miss it are passed over whole. The tips of
  // one row of a stroke cover a run of pixels without gaps, each tip holding the column of its
  // centre and the centres moving a pixel at a time, so the tips left give the same run wherever
  // the clip lets it be painted.
  if (clip_ != nullptr) {
    ClipStepRuns(line, visible.first, lastVisible);
  } else {
    stepRuns_.assign(1, StepRun{visible.first, lastVisible});
  }
  if (solid) {
    // A solid stroke's tips go in by runs along its longer side, those that miss the clip too:
    // they add only pixels of the same row runs, which the clip keeps out.
    for (const StepRun& run : stepRuns_) StampSteps(line, run.first, run.last);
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
  // A picture pixel is asked about by the steps of its square and by the one before them: the
  // answers are kept, one for even pixels and one for odd, the two a step asks about.
  long long known[2] = {-1, -1};
  bool answer[2] = {false, false};
  const auto pictureDrawsKept = [&](long long u) {
    const std::size_t slot = static_cast<std::size_t>(u & 1);
    if (known[slot] != u) {
      known[slot] = u;
      answer[slot] = pictureDraws(u);
    }
    return answer[slot];
  };
  const auto draws = [&](long long t) {
    return pictureDrawsKept(grid.LengthBelow(t)) && pictureDrawsKept(grid.LengthAbove(t));
  };
  bool inDash = false;
  long long next = visible.first;  // the first step not yet decided
  for (const StepRun& run : stepRuns_) {
    // Steps passed over stamp nothing, yet a gap among them ends the dash before them: its
    // spans are painted then, apart from those of the next dash.
    for (long long t = next; inDash && t < run.first; ++t) {
      if (!draws(t)) {
        FlushSpans(rgb, mode, false);
        inDash = false;
      }
    }
    if (next < run.first) inDash = draws(run.first - 1);
    // The drawn steps of a dash go in by runs, as a solid stroke's do, the tips that miss the
    // clip with them.
    long long from = 0;  // the first drawn step not stamped yet, while `inDash`
    for (long long t = run.first; t <= run.last; ++t) {
      const bool drawn = draws(t);
      if (drawn && !inDash) from = t;
      if (!drawn && inDash) {
        // no steps when the run starts with the gap
        StampSteps(line, std::max(from, run.first), t - 1);
        FlushSpans(rgb, mode, false);
      }
      inDash = drawn;
    }
    if (inDash) StampSteps(line, std::max(from, run.first), run.last);
    next = run.last + 1;
  }
  FlushSpans(rgb, mode, false);
}

void Canvas::EllipseFine(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const FineGrid grid = grid_;
  const long long width = static_cast<long long>(right) - left;
  const long long height = static_cast<long long>(bottom) - top;
  if (width <= 0 || height <= 0) return;
  if (grid.Length(width) > kMaxEllipseSide || grid.Length(height) > kMaxEllipseSide) return;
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
  // A box's sides in buffer pixels, from the edge of its first picture pixel to that of the
  // first one past it.
  const auto box = [grid](long long boxLeft, long long boxTop, long long boxRight,
                          long long boxBottom) {
    return EllipseBox{grid.Edge(boxLeft), grid.Edge(boxTop),
                      grid.Edge(boxRight) - grid.Edge(boxLeft),
                      grid.Edge(boxBottom) - grid.Edge(boxTop)};
  };
  const EllipseBox outer = box(left - before, top - before, static_cast<long long>(right) + after,
                               static_cast<long long>(bottom) + after);

  if (brushStyle_ != kClearBrush) {
    // The inside first, the ring over it.
    const EllipseBox inside = box(left, top, right, bottom);
    const long long yFrom = std::max(inside.top, 0LL);
    const long long yTo = std::min(inside.top + inside.height - 1, lastRow);
    long long xl = 0;
    long long xr = 0;
    for (long long y = yFrom; y <= yTo; ++y) {
      if (EllipseRow(inside, y, xl, xr)) PaintBrushRow(bits, y, xl, xr, mode);
    }
  }
  if (penClear) return;

  const int ring =
      static_cast<int>(std::clamp<long long>(grid.Length(pictureWidth), 1, kMaxPenWidth));
  const std::uint32_t rgb = Word(geometric ? geometric_.color : pen_.color);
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
      pattern[i] =
          static_cast<int>(std::min<long long>(grid.Length(geometric_.pattern[i]), INT_MAX));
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
                [&](long long, long long x, long long y, int side) { StampTip(side, x, y); });
    FlushSpans(rgb, mode, true);
    return;
  }
  // Along the outline the dashes count outline pixels, s of them for each picture pixel (on
  // average, at a scale that is not whole).
  bool inDash = false;
  long long previous = -2;
  WalkOutline(path, -ring, lastRow + ring, -ring, lastCol + ring, true,
              [&](long long index, long long x, long long y, int) {
                const bool draws =
                    geometric
                        ? PatternDraws(pattern, geometric_.patternLength,
                                       WholePeriodRemainder(static_cast<double>(index), period))
                        : dash.Draws(grid.LengthBelow(index));
                if (inDash && (!draws || index != previous + 1)) FlushSpans(rgb, mode, false);
                if (draws) StampTip(0, x, y);
                inDash = draws;
                previous = index;
              });
  FlushSpans(rgb, mode, false);
}
