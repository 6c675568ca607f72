// SPDX-License-Identifier: GPL-3.0-or-later
// Construct-and-check in the browser: the core's ConstructRound snaps, checks and draws every
// element the student places; this file turns the page's pointer and keys into its calls and
// hands back its picture, its steps and verdicts, and its score.

#include <cstddef>
#include <string>

#include "web/web_core.h"

namespace {

/// Draws the round's picture on the construct's own canvas and copies it for the page.
void DrawConstruct(ConstructState& s) {
  s.round.Paint(s.picture);
  s.picture.TakeDirty();
  s.copy.Invalidate();
  s.copy.Update(s.picture.Bits(), s.picture.Stride(), 0, 0, Session::kPictureWidth,
                Session::kPictureHeight);
}

bool ValidStep(int step) { return step >= 0 && step < kConstructStepCount; }

ConstructStep StepOf(int step) { return static_cast<ConstructStep>(step); }

}  // namespace

void WebCore::ConstructStart() {
  const Exercise& exercise = practice_.round.exercise();
  // One score for every mode: the construction goes on from the one the typed answers left.
  construct_.round.SetScore(practice_.round.score());
  construct_.round.NewExercise(exercise.kind, exercise.seed);
  construct_.last.reset();
  DrawConstruct(construct_);
}

std::string WebCore::ConstructStatement() const { return construct_.round.Statement(); }

int WebCore::ConstructStepCount() const { return kConstructStepCount; }

std::string WebCore::ConstructStepLabel(int step) const {
  return ValidStep(step) ? ConstructRound::StepLabel(StepOf(step)) : std::string();
}

int WebCore::ConstructStepState(int step) const {
  if (!ValidStep(step)) return 0;
  const ConstructMark& mark = construct_.round.Mark(StepOf(step));
  if (mark.state == StepState::Empty) return 0;
  return mark.right ? 1 : 2;
}

int WebCore::ConstructCurrentStep() const {
  return static_cast<int>(construct_.round.CurrentStep());
}

void WebCore::ConstructSelect(int step) {
  if (!ValidStep(step)) return;
  construct_.round.SelectStep(StepOf(step));
  DrawConstruct(construct_);
}

bool WebCore::ConstructNoneAllowed() const {
  // A and B always have their projections; only a trace or the seen stretch may be missing.
  return construct_.round.CurrentStep() >= ConstructStep::H;
}

/// Keeps which step the placement was for, so that its verdict can be shown and worded again.
bool WebCore::ConstructPlaced(ConstructStep step, PlaceOutcome outcome) {
  practice_.round.SetScore(construct_.round.score());
  DrawConstruct(construct_);
  if (outcome == PlaceOutcome::Refused) return false;
  construct_.last = step;
  return true;
}

bool WebCore::ConstructPlaceAt(double pixelX, double pixelY) {
  const ConstructStep step = construct_.round.CurrentStep();
  construct_.round.SetScore(practice_.round.score());
  return ConstructPlaced(step, construct_.round.PlaceAtPixel(pixelX, pixelY));
}

void WebCore::ConstructMoveCursor(int right, int up) {
  construct_.round.MoveCursor(right, up);
  DrawConstruct(construct_);
}

bool WebCore::ConstructPlaceCursor() {
  const ConstructStep step = construct_.round.CurrentStep();
  construct_.round.SetScore(practice_.round.score());
  return ConstructPlaced(step, construct_.round.PlaceAtCursor());
}

bool WebCore::ConstructPlaceNone() {
  const ConstructStep step = construct_.round.CurrentStep();
  construct_.round.SetScore(practice_.round.score());
  return ConstructPlaced(step, construct_.round.DeclareMissing(step));
}

std::string WebCore::ConstructVerdict() const {
  return construct_.last ? construct_.round.Mark(*construct_.last).text : std::string();
}

bool WebCore::ConstructVerdictRight() const {
  return construct_.last && construct_.round.Mark(*construct_.last).right;
}

bool WebCore::ConstructSettled() const { return construct_.round.Settled(); }

int WebCore::ConstructCursorX() const { return construct_.round.Cursor().x; }
int WebCore::ConstructCursorY() const { return construct_.round.Cursor().y; }

void WebCore::ConstructShowSolution() {
  construct_.round.ShowSolution();
  construct_.last.reset();
  DrawConstruct(construct_);
}

std::string WebCore::ConstructScoreText() const { return practice_.round.ScoreText(); }

void WebCore::ConstructRetranslate() {
  construct_.round.Retranslate();
  DrawConstruct(construct_);
}

ByteView WebCore::ConstructPicture() const {
  const std::size_t bytes = static_cast<std::size_t>(PictureWidth()) * PictureHeight() * 4;
  return emscripten::val(emscripten::typed_memory_view(bytes, construct_.copy.Bytes()));
}

double WebCore::ConstructPixelX(double worldX, double worldY) const {
  return ConstructPixelOf(worldX, worldY).x;
}
double WebCore::ConstructPixelY(double worldX, double worldY) const {
  return ConstructPixelOf(worldX, worldY).y;
}
