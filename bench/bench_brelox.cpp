// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/paint_box.h"
#include "app/paint_box_3d.h"
#include "app/vista3d.h"
#include "geometry/line_state.h"
#include "geometry/solve.h"
#include "graphics/delgraph.h"
#include "graphics/device_resampler.h"
#include "graphics/picture_scale.h"
#include "scene/scene.h"
#include "session/fine_picture.h"
#include "session/session.h"
#include "view3d/render.h"
#include "words/classification.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The screen ratios measured: common laptops (1.25, 1.5, 1.75), high-density screens (2)
/// and phones (3), against 1.
constexpr std::array<const char*, 6> kRatios = {"1", "1.25", "1.5", "1.75", "2", "3"};

TForm1* gForm = nullptr;
QImage::Format gWindowFormat = QImage::Format_RGB32;

// A line as the user sets it: abscissa, depth and height of A, then of B.
struct Line {
  const char* name;
  std::array<int, 6> values;  // AA, AL, AC, BA, BL, BC
};

// One line of each case of the scene driver, inside the sliders' ranges.
constexpr std::array<Line, 7> kLines = {{
    {"symmetric", {-40, 30, 20, 40, -30, -20}},
    {"vertical", {0, 40, 20, 0, 40, 50}},
    {"frontal", {-30, 40, 30, 30, 40, 50}},
    {"de_punta", {0, 20, 40, 0, 50, 40}},
    {"horizontal", {-30, 20, 50, 30, 50, 50}},
    {"profile", {0, 20, 100, 0, 50, 20}},
    {"oblique", {-40, 20, 60, 40, 40, 20}},
}};

/// Puts the line through the window's sliders, as a user would, and lets the repaint happen.
void SetLine(const Line& line, TForm1* form = gForm) {
  const std::array<QSlider*, 6> sliders = {form->TrackBar1, form->TrackBar3, form->TrackBar5,
                                           form->TrackBar2, form->TrackBar4, form->TrackBar6};
  for (std::size_t i = 0; i < sliders.size(); ++i) sliders[i]->setValue(line.values[i]);
  QCoreApplication::processEvents();
}

/// The eight example buttons, in the order of the window.
std::vector<QPushButton*> ExampleButtons() {
  return {gForm->horizontal, gForm->frontal, gForm->vertical, gForm->DePunta,
          gForm->Perfil,     gForm->Oblicua, gForm->paralela, gForm->Corta_L_T};
}

/// Counts the paint events of the window and its children.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

/// One slider step as the user makes it: a key press on the slider and the repaint it schedules.
[[gnu::noinline]] void StepSlider(QSlider* slider, Qt::Key key) {
  QTest::keyClick(slider, key);
  QCoreApplication::processEvents();
}

/// One recomputation; kept out of line so that a profiler can single it out.
[[gnu::noinline]] void Recompute() { gForm->sAAChange(nullptr); }

/// One click of an example button and the repaint it schedules.
[[gnu::noinline]] void ClickExample(QPushButton* button) {
  button->click();
  QCoreApplication::processEvents();
}

/// The picture of the current line, without the window around it.
[[gnu::noinline]] void DrawSceneOnce() {
  DrawScene(gForm->session().Line(), gForm->session().PictureLayer());
}

// --- The physical floor: fill the surface and blit it once.

void BM_Floor(benchmark::State& state) {
  QImage surface(457, 417, QImage::Format_RGB32);
  QImage window(gForm->size(), gWindowFormat);
  const QPoint at = gForm->PaintBox1->pos();
  unsigned shade = 0;
  for (auto _ : state) {
    surface.fill(0xFF000000u | (++shade & 0xFFu));
    QPainter painter(&window);
    painter.drawImage(at, surface);
  }
  benchmark::DoNotOptimize(window.constBits());
}

