// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's entry points into the core: one picture, one session, and plain C functions that
// the page's script calls. Strings go out as UTF-8 pointers that stay valid until the next call
// of the same function; the picture goes out as an RGBA copy the page hands to its canvas as is.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "scene/captions.h"
#include "session/session.h"
#include "web/picture_copy.h"

namespace {

/// The control that shows each caption, in the order of Caption.
constexpr std::array<const char*, kCaptionCount> kCaptionNames = {
    "trazaH", "trazaV", "coory_", "HX_", "HY_", "VX_", "VY_", "Label12", "Label13", "PXA_",
    "PYA_",   "AA_",    "AL_",    "AC_", "BA_", "BL_", "BC_", "nombre",  "def",
};

/// Remembers what changed since the page last asked, so that it touches only those elements.
class ChangeLog final : public SessionView {
 public:
  void CaptionChanged(Caption which, const std::string& /*text*/) override {
    captions_ |= 1u << static_cast<unsigned>(which);
  }

  /// The captions changed since the last call, one bit per Caption, and forgets them.
  std::uint32_t TakeCaptions() {
    const std::uint32_t changed = captions_;
    captions_ = 0;
    return changed;
  }

 private:
  std::uint32_t captions_ = ~0u >> (32 - kCaptionCount);
};

/// The page's one window: the picture, the session drawing on it and the picture's RGBA copy.
struct Face {
  Canvas picture{Session::kPictureWidth, Session::kPictureHeight};
  ChangeLog changes;
  Session session{picture, &changes};
  PictureCopy copy{Session::kPictureWidth, Session::kPictureHeight};
  std::string readout;  // the last text handed out by BreloxReadout
};

Face* face = nullptr;

bool ValidTrack(int track) { return track >= 1 && track <= 6; }

/// Brings the RGBA copy up to date with whatever the last call drew.
void Refresh() {
  const auto dirty = face->picture.TakeDirty();
  const Canvas& picture = face->picture;
  face->copy.Update(picture.Bits(), picture.Stride(), dirty.left, dirty.top, dirty.width,
                    dirty.height);
}

}  // namespace

