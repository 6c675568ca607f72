// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <array>
#include <utility>

#include "app/form1.h"

// The handlers turn the controls' signals into calls of the session; the session reports back
// what changed (captions, panels, sliders moved by an example) and the window follows.

void TForm1::ConnectHandlers() {
  const std::array<std::pair<QSpinBox*, SpinEdit>, 6> edits = {{
      {sAA, SpinEdit::sAA},
      {sAL, SpinEdit::sAL},
      {sAC, SpinEdit::sAC},
      {sBA, SpinEdit::sBA},
      {sBL, SpinEdit::sBL},
      {sBC, SpinEdit::sBC},
  }};
  for (const auto& [spin, edit] : edits) {
    connect(spin, &QSpinBox::valueChanged, this,
            [this, edit = edit](int value) { session_->SetSpinEdit(edit, value); });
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

void TForm1::sAAChange(QObject* /*sender*/) { session_->sAAChange(); }

void TForm1::TrackBar1Change(QObject* /*sender*/) { session_->SetTrackBar(1, TrackBar1->value()); }
void TForm1::TrackBar2Change(QObject* /*sender*/) { session_->SetTrackBar(2, TrackBar2->value()); }
void TForm1::TrackBar3Change(QObject* /*sender*/) { session_->SetTrackBar(3, TrackBar3->value()); }
void TForm1::TrackBar4Change(QObject* /*sender*/) { session_->SetTrackBar(4, TrackBar4->value()); }
void TForm1::TrackBar5Change(QObject* /*sender*/) { session_->SetTrackBar(5, TrackBar5->value()); }
void TForm1::TrackBar6Change(QObject* /*sender*/) { session_->SetTrackBar(6, TrackBar6->value()); }

void TForm1::BitBtn1Click(QObject* /*sender*/) { session_->ShowHelp(); }

void TForm1::horizontalClick(QObject* /*sender*/) { session_->LoadExample(Example::horizontal); }
void TForm1::frontalClick(QObject* /*sender*/) { session_->LoadExample(Example::frontal); }
void TForm1::verticalClick(QObject* /*sender*/) { session_->LoadExample(Example::vertical); }
void TForm1::DePuntaClick(QObject* /*sender*/) { session_->LoadExample(Example::DePunta); }
void TForm1::PerfilClick(QObject* /*sender*/) { session_->LoadExample(Example::Perfil); }
void TForm1::OblicuaClick(QObject* /*sender*/) { session_->LoadExample(Example::Oblicua); }
void TForm1::paralelaClick(QObject* /*sender*/) { session_->LoadExample(Example::paralela); }
void TForm1::Corta_L_TClick(QObject* /*sender*/) { session_->LoadExample(Example::Corta_L_T); }

void TForm1::Button1Click(QObject* /*sender*/) { session_->Button1Click(); }
void TForm1::Button2Click(QObject* /*sender*/) { session_->Button2Click(); }
void TForm1::Button3Click(QObject* /*sender*/) { session_->Button3Click(); }
void TForm1::Button4Click(QObject* /*sender*/) { session_->Button4Click(); }
