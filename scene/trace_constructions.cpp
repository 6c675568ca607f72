// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/trace_constructions.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "geometry/rounding.h"
#include "graphics/delgraph.h"
#include "graphics/world_window.h"
#include "scene/point_projections.h"

namespace {

/// "SI x,y" with both integers in plain decimal.
std::string TraceText(std::int64_t x, std::int64_t y) {
  return "SI " + std::to_string(x) + "," + std::to_string(y);
}

/// Radians of a whole number of degrees, with pi = 4 atan(1) in extended precision.
long double Radians(int degrees) {
  const long double pi = 4.0L * std::atan(1.0L);
  return degrees * pi / 180.0L;
}

/// Sine and cosine of every whole degree 0..360, from the same extended-precision calls the
/// quarter circles would make, worked out once: reducing each argument costs more than all the
/// rest of a quarter circle.
struct DegreeTable {
  std::array<long double, 361> sin;
  std::array<long double, 361> cos;
};

const DegreeTable& Degrees() {
  static const DegreeTable table = [] {
    DegreeTable t{};
    for (int d = 0; d <= 360; ++d) {
      const long double angle = Radians(d);
      t.sin[static_cast<std::size_t>(d)] = std::sin(angle);
      t.cos[static_cast<std::size_t>(d)] = std::cos(angle);
    }
    return t;
  }();
  return table;
}

long double SinDegrees(int degrees) { return Degrees().sin[static_cast<std::size_t>(degrees)]; }
long double CosDegrees(int degrees) { return Degrees().cos[static_cast<std::size_t>(degrees)]; }

/// Marks h and the origin in cyan and joins them with the red dash-dot-dot reference line.
void MarkTurnedTrace(const TLineState& line) {
  WorldCircle(0, -line.HY, 2, 3);
  WorldCircle(0, 0, 2, 3);
  SetPenStyle(4, 0, 1);
  SetDrawColor(4);
  WorldLine(0, -line.HY, 0, 0);
}

}  // namespace

void ShowTraces(const TLineState& line, Captions& captions) {
  // HY is minus the depth of H; the caption gives the depth itself.
  captions.SetCaption(Caption::trazaH, line.TraceHFlag == "SI"
                                           ? TraceText(line.HX, -std::int64_t{line.HY})
                                           : line.TraceHFlag);
  captions.SetCaption(Caption::trazaV,
                      line.TraceVFlag == "SI" ? TraceText(line.VX, line.VY) : std::string("NO"));

  if (line.TraceHFlag != "NO") {
    SetPenStyle(0, 0, 3);
    WorldCircle(line.HX, 0, 2, 12);
    DrawLabel("h`", line.HX + 12, 28, captions);
    WorldCircle(line.HX, line.HY, 2, 15);
    DrawLabel("h", line.HX + 12, line.HY - 8, captions);
    SetPenStyle(4, 0, 1);
    SetDrawColor(14);
    WorldLine(line.HX, line.HY, line.HX, 0);
    SetPenStyle(0, 0, 1);
  }
  if (line.TraceVFlag != "NO") {
    SetPenStyle(0, 0, 3);
    WorldCircle(line.VX, 0, 2, 12);
    DrawLabel("v", line.VX + 12, 8, captions);
    WorldCircle(line.VX, line.VY, 2, 15);
    DrawLabel("v`", line.VX + 4, line.VY, captions);
    SetPenStyle(4, 0, 1);
    SetDrawColor(14);
    WorldLine(line.VX, line.VY, line.VX, 0);
    SetPenStyle(0, 0, 1);
  }
}

void ShowSymmetricTraces(const TLineState& line, Captions& captions) {
  const bool sameDepth = line.AY == line.BY;
  const bool sameHeight = line.AZ == line.BZ;
  // Mirrored heights (depths) put the midpoint of AB on H (V): the trace lies at its abscissa.
  const std::int32_t middle = RoundHalfEven((static_cast<long double>(line.AX) + line.BX) / 2.0L);
  std::string traceH = "NO";
  std::string traceV = "NO";
  if (sameDepth && sameHeight) {
    // a single point, or a line parallel to the ground line
  } else if (sameDepth) {
    // heights mirrored: H lies half-way, at the common depth
    traceH = TraceText(middle, -std::int64_t{line.AY});
  } else if (sameHeight) {
    // depths mirrored: V lies half-way, at the common height
    traceV = TraceText(middle, line.AZ);
  } else {
    // both mirrored: the midpoint lies on the ground line and is both traces
    traceH = TraceText(middle, 0);
    traceV = TraceText(middle, 0);
  }
  captions.SetCaption(Caption::trazaH, traceH);
  captions.SetCaption(Caption::trazaV, traceV);
}

