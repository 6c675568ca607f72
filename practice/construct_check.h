// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "graphics/canvas.h"
#include "practice/answer.h"
#include "practice/exercise.h"

// Construct and check: the exercise gives A and B, and the student draws the solution on an
// empty picture, element by element: the projections a, a`, b, b`, the traces h, h`, v, v`
// (or says that a trace is missing), and the ends of the seen stretch (or says there is none).
// Each element is checked against the exact solution the moment it is placed, and may be
// placed again until it is right. Positions are world units of the picture, snapped to whole
// units: a projection on H stands at (abscissa, -depth), one on V at (abscissa, height).

/// The elements in the order the student places them.
enum class ConstructStep { A, A2, B, B2, H, H2, V, V2, SeenStart, SeenEnd };
constexpr int kConstructStepCount = 10;

/// How far a click may fall from the exact place and still be right, in world units along each
/// axis. The keyboard places exactly: on the whole unit nearest the exact place.
constexpr double kClickTolerance = 2.0;

/// What a step holds.
enum class StepState {
  Empty,    // nothing placed yet
  Placed,   // a point at (x, y)
  Missing,  // declared missing: "no tiene" for a trace, "ninguno" for the seen stretch
};

/// One step as the student left it, and its check.
struct ConstructMark {
  StepState state = StepState::Empty;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool right = false;
  bool firstRight = false;  // the step's first answer was right
  std::string text;         // "h: correcto." or what is wrong, with a hint; empty while Empty
};

/// A whole point of the picture in world units.
struct ConstructPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

/// A place on the picture in its logical pixels (457 x 417), left to right and top to bottom.
struct PicturePixel {
  double x = 0;
  double y = 0;
};

/// The world point nearest the picture's pixel, snapped to whole units. With abscissas drawn
/// growing leftwards (the Portuguese lettering) the pixel is read mirrored, as the picture is.
ConstructPoint ConstructWorldAt(double pixelX, double pixelY);
/// The picture's pixel at the centre of a world point, in the current lettering.
PicturePixel ConstructPixelOf(double worldX, double worldY);

/// What a placement did.
enum class PlaceOutcome {
  Right,    // checked right
  Wrong,    // checked wrong; the step's text says why
  Refused,  // not a step that can take this answer (a projection of A or B declared missing)
};

class ConstructRound {
 public:
  /// A round on the exercise "cualquiera" of seed 0, with an empty score.
  ConstructRound();

  /// Makes the exercise of a kind and seed and empties every step; the score stays.
  void NewExercise(LineKind kind, std::uint32_t seed);
  const Exercise& exercise() const { return exercise_; }
  const Score& score() const { return score_; }
  /// Carries a score over from another practice mode, so that the window keeps one score.
  void SetScore(const Score& score) { score_ = score; }

  /// "A (x, d, z)   B (x, d, z)" and what to do, in the current language.
  std::string Statement() const;
  /// "Aciertos: 2 · Fallos: 1 · Racha: 0" in the current language.
  std::string ScoreText() const;

  /// The step a click or Enter places: after each placement the next one still empty, else
  /// the first one that is wrong.
  ConstructStep CurrentStep() const { return current_; }
  /// Chooses the step to place or move next.
  void SelectStep(ConstructStep step) { current_ = step; }
  /// The step's letter in the current lettering ("a", "h`", A′, H″ ...), or "tramo visto (1)"
  /// and "(2)" for the seen stretch's ends, in the current language.
  static std::string StepLabel(ConstructStep step);

  /// Places a step at the world point, snapped to whole units, and checks it: within
  /// kClickTolerance of the exact place for a click, on the nearest whole unit when `exact` (the
  /// keyboard). The first time every step holds an answer the exercise counts, right when every
  /// step's first answer was right.
  PlaceOutcome Place(ConstructStep step, double worldX, double worldY, bool exact);
  /// Places the current step at a pixel of the picture, as a click does.
  PlaceOutcome PlaceAtPixel(double pixelX, double pixelY);
  /// Declares the current step's trace missing ("no tiene"; both of its projections), or the
  /// seen stretch missing (both ends). A projection of A or B is refused.
  PlaceOutcome DeclareMissing(ConstructStep step);

  const ConstructMark& Mark(ConstructStep step) const {
    return marks_[static_cast<std::size_t>(step)];
  }
  /// Whether every step is right.
  bool Solved() const;
  /// Whether every step holds an answer.
  bool Complete() const;
  /// Whether the exercise has gone into the score (or its solution was seen, and it never will).
  bool Settled() const { return settled_; }

  /// The keyboard cursor, in world units; it starts on the origin.
  ConstructPoint Cursor() const { return cursor_; }
  /// Moves the cursor by screen steps (`right` columns to the right, `up` rows up, one world
  /// unit each), whichever way the abscissas grow; it stays inside the frame.
  void MoveCursor(int right, int up);
  /// Places the current step on the cursor, exactly.
  PlaceOutcome PlaceAtCursor();
  /// Whether the cursor is drawn: after the keyboard moved it, until a click.
  bool CursorShown() const { return cursorShown_; }

  /// Places every step right; the exercise no longer counts.
  void ShowSolution();

  /// Words every step's text in the current language again; nothing is checked or counted anew.
  void Retranslate();

  /// Draws the picture: the ruled ground line, the marks, the student's lines and the seen
  /// stretch, and the cursor, on the canvas (457 x 417, or its fine twin where it has one).
  void Paint(Canvas& canvas) const;

 private:
  /// Checks the step as it stands and words its text.
  void Judge(ConstructStep step);
  /// The step after a placement: the next empty one after `from`, else the first wrong one.
  void Advance(ConstructStep from);
  /// Counts the exercise the first time every step holds an answer.
  void CountWhenComplete();

  Exercise exercise_;
  Score score_;
  std::array<ConstructMark, kConstructStepCount> marks_{};
  std::array<bool, kConstructStepCount> exact_{};  // the step was placed from the keyboard
  ConstructStep current_ = ConstructStep::A;
  ConstructPoint cursor_{};
  bool cursorShown_ = false;
  bool settled_ = false;
};
