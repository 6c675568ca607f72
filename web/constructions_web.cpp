// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions beyond the traces in the browser: the page's switches and places go to the
// session, which draws them and words their captions, exactly as on the desktop.

#include <algorithm>

#include "web/web_core.h"

void WebCore::SetConstructions(bool bisectors, bool trueLength, bool thirdProjection,
                               bool pointOnLine, int pointAbscissa, int profileAbscissa) {
  Constructions shown;
  shown.bisectors = bisectors;
  shown.trueLength = trueLength;
  shown.thirdProjection = thirdProjection;
  shown.pointOnLine = pointOnLine;
  shown.pointAbscissa = std::clamp(pointAbscissa, kPointAbscissaMin, kPointAbscissaMax);
  shown.profileAbscissa = std::clamp(profileAbscissa, kProfileAbscissaMin, kProfileAbscissaMax);
  session_.SetConstructions(shown);
  Refresh();
}

std::string WebCore::ConstructionCaption(int index) const {
  const ConstructionTexts& texts = session_.ConstructionCaptionTexts();
  switch (index) {
    case 0:
      return texts.bisectors;
    case 1:
      return texts.trueLength;
    case 2:
      return texts.pointC;
    default:
      return {};
  }
}

int WebCore::ConstructionLimit(int index) const {
  switch (index) {
    case 0:
      return kPointAbscissaMin;
    case 1:
      return kPointAbscissaMax;
    case 2:
      return kProfileAbscissaMin;
    case 3:
      return kProfileAbscissaMax;
    default:
      return 0;
  }
}
