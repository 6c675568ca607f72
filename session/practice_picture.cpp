// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/practice_picture.h"

#include "geometry/work_line.h"
#include "graphics/palette.h"
#include "scene/ruled_ground_line.h"
#include "scene/scene.h"

namespace {

// The inside of the picture's double frame, a pixel clear of it, in pixels.
constexpr PixelRect kInsideFrame{3, 51, 448, 363};
// The yellow ring around a point's mark reaches this far from its centre.
constexpr int kMarkRadius = 4;

PixelRect MarkAt(const Layer& layer, std::int32_t x, std::int32_t y) {
  return {layer.WorldToPixelX(x) - kMarkRadius, layer.WorldToPixelY(y) - kMarkRadius,
          2 * kMarkRadius + 1, 2 * kMarkRadius + 1};
}

/// The marks of the points the picture shows: the projections of A and B, and the traces'.
std::vector<PixelRect> Marks(const TLineState& line, const Layer& layer) {
  std::vector<PixelRect> marks = {MarkAt(layer, line.AX, line.AY), MarkAt(layer, line.AX, line.AZ),
                                  MarkAt(layer, line.BX, line.BY), MarkAt(layer, line.BX, line.BZ)};
  if (line.TraceHFlag != "NO") {
    marks.push_back(MarkAt(layer, line.HX, line.HY));
    marks.push_back(MarkAt(layer, line.HX, 0));
  }
  if (line.TraceVFlag != "NO") {
    marks.push_back(MarkAt(layer, line.VX, 0));
    marks.push_back(MarkAt(layer, line.VX, line.VY));
  }
  return marks;
}

/// The line as the practice picture draws it. The window extends each projection of an oblique
/// line through the two traces; for a line through the ground line both traces stand on it at
/// one point, and the extensions would run along the ground line as if the line lay on it.
/// There they run through a and b, a` and b` instead, as the projections themselves do.
TLineState ReadableLine(TLineState line) {
  const bool throughGroundLine = line.Case == LineCase::CaseOblique && line.HX == line.VX &&
                                 line.ProjHY == 0 && line.ProjVY == 0 && line.AX != line.BX;
  if (!throughGroundLine) return line;
  const double left = line.FrameLeft;
  const double right = line.FrameRight;
  const double top = line.FrameTop;
  IntersectLines(line.AX, line.AY, line.BX, line.BY, left, 0, left, top, line.HLeftX, line.HLeftY);
  IntersectLines(line.AX, line.AZ, line.BX, line.BZ, left, 0, left, top, line.VLeftX, line.VLeftY);
  IntersectLines(line.AX, line.AY, line.BX, line.BY, right, 0, right, top, line.HRightX,
                 line.HRightY);
  IntersectLines(line.AX, line.AZ, line.BX, line.BZ, right, 0, right, top, line.VRightX,
                 line.VRightY);
  return line;
}

/// Where WorldText would have written each held label, in pixels.
std::vector<PlacedLabel> DesignedLabels(const std::vector<HeldWorldText>& held, Layer& layer) {
  Canvas& canvas = *layer.TargetCanvas();
  layer.SetTextFont(0, 12);
  std::vector<PlacedLabel> labels;
  for (const HeldWorldText& text : held) {
    int left = layer.WorldToPixelX(text.x);
    // Abscissas growing leftwards put the cell's right end on the point's column.
    if (layer.WorldXMirrored()) left -= canvas.TextWidth(text.text) - 1;
    const int top = layer.WorldToPixelY(text.y);
    labels.push_back({text.text, left, top, LabelInk(text.text, left, top)});
  }
  return labels;
}

}  // namespace

std::vector<PlacedLabel> DrawPracticePicture(Canvas& canvas, const LinePoints& points,
                                             int fineScale) {
  // The window's own session solves the line and sets the world window, so that the line work
  // is the window's to the pixel.
  Canvas window(Session::kPictureWidth, Session::kPictureHeight);
  Session session(window);
  session.FormActivate();
  session.LoadLine(points);
  const TLineState line = ReadableLine(session.Line());

  canvas = Canvas(Session::kPictureWidth, Session::kPictureHeight);
  canvas.SetFineScale(fineScale);
  Layer layer(canvas);
  layer.Windows() = session.PictureLayer().Windows();

  // The ruler first, so that the line work is drawn over its ticks.
  DrawRuledGroundLine(layer, line.FrameLeft, line.FrameRight);
  std::vector<HeldWorldText> held;
  layer.HoldWorldTexts(&held);
  DrawScene(line, layer);
  layer.HoldWorldTexts(nullptr);

  const LabelRoom room{kInsideFrame, Marks(line, layer), PaletteColor(Color::LightGrey)};
  std::vector<PlacedLabel> labels = SetLabelsApart(canvas, DesignedLabels(held, layer), room);
  layer.SetTextFont(0, 12);
  layer.SetBrushStyle(1);
  layer.SetDrawColor(Color::White);
  for (const PlacedLabel& label : labels) layer.WriteText(label.left, label.top, label.text);
  return labels;
}
