// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/construct_check.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/rounding.h"
#include "geometry/stretches.h"
#include "scene/construct_picture.h"
#include "translation/notation.h"
#include "translation/translate.h"

namespace {

// The keyboard places on whole units: the unit nearest the exact place is right.
constexpr double kKeyboardTolerance = 0.5;

std::size_t Index(ConstructStep step) { return static_cast<std::size_t>(step); }

double Value(const Fraction& f) { return static_cast<double>(f.num) / static_cast<double>(f.den); }

struct WorldSpot {
  double x = 0;
  double y = 0;
};

/// Where one end of the seen stretch shows: on the horizontal projection, on the vertical one,
/// or both. An end that runs on for ever shows where its projection leaves the frame; a
/// projection that is a single point shows no such end.
struct SeenEnd {
  std::optional<WorldSpot> onH;
  std::optional<WorldSpot> onV;
};

/// The point of the line at parameter t: abscissa, depth and height.
struct SpaceAt {
  double x, d, z;
};

SpaceAt PointAt(const LinePoints& p, double t) {
  return {p.ax + t * (p.bx - p.ax), p.ad + t * (p.bd - p.ad), p.az + t * (p.bz - p.az)};
}

/// Where the projection from `start` in direction `step` last lies inside the frame; nothing
/// when it does not move.
std::optional<WorldSpot> FrameExit(WorldSpot start, WorldSpot step, const FigureFrame& frame) {
  if (step.x == 0 && step.y == 0) return std::nullopt;
  FigureSegment clipped;
  if (!ClipToFrame({start.x, start.y, start.x + step.x, start.y + step.y}, frame, clipped)) {
    return std::nullopt;
  }
  // The far end of the clipped line along the direction of travel.
  const double along1 = clipped.x1 * step.x + clipped.y1 * step.y;
  const double along2 = clipped.x2 * step.x + clipped.y2 * step.y;
  return along2 >= along1 ? WorldSpot{clipped.x2, clipped.y2} : WorldSpot{clipped.x1, clipped.y1};
}

/// The ends of the line's stretch in the first quadrant; empty when it has none.
std::vector<SeenEnd> SeenEnds(const LinePoints& p) {
  const StretchReport report = DescribeStretches({p.ax, p.ad, p.az}, {p.bx, p.bd, p.bz});
  const FigureFrame frame = ConstructFrame();
  std::vector<SeenEnd> ends;
  for (const Stretch& stretch : report.stretches) {
    if (stretch.region != Region::QuadrantI) continue;
    const auto end = [&](const std::optional<LineParameter>& bound, double toward) {
      SeenEnd seen;
      if (bound) {
        const SpaceAt at = PointAt(p, bound->Value());
        seen.onH = WorldSpot{at.x, -at.d};
        seen.onV = WorldSpot{at.x, at.z};
      } else {
        // The stretch runs on for ever: it ends where each projection leaves the frame.
        const double dx = toward * (p.bx - p.ax);
        seen.onH = FrameExit({static_cast<double>(p.ax), static_cast<double>(-p.ad)},
                             {dx, -toward * (p.bd - p.ad)}, frame);
        seen.onV = FrameExit({static_cast<double>(p.ax), static_cast<double>(p.az)},
                             {dx, toward * (p.bz - p.az)}, frame);
      }
      ends.push_back(seen);
    };
    end(stretch.tMin, -1);
    end(stretch.tMax, 1);
    break;
  }
  return ends;
}

bool Near(const ConstructMark& mark, const std::optional<WorldSpot>& spot, double tolerance) {
  return spot && std::fabs(mark.x - spot->x) <= tolerance &&
         std::fabs(mark.y - spot->y) <= tolerance;
}

/// Which of the seen stretch's ends the mark falls on.
std::vector<std::size_t> EndsMatched(const ConstructMark& mark, const std::vector<SeenEnd>& ends,
                                     double tolerance) {
  std::vector<std::size_t> matched;
  if (mark.state != StepState::Placed) return matched;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    if (Near(mark, ends[i].onH, tolerance) || Near(mark, ends[i].onV, tolerance)) {
      matched.push_back(i);
    }
  }
  return matched;
}

bool IsTrace(ConstructStep step) {
  return step == ConstructStep::H || step == ConstructStep::H2 || step == ConstructStep::V ||
         step == ConstructStep::V2;
}
bool IsSeen(ConstructStep step) {
  return step == ConstructStep::SeenStart || step == ConstructStep::SeenEnd;
}
bool OnHorizontalTrace(ConstructStep step) {
  return step == ConstructStep::H || step == ConstructStep::H2;
}