void BM_Memset(benchmark::State& state) {
  QImage surface(457, 417, QImage::Format_RGB32);
  for (auto _ : state) {
    std::memset(surface.bits(), 0, static_cast<std::size_t>(surface.sizeInBytes()));
    benchmark::ClobberMemory();
  }
}

void BM_ClearSurface(benchmark::State& state) {
  Layer& layer = gForm->session().PictureLayer();
  for (auto _ : state) {
    layer.ClearSurface();
    benchmark::ClobberMemory();
  }
  gForm->PaintBox1->canvas().TakeDirty();
}

// --- The window.

void BM_Recompute(benchmark::State& state, const Line& line) {
  SetLine(line);
  for (auto _ : state) Recompute();
  QCoreApplication::processEvents();
}

void BM_SliderStep(benchmark::State& state) {
  SetLine(kLines[6]);
  PaintCounter counter;
  gForm->installEventFilter(&counter);
  gForm->PaintBox1->installEventFilter(&counter);
  int recomputations = 0;
  const auto connection =
      QObject::connect(gForm, &TForm1::recomputed, [&recomputations] { ++recomputations; });
  // Right and Left in turn on each slider, so every press moves it by one step.
  const std::array<QSlider*, 6> sliders = {gForm->TrackBar1, gForm->TrackBar2, gForm->TrackBar3,
                                           gForm->TrackBar4, gForm->TrackBar5, gForm->TrackBar6};
  std::size_t step = 0;
  for (auto _ : state) {
    QSlider* slider = sliders[(step / 2) % sliders.size()];
    StepSlider(slider, step % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
    ++step;
  }
  QObject::disconnect(connection);
  gForm->removeEventFilter(&counter);
  gForm->PaintBox1->removeEventFilter(&counter);
  const double steps = static_cast<double>(state.iterations());
  state.counters["recomputations"] = recomputations / steps;
  state.counters["paints"] = counter.paints / steps;
  state.counters["ratio"] = gForm->PaintBox1->devicePixelRatioF();
}

/// BM_SliderStep in a window of its own on the offscreen screen of `ratio` device pixels per
/// pixel (see ScreenConfiguration): the same key presses, recomputations and repaints, the
/// picture shown in the screen's pixels.
void BM_WindowSliderStepAtRatio(benchmark::State& state, double ratio) {
  QScreen* screen = nullptr;
  for (QScreen* candidate : QGuiApplication::screens()) {
    if (std::abs(candidate->devicePixelRatio() - ratio) < 1e-3) screen = candidate;
  }
  if (screen == nullptr) {
    state.SkipWithError("no screen of that ratio (QT_QPA_PLATFORM other than offscreen?)");
    return;
  }
  TForm1 form;
  form.setScreen(screen);
  form.move(screen->geometry().topLeft());
  form.show();
  if (!QTest::qWaitForWindowExposed(&form) ||
      std::abs(form.PaintBox1->devicePixelRatioF() - ratio) > 1e-3) {
    state.SkipWithError("the window did not open on the screen of that ratio");
    return;
  }
  form.FormActivate(nullptr);
  SetLine(kLines[6], &form);
  PaintCounter counter;
  form.PaintBox1->installEventFilter(&counter);
  const std::array<QSlider*, 6> sliders = {form.TrackBar1, form.TrackBar2, form.TrackBar3,
                                           form.TrackBar4, form.TrackBar5, form.TrackBar6};
  std::size_t step = 0;
  for (auto _ : state) {
    QSlider* slider = sliders[(step / 2) % sliders.size()];
    StepSlider(slider, step % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
    ++step;
  }
  form.PaintBox1->removeEventFilter(&counter);
  state.counters["picture_paints"] = counter.paints / static_cast<double>(step);
  state.counters["ratio"] = form.PaintBox1->devicePixelRatioF();
}

/// The same slider steps with the 3D view open beside the window, its view 600 x 500 pixels:
/// every step also draws the view anew and shows it.
void BM_SliderStepWith3DView(benchmark::State& state) {
  gForm->BotonVista3D->click();
  Vista3D* view = gForm->vista3D;
  view->resize(view->size() + QSize(600, 500) - view->PaintBox3D->size());
  if (!QTest::qWaitForWindowExposed(view) || view->PaintBox3D->size() != QSize(600, 500)) {
    state.SkipWithError("the 3D view did not open at 600 x 500");
    return;
  }
  QCoreApplication::processEvents();
  PaintCounter counter;
  view->PaintBox3D->installEventFilter(&counter);
  const std::array<QSlider*, 6> sliders = {gForm->TrackBar1, gForm->TrackBar2, gForm->TrackBar3,
                                           gForm->TrackBar4, gForm->TrackBar5, gForm->TrackBar6};
  std::size_t step = 0;
  for (auto _ : state) {
    QSlider* slider = sliders[(step / 2) % sliders.size()];
    StepSlider(slider, step % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
    ++step;
  }
  view->PaintBox3D->removeEventFilter(&counter);
  state.counters["view_paints"] = counter.paints / static_cast<double>(state.iterations());
  view->hide();
  QCoreApplication::processEvents();
}

void BM_ExampleButton(benchmark::State& state, std::size_t index) {
  const std::vector<QPushButton*> buttons = ExampleButtons();
  QPushButton* button = buttons[index];
  QPushButton* reset = buttons[(index + 1) % buttons.size()];
  for (auto _ : state) {
    state.PauseTiming();
    reset->click();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    ClickExample(button);
  }
}

// --- The layers below the window.

/// The device size of the picture at a screen ratio, rounded as a window's device size is.
int DeviceSide(int side, double ratio) { return static_cast<int>(std::lround(side * ratio)); }

/// A session of its own on a picture with the twin for a screen of `ratio` device pixels per
/// picture pixel, showing an oblique line, and the device pixels a face keeps for it.
struct RatioPicture {
  explicit RatioPicture(double ratio)
      : session(picture),
        width(DeviceSide(picture.Width(), ratio)),
        height(DeviceSide(picture.Height(), ratio)),
        pixels(static_cast<std::size_t>(width) * height) {
    session.FormActivate();
    session.LoadLine(LinePoints{-40, 20, 60, 40, 40, 20});
    SetPictureEighths(session, FineEighthsForRatio(ratio));
  }
  /// Slider step `step`: one unit right, then back, each slider in turn.
  void Step(std::size_t step) {
    const int track = static_cast<int>((step / 2) % 6) + 1;
    session.SetTrackBar(track, session.TrackBarPosition(track) + (step % 2 == 0 ? 1 : -1));
  }

  Canvas picture{457, 417};
  Session session;
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

/// A slider step on a screen of `ratio` device pixels per picture pixel, as both faces make it
/// below their toolkit: the session's two recomputations drawn into the picture and its twin,
/// then what changed brought to the device's pixels by the faces' resampler. At ratio 1 the
/// faces show the picture's own pixels, at ratios 2 and 3 the twin's, and there is nothing to
/// resample. The picture is a session of its own; the window's session gets the drawing back
/// afterwards.
void BM_SliderStepAtRatio(benchmark::State& state, double ratio) {
  RatioPicture at(ratio);
  Canvas& picture = at.picture;
  std::vector<std::uint32_t>& pixels = at.pixels;
  const int width = at.width;
  const int height = at.height;
  const bool device = width != picture.Width() || height != picture.Height();
  // At ratios 2 and 3 the twin has the device's pixels and both faces show it as it is: the
  // rectangles it drew again are what they repaint.
  const bool direct = picture.Fine() != nullptr && picture.Fine()->Width() == width &&
                      picture.Fine()->Height() == height;
  DeviceResampler resampler;
  if (device && !direct) {
    resampler.Refresh(picture, true, pixels.data(), width, height, width, PixelOrder::kRgb32);
  }
  const long long before = at.session.Recomputations();
  std::size_t step = 0;
  double around = 0;
  double written = 0;
  double rectangles = 0;
  for (auto _ : state) {
    at.Step(step);
    const PixelRect dirty = picture.TakeDirty();
    if (direct) {
      PixelRect area;
      for (const PixelRect& part : picture.Fine()->TakeDirtyAreas()) {
        written += static_cast<double>(part.width) * part.height;
        area = UnitedRect(area, part);
        rectangles += 1;
      }
      around += static_cast<double>(area.width) * area.height;
    } else if (device) {
      resampler.Changed(dirty);
      const PixelRect area = resampler.Refresh(picture, false, pixels.data(), width, height, width,
                                               PixelOrder::kRgb32);
      around += static_cast<double>(area.width) * area.height;
      for (const PixelRect& part : resampler.Written()) {
        written += static_cast<double>(part.width) * part.height;
      }
      rectangles += static_cast<double>(resampler.Written().size());
    }
    ++step;
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["recomputations"] =
      static_cast<double>(at.session.Recomputations() - before) / static_cast<double>(step);
  // the shares of the device picture a step resampled, and of the rectangle around it
  const double shown = static_cast<double>(step) * width * height;
  state.counters["resampled"] = written / shown;
  state.counters["around"] = around / shown;
  // how many rectangles a face repaints
  state.counters["rectangles"] = rectangles / static_cast<double>(step);
  gForm->FormActivate(nullptr);
  Recompute();
  QCoreApplication::processEvents();
}

/// The faces' resampler alone in the slider steps of BM_SliderStepAtRatio: the steps and the
/// twin's drawing are left out of the time, what the resampler does with them is timed.
void BM_DeviceRefreshAtRatio(benchmark::State& state, double ratio) {
  RatioPicture at(ratio);
  DeviceResampler resampler;
  resampler.Refresh(at.picture, true, at.pixels.data(), at.width, at.height, at.width,
                    PixelOrder::kRgb32);
  std::size_t step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    at.Step(step);
    resampler.Changed(at.picture.TakeDirty());
    at.picture.Fine();  // the twin drawn now, outside the time
    state.ResumeTiming();
    resampler.Refresh(at.picture, false, at.pixels.data(), at.width, at.height, at.width,
                      PixelOrder::kRgb32);
    benchmark::DoNotOptimize(at.pixels.data());
    ++step;
  }
  gForm->FormActivate(nullptr);
  Recompute();
  QCoreApplication::processEvents();
}

/// The twin's whole picture (or the picture's, at a ratio below 1.001) resampled to the
/// device's pixels at a screen ratio.
void BM_ResamplePixels(benchmark::State& state, double ratio) {
  const int scale = FineScaleForRatio(ratio);
  const int sourceWidth = 457 * scale;
  const int sourceHeight = 417 * scale;
  std::vector<std::uint32_t> source(static_cast<std::size_t>(sourceWidth) * sourceHeight);
  std::uint32_t seed = 12345;
  for (std::uint32_t& pixel : source) {
    seed = seed * 1664525u + 1013904223u;
    pixel = 0xFF000000u | (seed >> 8);
  }
  const int width = DeviceSide(457, ratio);
  const int height = DeviceSide(417, ratio);
  std::vector<std::uint32_t> device(static_cast<std::size_t>(width) * height);
  for (auto _ : state) {
    ResamplePixels(source.data(), sourceWidth, sourceHeight, sourceWidth, device.data(), width,
                   height, width, PixelRect{0, 0, width, height}, PixelOrder::kRgb32);
    benchmark::DoNotOptimize(device.data());
  }
}

/// The 3D view drawn by the core on a 600 x 500 canvas, A moving by one unit each time as on a
/// slider: all of it (planes, line, projections, labels), or with the background of the same
/// view kept from the time before, as the window draws it.
void BM_View3DRender(benchmark::State& state, bool keepBackground) {
  Canvas canvas(600, 500);
  View3DRenderer renderer;
  const ViewState view = DefaultView();
  int step = 0;
  for (auto _ : state) {
    const SpacePoint a{-40 + step % 2, 20, 60};
    if (keepBackground) {
      renderer.Render(canvas, a, {40, 40, 20}, view);
    } else {
      RenderView3D(canvas, a, {40, 40, 20}, view);
    }
    ++step;
    benchmark::ClobberMemory();
  }
}

void BM_DrawScene(benchmark::State& state, const Line& line) {
  SetLine(line);
  for (auto _ : state) DrawSceneOnce();
  gForm->PaintBox1->canvas().TakeDirty();
}

void BM_Solve(benchmark::State& state, const Line& line) {
  SetLine(line);
  // Each run solves the line after the one the recomputation left.
  const TLineState previous = gForm->session().Line();
  const LinePoints points = gForm->session().Points();
  for (auto _ : state) {
    const TLineState solved = Solve(points, &previous);
    benchmark::DoNotOptimize(solved.HX);
  }
}

void BM_NameDefine(benchmark::State& state, const Line& line) {
  SetLine(line);
  const TLineState& l = gForm->session().Line();
  for (auto _ : state) {
    benchmark::DoNotOptimize(NameLine(l.AX, l.AY, l.AZ, l.BX, l.BY, l.BZ));
    benchmark::DoNotOptimize(DefineLine(l.AX, l.AY, l.AZ, l.BX, l.BY, l.BZ));
  }
}

// --- Reporting: every figure also as a multiple of the floor, ClearSurface also of a memset.

/// Seconds per iteration of a run; the median when the runs hold one.
double SecondsPerIteration(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
  for (const auto& run : runs) {
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate &&
        run.aggregate_name == "median") {
      return run.real_accumulated_time / static_cast<double>(run.iterations);
    }
  }
  const auto& run = runs.front();
  return run.real_accumulated_time / static_cast<double>(run.iterations);
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    if (reports.empty()) return;
    const std::string name = reports.front().run_name.function_name;
    if (name == "BM_Floor") floor_ = SecondsPerIteration(reports);
    if (name == "BM_Memset") memset_ = SecondsPerIteration(reports);
    std::vector<Run> runs = reports;
    for (Run& run : runs) {
      const bool timed = run.run_type == Run::RT_Iteration ||
                         run.aggregate_unit == benchmark::StatisticUnit::kTime;
      if (!timed || run.iterations == 0) continue;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (floor_ > 0) run.counters["x_floor"] = seconds / floor_;
      if (name == "BM_ClearSurface" && memset_ > 0) run.counters["x_memset"] = seconds / memset_;
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  double floor_ = 0;
  double memset_ = 0;
};

void RegisterAll() {
  // The floor and the memset run first: the ratios of everything after refer to them.
  benchmark::RegisterBenchmark("BM_Floor", BM_Floor)->UseRealTime();
  benchmark::RegisterBenchmark("BM_Memset", BM_Memset)->UseRealTime();
  benchmark::RegisterBenchmark("BM_ClearSurface", BM_ClearSurface)->UseRealTime();
  for (const Line& line : kLines) {
    benchmark::RegisterBenchmark((std::string("BM_Recompute/") + line.name).c_str(), BM_Recompute,
                                 line)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("BM_SliderStep", BM_SliderStep)->UseRealTime();
  benchmark::RegisterBenchmark("BM_SliderStepWith3DView", BM_SliderStepWith3DView)->UseRealTime();
  const std::vector<QPushButton*> buttons = ExampleButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const std::string name = "BM_ExampleButton/" + buttons[i]->objectName().toStdString();
    benchmark::RegisterBenchmark(name.c_str(), BM_ExampleButton, i)->UseRealTime();
  }
  for (const char* ratio : kRatios) {
    benchmark::RegisterBenchmark((std::string("BM_SliderStepAtRatio/") + ratio).c_str(),
                                 BM_SliderStepAtRatio, std::stod(ratio))
        ->UseRealTime();
  }
  for (const char* ratio : kRatios) {
    benchmark::RegisterBenchmark((std::string("BM_WindowSliderStepAtRatio/") + ratio).c_str(),
                                 BM_WindowSliderStepAtRatio, std::stod(ratio))
        ->UseRealTime();
  }
  for (const char* ratio : {"1.25", "1.5", "1.75", "2", "3"}) {
    benchmark::RegisterBenchmark((std::string("BM_DeviceRefreshAtRatio/") + ratio).c_str(),
                                 BM_DeviceRefreshAtRatio, std::stod(ratio))
        ->UseRealTime();
  }
  for (const char* ratio : {"1.25", "1.5", "1.75", "2", "3"}) {
    benchmark::RegisterBenchmark((std::string("BM_ResamplePixels/") + ratio).c_str(),
                                 BM_ResamplePixels, std::stod(ratio))
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("BM_View3DRender/whole", BM_View3DRender, false)->UseRealTime();
  benchmark::RegisterBenchmark("BM_View3DRender/new_line", BM_View3DRender, true)->UseRealTime();
  for (const Line& line : kLines) {
    benchmark::RegisterBenchmark((std::string("BM_DrawScene/") + line.name).c_str(), BM_DrawScene,
                                 line)
        ->UseRealTime();
  }
  for (const Line& line : kLines) {
    benchmark::RegisterBenchmark((std::string("BM_Solve/") + line.name).c_str(), BM_Solve, line)
        ->UseRealTime();
  }
  for (const Line& line : kLines) {
    benchmark::RegisterBenchmark((std::string("BM_NameDefine/") + line.name).c_str(), BM_NameDefine,
                                 line)
        ->UseRealTime();
  }
}

/// The offscreen platform's configuration: a screen of 4000 x 3000 device pixels for each
/// ratio of kRatios, side by side.
std::string ScreenConfiguration() {
  std::string screens;
  for (std::size_t i = 0; i < kRatios.size(); ++i) {
    if (i > 0) screens += ",";
    screens += "{\"name\": \"ratio " + std::string(kRatios[i]) +
               "\", \"x\": " + std::to_string(4000 * i) +
               ", \"y\": 0, \"width\": 4000, \"height\": 3000, \"logicalDpi\": 96, "
               "\"logicalBaseDpi\": 96, \"dpr\": " +
               kRatios[i] + "}";
  }
  return "{\"screens\": [" + screens + "]}";
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  // The offscreen platform with one screen per ratio measured; the first, of ratio 1, holds
  // the window of every other benchmark.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  char configPath[] = "/tmp/brelox_bench_screens_XXXXXX";
  const int config = platform.isEmpty() || platform == "offscreen" ? mkstemp(configPath) : -1;
  if (config >= 0) {
    const std::string text = ScreenConfiguration();
    const bool written =
        write(config, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(config);
    qputenv("QT_QPA_PLATFORM",
            written ? QByteArray("offscreen:configfile=") + configPath : QByteArray("offscreen"));
  }
  QApplication app(argc, argv);
  const double appReady = MillisecondsSince(start);

  auto* form = new TForm1;
  gForm = form;
  form->show();
  if (!QTest::qWaitForWindowExposed(form)) {
    std::fputs("brelox_bench: the window was never shown\n", stderr);
    return 1;
  }
  QCoreApplication::processEvents();
  const double shown = MillisecondsSince(start);
  std::printf("start-up: application %.1f ms, window shown %.1f ms after main()\n", appReady,
              shown);
  form->FormActivate(nullptr);
  if (QBackingStore* store = form->backingStore()) {
    if (QPaintDevice* device = store->paintDevice();
        device && device->devType() == QInternal::Image) {
      gWindowFormat = static_cast<QImage*>(device)->format();
    }
  }

  benchmark::Initialize(&argc, argv);
  RegisterAll();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  delete form;
  if (config >= 0) unlink(configPath);
  return 0;
}
