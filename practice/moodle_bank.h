// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice/answer.h"
#include "practice/exercise.h"

// A question bank for Moodle: the exercises of a worksheet as a Moodle XML file (<quiz>) that
// Moodle's question import reads. A category question named after the title comes first, then
// one "embedded answers" (cloze) question per exercise, graded item by item:
//   - the name, a drop-down (MULTICHOICE) over every line name, the right one marked;
//   - each trace, a drop-down "tiene" / "no tiene", then for a trace that exists one NUMERICAL
//     field per coordinate (abscissa, and depth or height) with its exact value; the tolerance
//     is 0 when the exercise gives coordinates and 5 units when it gives only a picture, as the
//     practice window checks them;
//   - the quadrants, a SHORTANSWER that takes them in either order, in Roman or Arabic numerals,
//     separated by commas, blanks or hyphens, or listed with the language's "y" ("II, I y IV").
// A drawing exercise carries its picture inside the question, as a PNG in base64.

/// The quiz, in the current language: one question per exercise, in order, under the category
/// `$course$/top/<title>` (an empty title gives the worksheet's default heading). `mode` says
/// whether the questions give the picture too and how closely traces must be read.
std::string MoodleBankXml(const std::vector<Exercise>& exercises, std::string_view title,
                          PracticeMode mode);

/// Text as XML character data or an attribute value: & < > " ' as entities, and the control
/// characters XML 1.0 forbids as blanks.
std::string XmlEscaped(std::string_view text);

/// An answer of a cloze sub-question: the characters the cloze syntax reads (} # ~ / " \) behind a
/// backslash, then & < > as HTML entities, as the question text is HTML.
std::string ClozeEscaped(std::string_view text);

/// The quadrant lists a SHORTANSWER takes as right, in the forms above; "ninguno" in the current
/// language for a line in no quadrant.
std::vector<std::string> QuadrantAnswers(const std::vector<int>& quadrants);

/// A rational value as a NUMERICAL answer: the exact decimal when it has one, else rounded to
/// two decimals, with the tolerance widened by 0.01 so that both the exact value and its
/// rounding to two decimals are taken.
struct NumericalValue {
  std::string text;
  double tolerance = 0;
};
NumericalValue NumericalAnswer(const Fraction& value, double tolerance);
