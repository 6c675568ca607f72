// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixel format and pen/brush codes shared by the canvas's drawing and text files.

#include <cstdint>

#include "graphics/canvas.h"

namespace canvas_pixels {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kRgbBits = 0x00FFFFFFu;
constexpr int kCopyMode = 4;
constexpr int kClearPen = 5;
constexpr int kInsideFramePen = 6;
constexpr int kSolidBrush = 0;
constexpr int kClearBrush = 1;
constexpr int kMaxPenWidth = 65535;
// Ellipses wider or taller than this are far beyond any surface and are not drawn; the limit
// keeps the exact row arithmetic within 128 bits.
constexpr long long kMaxEllipseSide = 1LL << 30;

// A colour value keeps red in its lowest byte, a pixel of the buffer keeps it in the third.
constexpr std::uint32_t ToRgb(ColorValue c) {
  return kOpaque | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr ColorValue FromRgb(std::uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

}  // namespace canvas_pixels
