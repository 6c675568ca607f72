// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shown_text.h"

#include <cstdint>
#include <cstdio>

namespace {

std::string Hex(const char* format, unsigned value) {
  char buffer[12];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

/// Length of the valid UTF-8 sequence at the start of text and its code point; 0 when the
/// first byte starts no valid sequence (a stray continuation byte, an overlong form, a
/// surrogate, a value past U+10FFFF, a sequence cut short).
std::size_t Decode(std::string_view text, char32_t* code) {
  const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;  // the smallest code point that needs this many bytes
  if (lead < 0x80) {
    *code = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *code = value;
  return length;
}

/// Characters a terminal or a text field would act on rather than show: C0 and DEL, C1, the
/// direction marks, embeddings, overrides and isolates, and the line and paragraph separators.
bool Hidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = Decode(text, &code);
    if (length == 0) {
      shown += Hex("\\x%02x", static_cast<std::uint8_t>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    if (!Hidden(code)) {
      shown.append(text.substr(0, length));
    } else if (code == '\n') {
      shown += "\\n";
    } else if (code == '\r') {
      shown += "\\r";
    } else if (code == '\t') {
      shown += "\\t";
    } else if (code < 0x80) {
      shown += Hex("\\x%02x", static_cast<unsigned>(code));
    } else {
      shown += Hex("\\u%04x", static_cast<unsigned>(code));
    }
    text.remove_prefix(length);
  }
  return shown;
}
