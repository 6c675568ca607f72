// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/chapter.h"
#include "practice/answer.h"
#include "practice/exercise.h"

// The questions of an exercise beyond its name, traces and quadrants: where the line meets the
// two bisectors, the true length of AB and its angles with H and V, and the point C of the line
// at a given abscissa. Each answer is checked with a hint that says why.

/// A bisector point as the student gives it: "no tiene" (parallel), "contenida" (the line lies
/// in the bisector), or its abscissa, depth and height.
struct BisectorReading {
  Meeting kind = Meeting::Point;  // Point, Parallel or Contained
  double x = 0;
  double depth = 0;
  double height = 0;
};

/// Reads a bisector point: "no tiene", "contenida", or three numbers such as "40/3, 100/3,
/// 100/3", "13.33 33.33 33.33" or, with decimal commas, "13,33; 33,33; 33,33".
Parsed<BisectorReading> ParseBisectorPoint(std::string_view text);
/// Reads one number: whole, decimal (point or comma) or a fraction "40/3".
Parsed<double> ParseMeasure(std::string_view text);
/// Reads the two coordinates of C that the line fixes, depth and height ("30, 40").
Parsed<std::vector<double>> ParsePointC(std::string_view text);

/// Where C is asked for: the abscissa halfway between A's and B's, down to a multiple of five;
/// for a line whose points share the abscissa, the depth (PointOfLineAt's rule).
Fraction PointCAlong(const Exercise& exercise);
/// The question about C in words: "Punto C de la recta de abscisa 0: alejamiento y cota".
std::string PointCQuestion(const Exercise& exercise);

struct ChapterAnswer {
  std::optional<BisectorReading> first;
  std::optional<BisectorReading> second;
  std::optional<double> trueLength;
  std::optional<double> alpha;  // degrees
  std::optional<double> beta;
  std::optional<std::vector<double>> pointC;  // the two coordinates PointCQuestion asks for
};

/// Checks each item given: from the coordinates to the hundredth, read off a drawing within half
/// a unit or half a degree. Items not given are left out.
std::vector<ItemVerdict> CheckChapter(const Exercise& exercise, const ChapterAnswer& answer,
                                      PracticeMode mode);

/// The exact answers, one short line each: the two bisector points, the true length with its
/// angles, point C.
std::vector<std::string> ChapterSolution(const Exercise& exercise);
