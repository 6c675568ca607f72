// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/line_captions.h"

#include "base/rounding.h"
#include "scene/point_projections.h"
#include "session/trace_words.h"

namespace {

void AddLabelPlace(CaptionTexts& captions, LabelPoint label) {
  captions.emplace_back(Caption::PXA_, std::to_string(label.x));
  captions.emplace_back(Caption::PYA_, std::to_string(label.y));
}

}  // namespace

CaptionTexts DrawingCaptions(const TLineState& line) {
  CaptionTexts captions;
  AddLabelPlace(captions, LastLabel(line));
  captions.emplace_back(Caption::trazaH, TraceCaptionText(line.ShownH));
  captions.emplace_back(Caption::trazaV, TraceCaptionText(line.ShownV));
  if (line.Case == LineCase::CaseOblique) {
    captions.emplace_back(Caption::Label12, FormatReal(line.HLeftX));
    captions.emplace_back(Caption::Label13, FormatReal(line.HLeftY));
  }
  if (line.Seen.showsY) captions.emplace_back(Caption::coory_, FormatReal(line.Seen.vY));
  if (line.Seen.kind == SeenKind::BetweenTraces) {
    const CaptionTexts fields = TraceFieldCaptions(line);
    captions.insert(captions.end(), fields.begin(), fields.end());
  }
  return captions;
}

CaptionTexts TraceFieldCaptions(const TLineState& line) {
  return {{Caption::HX_, std::to_string(line.HX)},
          {Caption::HY_, std::to_string(line.HY)},
          {Caption::VX_, std::to_string(line.VX)},
          {Caption::VY_, std::to_string(line.VY)}};
}

CaptionTexts StaleTraceCaptions(const TLineState& line) {
  CaptionTexts captions;
  // The last label: v' when the line has a vertical trace, else h, else b'.
  LabelPoint last = LabelOfB2(line);
  if (line.TraceHFlag != "NO") last = LabelOfH(line);
  if (line.TraceVFlag != "NO") last = LabelOfV2(line);
  AddLabelPlace(captions, last);
  const ShownTrace h{line.TraceHFlag == "SI", line.HX, -std::int64_t{line.HY}};
  const ShownTrace v{line.TraceVFlag == "SI", line.VX, line.VY};
  captions.emplace_back(Caption::trazaH, line.TraceHFlag == "SI" || line.TraceHFlag == "NO"
                                             ? TraceCaptionText(h)
                                             : line.TraceHFlag);
  captions.emplace_back(Caption::trazaV, TraceCaptionText(v));
  return captions;
}
