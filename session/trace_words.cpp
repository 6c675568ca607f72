// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/trace_words.h"

#include <cctype>
#include <string>
#include <string_view>

#include "translation/translate.h"

namespace {

/// An optional minus and at least one digit, the whole of the text.
bool IsInteger(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

TraceCaption ReadTraceCaption(std::string_view caption) {
  const std::string_view text = TrimBlanks(caption);
  if (text == "NO") return {TraceCaption::None, {}, {}};
  if (text.substr(0, 3) != "SI ") return {};
  const std::string_view pair = TrimBlanks(text.substr(3));
  const std::size_t comma = pair.find(',');
  if (comma == std::string_view::npos) return {};
  const std::string_view x = pair.substr(0, comma);
  const std::string_view y = pair.substr(comma + 1);
  if (!IsInteger(x) || !IsInteger(y)) return {};
  return {TraceCaption::Point, x, y};
}

std::string TraceWords(TracePlane plane, std::string_view caption) {
  const bool horizontal = plane == TracePlane::horizontal;
  const TraceCaption read = ReadTraceCaption(caption);
  if (read.kind == TraceCaption::None) {
    return horizontal ? Tr("Trazas", "Traza horizontal: sin traza")
                      : Tr("Trazas", "Traza vertical: sin traza");
  }
  if (read.kind == TraceCaption::NotDrawn) {
    return horizontal ? Tr("Trazas", "Traza horizontal") : Tr("Trazas", "Traza vertical");
  }
  return Arg(horizontal ? Tr("Trazas", "Traza horizontal: abscisa %1, alejamiento %2")
                        : Tr("Trazas", "Traza vertical: abscisa %1, cota %2"),
             {read.x, read.y});
}
