// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// Bounds of a world window: x1 maps to column 0, y2 to row 0.
struct WorldBounds {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

/// The table of world windows, numbered 1 to 5, and the current mapping.
struct WorldWindows {
  std::array<WorldBounds, 5> WorldWindow{};
  std::uint8_t CurrentWindow = 0;
  double XScale = 0;
  double YScale = 0;
  std::int32_t DeviceMaxX = 0;
  std::int32_t DeviceMaxY = 0;
};

/// The program's one table of world windows.
WorldWindows& WorldMapping();

/// Stores the bounds of window index (1..5; other numbers are ignored). Scales stay as they are.
void DefineWorldWindow(std::uint8_t index, double x1, double y1, double x2, double y2);
/// Makes window index current and computes the scales; 0 and 6..255 are ignored.
void SelectWorldWindow(std::uint8_t index);

/// Pixel column of world x in the current window.
std::int32_t WorldToPixelX(double x);
/// Pixel row of world y; rows above the top edge mirror below it.
std::int32_t WorldToPixelY(double y);

/// Circle of radius pixels around the world point in a palette colour; the pen colour stays.
void WorldCircle(std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint8_t color);
void WorldLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void WorldDashedLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
/// Text with its top-left corner at the world point, default face at 12 points, no background.
void WorldText(std::int32_t x, std::int32_t y, std::string_view text);
/// Outline of the rectangle as four lines; the far corner pixel stays unpainted.
void WorldRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
/// Yellow pixels at world x, one per world unit from y1 to y2 (either order).
void WorldPixelColumn(double y1, double y2, double x);
