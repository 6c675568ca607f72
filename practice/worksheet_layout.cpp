// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/worksheet_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "translation/notation.h"

namespace {

/// A point within the sliders lies this far from the origin at most, each way, in world units:
/// every picture holds at least this much.
constexpr int kLeastReach = 100;
/// The ground line never reaches further than this.
constexpr int kLongestHalfLength = 200;
/// Room left between a picture's ends and its box's sides, in millimetres.
constexpr double kPictureInset = 2;

constexpr double kMmPerPoint = 25.4 / 72;
// The type's extent over and under its baseline and a generous advance per letter, in ems.
constexpr double kAscent = 0.93;
constexpr double kDescent = 0.24;
constexpr double kLabelAdvance = 0.75;
constexpr double kNumberAdvance = 0.64;
/// Between a mark and its label, in millimetres.
constexpr double kLabelGap = 1.1;
/// A label's middle stands this much over its mark, in millimetres; over or under a mark on the
/// ground line by more, to clear the line and its ticks.
constexpr double kLabelRise = 1.2;
constexpr double kGroundLabelRise = 1.8;
/// Where the ground line's numbers start under it, in millimetres.
constexpr double kRulerNumberDrop = 2.2;
/// The ground line's letters stand on this much over it, in millimetres.
constexpr double kGroundLineLettersRise = 1.0;
/// Half the side of a dot or ring as a label must keep off it, in millimetres.
constexpr double kMarkRadius = 0.9;

struct Grid {
  int count, columns, rows;
};
constexpr std::array<Grid, 6> kGrids = {{
    {1, 1, 1},
    {2, 1, 2},
    {4, 2, 2},
    {6, 2, 3},
    {8, 2, 4},
    {12, 3, 4},
}};

/// Letters in a UTF-8 text: the bytes that start a character.
int Letters(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

/// The box of a label whose middle stands `rise` mm over (x, y) mm, to the right of the mark or
/// to its left.
Box LabelBox(double x, double y, int letters, bool right, double rise) {
  const double em = kMarkLabelPoints * kMmPerPoint;
  const double width = letters * kLabelAdvance * em;
  const double height = (kAscent + kDescent) * em;
  return {right ? x + kLabelGap : x - kLabelGap - width, y - rise - height / 2, width, height};
}

Box MarkBox(double x, double y) {
  return {x - kMarkRadius, y - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius};
}

double Value(const Fraction& f) { return static_cast<double>(f.num) / static_cast<double>(f.den); }

struct Wanted {
  const char* designed;
  double x, y;
  bool right;  // the side it is labelled on first
  double rise;
};

std::vector<Wanted> Marks(const Exercise& exercise) {
  const LinePoints& p = exercise.points;
  std::vector<Wanted> marks = {
      {"a", double(p.ax), -double(p.ad), false, kLabelRise},
      {"a`", double(p.ax), double(p.az), false, kLabelRise},
      {"b", double(p.bx), -double(p.bd), true, kLabelRise},
      {"b`", double(p.bx), double(p.bz), true, kLabelRise},
  };
  // Each trace is labelled on the side away from the other; a label on the ground line goes
  // under it for the trace on H's side (v) and over it for the one on V's side (h`).
  const ExactTraces traces = ExerciseTraces(exercise);
  const bool hRightOfV =
      traces.h.exists && traces.v.exists && Value(traces.h.x) >= Value(traces.v.x);
  const auto rise = [](double y, bool primed) {
    if (y != 0) return kLabelRise;
    return primed ? kGroundLabelRise : -kGroundLabelRise;
  };
  if (traces.h.exists) {
    const bool right = hRightOfV || !traces.v.exists;
    const double x = Value(traces.h.x);
    const double y = -Value(traces.h.depth);
    marks.push_back({"h", x, y, right, rise(y, false)});
    marks.push_back({"h`", x, 0, right, rise(0, true)});
  }
  if (traces.v.exists) {
    const bool right = !hRightOfV;
    const double x = Value(traces.v.x);
    const double y = Value(traces.v.height);
    marks.push_back({"v", x, 0, right, rise(0, false)});
    marks.push_back({"v`", x, y, right, rise(y, true)});
  }
  const bool onePoint = p.ax == p.bx && p.ad == p.bd && p.az == p.bz;
  if (p.ax == p.bx && !onePoint) {
    // The profile view lays each depth out along the ground line from the common abscissa.
    marks.push_back({"a``", double(p.ax + p.ad), double(p.az), true, kLabelRise});
    marks.push_back({"b``", double(p.bx + p.bd), double(p.bz), true, kLabelRise});
  }
  return marks;
}

bool Clear(const Box& box, const std::vector<Box>& taken) {
  return std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return b.Overlaps(box); });
}