std::string ProjectionHint(ConstructStep step) {
  const bool ofA = step == ConstructStep::A || step == ConstructStep::A2;
  const bool onH = step == ConstructStep::A || step == ConstructStep::B;
  const std::string letter = ConstructRound::StepLabel(step);
  return Arg(onH ? Tr("Construir",
                      "%1 es la proyección horizontal de %2: está en la referencia de su "
                      "abscisa, a su alejamiento de la línea de tierra (por debajo si es "
                      "positivo).")
                 : Tr("Construir",
                      "%1 es la proyección vertical de %2: está en la referencia de su abscisa, "
                      "a su cota de la línea de tierra (por encima si es positiva)."),
             {letter, ofA ? "A" : "B"});
}

std::string TraceHint(ConstructStep step, const ExactTrace& trace, bool profile) {
  const bool horizontal = OnHorizontalTrace(step);
  if (!trace.exists) {
    return horizontal ? Tr("Construir",
                           "Esta recta no tiene traza horizontal: es paralela al plano "
                           "horizontal, su cota no cambia.")
                      : Tr("Construir",
                           "Esta recta no tiene traza vertical: es paralela al plano vertical, "
                           "su alejamiento no cambia.");
  }
  if (profile) {
    return Tr("Construir",
              "En una recta de perfil las trazas se hallan con su tercera proyección y vuelven "
              "a la referencia común de A y B.");
  }
  if (horizontal) {
    return Arg(Tr("Construir",
                  "%1 está donde la proyección vertical corta a la línea de tierra; %2, sobre la "
                  "proyección horizontal, en la referencia que pasa por %1."),
               {Lettered("h`"), Lettered("h")});
  }
  return Arg(Tr("Construir",
                "%1 está donde la proyección horizontal corta a la línea de tierra; %2, sobre la "
                "proyección vertical, en la referencia que pasa por %1."),
             {Lettered("v"), Lettered("v`")});
}

std::string Point(const char* name, std::int32_t x, std::int32_t d, std::int32_t z) {
  return std::string(name) + " (" + std::to_string(x) + ", " + std::to_string(d) + ", " +
         std::to_string(z) + ")";
}

}  // namespace

ConstructPoint ConstructWorldAt(double pixelX, double pixelY) {
  Layer layer;
  SetConstructWindow(layer);
  const WorldWindows& w = layer.Windows();
  const WorldBounds& bounds = w.WorldWindow[w.CurrentWindow - 1];
  // Mirrored, column c shows what column MirrorColumns - c would show unmirrored.
  const double column = w.MirrorX ? w.MirrorColumns - pixelX : pixelX;
  const double x = bounds.x1 + column / w.XScale;
  const double y = bounds.y2 - pixelY / w.YScale;
  return {RoundHalfEven(static_cast<long double>(x)), RoundHalfEven(static_cast<long double>(y))};
}

PicturePixel ConstructPixelOf(double worldX, double worldY) {
  Layer layer;
  SetConstructWindow(layer);
  const WorldWindows& w = layer.Windows();
  const WorldBounds& bounds = w.WorldWindow[w.CurrentWindow - 1];
  const double column = (worldX - bounds.x1) * w.XScale;
  return {w.MirrorX ? w.MirrorColumns - column : column, (bounds.y2 - worldY) * w.YScale};
}

ConstructRound::ConstructRound() : exercise_(MakeExercise(LineKind::cualquiera, 0)) {}

void ConstructRound::NewExercise(LineKind kind, std::uint32_t seed) {
  exercise_ = MakeExercise(kind, seed);
  marks_ = {};
  exact_ = {};
  current_ = ConstructStep::A;
  cursor_ = {};
  cursorShown_ = false;
  settled_ = false;
}

std::string ConstructRound::Statement() const {
  const LinePoints& p = exercise_.points;
  return Point("A", p.ax, p.ad, p.az) + "   " + Point("B", p.bx, p.bd, p.bz) + "\n" +
         Tr("Construir",
            "Dibuje las proyecciones de A y B, las trazas de la recta y los extremos de su tramo "
            "visto. Pulse en el dibujo, o mueva el cursor con las flechas y pulse Intro.");
}

std::string ConstructRound::ScoreText() const {
  return Arg(
      Tr("Practicar", "Aciertos: %1 · Fallos: %2 · Racha: %3"),
      {std::to_string(score_.right), std::to_string(score_.wrong), std::to_string(score_.streak)});
}