void ShowProfileTraces(const TLineState& line, std::int32_t abscissa, Captions& captions) {
  // In the profile case HY already holds the depth of H, not minus it.
  captions.SetCaption(Caption::trazaH, TraceText(abscissa, line.HY));
  captions.SetCaption(Caption::trazaV, TraceText(abscissa, line.VY));
}

void DrawProfileConstruction(const TLineState& line, Captions& captions) {
  // A point on V (y = 0) is already its own profile projection.
  if (line.AY < 0) {
    DrawPointRotationFront(line.AY, line.AZ);
  } else if (line.AY > 0) {
    DrawPointRotationRear(line.AY, line.AZ);
  }
  if (line.BY < 0) {
    DrawPointRotationFront(line.BY, line.BZ);
  } else if (line.BY > 0) {
    DrawPointRotationRear(line.BY, line.BZ);
  }

  // At width 3 the dash-dot-dot style draws solid, so the marks show as filled dots.
  SetPenStyle(4, 0, 3);
  WorldCircle(line.ProfAX, line.ProfAY, 2, 3);
  WorldCircle(line.ProfBX, line.ProfBY, 2, 3);

  SetPenStyle(4, 0, 1);
  SetDrawColor(12);
  WorldLine(0, line.VY, 0, 0);
  // The profile projection of the line, from V (depth 0) to H (height 0) in the profile view.
  SetPenStyle(3, 0, 1);
  SetDrawColor(10);
  WorldLine(0, line.VY, line.HY, 0);
  SetPenStyle(0, 0, 3);
  SetDrawColor(14);
  WorldLine(line.ProfAX, line.ProfAY, line.ProfBX, line.ProfBY);

  WorldCircle(0, -line.HY, 2, 3);
  DrawLabel("h", -8, -line.HY, captions);
  WorldCircle(0, line.VY, 2, 3);
  DrawLabel("v`", 8, line.VY, captions);

  if (line.HY > 0) {
    DrawTraceRotationFront(line);
  } else if (line.HY < 0) {
    DrawTraceRotationRear(line);
  }
}

void DrawPointRotationFront(std::int32_t y, std::int32_t z) {
  const std::int32_t r = std::abs(y);
  // Quarter circle about the origin from (0, -r) to (r, 0).
  for (int t = 270; t <= 360; ++t) {
    PlotPixel(WorldToPixelX(static_cast<double>(r * CosDegrees(t))),
              WorldToPixelY(static_cast<double>(r * SinDegrees(t))), 4);
  }
  SetDrawColor(4);
  WorldLine(0, z, r, z);
  SetDrawColor(4);
  WorldLine(r, 0, r, z);
}

void DrawPointRotationRear(std::int32_t y, std::int32_t /*z*/) {
  const std::int32_t r = std::abs(y);
  // Quarter circle about the origin from (0, r) to (-r, 0).
  for (int t = 90; t <= 180; ++t) {
    PlotPixel(WorldToPixelX(static_cast<double>(r * CosDegrees(t))),
              WorldToPixelY(static_cast<double>(r * SinDegrees(t))), 2);
  }
}

void DrawTraceRotationFront(const TLineState& line) {
  // Quarter circle from (HY, 0) in the profile view to h = (0, -HY).
  for (int t = 90; t <= 180; ++t) {
    PlotPixel(WorldToPixelX(static_cast<double>(line.HY * SinDegrees(t))),
              WorldToPixelY(static_cast<double>(line.HY * CosDegrees(t))), 2);
  }
  MarkTurnedTrace(line);
}

void DrawTraceRotationRear(const TLineState& line) {
  const std::int32_t r = std::abs(line.HY);
  // Quarter circle from (-r, 0), that is (HY, 0), to h = (0, r).
  for (int t = 270; t <= 360; ++t) {
    PlotPixel(WorldToPixelX(static_cast<double>(r * SinDegrees(t))),
              WorldToPixelY(static_cast<double>(r * CosDegrees(t))), 2);
  }
  MarkTurnedTrace(line);
}
