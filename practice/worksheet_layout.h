// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "practice/exercise.h"

// The worksheet's paper, in millimetres from the page's top-left corner: how many exercises go
// to a row, how large each box is, and the scale each picture is drawn at; and where the marks of
// an exercise's picture and their labels fall, so that the exercises chosen for a sheet read
// well at its scale. Sizes of type are those the sheet prints with.

/// A4 and its margins.
constexpr double kSheetWidth = 210;
constexpr double kSheetMargin = 12;
constexpr double kSheetUsableWidth = kSheetWidth - 2 * kSheetMargin;
constexpr double kSheetUsableBottom = 285;
/// The statement page's boxes start under its heading and instructions.
constexpr double kStatementsTop = 36;
/// Within a box: the statement and the question about C over the picture, the answer lines
/// under it.
constexpr double kStatementHeader = 9;
constexpr int kAnswerLines = 3;
constexpr double kAnswerLine = 4.4;
/// The answer-key pages start under their heading; each box holds the statement, the picture at
/// the statement page's size and scale, and the solution's lines under it: the name, traces and
/// quadrants, then the chapter's answers in smaller type. The key's boxes are never narrower than
/// half the page, so that the answers read whole.
constexpr double kKeysTop = 24;
constexpr double kKeyHeader = 6;
constexpr int kKeyMostColumns = 2;
constexpr int kSolutionLines = 4;
constexpr double kSolutionLine = 4.2;
constexpr int kChapterLines = 4;
constexpr double kChapterLine = 3.6;
constexpr double kKeySolutionHeight =
    1 + kSolutionLines * kSolutionLine + kChapterLines * kChapterLine;
/// Two marks of a picture closer than this on paper are hard to tell apart.
constexpr double kLeastMarkGap = 3;
/// Type sizes, in points: the marks' labels and the ground line's numbers.
constexpr double kMarkLabelPoints = 7;
constexpr double kRulerNumberPoints = 5.5;

struct Box {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool Overlaps(const Box& other) const {
    return left < other.Right() && other.left < Right() && top < other.Bottom() &&
           other.top < Bottom();
  }
};

/// The statement page of a sheet of some number of exercises, and its answer-key pages, both drawn
/// at one scale.
struct StatementLayout {
  int columns = 1;
  int rows = 1;
  double cellWidth = 0;
  double cellHeight = 0;
  int tenths = 2;        // tenths of a millimetre per world unit
  int halfLength = 200;  // the ground line's reach each way from abscissa 0, in world units
  double room = 100;     // world units of picture above the ground line, and as many below
  int keyColumns = 1;
  int keyRows = 1;
  double keyCellWidth = 0;
  double keyCellHeight = 0;
  double keyPictureHeight = 0;

  double MillimetresPerUnit() const { return tenths / 10.0; }
  /// The box of exercise index, filled row by row.
  Box Cell(int index) const;
  /// The part of that box the picture takes, between the statement and the answer lines.
  Box Picture(int index) const;

  int KeysPerPage() const { return keyColumns * keyRows; }
  /// The answer-key page (0 for the first) that shows exercise index.
  int KeyPage(int index) const { return index / KeysPerPage(); }
  /// Answer-key pages of count exercises.
  int KeyPages(int count) const { return (count + KeysPerPage() - 1) / KeysPerPage(); }
  /// The box of exercise index on its answer-key page, filled row by row.
  Box KeyCell(int index) const;
  /// The part of that box the picture takes: as wide as the statement's picture and centred,
  /// under the statement, over the solution.
  Box KeyPicture(int index) const;
};

/// The layout for a count of exercises (1 to 12): 1, 2, 4, 6, 8 or 12 boxes, the fewest that hold
/// them, each picture as large as its box allows at a whole number of tenths of a millimetre per
/// unit, never so small that a point within the sliders falls outside it; the key's pictures as
/// wide and at the same scale, as many rows of them to a page as hold them with their solutions.
StatementLayout LayoutFor(int count);

/// A point of the picture with its label, as the answer key draws it. x, y in world units (y up,
/// the horizontal projection at minus the depth); the label's box in millimetres from the mark,
/// with y growing downwards, for a drawing whose abscissas grow rightwards.
struct KeyMark {
  std::string designed;  // "a", "a`", "h", "v`", "a``" ...
  double x = 0;
  double y = 0;
  Box label;
};

/// The marks of an exercise's picture drawn at mmPerUnit: A's and B's projections, the traces that
/// exist and, for a line whose points share the abscissa, the profile projections. Each label is
/// set beside its mark, clear of the labels before it and of the numbers and letters of a ground
/// line reaching halfLength each way, when a place can be found.
std::vector<KeyMark> KeyMarks(const Exercise& exercise, double mmPerUnit, int halfLength = 200);

/// The abscissas a ground line reaching halfLength each way numbers: the multiples of 50, but for
/// those within 20 units of an end, where the end strokes stand.
std::vector<int> RulerNumbers(int halfLength);

/// The boxes of the ground line's numbers under the line at mmPerUnit, from the abscissa 0.
std::vector<Box> RulerNumberBoxes(int halfLength, double mmPerUnit);

/// Whether the exercise reads well on a sheet of this layout: every mark inside the picture and
/// every label inside the key's picture, marks that are not one point at least kLeastMarkGap
/// apart at the sheet's scale, and no two labels of the key's picture overlapping each other or
/// a ruler number.
bool ReadsWellOnSheet(const Exercise& exercise, const StatementLayout& layout);