std::string ConstructRound::StepLabel(ConstructStep step) {
  switch (step) {
    case ConstructStep::A:
      return Lettered("a");
    case ConstructStep::A2:
      return Lettered("a`");
    case ConstructStep::B:
      return Lettered("b");
    case ConstructStep::B2:
      return Lettered("b`");
    case ConstructStep::H:
      return Lettered("h");
    case ConstructStep::H2:
      return Lettered("h`");
    case ConstructStep::V:
      return Lettered("v");
    case ConstructStep::V2:
      return Lettered("v`");
    case ConstructStep::SeenStart:
      return Tr("Construir", "tramo visto (1)");
    case ConstructStep::SeenEnd:
      return Tr("Construir", "tramo visto (2)");
  }
  return {};
}

void ConstructRound::Judge(ConstructStep step) {
  ConstructMark& mark = marks_[Index(step)];
  if (mark.state == StepState::Empty) {
    mark.right = false;
    mark.text.clear();
    return;
  }
  const double tolerance = exact_[Index(step)] ? kKeyboardTolerance : kClickTolerance;
  const LinePoints& p = exercise_.points;
  std::string hint;
  if (IsSeen(step)) {
    const std::vector<SeenEnd> ends = SeenEnds(p);
    if (ends.empty()) {
      mark.right = mark.state == StepState::Missing;
      hint = Tr("Construir", "Esta recta no pasa por el primer cuadrante: no tiene tramo visto.");
    } else if (mark.state == StepState::Missing) {
      mark.right = false;
      hint = Tr("Construir", "Esta recta pasa por el primer cuadrante: tiene tramo visto.");
    } else {
      const ConstructStep other =
          step == ConstructStep::SeenStart ? ConstructStep::SeenEnd : ConstructStep::SeenStart;
      const std::vector<std::size_t> mine = EndsMatched(mark, ends, tolerance);
      const std::vector<std::size_t> theirs = EndsMatched(
          marks_[Index(other)], ends, exact_[Index(other)] ? kKeyboardTolerance : kClickTolerance);
      // The first end claims what it falls on; the second must fall on the other end.
      bool free = !mine.empty();
      if (step == ConstructStep::SeenEnd && free && !theirs.empty()) {
        free = false;
        for (std::size_t m : mine) {
          for (std::size_t t : theirs) free = free || m != t;
        }
        if (!free) {
          hint = Tr("Construir", "Ese extremo del tramo visto ya está marcado: marque el otro.");
        }
      }
      mark.right = free;
      if (hint.empty()) {
        hint = Tr("Construir",
                  "El tramo visto es el del primer cuadrante, con alejamiento y cota positivos: "
                  "acaba en una traza, o en el borde del dibujo donde sigue sin fin.");
      }
    }
  } else if (IsTrace(step)) {
    const ExactTraces traces = ExerciseTraces(exercise_);
    const ExactTrace& trace = OnHorizontalTrace(step) ? traces.h : traces.v;
    const bool profile = p.ax == p.bx && p.ad != p.bd && p.az != p.bz;
    if (!trace.exists) {
      mark.right = mark.state == StepState::Missing;
    } else if (mark.state == StepState::Missing) {
      mark.right = false;
    } else {
      // h on H at (x, -depth) with h` below it on the ground line; v` on V at (x, height) with v
      // above it on the ground line.
      WorldSpot spot{Value(trace.x), 0};
      if (step == ConstructStep::H) spot.y = -Value(trace.depth);
      if (step == ConstructStep::V2) spot.y = Value(trace.height);
      mark.right = Near(mark, spot, tolerance);
    }
    if (trace.exists && mark.state == StepState::Missing) {
      hint = OnHorizontalTrace(step)
                 ? Tr("Construir",
                      "Esta recta sí tiene traza horizontal: su proyección vertical corta a la "
                      "línea de tierra.")
                 : Tr("Construir",
                      "Esta recta sí tiene traza vertical: su proyección horizontal corta a la "
                      "línea de tierra.");
    } else {
      hint = TraceHint(step, trace, profile);
    }
  } else {
    const bool ofA = step == ConstructStep::A || step == ConstructStep::A2;
    const bool onH = step == ConstructStep::A || step == ConstructStep::B;
    const double x = ofA ? p.ax : p.bx;
    const double y = onH ? -(ofA ? p.ad : p.bd) : (ofA ? p.az : p.bz);
    mark.right = Near(mark, WorldSpot{x, y}, tolerance);
    hint = ProjectionHint(step);
  }
  const std::string label = StepLabel(step);
  mark.text = mark.right ? Arg(Tr("Construir", "%1: correcto."), {label})
                         : Arg(Tr("Construir", "%1: no es correcto. %2"), {label, hint});
}

