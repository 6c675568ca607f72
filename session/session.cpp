// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <algorithm>
#include <utility>

#include "base/rounding.h"
#include "geometry/solve.h"
#include "scene/clipped_projections.h"
#include "scene/ground_line.h"
#include "scene/point_projections.h"
#include "scene/scene.h"
#include "scene/trace_constructions.h"
#include "session/line_captions.h"
#include "translation/notation.h"
#include "translation/translate.h"
#include "words/classification.h"

namespace {

constexpr std::array<TrackBarRange, 6> kTrackBars = {{
    {-90, 0, -40},    // TrackBar1: abscissa of A
    {0, 90, 40},      // TrackBar2: abscissa of B
    {-50, 50, 40},    // TrackBar3: depth of A
    {-50, 50, 20},    // TrackBar4: depth of B
    {-100, 100, 20},  // TrackBar5: height of A
    {-100, 100, 40},  // TrackBar6: height of B
}};
constexpr std::array<SpinEdit, 6> kTrackBarEdits = {SpinEdit::sAA, SpinEdit::sBA, SpinEdit::sAL,
                                                    SpinEdit::sBL, SpinEdit::sAC, SpinEdit::sBC};
// The spin edits start where their sliders start.
constexpr std::array<std::int32_t, kSpinEditCount> kSpinEditStart = {-40, 40, 20, 40, 20, 40};

constexpr int Index(SpinEdit edit) { return static_cast<int>(edit); }

// An example line: the six spin edits in the order the button writes them. Each slider is set
// first, to the value of the spin edit it feeds.
struct SpinValue {
  SpinEdit edit;
  std::int32_t value;
};
using Preset = std::array<SpinValue, 6>;

using enum SpinEdit;
constexpr std::array<Preset, kExampleCount> kPresets = {{
    {{{sAA, -30}, {sBA, 30}, {sAL, 20}, {sBL, 50}, {sAC, 50}, {sBC, 50}}},  // horizontal
    {{{sAA, -30}, {sBA, 30}, {sAL, 40}, {sBL, 40}, {sAC, 30}, {sBC, 50}}},  // frontal
    {{{sAA, 0}, {sBA, 0}, {sAL, 40}, {sBL, 40}, {sAC, 20}, {sBC, 50}}},     // vertical
    {{{sAA, 0}, {sBA, 0}, {sAL, 20}, {sBL, 50}, {sAC, 40}, {sBC, 40}}},     // de punta
    {{{sAA, 0}, {sBA, 0}, {sAL, 20}, {sBL, 50}, {sAC, 100}, {sBC, 20}}},    // de perfil
    {{{sAA, -40}, {sAL, 20}, {sAC, 60}, {sBA, 40}, {sBL, 40}, {sBC, 20}}},  // oblicua
    {{{sAA, -80}, {sBA, 40}, {sAL, 40}, {sBL, 40}, {sAC, 20}, {sBC, 20}}},  // paralela
    {{{sAA, -80}, {sBA, 60}, {sAL, 0}, {sBL, 40}, {sAC, 0}, {sBC, 70}}},    // corta a LT
}};

/// The captions as the window shows them before the first recomputation: the coordinate labels
/// read the sliders' start values, and the name, definition and traces stay empty until a line
/// is drawn; the hidden diagnostic labels keep their design-time texts.
std::vector<std::string> StartCaptions() {
  std::vector<std::string> captions(kCaptionCount);
  const std::pair<Caption, const char*> hidden[] = {
      {Caption::coory_, "COORY"},    {Caption::HX_, "HX"},    {Caption::HY_, "HY"},
      {Caption::VX_, "VX_"},         {Caption::VY_, "VY_"},   {Caption::Label12, "Label12"},
      {Caption::Label13, "Label13"}, {Caption::PXA_, "PXA_"}, {Caption::PYA_, "PYA_"},
  };
  for (const auto& [which, text] : hidden) captions[static_cast<int>(which)] = text;
  const std::pair<Caption, SpinEdit> coordinates[] = {
      {Caption::AA_, SpinEdit::sAA}, {Caption::AL_, SpinEdit::sAL}, {Caption::AC_, SpinEdit::sAC},
      {Caption::BA_, SpinEdit::sBA}, {Caption::BL_, SpinEdit::sBL}, {Caption::BC_, SpinEdit::sBC},
  };
  for (const auto& [which, edit] : coordinates) {
    captions[static_cast<int>(which)] = std::to_string(kSpinEditStart[Index(edit)]);
  }
  return captions;
}

/// Abscissas drawn growing leftwards where the lettering's schools measure them so; the frame
/// maps onto itself, its left side landing where its right side was.
void MirrorAsLettered(const TLineState& line, Layer& layer) {
  layer.MirrorWorldX(AbscissasGrowLeftward(CurrentNotation()), line.FrameLeft, line.FrameRight);
}

}  // namespace

