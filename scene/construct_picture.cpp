// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/construct_picture.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "geometry/line_state.h"
#include "scene/ground_line.h"
#include "translation/notation.h"

namespace {

// Half the arms of the keyboard cursor's cross, in world units.
constexpr std::int32_t kCursorArm = 6;

std::int32_t Whole(double v) { return RoundHalfEven(static_cast<long double>(v)); }

TLineState FrameState() {
  TLineState line;
  SetFrameConstants(line);
  return line;
}

void DrawSegment(const FigureSegment& s, Layer& layer) {
  layer.WorldLine(Whole(s.x1), Whole(s.y1), Whole(s.x2), Whole(s.y2));
}

}  // namespace

FigureFrame ConstructFrame() {
  const TLineState line = FrameState();
  return {static_cast<double>(line.FrameLeft), static_cast<double>(line.FrameRight),
          static_cast<double>(line.FrameBottom), static_cast<double>(line.FrameTop)};
}

void SetConstructWindow(Layer& layer) {
  const TLineState line = FrameState();
  layer.Windows().DeviceMaxX = Layer::GetMaxPixelX();
  layer.Windows().DeviceMaxY = Layer::GetMaxPixelY();
  layer.DefineWorldWindow(2, -200.0, -300.0, 400.0, 300.0);
  layer.SelectWorldWindow(2);
  layer.MirrorWorldX(AbscissasGrowLeftward(CurrentNotation()), line.FrameLeft, line.FrameRight);
}

bool ClipToFrame(const FigureSegment& through, const FigureFrame& frame, FigureSegment& clipped) {
  const double dx = through.x2 - through.x1;
  const double dy = through.y2 - through.y1;
  if (dx == 0 && dy == 0) return false;  // two coinciding points define no line
  // P(t) = P1 + t (P2 - P1); each side of the frame narrows the interval of t inside it.
  double tMin = -1e18;
  double tMax = 1e18;
  const auto narrow = [&](double start, double step, double low, double high) {
    if (step == 0) return start >= low && start <= high;
    double t1 = (low - start) / step;
    double t2 = (high - start) / step;
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    return tMin <= tMax;
  };
  if (!narrow(through.x1, dx, frame.left, frame.right)) return false;
  if (!narrow(through.y1, dy, frame.bottom, frame.top)) return false;
  clipped = {through.x1 + tMin * dx, through.y1 + tMin * dy, through.x1 + tMax * dx,
             through.y1 + tMax * dy};
  return true;
}

void DrawConstructPicture(const ConstructFigure& figure, Layer& layer) {
  const TLineState frameLine = FrameState();
  const FigureFrame frame = ConstructFrame();
  DrawGroundLine(frameLine, layer);
  // The origin: a short stroke across the ground line.
  layer.SetPenStyle(0, 0, 1);
  layer.SetDrawColor(Color::LightMagenta);
  layer.WorldLine(0, -4, 0, 5);

  layer.SetDrawColor(Color::White);
  for (const FigureSegment& line : figure.lines) {
    FigureSegment clipped;
    if (ClipToFrame(line, frame, clipped)) DrawSegment(clipped, layer);
  }
  layer.SetPenStyle(0, 0, 3);
  layer.SetDrawColor(figure.seenRight ? Color::LightGreen : Color::LightRed);
  for (const FigureSegment& stretch : figure.seen) DrawSegment(stretch, layer);
  layer.SetPenStyle(0, 0, 1);

  for (const FigureMark& mark : figure.marks) {
    const Color color = mark.right ? Color::LightGreen : Color::LightRed;
    layer.WorldCircle(Whole(mark.x), Whole(mark.y), 3, color);
    layer.SetDrawColor(color);
    layer.WorldText(Whole(mark.x) + 4, Whole(mark.y) - 2, mark.label);
  }

  if (figure.cursorShown) {
    const std::int32_t x = Whole(figure.cursorX);
    const std::int32_t y = Whole(figure.cursorY);
    layer.SetDrawColor(Color::Yellow);
    layer.WorldLine(x - kCursorArm, y, x + kCursorArm + 1, y);
    layer.WorldLine(x, y - kCursorArm, x, y + kCursorArm + 1);
  }
}
