// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/practice_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics/delgraph.h"

namespace {

// A moved label searches this many pixels around its own place, on a grid of kStep.
constexpr int kReach = 40;
constexpr int kStep = 2;
// Lit pixels under a label's letters weigh as much as this many pixels of moving away.
constexpr double kLitWeight = 1.5;
// Letters of two labels keep this many blank columns between them side by side, so that they
// do not read as one word, and this many blank rows one above the other.
constexpr int kSideGap = 6;
constexpr int kRowGap = 2;
// Letters keep this many blank pixels from the colour to keep clear.
constexpr int kGap = 3;

PixelRect Grown(const PixelRect& r, int across, int down) {
  return {r.left - across, r.top - down, r.width + 2 * across, r.height + 2 * down};
}
PixelRect Grown(const PixelRect& r, int by) { return Grown(r, by, by); }

bool Meet(const PixelRect& a, const PixelRect& b) {
  if (a.Empty() || b.Empty()) return false;
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

/// Counts of pixels of one kind over every box of the picture at once: a table of sums over
/// the rectangles from the top-left corner, so that a box's count is four look-ups.
class PixelCounts {
 public:
  template <typename Counts>
  PixelCounts(const Canvas& picture, Counts counts)
      : width_(picture.Width() + 1),
        height_(picture.Height() + 1),
        sums_(static_cast<std::size_t>(width_) * (picture.Height() + 1), 0) {
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        At(x + 1, y + 1) = At(x, y + 1) + At(x + 1, y) - At(x, y) + counts(picture.Pixel(x, y));
      }
    }
  }

  /// How many counted pixels the box holds; the part outside the picture holds none.
  int In(const PixelRect& box) const {
    const int x0 = std::clamp(box.left, 0, width_ - 1);
    const int y0 = std::clamp(box.top, 0, height_ - 1);
    const int x1 = std::clamp(box.left + box.width, 0, width_ - 1);
    const int y1 = std::clamp(box.top + box.height, 0, height_ - 1);
    if (x1 <= x0 || y1 <= y0) return 0;
    return Sum(x1, y1) - Sum(x0, y1) - Sum(x1, y0) + Sum(x0, y0);
  }

 private:
  int& At(int x, int y) { return sums_[static_cast<std::size_t>(y) * width_ + x]; }
  int Sum(int x, int y) const { return sums_[static_cast<std::size_t>(y) * width_ + x]; }

  int width_;
  int height_;
  std::vector<int> sums_;
};

bool TouchesAny(const PixelRect& box, const std::vector<PixelRect>& others, int across, int down) {
  return std::any_of(others.begin(), others.end(),
                     [&](const PixelRect& other) { return Meet(Grown(box, across, down), other); });
}

}  // namespace

PixelRect LabelInk(const std::string& text, int left, int top) {
  Canvas scratch(1, 1);
  Layer layer(scratch);
  layer.SetTextFont(0, 12);
  const int width = scratch.TextWidth(text);
  // Room around the cell for letters that ink a little outside it.
  constexpr int kMargin = 8;
  scratch = Canvas(width + 2 * kMargin, 3 * kMargin + 24);
  layer.AttachCanvas(scratch);
  layer.SetTextFont(0, 12);
  layer.SetBrushStyle(1);
  layer.SetDrawColor(Color::White);
  layer.WriteText(kMargin, kMargin, text);
  int x0 = scratch.Width(), y0 = scratch.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < scratch.Height(); ++y) {
    for (int x = 0; x < scratch.Width(); ++x) {
      if (scratch.Pixel(x, y) == 0) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  return {left + x0 - kMargin, top + y0 - kMargin, x1 - x0 + 1, y1 - y0 + 1};
}

std::vector<PlacedLabel> SetLabelsApart(const Canvas& picture, std::vector<PlacedLabel> labels,
                                        const LabelRoom& room) {
  const PixelCounts lit(picture, [](ColorValue pixel) { return pixel != 0 ? 1 : 0; });
  const PixelCounts kept(picture, [&room](ColorValue pixel) {
    return room.keepClear != 0 && pixel == room.keepClear ? 1 : 0;
  });
  // Letters stand at least kGap pixels from the colour to keep clear.
  const auto nearKept = [&kept](const PixelRect& ink) { return kept.In(Grown(ink, kGap)) > 0; };
  std::vector<PixelRect> placed;
  for (PlacedLabel& label : labels) {
    const bool free = !TouchesAny(label.ink, placed, kSideGap, kRowGap) && !nearKept(label.ink);
    if (!free) {
      double best = std::numeric_limits<double>::infinity();
      int bestX = 0, bestY = 0;
      for (int dy = -kReach; dy <= kReach; dy += kStep) {
        for (int dx = -kReach; dx <= kReach; dx += kStep) {
          const PixelRect box{label.ink.left + dx, label.ink.top + dy, label.ink.width,
                              label.ink.height};
          if (!Inside(box, room.frame) || TouchesAny(box, placed, kSideGap, kRowGap) ||
              TouchesAny(box, room.marks, 1, 1)) {
            continue;
          }
          if (nearKept(box)) continue;
          const double cost = std::hypot(dx, dy) + kLitWeight * lit.In(Grown(box, 1));
          if (cost < best) {
            best = cost;
            bestX = dx;
            bestY = dy;
          }
        }
      }
      label.left += bestX;
      label.top += bestY;
      label.ink.left += bestX;
      label.ink.top += bestY;
    }
    placed.push_back(label.ink);
  }
  return labels;
}
