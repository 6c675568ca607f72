// SPDX-License-Identifier: GPL-3.0-or-later
// Practice in the browser: the round (exercise, checks and score) lives in the core's
// PracticeRound; this file hands the page's typed fields to it, passes its texts back, and draws
// the exercise's picture on a canvas of its own.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "session/practice_picture.h"
#include "web/web_core.h"
#include "words/classification.h"

namespace {

/// Draws the exercise's line for reading off, on the practice's own canvas.
void DrawExercise(PracticeState& s) {
  // The practice's canvas lives as long as the page's core, so the layer may stay on it.
  DrawPracticePicture(s.picture, s.round.exercise().points);
  s.picture.TakeDirty();
  s.copy.Invalidate();
  s.copy.Update(s.picture.Bits(), s.picture.Stride(), 0, 0, Session::kPictureWidth,
                Session::kPictureHeight);
}

bool ValidItem(int item) { return item >= 0 && item < kAnswerFieldCount; }

/// Reads the chapter's typed answers as the desktop's window does: a blank field is left out,
/// one that cannot be read gets its message. With `keep`, the answers read before stay as they
/// were and only the messages are worded again, so that "none" typed in English is not lost
/// when the page turns to Spanish.
void ReadChapter(ChapterCheck& check, bool keep) {
  const auto read = [&check, keep](int field, auto parse, auto& into) {
    std::string& message = check.messages[static_cast<std::size_t>(field)];
    const std::string& typed = check.typed[static_cast<std::size_t>(field)];
    if (keep ? message.empty() : typed.find_first_not_of(" \t\r\n") == std::string::npos) return;
    auto parsed = parse(typed);
    message = parsed.error;
    if (!keep && parsed.value) into = *parsed.value;
  };
  ChapterAnswer& answer = check.answer;
  read(0, ParseBisectorPoint, answer.first);
  read(1, ParseBisectorPoint, answer.second);
  read(2, ParseMeasure, answer.trueLength);
  read(3, ParseMeasure, answer.alpha);
  read(4, ParseMeasure, answer.beta);
  read(5, ParsePointC, answer.pointC);
}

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
  practice_.chapter.reset();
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

void WebCore::PracticeRetranslate() {
  practice_.round.Retranslate();
  // Checking the chapter again only words it anew: it never counts in the score.
  if (ChapterCheck* check = practice_.chapter ? &*practice_.chapter : nullptr) {
    ReadChapter(*check, true);
    check->verdict = CheckChapter(practice_.round.exercise(), check->answer, check->mode);
  }
}

void WebCore::PracticeCheckChapter(bool picture, const std::string& bisector1,
                                   const std::string& bisector2, const std::string& trueLength,
                                   const std::string& alpha, const std::string& beta,
                                   const std::string& pointC) {
  ChapterCheck check;
  check.typed = {bisector1, bisector2, trueLength, alpha, beta, pointC};
  check.mode = picture ? PracticeMode::Picture : PracticeMode::Coordinates;
  ReadChapter(check, false);
  check.verdict = CheckChapter(practice_.round.exercise(), check.answer, check.mode);
  practice_.chapter = std::move(check);
}

std::string WebCore::PracticeChapterMessage(int field) const {
  if (field < 0 || field >= kChapterFieldCount || !practice_.chapter) return {};
  return practice_.chapter->messages[static_cast<std::size_t>(field)];
}

int WebCore::PracticeChapterVerdictCount() const {
  return practice_.chapter ? static_cast<int>(practice_.chapter->verdict.size()) : 0;
}
std::string WebCore::PracticeChapterVerdict(int item) const {
  if (item < 0 || item >= PracticeChapterVerdictCount()) return {};
  return practice_.chapter->verdict[static_cast<std::size_t>(item)].text;
}
bool WebCore::PracticeChapterVerdictRight(int item) const {
  if (item < 0 || item >= PracticeChapterVerdictCount()) return false;
  return practice_.chapter->verdict[static_cast<std::size_t>(item)].right;
}

std::string WebCore::PracticePointCQuestion() const {
  return PointCQuestion(practice_.round.exercise()) + ':';
}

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
  const std::size_t round = practice_.round.ShowSolution().size();
  return static_cast<int>(round + ChapterSolution(practice_.round.exercise()).size());
}
std::string WebCore::PracticeSolutionLine(int index) const {
  // The round's lines (name, traces, quadrants), then the chapter's; none before they are asked.
  if (index < 0 || practice_.round.SolutionLines().empty()) return {};
  const auto& lines = practice_.round.SolutionLines();
  const auto at = static_cast<std::size_t>(index);
  if (at < lines.size()) return lines[at];
  const std::vector<std::string> chapter = ChapterSolution(practice_.round.exercise());
  return at - lines.size() < chapter.size() ? chapter[at - lines.size()] : std::string();
}

std::string WebCore::PracticeScoreText() const { return practice_.round.ScoreText(); }
std::string WebCore::PracticeLateNotice() const { return PracticeRound::LateNotice(); }
