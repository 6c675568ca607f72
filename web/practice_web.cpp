// SPDX-License-Identifier: GPL-3.0-or-later
// Practice in the browser: an exercise of a chosen kind and seed, its picture on a canvas of its
// own, the student's typed answer read whole and checked item by item, the solution and the
// score of the visit.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/line_picture.h"
#include "translation/translate.h"
#include "web/web_core.h"
#include "words/classification.h"

namespace {

/// Draws the exercise's line as the window would, on the practice's own canvas.
void DrawExercise(PracticeState& s) {
  // The practice's canvas lives as long as the page's core, so the layer may stay on it.
  DrawLinePicture(s.picture, s.exercise.points);
  s.picture.TakeDirty();
  s.copy.Invalidate();
  s.copy.Update(s.picture.Bits(), s.picture.Stride(), 0, 0, Session::kPictureWidth,
                Session::kPictureHeight);
}

/// Words the verdict on an answer in the current language; true when every item is right.
bool Judge(PracticeState& s, const Answer& answer) {
  const Verdict verdict = CheckAnswer(
      s.exercise, answer, s.checkedPicture ? PracticeMode::Picture : PracticeMode::Coordinates);
  const std::array<const ItemVerdict*, 4> items = {&verdict.name, &verdict.h, &verdict.v,
                                                   &verdict.quadrants};
  for (std::size_t i = 0; i < items.size(); ++i) {
    s.verdict[i] = items[i]->text;
    s.verdictRight[i] = items[i]->right;
  }
  return verdict.AllRight();
}

/// Reads the answer typed for the last check, writing a message for each field that cannot be
/// read; the answer when every field could.
std::optional<Answer> ReadAnswer(PracticeState& s) {
  const Parsed<TraceReading> h = ParseTrace(s.checkedInputs[0], 'H');
  const Parsed<TraceReading> v = ParseTrace(s.checkedInputs[1], 'V');
  const Parsed<std::vector<int>> quadrants = ParseQuadrants(s.checkedInputs[2]);
  const bool named = s.checkedName >= 0 && s.checkedName < static_cast<int>(LineNames().size());
  s.messages = {named ? std::string() : Tr("Practicar", "Elija el nombre de la recta."), h.error,
                v.error, quadrants.error};
  if (!named || !h.value || !v.value || !quadrants.value) return std::nullopt;
  Answer answer;
  answer.name = LineNames()[static_cast<std::size_t>(s.checkedName)];
  answer.h = *h.value;
  answer.v = *v.value;
  answer.quadrants = *quadrants.value;
  return answer;
}

bool ValidItem(int item) { return item >= 0 && item <= 3; }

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
  PracticeState& s = practice_;
  if (kind < 0 || kind >= kLineKindCount) kind = static_cast<int>(LineKind::cualquiera);
  // below zero, or not a number (which fails every comparison): seed 0
  const double clamped = !(seed > 0) ? 0 : (seed > 4294967295.0 ? 4294967295.0 : seed);
  s.exercise = MakeExercise(static_cast<LineKind>(kind), static_cast<std::uint32_t>(clamped));
  s.settled = false;
  s.verdict = {};
  s.verdictRight = {};
  s.messages = {};
  s.solution.clear();
  s.checked = false;
  s.checkedAnswer.reset();
  DrawExercise(s);
}

int WebCore::PracticePoint(int index) const {
  const LinePoints& p = practice_.exercise.points;
  const std::array<std::int32_t, 6> values = {p.ax, p.ad, p.az, p.bx, p.bd, p.bz};
  return index >= 0 && index < 6 ? values[static_cast<std::size_t>(index)] : 0;
}

ByteView WebCore::PracticePicture() const {
  const std::size_t bytes = static_cast<std::size_t>(PictureWidth()) * PictureHeight() * 4;
  return emscripten::val(emscripten::typed_memory_view(bytes, practice_.copy.Bytes()));
}

int WebCore::PracticeCheck(int nameIndex, bool picture, const std::string& traceH,
                           const std::string& traceV, const std::string& quadrants) {
  PracticeState& s = practice_;
  s.checked = true;
  s.checkedName = nameIndex;
  s.checkedPicture = picture;
  s.checkedInputs = {traceH, traceV, quadrants};
  s.verdict = {};
  s.verdictRight = {};
  s.checkedAnswer = ReadAnswer(s);
  if (!s.checkedAnswer) return 0;
  const bool allRight = Judge(s, *s.checkedAnswer);
  if (!s.settled) {
    s.score.Record(allRight);
    s.settled = true;
    return 1;
  }
  return 2;
}

void WebCore::PracticeRetranslate() {
  PracticeState& s = practice_;
  // A field read at the check stays read, even when the new language would not know a word it
  // holds.
  if (s.checkedAnswer) {
    Judge(s, *s.checkedAnswer);
  } else if (s.checked) {
    const std::array<std::string, 4> before = s.messages;
    ReadAnswer(s);
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i].empty()) s.messages[i].clear();
    }
  }
  if (!s.solution.empty()) s.solution = Solution(s.exercise);
}

void WebCore::PracticeRedraw() { DrawExercise(practice_); }

std::string WebCore::PracticeMessage(int field) const {
  return ValidItem(field) ? practice_.messages[static_cast<std::size_t>(field)] : std::string();
}

std::string WebCore::PracticeVerdict(int item) const {
  return ValidItem(item) ? practice_.verdict[static_cast<std::size_t>(item)] : std::string();
}
bool WebCore::PracticeVerdictRight(int item) const {
  return ValidItem(item) && practice_.verdictRight[static_cast<std::size_t>(item)];
}

int WebCore::PracticeSolutionCount() {
  practice_.solution = Solution(practice_.exercise);
  practice_.settled = true;
  return static_cast<int>(practice_.solution.size());
}
std::string WebCore::PracticeSolutionLine(int index) const {
  const auto& lines = practice_.solution;
  if (index < 0 || index >= static_cast<int>(lines.size())) return {};
  return lines[static_cast<std::size_t>(index)];
}

int WebCore::PracticeScore(int which) const {
  const Score& score = practice_.score;
  return which == 0 ? score.right : which == 1 ? score.wrong : which == 2 ? score.streak : 0;
}