Session::Session(Canvas& picture, SessionView* view)
    : view_(view), picture_(picture), captions_(StartCaptions()) {
  for (int track = 1; track <= 6; ++track) trackBars_[track - 1] = kTrackBars[track - 1].start;
  spinEdits_ = kSpinEditStart;
}

TrackBarRange Session::TrackBarLimits(int track) { return kTrackBars.at(track - 1); }
SpinEdit Session::TrackBarEdit(int track) { return kTrackBarEdits.at(track - 1); }

int Session::EditTrackBar(SpinEdit edit) {
  const auto* found = std::find(kTrackBarEdits.begin(), kTrackBarEdits.end(), edit);
  return static_cast<int>(found - kTrackBarEdits.begin()) + 1;
}

std::int32_t Session::TrackBarPosition(int track) const { return trackBars_.at(track - 1); }
std::int32_t Session::SpinEditValue(SpinEdit edit) const { return spinEdits_[Index(edit)]; }

const std::string& Session::CaptionText(Caption which) const {
  return captions_[static_cast<int>(which)];
}

LinePoints Session::Points() const {
  return {SpinEditValue(sAA), SpinEditValue(sAL), SpinEditValue(sAC),
          SpinEditValue(sBA), SpinEditValue(sBL), SpinEditValue(sBC)};
}

std::string Session::Readout() const {
  if (recomputations_ == 0) {
    return Tr("Lectura", "Sin dibujo todavía: mueva un deslizador o pulse un ejemplo.");
  }
  const LinePoints p = Points();
  const QuadrantReport quadrants =
      activated_ ? line_.Quadrants
                 : DescribeQuadrants(p.ax, Negated(p.ad), p.az, p.bx, Negated(p.bd), p.bz);
  std::string text =
      LineReadout(CaptionText(Caption::nombre), tracesReported_ ? &line_.ShownH : nullptr,
                  tracesReported_ ? &line_.ShownV : nullptr, quadrants);
  const ConstructionTexts constructions = ConstructionCaptions(p, shown_);
  for (const std::string* sentence :
       {&constructions.bisectors, &constructions.trueLength, &constructions.pointC}) {
    if (sentence->empty()) continue;
    text += ' ';
    text += *sentence;
    text += '.';
  }
  return text;
}

std::string Session::TraceWordsOf(TracePlane plane) const {
  if (!tracesReported_) return TraceWords(plane, nullptr);
  return TraceWords(plane, plane == TracePlane::horizontal ? &line_.ShownH : &line_.ShownV);
}

void Session::FormActivate() {
  layer_.AttachCanvas(picture_);
  SetFrameConstants(line_);
  layer_.Windows().DeviceMaxX = Layer::GetMaxPixelX();
  layer_.Windows().DeviceMaxY = Layer::GetMaxPixelY();
  layer_.DefineWorldWindow(2, -200.0, -300.0, 400.0, 300.0);
  layer_.SelectWorldWindow(2);
  MirrorAsLettered(line_, layer_);
  activated_ = true;
  NotifyPicture();
}

void Session::Repaint() {
  if (!activated_ || recomputations_ == 0) return;
  PaintPicture();
}

void Session::PaintPicture() {
  layer_.ClearSurface();
  DrawScene(line_, layer_);
  DrawConstructions(line_, Points(), shown_, layer_);
}

void Session::UpdateConstructionTexts() {
  // A change ends with a recomputation of the line its nested ones left: their captions stand.
  if (captionedEdits_ == spinEdits_) return;
  if (nesting_ > 0) captionedEdits_ = spinEdits_;
  ConstructionTexts texts = ConstructionCaptions(Points(), shown_);
  if (texts == constructionTexts_) return;
  constructionTexts_ = std::move(texts);
  if (view_) view_->ConstructionCaptionsChanged();
}

void Session::SetConstructions(const Constructions& shown) {
  if (shown == shown_) return;
  shown_ = shown;
  captionedEdits_.reset();
  if (recomputations_ > 0) UpdateConstructionTexts();
  if (!activated_ || recomputations_ == 0) return;
  PaintPicture();
  NotifyPicture();
}

