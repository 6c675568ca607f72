// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

/// Bounds of a world window: x1 maps to column 0, y2 to row 0.
struct WorldBounds {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

/// A layer's table of world windows, numbered 1 to 5, and its current mapping.
struct WorldWindows {
  std::array<WorldBounds, 5> WorldWindow{};
  std::uint8_t CurrentWindow = 0;
  double XScale = 0;
  double YScale = 0;
  std::int32_t DeviceMaxX = 0;
  std::int32_t DeviceMaxY = 0;
  // Abscissas growing leftwards: the world x MirrorLeft lands on the column of MirrorRight and
  // back. Columns c and MirrorColumns - c trade places; text keeps reading left to right.
  bool MirrorX = false;
  double MirrorLeft = 0;
  double MirrorRight = 0;
  std::int32_t MirrorColumns = 0;
};
