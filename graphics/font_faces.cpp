// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/font_faces.h"

#include <algorithm>
#include <cctype>

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string ResolveFontFace(std::string_view face) {
  // "Default" stands for the interface face of the original platform, MS Sans Serif. Its
  // letters are about as wide as Arial's, so the layout's text fits best in Liberation Sans,
  // which keeps Arial's metrics.
  if (EqualIgnoringCase(face, "Default") || face == "MS Sans Serif" || face == "Arial") {
    return "Liberation Sans";
  }
  if (face == "MS Serif") return "DejaVu Serif";
  if (face == "MS LineDraw") return "DejaVu Sans Mono";
  return std::string(face);
}
