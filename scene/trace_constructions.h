#pragma once

#include <cstdint>

#include "geometry/line_state.h"
#include "scene/captions.h"

/// Writes trazaH and trazaV ("SI x,y" or "NO") and marks and labels each existing trace.
void ShowTraces(const TLineState& line, Captions& captions);

/// The profile line turned into the profile plane: arcs, profile projection, traces.
void DrawProfileConstruction(const TLineState& line, Captions& captions);

void DrawPointRotationFront(std::int32_t y, std::int32_t z);
void DrawPointRotationRear(std::int32_t y, std::int32_t z);
void DrawTraceRotationFront(const TLineState& line);
void DrawTraceRotationRear(const TLineState& line);
