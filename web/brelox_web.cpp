// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the browser: one session drawing on one picture, the captions it reports, the
// languages and letterings, and the picture's RGBA copies for the page's canvas.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "translation/catalog.h"
#include "translation/languages.h"
#include "translation/notation.h"
#include "translation/translate.h"
#include "web/web_core.h"

namespace {

/// The control that shows each caption, in the order of Caption.
constexpr std::array<const char*, kCaptionCount> kCaptionNames = {
    "trazaH", "trazaV", "coory_", "HX_", "HY_", "VX_", "VY_", "Label12", "Label13", "PXA_",
    "PYA_",   "AA_",    "AL_",    "AC_", "BA_", "BL_", "BC_", "nombre",  "def",
};

bool ValidTrack(int track) { return track >= 1 && track <= 6; }

/// Whether a text holds a zero byte: no code, key or catalogue entry does, so such a text
/// names none of them.
bool HoldsZero(std::string_view text) { return text.find('\0') != std::string_view::npos; }

/// A help line with its traces' letters, written "h - h'" and "v - v'" in every language, in
/// the current notation, as the picture letters them.
std::string LetteredTraces(std::string line) {
  if (CurrentNotation() == Notation::Designed) return line;
  for (const char trace : {'h', 'v'}) {
    const std::string designed = std::string(1, trace) + " - " + trace + "'";
    const std::string lettered =
        Lettered(std::string(1, trace)) + " - " + Lettered(std::string(1, trace) + "`");
    for (std::size_t at = line.find(designed); at != std::string::npos;
         at = line.find(designed, at + lettered.size())) {
      line.replace(at, designed.size(), lettered);
    }
  }
  return line;
}

}  // namespace

void ChangeLog::CaptionChanged(Caption which, const std::string& /*text*/) {
  captions_ |= 1u << static_cast<unsigned>(which);
}

std::uint32_t ChangeLog::TakeCaptions() {
  const std::uint32_t changed = captions_;
  captions_ = 0;
  return changed;
}

WebCore::WebCore() {
  session_.FormActivate();
  copy_.Invalidate();
  Refresh();
}

void WebCore::Refresh() {
  const PixelRect dirty = picture_.TakeDirty();
  uncopied_ = UnitedRect(uncopied_, dirty);
  // the canvas shows the device picture: the copy waits until the page asks for it
  if (device_.Bytes() == nullptr) SyncPicture();
  device_.Refresh(dirty);
}

void WebCore::SyncPicture() {
  copy_.Update(picture_.Bits(), picture_.Stride(), uncopied_.left, uncopied_.top, uncopied_.width,
               uncopied_.height);
  uncopied_ = {};
}

void WebCore::SetTrackBar(int track, int position) {
  if (!ValidTrack(track)) return;
  session_.SetTrackBar(track, position);
  Refresh();
}

void WebCore::LoadExample(int example) {
  if (example < 0 || example >= kExampleCount) return;
  session_.LoadExample(static_cast<Example>(example));
  Refresh();
}

void WebCore::LoadLine(int ax, int ad, int az, int bx, int bd, int bz) {
  session_.LoadLine({ax, ad, az, bx, bd, bz});
  Refresh();
}

void WebCore::ShowHelp() { session_.ShowHelp(); }

int WebCore::TrackBarPosition(int track) const {
  return ValidTrack(track) ? session_.TrackBarPosition(track) : 0;
}
int WebCore::TrackBarMinimum(int track) const {
  return ValidTrack(track) ? Session::TrackBarLimits(track).minimum : 0;
}
int WebCore::TrackBarMaximum(int track) const {
  return ValidTrack(track) ? Session::TrackBarLimits(track).maximum : 0;
}

int WebCore::Point(int index) const {
  if (index < 0 || index > 5) return 0;
  const LinePoints p = session_.Points();
  const std::array<std::int32_t, 6> values = {p.ax, p.ad, p.az, p.bx, p.bd, p.bz};
  return values[static_cast<std::size_t>(index)];
}

double WebCore::Recomputations() const { return static_cast<double>(session_.Recomputations()); }

