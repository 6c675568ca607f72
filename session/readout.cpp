// SPDX-License-Identifier: GPL-3.0-or-later
#include <cctype>
#include <string>
#include <string_view>

#include "geometry/line_state.h"
#include "geometry/quadrants.h"
#include "session/session.h"
#include "session/trace_words.h"
#include "translation/translate.h"
#include "words/classification.h"
#include "words/quadrant_words.h"

namespace {

/// "Traza horizontal en (80, 50)", "Sin traza horizontal"; empty before the picture reported it.
std::string TracePhrase(const ShownTrace* trace, bool horizontal) {
  if (trace == nullptr) return {};
  if (!trace->present) {
    return horizontal ? Tr("Lectura", "Sin traza horizontal") : Tr("Lectura", "Sin traza vertical");
  }
  return Arg(horizontal ? Tr("Lectura", "Traza horizontal en (%1, %2)")
                        : Tr("Lectura", "Traza vertical en (%1, %2)"),
             {std::to_string(trace->x), std::to_string(trace->y)});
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

std::string LineReadout(std::string_view name, const ShownTrace* traceH, const ShownTrace* traceV,
                        const QuadrantReport& quadrants) {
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

  text += ' ';
  text += QuadrantSentence(quadrants);
  return text;
}
