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
#include "translation/catalog.h"
#include "translation/languages.h"
#include "translation/notation.h"
#include "translation/translate.h"
#include "web/device_picture.h"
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
  std::string readout;    // the last text handed out by BreloxReadout
  std::string panelLine;  // the last line handed out by BreloxPanelLine
  std::string caption;    // the last caption handed out by BreloxCaptionText
};

Face* face = nullptr;
std::string translated;  // the last text handed out by BreloxTr

bool ValidTrack(int track) { return track >= 1 && track <= 6; }

/// Brings the RGBA copy up to date with whatever the last call drew.
void Refresh() {
  const auto dirty = face->picture.TakeDirty();
  const Canvas& picture = face->picture;
  face->copy.Update(picture.Bits(), picture.Stride(), dirty.left, dirty.top, dirty.width,
                    dirty.height);
  RefreshDevicePicture(dirty);
}

}  // namespace

extern "C" {

/// Creates the window's state and runs its activation; later calls do nothing. Returns 1 once
/// the session exists.
EMSCRIPTEN_KEEPALIVE int BreloxStart() {
  if (face == nullptr) {
    face = new Face;
    face->session.FormActivate();
    AttachDevicePicture(face->session);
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
  face->caption = face->session.ShownCaption(static_cast<Caption>(index));
  return face->caption.c_str();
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
  if (face == nullptr || index < 0 || index >= BreloxPanelLineCount(panel)) return nullptr;
  face->panelLine = (panel == 1 ? IntroductionLines() : HelpLines())[static_cast<std::size_t>(index)];
  return face->panelLine.c_str();
}

/// The picture described in sentences of the current language, for the canvas's accessible
/// description.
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

/// The six languages, 0..5, Spanish first: their number, and language i's code ("es", "ca", ...)
/// and its own name for itself ("Español", "Català", ...); null beyond.
EMSCRIPTEN_KEEPALIVE int BreloxLanguageCount() { return static_cast<int>(kLanguages.size()); }
EMSCRIPTEN_KEEPALIVE const char* BreloxLanguageCode(int index) {
  if (index < 0 || index >= BreloxLanguageCount()) return nullptr;
  return kLanguages[static_cast<std::size_t>(index)].code.data();
}
EMSCRIPTEN_KEEPALIVE const char* BreloxLanguageName(int index) {
  if (index < 0 || index >= BreloxLanguageCount()) return nullptr;
  return kLanguages[static_cast<std::size_t>(index)].name.data();
}

/// Makes every text answer in the language of `code` and reports every caption again (the
/// page then shows them all in that language). Returns 0, changing nothing, for a code that is
/// not one of the six.
EMSCRIPTEN_KEEPALIVE int BreloxSetLanguage(const char* code) {
  if (code == nullptr || !UseCatalogLanguage(code)) return 0;
  if (face != nullptr) face->session.Retranslate();
  return 1;
}
/// The code of the language texts answer in: "es" until BreloxSetLanguage chose another.
EMSCRIPTEN_KEEPALIVE const char* BreloxLanguage() { return CatalogLanguageCode().data(); }

/// The Spanish `source` of `context` in the current language; the source itself when it has no
/// translation.
EMSCRIPTEN_KEEPALIVE const char* BreloxTr(const char* context, const char* source) {
  if (context == nullptr || source == nullptr) return "";
  translated = Tr(context, source);
  return translated.c_str();
}

/// Letters the projections and traces as `key` says ("diseno", "primas", "subindices"). Once a
/// line is drawn, the picture is drawn again with the new letters, the help panel staying as it
/// was; the picture a page starts with is left alone. Returns 0, changing nothing, for any other
/// key.
EMSCRIPTEN_KEEPALIVE int BreloxSetNotation(const char* key) {
  Notation notation = CurrentNotation();
  if (key == nullptr || !NotationFromKey(key, notation)) return 0;
  SetNotation(notation);
  if (face != nullptr) {
    const long long before = face->session.Recomputations();
    face->session.Reletter();
    if (face->session.Recomputations() != before) Refresh();
    face->session.Retranslate();
  }
  return 1;
}
/// The key of the current lettering.
EMSCRIPTEN_KEEPALIVE const char* BreloxNotation() { return NotationKey(CurrentNotation()).data(); }

}  // extern "C"