int WebCore::CaptionCount() const { return kCaptionCount; }
std::string WebCore::CaptionName(int index) const {
  return index >= 0 && index < kCaptionCount ? kCaptionNames[static_cast<std::size_t>(index)] : "";
}
std::string WebCore::CaptionText(int index) const {
  return index >= 0 && index < kCaptionCount ? session_.ShownCaption(static_cast<Caption>(index))
                                             : std::string();
}

unsigned WebCore::TakeChangedCaptions() { return changes_.TakeCaptions(); }

bool WebCore::IntroVisible() const { return session_.IntroVisible(); }
bool WebCore::HelpVisible() const { return session_.HelpVisible(); }

int WebCore::PanelLineCount(int panel) const {
  if (panel == 1) return static_cast<int>(IntroductionLines().size());
  if (panel == 2) return static_cast<int>(HelpLines().size());
  return 0;
}
std::string WebCore::PanelLine(int panel, int index) const {
  if (index < 0 || index >= PanelLineCount(panel)) return {};
  std::string line =
      (panel == 1 ? IntroductionLines() : HelpLines())[static_cast<std::size_t>(index)];
  return panel == 2 ? LetteredTraces(std::move(line)) : line;
}

std::string WebCore::Readout() const { return session_.Readout(); }

ByteView WebCore::Picture() const {
  const std::size_t bytes = static_cast<std::size_t>(PictureWidth()) * PictureHeight() * 4;
  return emscripten::val(emscripten::typed_memory_view(bytes, copy_.Bytes()));
}
int WebCore::PictureWidth() const { return Session::kPictureWidth; }
int WebCore::PictureHeight() const { return Session::kPictureHeight; }
RectView WebCore::PictureRefreshed() const {
  return emscripten::val(emscripten::typed_memory_view(4, copy_.Refreshed()));
}

int WebCore::LanguageCount() const { return static_cast<int>(kLanguages.size()); }
std::string WebCore::LanguageCode(int index) const {
  if (index < 0 || index >= LanguageCount()) return {};
  return std::string(kLanguages[static_cast<std::size_t>(index)].code);
}
std::string WebCore::LanguageName(int index) const {
  if (index < 0 || index >= LanguageCount()) return {};
  return std::string(kLanguages[static_cast<std::size_t>(index)].name);
}

std::string WebCore::StartLanguage(const std::string& remembered, emscripten::val preferred) const {
  std::vector<std::string> tags;
  if (preferred.isArray()) {
    const int count = preferred["length"].as<int>();
    for (int i = 0; i < count; ++i) {
      const emscripten::val tag = preferred[i];
      if (tag.isString()) tags.push_back(tag.as<std::string>());
    }
  }
  return std::string(ChooseStartLanguage(remembered, tags));
}

std::string WebCore::StartNotation(const std::string& remembered,
                                   const std::string& language) const {
  return std::string(NotationKey(ChooseStartNotation(remembered, language)));
}

bool WebCore::SetLanguage(const std::string& code) {
  if (!UseCatalogLanguage(code)) return false;
  session_.Retranslate();
  // the 3D view's background letters its planes and ground line
  if (view3d_.frames) view3d_.frames->Forget();
  return true;
}

std::string WebCore::Tr(const std::string& context, const std::string& source) const {
  // The catalogue looks texts up as C strings; one with a zero byte has no translation.
  if (HoldsZero(context) || HoldsZero(source)) return source;
  return ::Tr(context.c_str(), source.c_str());
}

bool WebCore::SetNotation(const std::string& key) {
  Notation notation = CurrentNotation();
  if (!NotationFromKey(key, notation)) return false;
  const long long before = session_.Recomputations();
  session_.ChangeNotation(notation);
  if (session_.Recomputations() != before) Refresh();
  return true;
}

bool WebCore::SetDeviceSize(int width, int height) {
  const bool kept = device_.SetSize(width, height);
  // back at the picture's own size the canvas shows the copy again
  if (!kept) SyncPicture();
  return kept;
}
ByteView WebCore::DevicePictureBytes() const {
  return emscripten::val(emscripten::typed_memory_view(device_.ByteCount(), device_.Bytes()));
}
RectView WebCore::DevicePictureWritten() const {
  const std::vector<std::int32_t>& written = device_.Written();
  return emscripten::val(emscripten::typed_memory_view(written.size(), written.data()));
}
