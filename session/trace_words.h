// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "geometry/line_state.h"

/// The two traces of the line: where it pierces the horizontal and the vertical plane.
enum class TracePlane { horizontal, vertical };

/// The text without the blanks and tabs around it, as captions are written with them.
std::string_view TrimBlanks(std::string_view text);

/// A trace caption as the picture writes it: "SI x,y" with both integers in plain decimal, or
/// "NO".
std::string TraceCaptionText(const ShownTrace& trace);

/// A trace said in words for assistive technology: "Traza horizontal: abscisa 80, alejamiento
/// 50", "Traza vertical: abscisa -120, cota 100", "Traza horizontal: sin traza". Before the
/// picture has reported the trace (nullptr) the trace's name alone ("Traza horizontal").
std::string TraceWords(TracePlane plane, const ShownTrace* trace);
