// SPDX-License-Identifier: GPL-3.0-or-later
// Practice in the browser: an exercise of a chosen kind and seed, its picture on a canvas of its
// own, the student's typed answer read and checked item by item, the solution and the score of
// the visit. The page writes typed text into fixed input buffers and reads texts back as UTF-8
// pointers valid until the next call of the same function.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/classification.h"
#include "graphics/canvas.h"
#include "practice/answer.h"
#include "practice/exercise.h"
#include "session/line_picture.h"
#include "session/session.h"
#include "translation/translate.h"
#include "web/picture_copy.h"

namespace {

constexpr int kInputBytes = 256;
/// The answer's typed fields: trace H, trace V, quadrants.
constexpr int kInputCount = 3;

struct Practice {
  Exercise exercise = MakeExercise(LineKind::cualquiera, 0);
  bool settled = false;  // already counted in the score, or its solution shown
  Score score;
  std::array<std::array<char, kInputBytes>, kInputCount> inputs{};
  std::array<std::string, 4> verdict;  // one line per item, empty before a check
  std::array<bool, 4> verdictRight{};
  std::array<std::string, 4> messages;  // what could not be read: name, H, V, quadrants
  std::vector<std::string> solution;
  std::string text;  // the last text handed out
  // The last check as it was typed, to word its messages and verdict again in another language.
  bool checked = false;
  int checkedName = -1;
  bool checkedPicture = false;
  std::array<std::string, kInputCount> checkedInputs;
  std::optional<Answer> checkedAnswer;  // when the whole answer could be read
  Canvas picture{Session::kPictureWidth, Session::kPictureHeight};
  PictureCopy copy{Session::kPictureWidth, Session::kPictureHeight};
};

Practice& State() {
  static Practice state;
  return state;
}

/// Draws the exercise's line as the window would, on the practice's own canvas.
void DrawExercise(Practice& s) {
  // The practice's canvas lives as long as the page, so the layer may stay on it.
  DrawLinePicture(s.picture, s.exercise.points);
  s.picture.TakeDirty();
  s.copy.Invalidate();
  s.copy.Update(s.picture.Bits(), s.picture.Stride(), 0, 0, Session::kPictureWidth,
                Session::kPictureHeight);
}

const char* Out(std::string text) {
  State().text = std::move(text);
  return State().text.c_str();
}

/// Words the verdict on an answer in the current language; true when every item is right.
bool Judge(Practice& s, const Answer& answer) {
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
std::optional<Answer> ReadAnswer(Practice& s) {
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

}  // namespace

extern "C" {

/// The kinds to choose from, 0..8 in LineKind's order (8 is "cualquiera"), as a student reads
/// them; null beyond.
EMSCRIPTEN_KEEPALIVE int BreloxPracticeKindCount() { return kLineKindCount; }
EMSCRIPTEN_KEEPALIVE const char* BreloxPracticeKindLabel(int kind) {
  if (kind < 0 || kind >= kLineKindCount) return nullptr;
  return Out(std::string(KindLabel(static_cast<LineKind>(kind))));
}

/// The line names a student chooses from, as the current language writes them; null beyond.
EMSCRIPTEN_KEEPALIVE int BreloxPracticeNameCount() { return static_cast<int>(LineNames().size()); }
EMSCRIPTEN_KEEPALIVE const char* BreloxPracticeName(int index) {
  if (index < 0 || index >= BreloxPracticeNameCount()) return nullptr;
  return Out(ShownLineText(LineNames()[static_cast<std::size_t>(index)]));
}

/// A new exercise of kind 0..8 from a seed, its picture drawn; the last check, messages and
/// solution are forgotten. An unknown kind means "cualquiera".
EMSCRIPTEN_KEEPALIVE void BreloxPracticeNew(int kind, double seed) {
  Practice& s = State();
  if (kind < 0 || kind >= kLineKindCount) kind = static_cast<int>(LineKind::cualquiera);
  const double clamped = seed < 0 ? 0 : (seed > 4294967295.0 ? 4294967295.0 : seed);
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

/// The exercise's coordinates 0..5: abscissa, depth and height of A, then of B.
EMSCRIPTEN_KEEPALIVE int BreloxPracticePoint(int index) {
  const LinePoints& p = State().exercise.points;
  const std::array<std::int32_t, 6> values = {p.ax, p.ad, p.az, p.bx, p.bd, p.bz};
  return index >= 0 && index < 6 ? values[static_cast<std::size_t>(index)] : 0;
}

/// The exercise's picture as RGBA bytes, Session::kPictureWidth x kPictureHeight.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* BreloxPracticePicture() { return State().copy.Bytes(); }

/// Buffer 0..2 (trace H, trace V, quadrants) of kInputBytes bytes where the page writes what
/// the student typed, as UTF-8 ending in a zero byte.
EMSCRIPTEN_KEEPALIVE char* BreloxPracticeInput(int field) {
  if (field < 0 || field >= kInputCount) return nullptr;
  return State().inputs[static_cast<std::size_t>(field)].data();
}
EMSCRIPTEN_KEEPALIVE int BreloxPracticeInputBytes() { return kInputBytes; }

/// Checks the answer typed in the buffers with name nameIndex of the names (-1: none chosen);
/// picture 1 when the exercise was read from its picture. Returns 0 when something could not be
/// read (BreloxPracticeMessage says what; nothing is checked or counted), 1 when checked.
EMSCRIPTEN_KEEPALIVE int BreloxPracticeCheck(int nameIndex, int picture) {
  Practice& s = State();
  s.checked = true;
  s.checkedName = nameIndex;
  s.checkedPicture = picture != 0;
  for (std::size_t i = 0; i < s.inputs.size(); ++i) {
    s.inputs[i].back() = '\0';
    s.checkedInputs[i] = s.inputs[i].data();
  }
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

/// Words the last check's messages or verdict and the solution shown again, in the current
/// language; nothing is checked or counted again. A field read at the check stays read, even
/// when the new language would not know a word it holds.
EMSCRIPTEN_KEEPALIVE void BreloxPracticeRetranslate() {
  Practice& s = State();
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

/// Draws the exercise's picture again, after the lettering changed.
EMSCRIPTEN_KEEPALIVE void BreloxPracticeRedraw() { DrawExercise(State()); }

/// The message of field 0..3 (name, trace H, trace V, quadrants) from the last check; empty
/// when it was read.
EMSCRIPTEN_KEEPALIVE const char* BreloxPracticeMessage(int field) {
  if (field < 0 || field > 3) return "";
  return State().messages[static_cast<std::size_t>(field)].c_str();
}

/// Item 0..3 of the last check (name, trace H, trace V, quadrants): its text, and 1 if right.
EMSCRIPTEN_KEEPALIVE const char* BreloxPracticeVerdict(int item) {
  if (item < 0 || item > 3) return "";
  return State().verdict[static_cast<std::size_t>(item)].c_str();
}
EMSCRIPTEN_KEEPALIVE int BreloxPracticeVerdictRight(int item) {
  return item >= 0 && item <= 3 && State().verdictRight[static_cast<std::size_t>(item)] ? 1 : 0;
}

/// The solution's lines; asking for them settles the exercise, which then no longer counts.
EMSCRIPTEN_KEEPALIVE int BreloxPracticeSolutionCount() {
  Practice& s = State();
  s.solution = Solution(s.exercise);
  s.settled = true;
  return static_cast<int>(s.solution.size());
}
EMSCRIPTEN_KEEPALIVE const char* BreloxPracticeSolutionLine(int index) {
  const auto& lines = State().solution;
  if (index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
  return lines[static_cast<std::size_t>(index)].c_str();
}

/// The visit's score: 0 right answers, 1 wrong ones, 2 right ones in a row.
EMSCRIPTEN_KEEPALIVE int BreloxPracticeScore(int which) {
  const Score& score = State().score;
  return which == 0 ? score.right : which == 1 ? score.wrong : which == 2 ? score.streak : 0;
}

}  // extern "C"
