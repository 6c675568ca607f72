// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/trace_words.h"

#include <cctype>
#include <string>
#include <string_view>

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
  std::string words = horizontal ? "Traza horizontal" : "Traza vertical";
  const TraceCaption read = ReadTraceCaption(caption);
  if (read.kind == TraceCaption::None) return words + ": sin traza";
  if (read.kind == TraceCaption::NotDrawn) return words;
  words += ": abscisa ";
  words += read.x;
  words += horizontal ? ", alejamiento " : ", cota ";
  words += read.y;
  return words;
}
