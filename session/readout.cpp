// SPDX-License-Identifier: GPL-3.0-or-later
#include <cctype>
#include <string>
#include <string_view>

#include "geometry/classification.h"
#include "geometry/line_state.h"
#include "geometry/quadrants.h"
#include "session/session.h"
#include "session/trace_words.h"
#include "translation/translate.h"

namespace {

/// "Traza horizontal en (80, 50)" from "SI 80,50", "Sin traza horizontal" from "NO"; empty for a
/// caption the drawing has not written yet.
std::string TracePhrase(std::string_view caption, bool horizontal) {
  const TraceCaption read = ReadTraceCaption(caption);
  if (read.kind == TraceCaption::None) {
    return horizontal ? Tr("Lectura", "Sin traza horizontal") : Tr("Lectura", "Sin traza vertical");
  }
  if (read.kind != TraceCaption::Point) return {};
  return Arg(horizontal ? Tr("Lectura", "Traza horizontal en (%1, %2)")
                        : Tr("Lectura", "Traza vertical en (%1, %2)"),
             {read.x, read.y});
}

std::string LowerFirst(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

/// The sentence that names the line; names such as "PARALELA A L.T." carry their own stop.
std::string NameSentence(std::string_view caption) {
  const std::string_view name = TrimBlanks(caption);
  if (name == "ES UN PUNTO") return Tr("Lectura", "A y B coinciden.");
  std::string sentence = Arg(Tr("Lectura", "Recta %1"), {ShownLineText(name)});
  if (sentence.back() != '.') sentence += '.';
  return sentence;
}

}  // namespace

std::string LineReadout(std::string_view name, std::string_view traceH, std::string_view traceV,
                        const LinePoints& points) {
  std::string text = NameSentence(name);

  const std::string horizontal = TracePhrase(traceH, true);
  const std::string vertical = TracePhrase(traceV, false);
  if (!horizontal.empty() || !vertical.empty()) {
    text += ' ';
    text += horizontal;
    if (!horizontal.empty() && !vertical.empty()) {
      text += "; ";
      text += LowerFirst(vertical);
    } else {
      text += vertical;
    }
    text += '.';
  }

  // The quadrants work on stored coordinates, where depths are negated.
  const QuadrantReport report = DescribeQuadrants(points.ax, Negated(points.ad), points.az,
                                                  points.bx, Negated(points.bd), points.bz);
  text += ' ';
  text += QuadrantSentence(report);
  return text;
}
