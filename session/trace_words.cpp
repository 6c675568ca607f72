// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/trace_words.h"

#include "translation/translate.h"

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string TraceCaptionText(const ShownTrace& trace) {
  if (!trace.present) return "NO";
  return "SI " + std::to_string(trace.x) + "," + std::to_string(trace.y);
}

std::string TraceWords(TracePlane plane, const ShownTrace* trace) {
  const bool horizontal = plane == TracePlane::horizontal;
  if (trace == nullptr) {
    return horizontal ? Tr("Trazas", "Traza horizontal") : Tr("Trazas", "Traza vertical");
  }
  if (!trace->present) {
    return horizontal ? Tr("Trazas", "Traza horizontal: sin traza")
                      : Tr("Trazas", "Traza vertical: sin traza");
  }
  return Arg(horizontal ? Tr("Trazas", "Traza horizontal: abscisa %1, alejamiento %2")
                        : Tr("Trazas", "Traza vertical: abscisa %1, cota %2"),
             {std::to_string(trace->x), std::to_string(trace->y)});
}
