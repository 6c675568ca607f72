// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/scene.h"

#include <string>

#include "geometry/rounding.h"
#include "geometry/traces.h"
#include "graphics/delgraph.h"
#include "graphics/world_window.h"
#include "scene/clipped_projections.h"
#include "scene/ground_line.h"
#include "scene/point_projections.h"
#include "scene/trace_constructions.h"

namespace {

// Beyond these the thick seen stretch would leave the picture: it is left out.
constexpr long double kExtendLimit = 300;
constexpr std::int32_t kVerticalStretchLimit = 250;

/// Green line parallel to the ground line at height y: one pixel per world unit of the frame.
void PixelRow(const TLineState& line, std::int32_t y) {
  for (std::int32_t x = line.FrameLeft; x <= line.FrameRight; ++x) {
    PlotPixel(WorldToPixelX(x), WorldToPixelY(y), 2);
  }
}

/// Green line perpendicular to the ground line at abscissa x, over the frame's x range as heights.
void PixelColumn(const TLineState& line, std::int32_t x) {
  for (std::int32_t t = line.FrameLeft; t <= line.FrameRight; ++t) {
    PlotPixel(WorldToPixelX(x), WorldToPixelY(t), 2);
  }
}

/// Thick cyan pen for the seen stretch of an oblique line.
void ThickCyan() {
  SetDrawColor(3);
  SetPenStyle(0, 0, 3);
}

/// Seen stretch between H and V, when H is in front of V and V above H.
void DrawBetweenTraces(const TLineState& line, Captions& captions) {
  SetPenStyle(0, 0, 3);
  SetDrawColor(3);
  if (line.VY < kVerticalStretchLimit) WorldLine(line.HX, 0, line.VX, line.VY);
  WorldLine(line.VX, 0, line.HX, line.HY);
  SetPenStyle(0, 0, 1);
  captions.SetCaption(Caption::HX_, std::to_string(line.HX));
  captions.SetCaption(Caption::HY_, std::to_string(line.HY));
  captions.SetCaption(Caption::VX_, std::to_string(line.VX));
  captions.SetCaption(Caption::VY_, std::to_string(line.VY));
}

/// Seen stretch from H away from V, up to the extension abscissa on that side.
void DrawFromH(TLineState& line, Captions& captions) {
  const std::int32_t e = line.HX >= line.VX ? line.ExtendRight : line.ExtendLeft;
  long double y = HorizontalYAt(line, e);
  captions.SetCaption(Caption::coory_, FormatReal(y));
  ThickCyan();
  if (y < kExtendLimit) WorldLine(e, RoundHalfEven(y), line.HX, line.HY);
  y = VerticalYAt(line, e);
  captions.SetCaption(Caption::coory_, FormatReal(y));
  ThickCyan();
  if (y < kExtendLimit) WorldLine(e, RoundHalfEven(y), line.HX, 0);
}

/// Seen stretch from V away from H, up to the extension abscissa on that side.
void DrawFromV(TLineState& line, Captions& captions) {
  if (line.HX < line.VX) {
    const std::int32_t e = line.ExtendRight;
    long double y = HorizontalYAt(line, e);
    captions.SetCaption(Caption::coory_, FormatReal(y));
    SetPenStyle(0, 0, 3);
    SetDrawColor(3);
    if (y < kExtendLimit) WorldLine(e, RoundHalfEven(y), line.VX, 0);
    y = VerticalYAt(line, e);
    captions.SetCaption(Caption::coory_, FormatReal(y));
    SetPenStyle(0, 0, 3);
    SetDrawColor(3);
    if (y < kExtendLimit) WorldLine(e, RoundHalfEven(y), line.VX, line.VY);
  } else {
    // Leftwards the stretch keeps the thin yellow pen of the clip marks, unchecked and unreported.
    const std::int32_t e = line.ExtendLeft;
    const std::int32_t yH = RoundHalfEven(HorizontalYAt(line, e));
    WorldLine(e, yH, line.VX, 0);
    const std::int32_t yV = RoundHalfEven(VerticalYAt(line, e));
    WorldLine(e, yV, line.VX, line.VY);
  }
}

/// Seen stretch of an oblique line, chosen by the half-planes its traces lie in.
void DrawVisibleParts(TLineState& line, Captions& captions) {
  const std::int32_t h = line.SignH;
  const std::int32_t v = line.SignV;
  if (h == -1 && v == 1) {
    DrawBetweenTraces(line, captions);
  } else if (h == 1 && v == 1) {
    DrawFromV(line, captions);
  } else if ((h == -1 && v == -1) || (h == 0 && v == 0)) {
    DrawFromH(line, captions);
  } else if (h == 1 && v == -1) {
    // never enters the first quadrant
  } else if (v == 0) {
    DrawBeyondH(line);
  } else {
    DrawBeyondV(line);
  }
}

}  // namespace

