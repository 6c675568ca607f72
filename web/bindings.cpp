// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one object, BreloxCore, as its script sees it: every call of WebCore under its
// JavaScript name. Texts cross as JavaScript strings, whole; pictures as typed arrays over the
// module's memory.

#include <emscripten/bind.h>

#include "web/web_core.h"

EMSCRIPTEN_BINDINGS(brelox) {
  emscripten::class_<WebCore>("BreloxCore")
      .constructor<>()
      // the window
      .function("setTrackBar", &WebCore::SetTrackBar)
      .function("loadExample", &WebCore::LoadExample)
      .function("loadLine", &WebCore::LoadLine)
      .function("showHelp", &WebCore::ShowHelp)
      .function("trackBarPosition", &WebCore::TrackBarPosition)
      .function("trackBarMinimum", &WebCore::TrackBarMinimum)
      .function("trackBarMaximum", &WebCore::TrackBarMaximum)
      .function("point", &WebCore::Point)
      .function("recomputations", &WebCore::Recomputations)
      .function("captionCount", &WebCore::CaptionCount)
      .function("captionName", &WebCore::CaptionName)
      .function("captionText", &WebCore::CaptionText)
      .function("takeChangedCaptions", &WebCore::TakeChangedCaptions)
      .function("introVisible", &WebCore::IntroVisible)
      .function("helpVisible", &WebCore::HelpVisible)
      .function("panelLineCount", &WebCore::PanelLineCount)
      .function("panelLine", &WebCore::PanelLine)
      .function("readout", &WebCore::Readout)
      .function("picture", &WebCore::Picture)
      .function("pictureWidth", &WebCore::PictureWidth)
      .function("pictureHeight", &WebCore::PictureHeight)
      .function("pictureRefreshed", &WebCore::PictureRefreshed)
      .function("languageCount", &WebCore::LanguageCount)
      .function("languageCode", &WebCore::LanguageCode)
      .function("languageName", &WebCore::LanguageName)
      .function("setLanguage", &WebCore::SetLanguage)
      .function("tr", &WebCore::Tr)
      .function("setNotation", &WebCore::SetNotation)
      .function("setDeviceSize", &WebCore::SetDeviceSize)
      .function("devicePicture", &WebCore::DevicePictureBytes)
      .function("devicePictureRefreshed", &WebCore::DevicePictureRefreshed)
      // practice
      .function("practiceKindCount", &WebCore::PracticeKindCount)
      .function("practiceKindLabel", &WebCore::PracticeKindLabel)
      .function("practiceNameCount", &WebCore::PracticeNameCount)
      .function("practiceName", &WebCore::PracticeName)
      .function("practiceNew", &WebCore::PracticeNew)
      .function("practicePoint", &WebCore::PracticePoint)
      .function("practicePicture", &WebCore::PracticePicture)
      .function("practiceCheck", &WebCore::PracticeCheck)
      .function("practiceRetranslate", &WebCore::PracticeRetranslate)
      .function("practiceRedraw", &WebCore::PracticeRedraw)
      .function("practiceMessage", &WebCore::PracticeMessage)
      .function("practiceVerdict", &WebCore::PracticeVerdict)
      .function("practiceVerdictRight", &WebCore::PracticeVerdictRight)
      .function("practiceSolutionCount", &WebCore::PracticeSolutionCount)
      .function("practiceSolutionLine", &WebCore::PracticeSolutionLine)
      .function("practiceScore", &WebCore::PracticeScore)
      // the 3D view
      .function("view3DRender", &WebCore::View3DRender)
      .function("view3DWidth", &WebCore::View3DWidth)
      .function("view3DHeight", &WebCore::View3DHeight)
      .function("view3DMaxWidth", &WebCore::View3DMaxWidth)
      .function("view3DMaxHeight", &WebCore::View3DMaxHeight)
      .function("view3DDrag", &WebCore::View3DDrag)
      .function("view3DKey", &WebCore::View3DKey)
      .function("view3DReset", &WebCore::View3DReset)
      .function("view3DSetFold", &WebCore::View3DSetFold)
      .function("view3DFold", &WebCore::View3DFold)
      .function("view3DExplanation", &WebCore::View3DExplanation);
}