std::string Session::ShownCaption(Caption which) const {
  const std::string& text = CaptionText(which);
  switch (which) {
    case Caption::nombre:
    case Caption::def:
      return ShownLineText(text);
    case Caption::trazaH:
    case Caption::trazaV:
      return ShownTraceCaption(text);
    default:
      return text;
  }
}

void Session::Retranslate() {
  if (recomputations_ > 0) constructionTexts_ = ConstructionCaptions(Points(), shown_);
  if (view_ == nullptr) return;
  view_->ConstructionCaptionsChanged();
  for (int i = 0; i < kCaptionCount; ++i) {
    const auto which = static_cast<Caption>(i);
    view_->CaptionChanged(which, ShownCaption(which));
  }
  view_->PanelsChanged();
}

void Session::Reletter() {
  if (recomputations_ == 0 || !CanvasAttached()) return;
  const bool help = helpVisible_;
  sAAChange();
  if (help) ShowHelp();
}

void Session::ChangeNotation(Notation notation) {
  SetNotation(notation);
  if (activated_) MirrorAsLettered(line_, layer_);
  Reletter();
  Retranslate();
}

void Session::SetCaptionText(Caption which, std::string text) {
  std::string& caption = captions_[static_cast<int>(which)];
  if (caption == text) return;
  caption = std::move(text);
  if (view_) view_->CaptionChanged(which, ShownCaption(which));
}

void Session::SetPanels(bool intro, bool help) {
  if (intro == introVisible_ && help == helpVisible_) return;
  introVisible_ = intro;
  helpVisible_ = help;
  if (view_) view_->PanelsChanged();
}

void Session::SetCaptions(const std::vector<std::pair<Caption, std::string>>& captions) {
  for (const auto& [which, text] : captions) SetCaptionText(which, text);
}

void Session::NotifyPicture() {
  if (view_) view_->PictureChanged();
}

class Session::Nested {
 public:
  explicit Nested(Session& session) : session_(session) { ++session_.nesting_; }
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;
  ~Nested() { --session_.nesting_; }

 private:
  Session& session_;
};

void Session::SetTrackBar(int track, std::int32_t position) {
  const TrackBarRange& range = kTrackBars.at(track - 1);
  position = std::clamp(position, range.minimum, range.maximum);
  if (trackBars_[track - 1] == position) return;
  trackBars_[track - 1] = position;
  if (view_) view_->TrackBarMoved(track, position);
  // TrackBarNChange: the spin edit raises its own change (a nested recomputation) when it
  // changes, and the handler recomputes once more.
  {
    const Nested nested(*this);
    SetSpinEdit(kTrackBarEdits[track - 1], position);
  }
  sAAChange();
}

void Session::SetSpinEdit(SpinEdit edit, std::int32_t value) {
  if (spinEdits_[Index(edit)] == value) return;
  spinEdits_[Index(edit)] = value;
  if (view_) view_->SpinEditChanged(edit, value);
  sAAChange();
}

void Session::LoadExample(Example example) {
  const Preset& preset = kPresets.at(static_cast<int>(example));
  {
    const Nested nested(*this);
    for (int track = 1; track <= 6; ++track) {
      for (const SpinValue& spin : preset) {
        if (spin.edit == kTrackBarEdits[track - 1]) SetTrackBar(track, spin.value);
      }
    }
    for (const SpinValue& spin : preset) SetSpinEdit(spin.edit, spin.value);
  }
  sAAChange();
}

void Session::LoadLine(const LinePoints& points) {
  const std::array<std::int32_t, kSpinEditCount> values = {points.ax, points.ad, points.az,
                                                           points.bx, points.bd, points.bz};
  {
    const Nested nested(*this);
    for (int track = 1; track <= 6; ++track) {
      SetTrackBar(track, values[Index(kTrackBarEdits[track - 1])]);
    }
    // A spin edit set by hand may differ from its slider even where the slider did not move.
    for (int track = 1; track <= 6; ++track) {
      SetSpinEdit(kTrackBarEdits[track - 1], trackBars_[track - 1]);
    }
  }
  sAAChange();
}

void Session::ShowHelp() { SetPanels(introVisible_, true); }

