// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

/// The two traces of the line: where it pierces the horizontal and the vertical plane.
enum class TracePlane { horizontal, vertical };

/// The text without the blanks and tabs around it, as captions are written with them.
std::string_view TrimBlanks(std::string_view text);

/// A trace caption read: "SI x,y" gives the point's two numbers as written, "NO" no trace.
struct TraceCaption {
  enum Kind { NotDrawn, None, Point } kind = NotDrawn;
  std::string_view x;  // the abscissa
  std::string_view y;  // the depth of H or the height of V, with its own sign
};

/// Reads a trace caption as the drawing writes it, blanks allowed around it; any other text
/// (the caption before the first drawing) is NotDrawn.
TraceCaption ReadTraceCaption(std::string_view caption);

/// A trace caption ("SI 80,50", "NO", blanks allowed around it) said in words for assistive
/// technology: "Traza horizontal: abscisa 80, alejamiento 50", "Traza vertical: abscisa -120,
/// cota 100", "Traza horizontal: sin traza". A caption the drawing has not written yet gives the
/// trace's name alone ("Traza horizontal").
std::string TraceWords(TracePlane plane, std::string_view caption);
