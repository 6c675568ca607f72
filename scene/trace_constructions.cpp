// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/trace_constructions.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "scene/point_projections.h"

namespace {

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

/// One pixel of a quarter circle at the world point (x, y).
void ArcPixel(Layer& layer, long double x, long double y, Color color) {
  layer.PlotPixel(layer.WorldToPixelX(static_cast<double>(x)),
                  layer.WorldToPixelY(static_cast<double>(y)), color);
}

/// Marks h and the origin in cyan and joins them with the red dash-dot-dot reference line.
void MarkTurnedTrace(const TLineState& line, Layer& layer) {
  layer.WorldCircle(0, -line.HY, 2, Color::Cyan);
  layer.WorldCircle(0, 0, 2, Color::Cyan);
  layer.SetPenStyle(4, 0, 1);
  layer.SetDrawColor(Color::Red);
  layer.WorldLine(0, -line.HY, 0, 0);
}

}  // namespace

void ShowTraces(const TLineState& line, Layer& layer) {
  if (line.TraceHFlag != "NO") {
    layer.SetPenStyle(0, 0, 3);
    layer.WorldCircle(line.HX, 0, 2, Color::LightRed);
    DrawLabel("h`", LabelOfH2(line), layer);
    layer.WorldCircle(line.HX, line.HY, 2, Color::White);
    DrawLabel("h", LabelOfH(line), layer);
    layer.SetPenStyle(4, 0, 1);
    layer.SetDrawColor(Color::Yellow);
    layer.WorldLine(line.HX, line.HY, line.HX, 0);
    layer.SetPenStyle(0, 0, 1);
  }
  if (line.TraceVFlag != "NO") {
    layer.SetPenStyle(0, 0, 3);
    layer.WorldCircle(line.VX, 0, 2, Color::LightRed);
    DrawLabel("v", LabelOfV(line), layer);
    layer.WorldCircle(line.VX, line.VY, 2, Color::White);
    DrawLabel("v`", LabelOfV2(line), layer);
    layer.SetPenStyle(4, 0, 1);
    layer.SetDrawColor(Color::Yellow);
    layer.WorldLine(line.VX, line.VY, line.VX, 0);
    layer.SetPenStyle(0, 0, 1);
  }
}

void DrawProfileConstruction(const TLineState& line, Layer& layer) {
  // A point on V (y = 0) is already its own profile projection.
  if (line.AY < 0) {
    DrawPointRotationFront(line.AY, line.AZ, layer);
  } else if (line.AY > 0) {
    DrawPointRotationRear(line.AY, line.AZ, layer);
  }
  if (line.BY < 0) {
    DrawPointRotationFront(line.BY, line.BZ, layer);
  } else if (line.BY > 0) {
    DrawPointRotationRear(line.BY, line.BZ, layer);
  }

  // At width 3 the dash-dot-dot style draws solid, so the marks show as filled dots.
  layer.SetPenStyle(4, 0, 3);
  layer.WorldCircle(line.ProfAX, line.ProfAY, 2, Color::Cyan);
  layer.WorldCircle(line.ProfBX, line.ProfBY, 2, Color::Cyan);

  layer.SetPenStyle(4, 0, 1);
  layer.SetDrawColor(Color::LightRed);
  layer.WorldLine(0, line.VY, 0, 0);
  // The profile projection of the line, from V (depth 0) to H (height 0) in the profile view.
  layer.SetPenStyle(3, 0, 1);
  layer.SetDrawColor(Color::LightGreen);
  layer.WorldLine(0, line.VY, line.HY, 0);
  layer.SetPenStyle(0, 0, 3);
  layer.SetDrawColor(Color::Yellow);
  layer.WorldLine(line.ProfAX, line.ProfAY, line.ProfBX, line.ProfBY);

  layer.WorldCircle(0, -line.HY, 2, Color::Cyan);
  DrawLabel("h", LabelOfProfileH(line), layer);
  layer.WorldCircle(0, line.VY, 2, Color::Cyan);
  DrawLabel("v`", LabelOfProfileV2(line), layer);

  if (line.HY > 0) {
    DrawTraceRotationFront(line, layer);
  } else if (line.HY < 0) {
    DrawTraceRotationRear(line, layer);
  }
}

void DrawPointRotationFront(std::int32_t y, std::int32_t z, Layer& layer) {
  const std::int32_t r = std::abs(y);
  // Quarter circle about the origin from (0, -r) to (r, 0).
  for (int t = 270; t <= 360; ++t) {
    ArcPixel(layer, r * CosDegrees(t), r * SinDegrees(t), Color::Red);
  }
  layer.SetDrawColor(Color::Red);
  layer.WorldLine(0, z, r, z);
  layer.SetDrawColor(Color::Red);
  layer.WorldLine(r, 0, r, z);
}

void DrawPointRotationRear(std::int32_t y, std::int32_t /*z*/, Layer& layer) {
  const std::int32_t r = std::abs(y);
  // Quarter circle about the origin from (0, r) to (-r, 0).
  for (int t = 90; t <= 180; ++t) {
    ArcPixel(layer, r * CosDegrees(t), r * SinDegrees(t), Color::Green);
  }
}

void DrawTraceRotationFront(const TLineState& line, Layer& layer) {
  // Quarter circle from (HY, 0) in the profile view to h = (0, -HY).
  for (int t = 90; t <= 180; ++t) {
    ArcPixel(layer, line.HY * SinDegrees(t), line.HY * CosDegrees(t), Color::Green);
  }
  MarkTurnedTrace(line, layer);
}

void DrawTraceRotationRear(const TLineState& line, Layer& layer) {
  const std::int32_t r = std::abs(line.HY);
  // Quarter circle from (-r, 0), that is (HY, 0), to h = (0, r).
  for (int t = 270; t <= 360; ++t) {
    ArcPixel(layer, r * SinDegrees(t), r * CosDegrees(t), Color::Green);
  }
  MarkTurnedTrace(line, layer);
}
