// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

#include "practice/exercise.h"

// Worksheets for the classroom: an A4 PDF with the statements of a set of exercises, each over a
// ground line ready to draw on, and answer-key pages with each line's dihedral picture drawn to
// scale. Everything is drawn as vectors at a whole number of tenths of a millimetre per world
// unit (one step of a slider), printed on each page, so that a student can measure on paper: the
// statements as large as their boxes allow, the key at the same scale, each of its pictures as
// large as the statement's.

/// Exercises a worksheet holds: all of them fit on the statement page.
constexpr int kMaxWorksheetExercises = 12;

enum class WorksheetContents { Both, StatementsOnly, KeyOnly };

struct WorksheetOptions {
  int count = 6;                                      // 1..kMaxWorksheetExercises
  std::vector<LineKind> kinds{LineKind::cualquiera};  // the exercises cycle through them
  std::uint32_t seed = 0;                             // exercise i (from 0) starts from seed + i
  WorksheetContents contents = WorksheetContents::Both;
  QString title;  // the teacher's heading; plain text, empty for the default one
};

/// The exercises of a worksheet, in order: kind i modulo the kinds, from seed + i on, each one
/// that reads well at the sheet's scale.
std::vector<Exercise> WorksheetExercises(const WorksheetOptions& options);

/// The worksheet as the bytes of a PDF file. On failure puts the reason, in the current
/// language, in *error.
bool WorksheetPdf(const WorksheetOptions& options, QByteArray* pdf, QString* error);

/// Writes the worksheet as a PDF file at path, whole or not at all: an earlier file of that name
/// stays as it was when the write fails. On failure puts the reason, in the current language,
/// in *error.
bool WriteWorksheet(const WorksheetOptions& options, const QString& path, QString* error);

/// Pages of the worksheet: the statement page, then the answer-key pages.
int WorksheetPageCount(const WorksheetOptions& options);
/// On the statement page, where the abscissa 0 of exercise index's ground line lies, in
/// millimetres from the page's top-left corner.
QPointF StatementOrigin(int index, int count);
/// Millimetres per world unit of the pictures, the statements' and the key's, for count
/// exercises.
double StatementMillimetresPerUnit(int count);
/// The answer-key page (0 for the first key page) that shows exercise index of count.
int KeyPage(int index, int count);
/// On its answer-key page, where the ground line's abscissa 0 of exercise index of count lies, in
/// millimetres from the page's top-left corner.
QPointF KeyOrigin(int index, int count);
