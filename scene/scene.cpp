// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/scene.h"

#include "base/rounding.h"
#include "scene/clipped_projections.h"
#include "scene/ground_line.h"
#include "scene/point_projections.h"
#include "scene/trace_constructions.h"

namespace {

// Beyond these the thick seen stretch would leave the picture: it is left out.
constexpr long double kExtendLimit = 300;
constexpr std::int32_t kVerticalStretchLimit = 250;

/// Green line parallel to the ground line at height y: one pixel per world unit of the frame.
void PixelRow(const TLineState& line, std::int32_t y, Layer& layer) {
  for (std::int32_t x = line.FrameLeft; x <= line.FrameRight; ++x) {
    layer.PlotPixel(layer.WorldToPixelX(x), layer.WorldToPixelY(y), Color::Green);
  }
}

/// Green line perpendicular to the ground line at abscissa x, over the frame's x range as
/// heights.
void PixelColumn(const TLineState& line, std::int32_t x, Layer& layer) {
  for (std::int32_t t = line.FrameLeft; t <= line.FrameRight; ++t) {
    layer.PlotPixel(layer.WorldToPixelX(x), layer.WorldToPixelY(t), Color::Green);
  }
}

/// Thick cyan pen for the seen stretch of an oblique line.
void ThickCyan(Layer& layer) {
  layer.SetDrawColor(Color::Cyan);
  layer.SetPenStyle(0, 0, 3);
}

/// Seen stretch between H and V, when H is in front of V and V above H.
void DrawBetweenTraces(const TLineState& line, Layer& layer) {
  layer.SetPenStyle(0, 0, 3);
  layer.SetDrawColor(Color::Cyan);
  if (line.ProjVY < kVerticalStretchLimit) layer.WorldLine(line.HX, 0, line.VX, line.ProjVY);
  layer.WorldLine(line.VX, 0, line.HX, line.ProjHY);
  layer.SetPenStyle(0, 0, 1);
}

/// Seen stretch from H away from V, up to the extension abscissa on that side.
void DrawFromH(const TLineState& line, Layer& layer) {
  const SeenStretch& seen = line.Seen;
  ThickCyan(layer);
  if (seen.hY < kExtendLimit) layer.WorldLine(seen.x, RoundHalfEven(seen.hY), line.HX, line.ProjHY);
  ThickCyan(layer);
  if (seen.vY < kExtendLimit) layer.WorldLine(seen.x, RoundHalfEven(seen.vY), line.HX, 0);
}

/// Seen stretch from V rightwards, when H lies left of it.
void DrawFromVRight(const TLineState& line, Layer& layer) {
  const SeenStretch& seen = line.Seen;
  ThickCyan(layer);
  if (seen.hY < kExtendLimit) layer.WorldLine(seen.x, RoundHalfEven(seen.hY), line.VX, 0);
  ThickCyan(layer);
  if (seen.vY < kExtendLimit) layer.WorldLine(seen.x, RoundHalfEven(seen.vY), line.VX, line.ProjVY);
}

/// Seen stretch from V leftwards: it keeps the thin yellow pen of the clip marks, unchecked.
void DrawFromVLeft(const TLineState& line, Layer& layer) {
  const SeenStretch& seen = line.Seen;
  layer.WorldLine(seen.x, RoundHalfEven(seen.hY), line.VX, 0);
  layer.WorldLine(seen.x, RoundHalfEven(seen.vY), line.VX, line.ProjVY);
}

/// Seen stretch of a frontal line, or of an oblique line whose v' lies on the ground line.
void DrawBeyondH(const TLineState& line, Layer& layer) {
  const SeenStretch& seen = line.Seen;
  if (seen.kind != SeenKind::BeyondH) return;  // A behind V: nothing of the line is seen
  layer.WorldLine(seen.x, RoundHalfEven(seen.hY), line.HX, line.ProjHY);
  layer.WorldLine(seen.x, RoundHalfEven(seen.vY), line.HX, 0);
}

/// Seen stretch of a horizontal line, or of an oblique line whose h lies on the ground line.
void DrawBeyondV(const TLineState& line, Layer& layer) {
  const SeenStretch& seen = line.Seen;
  PixelRow(line, line.AZ, layer);
  // A below the horizontal plane: only the vertical projection is drawn.
  if (line.AZ >= 0) {
    layer.WorldLine(seen.x, RoundHalfEven(seen.hY), line.VX, 0);
    layer.WorldLine(seen.x, RoundHalfEven(seen.vY), line.VX, line.ProjVY);
  }
  layer.SetDrawColor(Color::Green);
  layer.WorldLine(line.FrameLeft, line.AZ, line.FrameRight, line.AZ);
}

/// Seen stretch of an oblique line, as the solution chose it.
void DrawVisibleParts(const TLineState& line, Layer& layer) {
  switch (line.Seen.kind) {
    case SeenKind::BetweenTraces:
      DrawBetweenTraces(line, layer);
      break;
    case SeenKind::FromH:
      DrawFromH(line, layer);
      break;
    case SeenKind::FromVRight:
      DrawFromVRight(line, layer);
      break;
    case SeenKind::FromVLeft:
      DrawFromVLeft(line, layer);
      break;
    case SeenKind::BeyondH:
      DrawBeyondH(line, layer);
      break;
    case SeenKind::BeyondV:
      DrawBeyondV(line, layer);
      break;
    case SeenKind::None:
      break;  // never enters the first quadrant
  }
}

}  // namespace

void DrawScene(const TLineState& line, Layer& layer) {
  DrawGroundLine(line, layer);
  switch (line.Case) {
    case LineCase::CaseSymmetric:
      DrawPointProjections(line, layer);
      layer.WorldPixelColumn(line.AY, line.AZ, line.AX);
      layer.WorldPixelColumn(line.BY, line.BZ, line.BX);
      break;
    case LineCase::CaseFrontal:
      PixelRow(line, line.AY, layer);
      DrawPointProjections(line, layer);
      ShowTraces(line, layer);
      DrawBeyondH(line, layer);
      break;
    case LineCase::CaseVertical:
      DrawPointProjections(line, layer);
      PixelColumn(line, line.AX, layer);
      // The seen part runs up from the foot when A is not behind the vertical plane.
      if (line.AY <= 0) layer.WorldLine(line.AX, 0, line.AX, line.FrameTop);
      ShowTraces(line, layer);
      break;
    case LineCase::CaseHorizontal:
      DrawPointProjections(line, layer);
      ShowTraces(line, layer);
      DrawBeyondV(line, layer);
      break;
    case LineCase::CaseDePunta:
      DrawPointProjections(line, layer);
      PixelColumn(line, line.AX, layer);
      // The seen part runs down from V when A is not below the horizontal plane.
      if (line.AZ >= 0) layer.WorldLine(line.AX, 0, line.AX, line.FrameBottom);
      ShowTraces(line, layer);
      break;
    case LineCase::CaseProfile:
      DrawPointProjections(line, layer);
      DrawProfileConstruction(line, layer);
      break;
    case LineCase::CaseOblique:
      DrawPointProjections(line, layer);
      DrawClippedProjections(line, layer);
      ShowTraces(line, layer);
      layer.SetDrawColor(Color::Yellow);
      ClipProjections(line, layer);
      DrawVisibleParts(line, layer);
      break;
  }
}
