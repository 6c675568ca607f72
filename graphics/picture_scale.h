// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Showing the picture on a screen with more (or fewer) pixels than the picture has: the scale
// of the canvas's twin for a screen ratio, and the one smoothing step from the twin's pixels
// to the screen's.

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"

/// The largest scale a twin canvas takes: the glyph table holds the labels' face at three times
/// its size.
constexpr int kMaxFineScale = 3;

/// The twin's scale for a picture shown at `ratio` screen pixels per picture pixel: the
/// smallest whole number not below the ratio, from 1 to kMaxFineScale. Ratios within a
/// thousandth above a whole number count as that number.
int FineScaleForRatio(double ratio);

/// The twin's grid for a picture shown at `ratio` screen pixels per picture pixel: a picture
/// pixel's side in eighths of a device pixel (see FineGrid). A ratio of a whole number of
/// eighths up to kMaxFineScale (1.25, 1.5, 1.75, 2, 2.625, 3), within a thousandth, gets a twin
/// with the screen's own pixels; any other ratio one of FineScaleForRatio, resampled to the
/// screen. 8 for a ratio of 1 or less: no twin.
int FineEighthsForRatio(double ratio);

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

/// One resampling between two sizes kept ready to write any destination pixels on their own, a
/// span of a row at a time, with the weights and the rounding of ResamplePixels (the same
/// pixels come out). A pixel whose source pixels all have one colour takes it as it is.
class SpanResampler {
 public:
  /// Prepares the weights between these sizes unless they are ready; false where
  /// ResamplePixels would leave the destination as it is.
  bool Prepare(int sourceWidth, int sourceHeight, int destWidth, int destHeight);
  /// The source rows that destination row y reads with a weight: first..last.
  void SourceRows(int y, int& first, int& last) const {
    first = rowFirst_[y];
    last = rowFirst_[y] + rowCount_[y] - 1;
  }
  /// The destination columns whose pixels depend on source columns a..b: lo..hi.
  void DestColumns(int a, int b, int& lo, int& hi) const;
  /// Writes the pixels x0..x1 - 1 of destination row y; `row` is that row's first pixel and
  /// `source` the first of the source's rows (stride words apart).
  void Row(const std::uint32_t* source, int stride, int y, int x0, int x1, std::uint32_t* row,
           PixelOrder order) const;

 private:
  template <int kRowTaps>
  void RowWith(const std::uint32_t* source, int stride, int y, int x0, int x1, std::uint32_t* row,
               PixelOrder order) const;

  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  int destWidth_ = 0;
  int destHeight_ = 0;
  bool fast_ = false;  // the sums fit in 32 bits and the channels three to a word
  // Per destination column (row): the first source column (row) it reads, how many, and their
  // weights, a fixed number of places each.
  std::vector<int> columnFirst_;
  std::vector<int> columnCount_;
  std::vector<std::uint32_t> columnWeights_;
  std::vector<int> rowFirst_;
  std::vector<int> rowCount_;
  std::vector<std::uint32_t> rowWeights_;
  std::uint64_t total_ = 0;
  std::uint32_t multiplier_ = 0;
  int shift_ = 0;
};