extern "C" {

/// Creates the window's state and runs its activation; later calls do nothing. Returns 1 once
/// the session exists.
EMSCRIPTEN_KEEPALIVE int BreloxStart() {
  if (face == nullptr) {
    face = new Face;
    face->session.FormActivate();
    face->copy.Invalidate();
    Refresh();
  }
  return 1;
}

/// Slider 1..6 moved by the user to a position; the session clamps it to the slider's limits.
EMSCRIPTEN_KEEPALIVE void BreloxSetTrackBar(int track, int position) {
  if (face == nullptr || !ValidTrack(track)) return;
  face->session.SetTrackBar(track, position);
  Refresh();
}

/// Example button 0..7 in the window's order: horizontal, frontal, vertical, DePunta, Perfil,
/// Oblicua, paralela, Corta_L_T.
EMSCRIPTEN_KEEPALIVE void BreloxLoadExample(int example) {
  if (face == nullptr || example < 0 || example >= kExampleCount) return;
  face->session.LoadExample(static_cast<Example>(example));
  Refresh();
}

/// A line as a shared link gives it: abscissa, depth and height of A, then of B.
EMSCRIPTEN_KEEPALIVE void BreloxLoadLine(int ax, int ad, int az, int bx, int bd, int bz) {
  if (face == nullptr) return;
  face->session.LoadLine({ax, ad, az, bx, bd, bz});
  Refresh();
}

/// The help button (BitBtn1).
EMSCRIPTEN_KEEPALIVE void BreloxShowHelp() {
  if (face == nullptr) return;
  face->session.ShowHelp();
}

/// Position, minimum and maximum of slider 1..6; 0 for any other number.
EMSCRIPTEN_KEEPALIVE int BreloxTrackBarPosition(int track) {
  return face != nullptr && ValidTrack(track) ? face->session.TrackBarPosition(track) : 0;
}
EMSCRIPTEN_KEEPALIVE int BreloxTrackBarMinimum(int track) {
  return ValidTrack(track) ? Session::TrackBarLimits(track).minimum : 0;
}
EMSCRIPTEN_KEEPALIVE int BreloxTrackBarMaximum(int track) {
  return ValidTrack(track) ? Session::TrackBarLimits(track).maximum : 0;
}

/// One of the six values of the line as the user gives it, 0..5: abscissa, depth and height of
/// A, then of B (what a shared link holds).
EMSCRIPTEN_KEEPALIVE int BreloxPoint(int index) {
  if (face == nullptr || index < 0 || index > 5) return 0;
  const LinePoints p = face->session.Points();
  const std::array<std::int32_t, 6> values = {p.ax, p.ad, p.az, p.bx, p.bd, p.bz};
  return values[static_cast<std::size_t>(index)];
}

/// Recomputations since the start: 0 while the picture still waits for its first line.
EMSCRIPTEN_KEEPALIVE double BreloxRecomputations() {
  return face != nullptr ? static_cast<double>(face->session.Recomputations()) : 0.0;
}

/// The number of captions, and the name of the control that shows caption 0..count-1 (null
/// beyond).
EMSCRIPTEN_KEEPALIVE int BreloxCaptionCount() { return kCaptionCount; }
EMSCRIPTEN_KEEPALIVE const char* BreloxCaptionName(int index) {
  return index >= 0 && index < kCaptionCount ? kCaptionNames[static_cast<std::size_t>(index)]
                                             : nullptr;
}

/// The caption of caption 0..count-1 as the window shows it; null beyond.
EMSCRIPTEN_KEEPALIVE const char* BreloxCaptionText(int index) {
  if (face == nullptr || index < 0 || index >= kCaptionCount) return nullptr;
  return face->session.CaptionText(static_cast<Caption>(index)).c_str();
}

/// The captions changed since the last call, bit i for caption i; all of them at first.
EMSCRIPTEN_KEEPALIVE unsigned BreloxTakeChangedCaptions() {
  return face != nullptr ? face->changes.TakeCaptions() : 0u;
}

/// 1 while the introduction (Memo1) or the help panel (Memo2) is shown.
EMSCRIPTEN_KEEPALIVE int BreloxIntroVisible() {
  return face != nullptr && face->session.IntroVisible() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int BreloxHelpVisible() {
  return face != nullptr && face->session.HelpVisible() ? 1 : 0;
}

/// The lines of panel 1 (Memo1, the introduction) or 2 (Memo2, the help): their count, and line
/// 0..count-1 (null beyond).
EMSCRIPTEN_KEEPALIVE int BreloxPanelLineCount(int panel) {
  if (panel == 1) return static_cast<int>(IntroductionLines().size());
  if (panel == 2) return static_cast<int>(HelpLines().size());
  return 0;
}
EMSCRIPTEN_KEEPALIVE const char* BreloxPanelLine(int panel, int index) {
  if (index < 0 || index >= BreloxPanelLineCount(panel)) return nullptr;
  const auto& lines = panel == 1 ? IntroductionLines() : HelpLines();
  return lines[static_cast<std::size_t>(index)].c_str();
}

/// The picture described in Spanish sentences, for the canvas's accessible description.
EMSCRIPTEN_KEEPALIVE const char* BreloxReadout() {
  if (face == nullptr) return "";
  face->readout = face->session.Readout();
  return face->readout.c_str();
}

/// The picture as RGBA bytes, row after row, width x height x 4.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* BreloxPicture() {
  return face != nullptr ? face->copy.Bytes() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int BreloxPictureWidth() { return Session::kPictureWidth; }
EMSCRIPTEN_KEEPALIVE int BreloxPictureHeight() { return Session::kPictureHeight; }

/// The part of the RGBA copy the last call refreshed, as four ints: left, top, width, height;
/// the width is 0 when nothing changed.
EMSCRIPTEN_KEEPALIVE const std::int32_t* BreloxPictureRefreshed() {
  return face != nullptr ? face->copy.Refreshed() : nullptr;
}

}  // extern "C"
