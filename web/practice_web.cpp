// SPDX-License-Identifier: GPL-3.0-or-later
// Practice in the browser: the round (exercise, checks and score) lives in the core's
// PracticeRound; this file hands the page's typed fields to it, passes its texts back, and draws
// the exercise's picture on a canvas of its own.

#include <array>
#include <cstdint>
#include <string>

#include "session/line_picture.h"
#include "web/web_core.h"
#include "words/classification.h"

namespace {

/// Draws the exercise's line as the window would, on the practice's own canvas.
void DrawExercise(PracticeState& s) {
  // The practice's canvas lives as long as the page's core, so the layer may stay on it.
  DrawLinePicture(s.picture, s.round.exercise().points);
  s.picture.TakeDirty();
  s.copy.Invalidate();
  s.copy.Update(s.picture.Bits(), s.picture.Stride(), 0, 0, Session::kPictureWidth,
                Session::kPictureHeight);
}

bool ValidItem(int item) { return item >= 0 && item < kAnswerFieldCount; }

}  // namespace

int WebCore::PracticeKindCount() const { return kLineKindCount; }
std::string WebCore::PracticeKindLabel(int kind) const {
  if (kind < 0 || kind >= kLineKindCount) return {};
  return KindLabel(static_cast<LineKind>(kind));
}

int WebCore::PracticeNameCount() const { return static_cast<int>(LineNames().size()); }
std::string WebCore::PracticeName(int index) const {
  if (index < 0 || index >= PracticeNameCount()) return {};
  return ShownLineText(LineNames()[static_cast<std::size_t>(index)]);
}

void WebCore::PracticeNew(int kind, double seed) {
  if (kind < 0 || kind >= kLineKindCount) kind = static_cast<int>(LineKind::cualquiera);
  practice_.round.NewExercise(static_cast<LineKind>(kind), ClampPracticeSeed(seed));
  DrawExercise(practice_);
}
int WebCore::PracticeSeed() const { return static_cast<int>(practice_.round.exercise().seed); }
int WebCore::PracticeMaxSeed() const { return static_cast<int>(kMaxPracticeSeed); }

int WebCore::PracticePoint(int index) const {
  const LinePoints& p = practice_.round.exercise().points;
  const std::array<std::int32_t, 6> values = {p.ax, p.ad, p.az, p.bx, p.bd, p.bz};
  return index >= 0 && index < 6 ? values[static_cast<std::size_t>(index)] : 0;
}

ByteView WebCore::PracticePicture() const {
  const std::size_t bytes = static_cast<std::size_t>(PictureWidth()) * PictureHeight() * 4;
  return emscripten::val(emscripten::typed_memory_view(bytes, practice_.copy.Bytes()));
}

std::string WebCore::PracticeStatement(bool picture) const {
  return practice_.round.Statement(picture ? PracticeMode::Picture : PracticeMode::Coordinates);
}

int WebCore::PracticeCheck(int nameIndex, bool picture, const std::string& traceH,
                           const std::string& traceV, const std::string& quadrants) {
  TypedAnswer typed;
  typed.name = nameIndex;
  typed.traceH = traceH;
  typed.traceV = traceV;
  typed.quadrants = quadrants;
  typed.mode = picture ? PracticeMode::Picture : PracticeMode::Coordinates;
  switch (practice_.round.Check(typed)) {
    case CheckOutcome::Unread:
      return 0;
    case CheckOutcome::Counted:
      return 1;
    case CheckOutcome::NotCounted:
      return 2;
  }
  return 0;
}

void WebCore::PracticeRetranslate() { practice_.round.Retranslate(); }

void WebCore::PracticeRedraw() { DrawExercise(practice_); }

std::string WebCore::PracticeMessage(int field) const {
  return ValidItem(field) ? practice_.round.Messages()[static_cast<std::size_t>(field)]
                          : std::string();
}

std::string WebCore::PracticeVerdict(int item) const {
  if (!ValidItem(item) || !practice_.round.LastVerdict()) return {};
  return practice_.round.VerdictItems()[static_cast<std::size_t>(item)]->text;
}
bool WebCore::PracticeVerdictRight(int item) const {
  if (!ValidItem(item) || !practice_.round.LastVerdict()) return false;
  return practice_.round.VerdictItems()[static_cast<std::size_t>(item)]->right;
}

int WebCore::PracticeSolutionCount() {
  return static_cast<int>(practice_.round.ShowSolution().size());
}
std::string WebCore::PracticeSolutionLine(int index) const {
  const auto& lines = practice_.round.SolutionLines();
  if (index < 0 || index >= static_cast<int>(lines.size())) return {};
  return lines[static_cast<std::size_t>(index)];
}

std::string WebCore::PracticeScoreText() const { return practice_.round.ScoreText(); }
std::string WebCore::PracticeLateNotice() const { return PracticeRound::LateNotice(); }
