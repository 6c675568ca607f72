// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Showing the picture on a screen with more (or fewer) pixels than the picture has: the scale
// of the canvas's twin for a screen ratio, and the one smoothing step from the twin's pixels
// to the screen's.

#include <cstdint>

#include "graphics/canvas.h"

/// The largest scale a twin canvas takes: the glyph table holds the labels' face at three times
/// its size.
constexpr int kMaxFineScale = 3;

/// The twin's scale for a picture shown at `ratio` screen pixels per picture pixel: the
/// smallest whole number not below the ratio, from 1 to kMaxFineScale. Ratios within a
/// thousandth above a whole number count as that number.
int FineScaleForRatio(double ratio);

/// How a resampled pixel is stored: the canvas's 0xFFRRGGBB words, or R, G, B, A bytes as a
/// browser's canvas takes them.
enum class PixelOrder { kRgb32, kRgbaBytes };

/// Resamples a picture of sourceWidth x sourceHeight pixels (0xFFRRGGBB words, sourceStride
/// words per row) onto one of destWidth x destHeight: every destination pixel is the mean of the
/// source area it covers, in exact integer weights. Only the destination pixels inside `area`
/// are written. Equal sizes copy the pixels unchanged; a destination less than a sixth of the
/// source's width or height is left as it is.
void ResamplePixels(const std::uint32_t* source, int sourceWidth, int sourceHeight,
                    int sourceStride, std::uint32_t* dest, int destWidth, int destHeight,
                    int destStride, PixelRect area, PixelOrder order);

/// The destination pixels whose value depends on the source rectangle `changed`.
PixelRect ResampledArea(PixelRect changed, int sourceWidth, int sourceHeight, int destWidth,
                        int destHeight);
