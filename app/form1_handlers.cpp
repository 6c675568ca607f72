#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "app/paint_box.h"
#include "geometry/classification.h"
#include "geometry/line_state.h"
#include "geometry/traces.h"
#include "graphics/delgraph.h"
#include "scene/clipped_projections.h"
#include "scene/ground_line.h"
#include "scene/point_projections.h"
#include "scene/scene.h"
#include "scene/trace_constructions.h"

namespace {

QString Decimal(std::int32_t v) { return QString::number(v); }

// An example line: the six spin edits in the order the button writes them. Each slider is set
// first, to the value of the spin edit it feeds.
struct SpinValue {
  QSpinBox* TForm1::*edit;
  int value;
};
struct Preset {
  std::array<SpinValue, 6> spinEdits;
};

enum PresetIndex {
  kHorizontal,
  kFrontal,
  kVertical,
  kDePunta,
  kPerfil,
  kOblicua,
  kParalela,
  kCortaLT
};

constexpr std::array<Preset, 8> kPresets = {{
    {{{{&TForm1::sAA, -30},
       {&TForm1::sBA, 30},
       {&TForm1::sAL, 20},
       {&TForm1::sBL, 50},
       {&TForm1::sAC, 50},
       {&TForm1::sBC, 50}}}},
    {{{{&TForm1::sAA, -30},
       {&TForm1::sBA, 30},
       {&TForm1::sAL, 40},
       {&TForm1::sBL, 40},
       {&TForm1::sAC, 30},
       {&TForm1::sBC, 50}}}},
    {{{{&TForm1::sAA, 0},
       {&TForm1::sBA, 0},
       {&TForm1::sAL, 40},
       {&TForm1::sBL, 40},
       {&TForm1::sAC, 20},
       {&TForm1::sBC, 50}}}},
    {{{{&TForm1::sAA, 0},
       {&TForm1::sBA, 0},
       {&TForm1::sAL, 20},
       {&TForm1::sBL, 50},
       {&TForm1::sAC, 40},
       {&TForm1::sBC, 40}}}},
    {{{{&TForm1::sAA, 0},
       {&TForm1::sBA, 0},
       {&TForm1::sAL, 20},
       {&TForm1::sBL, 50},
       {&TForm1::sAC, 100},
       {&TForm1::sBC, 20}}}},
    {{{{&TForm1::sAA, -40},
       {&TForm1::sAL, 20},
       {&TForm1::sAC, 60},
       {&TForm1::sBA, 40},
       {&TForm1::sBL, 40},
       {&TForm1::sBC, 20}}}},
    {{{{&TForm1::sAA, -80},
       {&TForm1::sBA, 40},
       {&TForm1::sAL, 40},
       {&TForm1::sBL, 40},
       {&TForm1::sAC, 20},
       {&TForm1::sBC, 20}}}},
    {{{{&TForm1::sAA, -80},
       {&TForm1::sBA, 60},
       {&TForm1::sAL, 0},
       {&TForm1::sBL, 40},
       {&TForm1::sAC, 0},
       {&TForm1::sBC, 70}}}},
}};

/// Loads an example line. Every slider or spin edit that really changes recomputes on the way
/// with a mix of old and new values; the last recomputation sees the whole new line.
void LoadPreset(TForm1& form, const Preset& preset, QObject* sender) {
  // TrackBar1..TrackBar6 in that order, each with the spin edit it feeds.
  const std::array<std::pair<QSlider*, QSpinBox * TForm1::*>, 6> sliders = {{
      {form.TrackBar1, &TForm1::sAA},
      {form.TrackBar2, &TForm1::sBA},
      {form.TrackBar3, &TForm1::sAL},
      {form.TrackBar4, &TForm1::sBL},
      {form.TrackBar5, &TForm1::sAC},
      {form.TrackBar6, &TForm1::sBC},
  }};
  for (const auto& [slider, edit] : sliders) {
    for (const SpinValue& spin : preset.spinEdits) {
      if (spin.edit == edit) slider->setValue(spin.value);
    }
  }
  for (const SpinValue& spin : preset.spinEdits) (form.*spin.edit)->setValue(spin.value);
  form.sAAChange(sender);
}

/// Collects the captions of one drawing and hands the window only the last text of each: the
/// drawing sets some captions several times over, and a label relays out its text on every
/// change, while nothing is painted before the handler returns.
class CaptionBatch : public Captions {
 public:
  void SetCaption(Caption which, const std::string& text) override {
    for (auto& [caption, last] : captions_) {
      if (caption == which) {
        last = text;
        return;
      }
    }
    captions_.emplace_back(which, text);
  }