/// The ground line's letters, over the line at its end: as wide as three letters.
Box GroundLineLetters(int halfLength, double mmPerUnit) {
  const double em = kMarkLabelPoints * kMmPerPoint;
  const double width = 3 * kLabelAdvance * em;
  return {halfLength * mmPerUnit - width, -kGroundLineLettersRise - kAscent * em, width,
          (kAscent + kDescent) * em};
}

}  // namespace

Box StatementLayout::Cell(int index) const {
  return {kSheetMargin + (index % columns) * cellWidth,
          kStatementsTop + (index / columns) * cellHeight, cellWidth, cellHeight};
}

Box StatementLayout::Picture(int index) const {
  const Box cell = Cell(index);
  return {cell.left, cell.top + kStatementHeader, cell.width,
          cell.height - kStatementHeader - kAnswerLines * kAnswerLine};
}

Box StatementLayout::KeyCell(int index) const {
  const int slot = index % KeysPerPage();
  return {kSheetMargin + (slot % keyColumns) * keyCellWidth,
          kKeysTop + (slot / keyColumns) * keyCellHeight, keyCellWidth, keyCellHeight};
}

Box StatementLayout::KeyPicture(int index) const {
  const Box cell = KeyCell(index);
  return {cell.left + (cell.width - cellWidth) / 2, cell.top + kKeyHeader, cellWidth,
          keyPictureHeight};
}

StatementLayout LayoutFor(int count) {
  const Grid* grid = &kGrids.back();
  for (const Grid& g : kGrids) {
    if (g.count >= count) {
      grid = &g;
      break;
    }
  }
  StatementLayout layout;
  layout.columns = grid->columns;
  layout.rows = grid->rows;
  layout.cellWidth = kSheetUsableWidth / grid->columns;
  layout.cellHeight = (kSheetUsableBottom - kStatementsTop) / grid->rows;
  const Box picture = layout.Picture(0);
  // The key: as many rows of pictures as tall as the statement's, each with its statement and
  // solution, as fit a page (at least one, its picture shortened to fit when it must), in boxes
  // at least half the page wide.
  layout.keyColumns = std::min(grid->columns, kKeyMostColumns);
  layout.keyCellWidth = std::max(layout.cellWidth, kSheetUsableWidth / layout.keyColumns);
  const double keyRoom = kSheetUsableBottom - kKeysTop;
  const double keyBox = kKeyHeader + picture.height + kKeySolutionHeight;
  layout.keyRows = std::max(1, static_cast<int>(std::floor(keyRoom / keyBox + 1e-9)));
  layout.keyCellHeight = keyRoom / layout.keyRows;
  layout.keyPictureHeight =
      std::min(picture.height, layout.keyCellHeight - kKeyHeader - kKeySolutionHeight);
  const double halfWidth = picture.width / 2 - kPictureInset;
  const double halfHeight = std::min(picture.height, layout.keyPictureHeight) / 2;
  // The largest whole tenth at which the least reach fits both ways.
  layout.tenths = std::max(
      1, static_cast<int>(std::floor(std::min(halfWidth, halfHeight) / kLeastReach * 10 + 1e-9)));
  const double mm = layout.MillimetresPerUnit();
  layout.halfLength =
      std::min(kLongestHalfLength, static_cast<int>(std::floor(halfWidth / mm / 10)) * 10);
  layout.room = halfHeight / mm;
  return layout;
}

std::vector<int> RulerNumbers(int halfLength) {
  std::vector<int> numbers;
  const int last = (halfLength - 20) / 50 * 50;
  for (int x = -last; x <= last; x += 50) numbers.push_back(x);
  return numbers;
}

