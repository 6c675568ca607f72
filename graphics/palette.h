// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "graphics/canvas.h"

/// The sixteen colours of the drawing, in palette order.
enum class Color : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Orange,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};
constexpr int kPaletteSize = 16;

/// Colour value of a palette colour; a value beyond the sixteen gives black.
ColorValue PaletteColor(Color color);