  /// Gives each collected caption to the target, in the order the drawing first set them.
  void HandTo(Captions& target) const {
    for (const auto& [caption, text] : captions_) target.SetCaption(caption, text);
  }

 private:
  std::vector<std::pair<Caption, std::string>> captions_;
};

}  // namespace

void TForm1::ConnectHandlers() {
  for (QSpinBox* spin : {sAA, sAL, sAC, sBA, sBL, sBC}) {
    connect(spin, &QSpinBox::valueChanged, this, [this, spin] { sAAChange(spin); });
  }

  using Handler = void (TForm1::*)(QObject*);
  const std::array<std::pair<QSlider*, Handler>, 6> sliders = {{
      {TrackBar1, &TForm1::TrackBar1Change},
      {TrackBar2, &TForm1::TrackBar2Change},
      {TrackBar3, &TForm1::TrackBar3Change},
      {TrackBar4, &TForm1::TrackBar4Change},
      {TrackBar5, &TForm1::TrackBar5Change},
      {TrackBar6, &TForm1::TrackBar6Change},
  }};
  for (const auto& [slider, handler] : sliders) {
    connect(slider, &QSlider::valueChanged, this,
            [this, slider = slider, handler = handler] { (this->*handler)(slider); });
  }

  const std::array<std::pair<QPushButton*, Handler>, 13> buttons = {{
      {BitBtn1, &TForm1::BitBtn1Click},
      {horizontal, &TForm1::horizontalClick},
      {frontal, &TForm1::frontalClick},
      {vertical, &TForm1::verticalClick},
      {DePunta, &TForm1::DePuntaClick},
      {Perfil, &TForm1::PerfilClick},
      {Oblicua, &TForm1::OblicuaClick},
      {paralela, &TForm1::paralelaClick},
      {Corta_L_T, &TForm1::Corta_L_TClick},
      {Button1, &TForm1::Button1Click},
      {Button2, &TForm1::Button2Click},
      {Button3, &TForm1::Button3Click},
      {Button4, &TForm1::Button4Click},
  }};
  for (const auto& [button, handler] : buttons) {
    connect(button, &QPushButton::clicked, this,
            [this, button = button, handler = handler] { (this->*handler)(button); });
  }
}

void TForm1::sAAChange(QObject* /*sender*/) {
  Memo1->setVisible(false);
  Memo2->setVisible(false);

  // Depths are stored negated: the horizontal projection of a point lies below the ground line.
  TLineState& line = LineState();
  line.AX = sAA->value();
  line.AY = Negated(sAL->value());
  line.AZ = sAC->value();
  line.BX = sBA->value();
  line.BY = Negated(sBL->value());
  line.BZ = sBC->value();

  ShowCaption(AA_, Decimal(line.AX));
  ShowCaption(AL_, Decimal(Negated(line.AY)));
  ShowCaption(AC_, Decimal(line.AZ));
  ShowCaption(nombre, QString::fromStdString(
                          NameLine(line.AX, line.AY, line.AZ, line.BX, line.BY, line.BZ)));
  ShowCaption(def, QString::fromStdString(
                       DefineLine(line.AX, line.AY, line.AZ, line.BX, line.BY, line.BZ)));
  ShowCaption(BA_, Decimal(line.BX));
  ShowCaption(BL_, Decimal(Negated(line.BY)));
  ShowCaption(BC_, Decimal(line.BZ));

  // No refresh of the whole window: each label repaints itself when its caption or size
  // changes, and the paint box keeps its picture on the canvas and blits what the drawing
  // changed.
  if (CanvasAttached()) {
    ClearSurface();
    CaptionBatch captions;
    DrawScene(line, captions);
    captions.HandTo(*this);
  }

  // HY_ shows the stored value, not the depth.
  ShowCaption(HX_, Decimal(line.HX));
  ShowCaption(HY_, Decimal(line.HY));
  ShowCaption(VX_, Decimal(line.VX));
  ShowCaption(VY_, Decimal(line.VY));

  PaintBox1->flush();
  emit recomputed();
}

