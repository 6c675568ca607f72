// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_round.h"

#include <cmath>

#include "translation/translate.h"

// The limits are applied before the cast, since converting a double outside the range of the
// integer type is undefined. 12.7 gives 12, 0.4 gives 0, and infinity gives kMaxPracticeSeed.
std::uint32_t ClampPracticeSeed(double seed) {
  // below zero, or not a number (which fails every comparison): seed 0
  if (!(seed > 0)) return 0;
  if (seed >= kMaxPracticeSeed) return kMaxPracticeSeed;
  return static_cast<std::uint32_t>(std::trunc(seed));
}

PracticeRound::PracticeRound() : exercise_(MakeExercise(LineKind::cualquiera, 0)) {}

// Everything tied to the previous exercise is reset together, so no old verdict or solution can be
// shown beside the new line. Clearing settled_ lets the next readable answer count.
void PracticeRound::NewExercise(LineKind kind, std::uint32_t seed) {
  exercise_ = MakeExercise(kind, seed);
  settled_ = false;
  checked_.reset();
  messages_ = {};
  verdict_.reset();
  solutionShown_ = false;
  solution_.clear();
}

CheckOutcome PracticeRound::Check(const TypedAnswer& typed) {
  Reading reading;
  reading.typed = typed;
  reading.h = ParseTrace(typed.traceH, 'H');
  reading.v = ParseTrace(typed.traceV, 'V');
  reading.quadrants = ParseQuadrants(typed.quadrants);
  // Taken before settled_ changes below, so the answer that counts is not itself marked late.
  reading.late = settled_;
  // Judge works from checked_, so the reading must be stored before the call.
  checked_ = std::move(reading);
  Judge();
  // What cannot be read is no answer: nothing is checked and the score stays.
  if (!verdict_) return CheckOutcome::Unread;
  if (checked_->late) return CheckOutcome::NotCounted;
  // Reached at most once per exercise: settled_ is set right after, and an unread answer returns
  // earlier without setting it, so the student may try again.
  score_.Record(verdict_->AllRight());
  settled_ = true;
  return CheckOutcome::Counted;
}

// Derives messages_ and verdict_ from checked_ alone and leaves score_ and settled_ untouched,
// which is why Retranslate can call it without counting an answer twice.
void PracticeRound::Judge() {
  messages_ = {};
  verdict_.reset();
  if (!checked_) return;
  const Reading& r = *checked_;
  const bool named = r.typed.name >= 0 && r.typed.name < static_cast<int>(LineNames().size());
  messages_ = {named ? std::string() : Tr("Practicar", "Elija el nombre de la recta."), r.h.error,
               r.v.error, r.quadrants.error};
  // One unread field is enough to leave verdict_ empty; the fields that were read are not judged
  // on their own.
  if (!named || !r.h.value || !r.v.value || !r.quadrants.value) return;
  Answer answer;
  answer.name = LineNames()[static_cast<std::size_t>(r.typed.name)];
  answer.h = *r.h.value;
  answer.v = *r.v.value;
  answer.quadrants = *r.quadrants.value;
  verdict_ = CheckAnswer(exercise_, answer, r.typed.mode);
}

// The pointers lead into verdict_, so they hold only until the next Check, Retranslate or
// NewExercise. Without a verdict all of them are null.
std::array<const ItemVerdict*, kAnswerFieldCount> PracticeRound::VerdictItems() const {
  if (!verdict_) return {};
  return {&verdict_->name, &verdict_->h, &verdict_->v, &verdict_->quadrants};
}

const std::vector<std::string>& PracticeRound::ShowSolution() {
  solution_ = Solution(exercise_);
  solutionShown_ = true;
  // Only later checks become late; a verdict already given keeps its own late flag.
  settled_ = true;
  return solution_;
}

void PracticeRound::Retranslate() {
  if (checked_) {
    // A message is said again in the new language; a field read stays read, even when the new
    // language would not know a word it holds.
    Reading& r = *checked_;
    // Only the wording of an error is replaced. If the text now parses, the old error stays and
    // the field remains unread.
    const auto again = [](auto& parsed, const auto& reparsed) {
      if (!parsed.value && !reparsed.error.empty()) parsed.error = reparsed.error;
    };
    again(r.h, ParseTrace(r.typed.traceH, 'H'));
    again(r.v, ParseTrace(r.typed.traceV, 'V'));
    again(r.quadrants, ParseQuadrants(r.typed.quadrants));
    Judge();
  }
  // A solution not yet shown stays empty, so a change of language does not reveal it through
  // SolutionLines.
  if (solutionShown_) solution_ = Solution(exercise_);
}

std::string PracticeRound::Statement(PracticeMode mode) const {
  if (mode == PracticeMode::Picture) {
    return Tr("Practicar",
              "Lea la recta en el dibujo: nómbrela y dé sus trazas y los cuadrantes que "
              "atraviesa. En las trazas se admiten 5 unidades de diferencia.");
  }
  const LinePoints& p = exercise_.points;
  const auto point = [](const char* name, std::int32_t x, std::int32_t d, std::int32_t z) {
    return std::string(name) + " (" + std::to_string(x) + ", " + std::to_string(d) + ", " +
           std::to_string(z) + ")";
  };
  return point("A", p.ax, p.ad, p.az) + "   " + point("B", p.bx, p.bd, p.bz) + "\n" +
         Tr("Practicar",
            "Coordenadas: abscisa, alejamiento y cota. Nombre la recta AB y dé sus trazas y los "
            "cuadrantes que atraviesa.");
}

std::string PracticeRound::ScoreText() const {
  return Arg(
      Tr("Practicar", "Aciertos: %1 · Fallos: %2 · Racha: %3"),
      {std::to_string(score_.right), std::to_string(score_.wrong), std::to_string(score_.streak)});
}

std::string PracticeRound::LateNotice() {
  return Tr("Practicar", "Este ejercicio ya cuenta en la puntuación: pulse «Nuevo» para otro.");
}