PlaceOutcome ConstructRound::Place(ConstructStep step, double worldX, double worldY, bool exact) {
  ConstructMark& mark = marks_[Index(step)];
  const bool first = mark.state == StepState::Empty;
  mark.state = StepState::Placed;
  mark.x = RoundHalfEven(static_cast<long double>(worldX));
  mark.y = RoundHalfEven(static_cast<long double>(worldY));
  exact_[Index(step)] = exact;
  Judge(step);
  // The seen stretch's two ends are judged together: which end the other claims may change.
  if (IsSeen(step)) {
    Judge(step == ConstructStep::SeenStart ? ConstructStep::SeenEnd : ConstructStep::SeenStart);
  }
  if (first) mark.firstRight = mark.right;
  CountWhenComplete();
  Advance(step);
  return mark.right ? PlaceOutcome::Right : PlaceOutcome::Wrong;
}

PlaceOutcome ConstructRound::PlaceAtPixel(double pixelX, double pixelY) {
  const ConstructPoint at = ConstructWorldAt(pixelX, pixelY);
  cursor_ = at;
  cursorShown_ = false;
  return Place(current_, at.x, at.y, false);
}

PlaceOutcome ConstructRound::DeclareMissing(ConstructStep step) {
  if (!IsTrace(step) && !IsSeen(step)) return PlaceOutcome::Refused;
  // A missing trace lacks both its projections; a missing seen stretch both its ends.
  ConstructStep pair[2] = {ConstructStep::SeenStart, ConstructStep::SeenEnd};
  if (OnHorizontalTrace(step)) {
    pair[0] = ConstructStep::H;
    pair[1] = ConstructStep::H2;
  } else if (IsTrace(step)) {
    pair[0] = ConstructStep::V;
    pair[1] = ConstructStep::V2;
  }
  for (ConstructStep s : pair) {
    ConstructMark& mark = marks_[Index(s)];
    const bool first = mark.state == StepState::Empty;
    mark.state = StepState::Missing;
    exact_[Index(s)] = true;
    Judge(s);
    if (first) mark.firstRight = mark.right;
  }
  CountWhenComplete();
  Advance(pair[1]);
  return marks_[Index(step)].right ? PlaceOutcome::Right : PlaceOutcome::Wrong;
}

bool ConstructRound::Solved() const {
  for (const ConstructMark& mark : marks_) {
    if (!mark.right) return false;
  }
  return true;
}

bool ConstructRound::Complete() const {
  for (const ConstructMark& mark : marks_) {
    if (mark.state == StepState::Empty) return false;
  }
  return true;
}

void ConstructRound::CountWhenComplete() {
  if (settled_ || !Complete()) return;
  bool allRight = true;
  for (const ConstructMark& mark : marks_) allRight = allRight && mark.firstRight;
  score_.Record(allRight);
  settled_ = true;
}

void ConstructRound::Advance(ConstructStep from) {
  for (int i = 1; i <= kConstructStepCount; ++i) {
    const auto step =
        static_cast<ConstructStep>((static_cast<int>(from) + i) % kConstructStepCount);
    if (Mark(step).state == StepState::Empty) {
      current_ = step;
      return;
    }
  }
  for (int i = 0; i < kConstructStepCount; ++i) {
    if (!marks_[static_cast<std::size_t>(i)].right) {
      current_ = static_cast<ConstructStep>(i);
      return;
    }
  }
}

void ConstructRound::MoveCursor(int right, int up) {
  const FigureFrame frame = ConstructFrame();
  const int dx = AbscissasGrowLeftward(CurrentNotation()) ? -right : right;
  const auto clamp = [](double v, double lo, double hi) {
    return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
  };
  cursor_.x = clamp(static_cast<double>(cursor_.x) + dx, frame.left, frame.right);
  cursor_.y = clamp(static_cast<double>(cursor_.y) + up, frame.bottom, frame.top);
  cursorShown_ = true;
}

PlaceOutcome ConstructRound::PlaceAtCursor() {
  cursorShown_ = true;
  return Place(current_, cursor_.x, cursor_.y, true);
}