std::vector<Box> RulerNumberBoxes(int halfLength, double mmPerUnit) {
  std::vector<Box> boxes;
  const double em = kRulerNumberPoints * kMmPerPoint;
  for (int x : RulerNumbers(halfLength)) {
    // As wide as the number with its sign, whichever way the abscissas run.
    const double width =
        (std::to_string(std::abs(x)).size() + (x != 0 ? 1 : 0)) * kNumberAdvance * em;
    boxes.push_back(
        {x * mmPerUnit - width / 2, kRulerNumberDrop, width, (kAscent + kDescent) * em});
  }
  return boxes;
}

std::vector<KeyMark> KeyMarks(const Exercise& exercise, double mmPerUnit, int halfLength) {
  const std::vector<Wanted> wanted = Marks(exercise);
  std::vector<Box> taken = RulerNumberBoxes(halfLength, mmPerUnit);
  taken.push_back(GroundLineLetters(halfLength, mmPerUnit));
  std::vector<Box> dots;
  for (const Wanted& w : wanted) dots.push_back(MarkBox(w.x * mmPerUnit, -w.y * mmPerUnit));
  std::vector<KeyMark> marks;
  for (const Wanted& w : wanted) {
    const double x = w.x * mmPerUnit;
    const double y = -w.y * mmPerUnit;
    const int letters = Letters(Lettered(w.designed));
    // Beside the mark on its own side, then the other; then higher, then lower.
    const double step = (kAscent + kDescent) * kMarkLabelPoints * kMmPerPoint + 0.4;
    Box chosen = LabelBox(x, y, letters, w.right, w.rise);
    bool found = false;
    for (double rise : {w.rise, w.rise + step, w.rise - step}) {
      for (bool right : {w.right, !w.right}) {
        const Box box = LabelBox(x, y, letters, right, rise);
        const bool offDots = std::none_of(dots.begin(), dots.end(), [&](const Box& d) {
          // its own mark, and any mark at the same point, sits beside it by construction
          const bool own =
              std::abs(d.left + kMarkRadius - x) < 1e-9 && std::abs(d.top + kMarkRadius - y) < 1e-9;
          return !own && d.Overlaps(box);
        });
        if (!found && offDots && Clear(box, taken)) {
          chosen = box;
          found = true;
        }
      }
    }
    taken.push_back(chosen);
    KeyMark mark;
    mark.designed = w.designed;
    mark.x = w.x;
    mark.y = w.y;
    mark.label = {chosen.left - x, chosen.top - y, chosen.width, chosen.height};
    marks.push_back(mark);
  }
  return marks;
}

bool ReadsWellOnSheet(const Exercise& exercise, const StatementLayout& layout) {
  const double mm = layout.MillimetresPerUnit();
  const std::vector<KeyMark> marks = KeyMarks(exercise, mm, layout.halfLength);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const KeyMark& m = marks[i];
    if (std::abs(m.x) > layout.halfLength || std::abs(m.y) > layout.room) return false;
    for (std::size_t j = 0; j < i; ++j) {
      const double apart = std::hypot(m.x - marks[j].x, m.y - marks[j].y);
      // Two marks at one point are one mark: their labels are what must stand apart.
      if (apart > 1e-9 && apart * mm < kLeastMarkGap) return false;
    }
  }
  // The key's picture, from its ground line's abscissa 0: the labels stay inside it, clear of the
  // statement over it and the solution under it.
  const Box picture = layout.KeyPicture(0);
  const Box inside{-picture.width / 2, -picture.height / 2, picture.width, picture.height};
  std::vector<Box> labels = RulerNumberBoxes(layout.halfLength, mm);
  labels.push_back(GroundLineLetters(layout.halfLength, mm));
  for (const KeyMark& m : marks) {
    const Box box{m.x * mm + m.label.left, -m.y * mm + m.label.top, m.label.width, m.label.height};
    if (box.left < inside.left || box.Right() > inside.Right() || box.top < inside.top ||
        box.Bottom() > inside.Bottom() || !Clear(box, labels)) {
      return false;
    }
    labels.push_back(box);
  }
  return true;
}
