// SPDX-License-Identifier: GPL-3.0-or-later
// A slider step of the session, which solves and paints the whole picture again, with no
// construction switched on and with every one: what the constructions add to each step.
#include <benchmark/benchmark.h>

#include "graphics/canvas.h"
#include "session/session.h"

namespace {

Constructions Every() {
  Constructions shown;
  shown.bisectors = shown.trueLength = shown.thirdProjection = shown.pointOnLine = true;
  shown.pointAbscissa = 10;
  return shown;
}

/// Right and Left in turn on each of the six sliders, from an example line.
void BM_SessionSliderStep(benchmark::State& state, bool constructions, Example example) {
  Canvas picture(Session::kPictureWidth, Session::kPictureHeight);
  Session session(picture);
  session.FormActivate();
  session.LoadExample(example);
  if (constructions) session.SetConstructions(Every());
  std::size_t step = 0;
  for (auto _ : state) {
    const int track = static_cast<int>((step / 2) % 6) + 1;
    const std::int32_t at = session.TrackBarPosition(track);
    const TrackBarRange range = Session::TrackBarLimits(track);
    // One unit away from the position and back, inside the slider's range.
    const std::int32_t next = step % 2 == 0 ? (at < range.maximum ? at + 1 : at - 1)
                                            : (at > range.minimum ? at - 1 : at + 1);
    session.SetTrackBar(track, next);
    ++step;
    benchmark::DoNotOptimize(picture.Bits());
  }
}

/// Only the constructions' own painting, over a picture already drawn.
void BM_DrawConstructions(benchmark::State& state) {
  Canvas picture(Session::kPictureWidth, Session::kPictureHeight);
  Session session(picture);
  session.FormActivate();
  session.LoadExample(Example::Oblicua);
  const Constructions shown = Every();
  const LinePoints points = session.Points();
  for (auto _ : state) {
    DrawConstructions(session.Line(), points, shown, session.PictureLayer());
    benchmark::DoNotOptimize(picture.Bits());
  }
}

}  // namespace

// Every example line, each with no construction and with every one: the two figures of a pair
// are what the constructions add to a slider step of that kind of line.
#define BRELOX_STEP_PAIR(name, example)                                          \
  BENCHMARK_CAPTURE(BM_SessionSliderStep, none_##name, false, Example::example); \
  BENCHMARK_CAPTURE(BM_SessionSliderStep, all_##name, true, Example::example)

BRELOX_STEP_PAIR(horizontal, horizontal);
BRELOX_STEP_PAIR(frontal, frontal);
BRELOX_STEP_PAIR(vertical, vertical);
BRELOX_STEP_PAIR(de_punta, DePunta);
BRELOX_STEP_PAIR(profile, Perfil);
BRELOX_STEP_PAIR(oblique, Oblicua);
BRELOX_STEP_PAIR(parallel, paralela);
BRELOX_STEP_PAIR(cuts_ground_line, Corta_L_T);
BENCHMARK(BM_DrawConstructions);

BENCHMARK_MAIN();