void ConstructRound::ShowSolution() {
  settled_ = true;
  const LinePoints& p = exercise_.points;
  const ExactTraces traces = ExerciseTraces(exercise_);
  const auto put = [this](ConstructStep step, double x, double y) {
    ConstructMark& mark = marks_[Index(step)];
    mark.state = StepState::Placed;
    mark.x = RoundHalfEven(static_cast<long double>(x));
    mark.y = RoundHalfEven(static_cast<long double>(y));
    exact_[Index(step)] = true;
  };
  const auto missing = [this](ConstructStep step) {
    marks_[Index(step)].state = StepState::Missing;
    exact_[Index(step)] = true;
  };
  put(ConstructStep::A, p.ax, -p.ad);
  put(ConstructStep::A2, p.ax, p.az);
  put(ConstructStep::B, p.bx, -p.bd);
  put(ConstructStep::B2, p.bx, p.bz);
  if (traces.h.exists) {
    put(ConstructStep::H, Value(traces.h.x), -Value(traces.h.depth));
    put(ConstructStep::H2, Value(traces.h.x), 0);
  } else {
    missing(ConstructStep::H);
    missing(ConstructStep::H2);
  }
  if (traces.v.exists) {
    put(ConstructStep::V, Value(traces.v.x), 0);
    put(ConstructStep::V2, Value(traces.v.x), Value(traces.v.height));
  } else {
    missing(ConstructStep::V);
    missing(ConstructStep::V2);
  }
  const std::vector<SeenEnd> ends = SeenEnds(p);
  const ConstructStep seen[2] = {ConstructStep::SeenStart, ConstructStep::SeenEnd};
  for (int i = 0; i < 2; ++i) {
    if (ends.empty()) {
      missing(seen[i]);
      continue;
    }
    const SeenEnd& end = ends[static_cast<std::size_t>(i)];
    const WorldSpot spot = end.onV ? *end.onV : *end.onH;
    put(seen[i], spot.x, spot.y);
  }
  for (int i = 0; i < kConstructStepCount; ++i) Judge(static_cast<ConstructStep>(i));
}

void ConstructRound::Retranslate() {
  for (int i = 0; i < kConstructStepCount; ++i) Judge(static_cast<ConstructStep>(i));
}

void ConstructRound::Paint(Canvas& canvas) const {
  Layer layer(canvas);
  SetConstructWindow(layer);
  ConstructFigure figure;
  for (int i = 0; i < kConstructStepCount; ++i) {
    const auto step = static_cast<ConstructStep>(i);
    const ConstructMark& mark = Mark(step);
    if (mark.state != StepState::Placed) continue;
    figure.marks.push_back({static_cast<double>(mark.x), static_cast<double>(mark.y),
                            IsSeen(step) ? std::string() : StepLabel(step), mark.right});
  }
  const auto through = [&](ConstructStep one, ConstructStep two) {
    const ConstructMark& m1 = Mark(one);
    const ConstructMark& m2 = Mark(two);
    if (m1.state != StepState::Placed || m2.state != StepState::Placed) return;
    figure.lines.push_back({static_cast<double>(m1.x), static_cast<double>(m1.y),
                            static_cast<double>(m2.x), static_cast<double>(m2.y)});
  };
  through(ConstructStep::A, ConstructStep::B);
  through(ConstructStep::A2, ConstructStep::B2);
  const ConstructMark& s1 = Mark(ConstructStep::SeenStart);
  const ConstructMark& s2 = Mark(ConstructStep::SeenEnd);
  if (s1.state == StepState::Placed && s2.state == StepState::Placed) {
    figure.seenRight = s1.right && s2.right;
    const std::vector<SeenEnd> ends = SeenEnds(exercise_.points);
    if (figure.seenRight && ends.size() == 2) {
      // Both ends right: the stretch shows on both projections, as a solved picture draws it.
      for (bool onH : {true, false}) {
        const auto& e1 = onH ? ends[0].onH : ends[0].onV;
        const auto& e2 = onH ? ends[1].onH : ends[1].onV;
        if (e1 && e2) figure.seen.push_back({e1->x, e1->y, e2->x, e2->y});
      }
    } else {
      figure.seen.push_back({static_cast<double>(s1.x), static_cast<double>(s1.y),
                             static_cast<double>(s2.x), static_cast<double>(s2.y)});
    }
  }
  figure.cursorShown = cursorShown_;
  figure.cursorX = cursor_.x;
  figure.cursorY = cursor_.y;
  DrawConstructPicture(figure, layer);
}
