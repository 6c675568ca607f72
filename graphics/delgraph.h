// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/canvas.h"

// The raster layer: one target canvas, a fixed sixteen-colour palette and integer pixel
// coordinates. Pen, brush and font live on the canvas and persist between calls. Every drawing
// call does nothing while no canvas is attached.

/// Binds the layer to the canvas, resets fill pattern and font, and clears the surface to black.
void AttachCanvas(Canvas& canvas);
/// The canvas the layer draws on, or nullptr before AttachCanvas.
Canvas* TargetCanvas();

/// Colour value of a palette index 0..15.
ColorValue PaletteColor(std::uint8_t index);
/// Pen colour := the palette colour of index.
void SetDrawColor(std::uint8_t index);
/// Pen style, then mode (0 means copy), then width.
void SetPenStyle(int style, int mode, std::uint16_t width);
/// Brush style from the fill pattern code, then brush colour; remembered for FillBox.
void SetFillPattern(std::uint16_t pattern, std::uint8_t color);
void SetBrushStyle(int style);
/// Face 0..4 of the face table ("Default", "Arial", "MS Serif", "MS Sans Serif", "MS LineDraw");
/// a size of 0 means 8 points.
void SetTextFont(std::uint16_t face, std::uint16_t size);

/// The pen's colour value (not a palette index).
ColorValue GetPenColor();
int GetMaxPixelX();
int GetMaxPixelY();
std::uint16_t FillPatternCode();
std::uint8_t FillColorIndex();

/// Sets one pixel to a palette colour.
void PlotPixel(int x, int y, std::uint8_t color);
/// Line from (x1, y1) to (x2, y2) in the current pen, end pixel left out.
void DrawLine(int x1, int y1, int x2, int y2);
/// Line in the red dashed pen: width 3, round ends, dashes of 12 and gaps of 6.
void DrawDashedLine(int x1, int y1, int x2, int y2);
/// Circle outline in the current pen inside (x - r, y - r)-(x + r, y + r); the inside stays.
void DrawCircle(int x, int y, std::uint16_t radius);
/// Fills the box (x1, y1)-(x2, y2), corners included, with the fill pattern and colour.
void FillBox(int x1, int y1, int x2, int y2);
/// FillBox over (0, 0)-(640, 480).
void ClearSurface();
/// Writes text at its top-left corner in the pen's colour and the current font.
void WriteText(int x, int y, std::string_view text);