void DrawBeyondH(TLineState& line) {
  // A behind the vertical plane: nothing of the line is seen.
  if (line.AY > 0) return;
  const std::int32_t e = line.AZ < line.BZ ? line.ExtendRight : line.ExtendLeft;
  const std::int32_t yH = RoundHalfEven(HorizontalYAt(line, e));
  WorldLine(e, yH, line.HX, line.HY);
  const std::int32_t yV = RoundHalfEven(VerticalYAt(line, e));
  WorldLine(e, yV, line.HX, 0);
}

void DrawBeyondV(TLineState& line) {
  const std::int32_t e = line.AY > line.BY ? line.ExtendRight : line.ExtendLeft;
  const std::int32_t y1 = RoundHalfEven(HorizontalYAt(line, e));
  PixelRow(line, line.AZ);
  // A below the horizontal plane: only the vertical projection is drawn.
  if (line.AZ >= 0) {
    WorldLine(e, y1, line.VX, 0);
    const std::int32_t y2 = RoundHalfEven(VerticalYAt(line, e));
    WorldLine(e, y2, line.VX, line.VY);
  }
  SetDrawColor(2);
  WorldLine(line.FrameLeft, line.AZ, line.FrameRight, line.AZ);
}

void DrawScene(TLineState& line, Captions& captions) {
  DrawGroundLine(line);
  line.TraceVFlag = "SI";
  line.TraceHFlag = "SI";
  const LineCase lineCase = ClassifyCase(line);
  // The profile case moves the line onto the abscissa 0; its captions give the user's abscissa.
  const std::int32_t userAbscissa = line.AX;
  ComputeTraces(line);

  switch (lineCase) {
    case LineCase::CaseSymmetric:
      DrawPointProjections(line, captions);
      WorldPixelColumn(line.AY, line.AZ, line.AX);
      WorldPixelColumn(line.BY, line.BZ, line.BX);
      ShowSymmetricTraces(line, captions);
      break;
    case LineCase::CaseFrontal:
      PixelRow(line, line.AY);
      DrawPointProjections(line, captions);
      ShowTraces(line, captions);
      DrawBeyondH(line);
      break;
    case LineCase::CaseVertical:
      DrawPointProjections(line, captions);
      PixelColumn(line, line.AX);
      // The seen part runs up from the foot when A is not behind the vertical plane.
      if (line.AY <= 0) WorldLine(line.AX, 0, line.AX, line.FrameTop);
      ShowTraces(line, captions);
      break;
    case LineCase::CaseHorizontal:
      DrawPointProjections(line, captions);
      ShowTraces(line, captions);
      DrawBeyondV(line);
      break;
    case LineCase::CaseDePunta:
      DrawPointProjections(line, captions);
      PixelColumn(line, line.AX);
      // The seen part runs down from V when A is not below the horizontal plane.
      if (line.AZ >= 0) WorldLine(line.AX, 0, line.AX, line.FrameBottom);
      ShowTraces(line, captions);
      break;
    case LineCase::CaseProfile:
      DrawPointProjections(line, captions);
      DrawProfileConstruction(line, captions);
      ShowProfileTraces(line, userAbscissa, captions);
      break;
    case LineCase::CaseOblique:
      DrawPointProjections(line, captions);
      DrawClippedProjections(line);
      ShowTraces(line, captions);
      SetDrawColor(14);
      ClipProjections(line, captions);
      DrawVisibleParts(line, captions);
      break;
  }
}