void TForm1::TrackBar1Change(QObject* sender) {
  sAA->setValue(TrackBar1->value());
  sAAChange(sender);
}

void TForm1::TrackBar2Change(QObject* sender) {
  sBA->setValue(TrackBar2->value());
  sAAChange(sender);
}

void TForm1::TrackBar3Change(QObject* sender) {
  sAL->setValue(TrackBar3->value());
  sAAChange(sender);
}

void TForm1::TrackBar4Change(QObject* sender) {
  sBL->setValue(TrackBar4->value());
  sAAChange(sender);
}

void TForm1::TrackBar5Change(QObject* sender) {
  sAC->setValue(TrackBar5->value());
  sAAChange(sender);
}

void TForm1::TrackBar6Change(QObject* sender) {
  sBC->setValue(TrackBar6->value());
  sAAChange(sender);
}

void TForm1::BitBtn1Click(QObject* /*sender*/) {
  Memo2->setVisible(true);
  Memo2->raise();
}

void TForm1::horizontalClick(QObject* sender) { LoadPreset(*this, kPresets[kHorizontal], sender); }
void TForm1::frontalClick(QObject* sender) { LoadPreset(*this, kPresets[kFrontal], sender); }
void TForm1::verticalClick(QObject* sender) { LoadPreset(*this, kPresets[kVertical], sender); }
void TForm1::DePuntaClick(QObject* sender) { LoadPreset(*this, kPresets[kDePunta], sender); }
void TForm1::PerfilClick(QObject* sender) { LoadPreset(*this, kPresets[kPerfil], sender); }
void TForm1::OblicuaClick(QObject* sender) { LoadPreset(*this, kPresets[kOblicua], sender); }
void TForm1::paralelaClick(QObject* sender) { LoadPreset(*this, kPresets[kParalela], sender); }
void TForm1::Corta_L_TClick(QObject* sender) { LoadPreset(*this, kPresets[kCortaLT], sender); }

void TForm1::Button1Click(QObject* /*sender*/) {
  mediatriz(12, 66, 120, 200);
  PaintBox1->flush();
}

void TForm1::Button2Click(QObject* /*sender*/) {
  TLineState& line = LineState();
  if (CanvasAttached()) DrawGroundLine(line);
  // The depths go in as they stand in the spin edits, not negated as a recomputation stores
  // them; this command only prepares the work line for experiments.
  line.AX = sAA->value();
  line.AY = sAL->value();
  line.AZ = sAC->value();
  line.BX = sBA->value();
  line.BY = sBL->value();
  line.BZ = sBC->value();
  LoadWorkLine(line, line.AX, line.AY, line.BX, line.BY);
  PaintBox1->flush();
}

void TForm1::Button3Click(QObject* /*sender*/) {
  TLineState& line = LineState();
  line.AX = -20;
  line.AY = 20;
  line.AZ = 20;
  line.BX = 20;
  line.BY = 60;
  line.BZ = 80;
  if (!CanvasAttached()) return;
  // Traces and clip points are those of the last recomputation: nothing is recomputed here.
  CaptionBatch captions;
  DrawPointProjections(line, captions);
  ShowTraces(line, captions);
  DrawClippedProjections(line);
  captions.HandTo(*this);
  PaintBox1->flush();
}

void TForm1::Button4Click(QObject* /*sender*/) {
  if (!CanvasAttached()) return;
  ClearSurface();
  CaptionBatch captions;
  DrawScene(LineState(), captions);
  captions.HandTo(*this);
  PaintBox1->flush();
}