void Session::sAAChange() {
  SetPanels(false, false);

  const LinePoints points = Points();
  // Before the activation nothing is drawn, so no trace is computed either.
  line_ = activated_ ? Solve(points, &line_) : StoreOnly(points, &line_);

  SetCaptionText(Caption::AA_, std::to_string(points.ax));
  SetCaptionText(Caption::AL_, std::to_string(points.ad));
  SetCaptionText(Caption::AC_, std::to_string(points.az));
  const std::int32_t ay = Negated(points.ad);
  const std::int32_t by = Negated(points.bd);
  SetCaptionText(Caption::nombre, NameLine(points.ax, ay, points.az, points.bx, by, points.bz));
  SetCaptionText(Caption::def, DefineLine(points.ax, ay, points.az, points.bx, by, points.bz));
  SetCaptionText(Caption::BA_, std::to_string(points.bx));
  SetCaptionText(Caption::BL_, std::to_string(points.bd));
  SetCaptionText(Caption::BC_, std::to_string(points.bz));

  if (activated_) {
    // A recomputation nested in a change is followed by the change's own, which paints.
    if (nesting_ == 0) PaintPicture();
    SetCaptions(DrawingCaptions(line_));
    tracesReported_ = true;
  }
  SetCaptions(TraceFieldCaptions(line_));
  UpdateConstructionTexts();
  if (nesting_ == 0) captionedEdits_.reset();

  ++recomputations_;
  if (view_) view_->Recomputed();
}

void Session::mediatriz(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (!CanvasAttached()) return;
  // The small guard keeps both divisions finite for any integer segment: a vertical segment
  // gets a steep slope, a horizontal one a bisector slope of -100.
  constexpr long double kGuard = 0.01L;
  const double mx = static_cast<double>(static_cast<std::int64_t>(x1) + x2) / 2;
  const double my = static_cast<double>(static_cast<std::int64_t>(y1) + y2) / 2;
  const long double dx = static_cast<long double>(static_cast<std::int64_t>(x2) - x1);
  const long double dy = static_cast<long double>(static_cast<std::int64_t>(y2) - y1);
  const double m = static_cast<double>(dy / (dx + kGuard));
  // The bisector is perpendicular to the segment: its slope is -1 / m.
  const double g = static_cast<double>(-1.0L / (static_cast<long double>(m) + kGuard));

  layer_.SetDrawColor(Color::LightRed);
  layer_.DrawLine(x1, y1, x2, y2);
  layer_.SetDrawColor(Color::Blue);
  layer_.DrawCircle(RoundHalfEven(mx), RoundHalfEven(my), 2);
  layer_.SetDrawColor(Color::White);
  // Row of the bisector at column i: (i - mx) g + my; column 0 is left out.
  for (int i = 1; i <= 640; ++i) {
    const long double row = (static_cast<long double>(i) - mx) * g + my;
    layer_.PlotPixel(i, RoundHalfEven(row), Color::White);
  }
  NotifyPicture();
}

void Session::Button1Click() { mediatriz(12, 66, 120, 200); }

void Session::Button2Click() {
  if (CanvasAttached()) DrawGroundLine(line_, layer_);
  // The depths go in as they stand in the spin edits, not negated as a recomputation stores
  // them; this command only prepares the line for experiments.
  line_.AX = SpinEditValue(sAA);
  line_.AY = SpinEditValue(sAL);
  line_.AZ = SpinEditValue(sAC);
  line_.BX = SpinEditValue(sBA);
  line_.BY = SpinEditValue(sBL);
  line_.BZ = SpinEditValue(sBC);
  NotifyPicture();
}

void Session::Button3Click() {
  line_.AX = -20;
  line_.AY = 20;
  line_.AZ = 20;
  line_.BX = 20;
  line_.BY = 60;
  line_.BZ = 80;
  if (!CanvasAttached()) return;
  // Traces and clip points are those of the last recomputation: nothing is recomputed here.
  DrawPointProjections(line_, layer_);
  ShowTraces(line_, layer_);
  DrawClippedProjections(line_, layer_);
  SetCaptions(StaleTraceCaptions(line_));
  NotifyPicture();
}

void Session::Button4Click() {
  if (!CanvasAttached()) return;
  // The line as it is stored now, whatever the developer commands put there.
  const LinePoints stored = {line_.AX, Negated(line_.AY), line_.AZ,
                             line_.BX, Negated(line_.BY), line_.BZ};
  line_ = Solve(stored, &line_);
  layer_.ClearSurface();
  DrawScene(line_, layer_);
  SetCaptions(DrawingCaptions(line_));
  NotifyPicture();
}
