// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/classification.h"

#include "translation/translate.h"

namespace {

struct LineTexts {
  const char* name;
  const char* definition;
};

/// Name and definition from the three equality tests alone.
LineTexts BaseTexts(bool sameX, bool sameY, bool sameZ) {
  if (sameX) {
    if (sameY) {
      if (sameZ) return {"ES UN PUNTO", "-"};
      return {"VERTICAL", " \u00F7 AL H, = AL V"};
    }
    if (sameZ) return {"DE PUNTA", " = AL H, \u00F7 AL V "};
    return {"DE PERFIL", "/ AL H Y V,\u00F7 A L.T."};
  }
  if (sameY) {
    if (sameZ) return {"PARALELA A L.T.", "= AL H ,V  Y L.T."};
    return {"FRONTAL", " / AL H, = AL V "};
  }
  if (sameZ) return {"HORIZONTAL", " = AL H / AL V "};
  return {"OBLICUA", " / AL H,V Y L.T. "};
}

/// Base texts, then the overrides for lines lying in V, in H, in LT, or through a point of LT.
/// Each override tests whether the base texts were those of a point, never the texts before it.
LineTexts Classify(std::int32_t ax, std::int32_t ay, std::int32_t az, std::int32_t bx,
                   std::int32_t by, std::int32_t bz) {
  const bool sameX = ax == bx;
  const bool sameY = ay == by;
  const bool sameZ = az == bz;
  const LineTexts base = BaseTexts(sameX, sameY, sameZ);
  const bool basePoint = sameX && sameY && sameZ;  // the base texts are those of a point
  const bool inV = ay == 0 && by == 0;
  const bool inH = az == 0 && bz == 0;
  const bool inLT = inV && inH;
  const bool aOnLT = ay == 0 && az == 0;
  const bool bOnLT = by == 0 && bz == 0;

  LineTexts result = base;
  if (inV && !basePoint) result = {"CONTENIDA EN EL V.", "                  "};
  if (inH && !basePoint) result = {"CONTENIDA EN EL H.", "                  "};
  const bool liesInLT = inLT && !basePoint;
  if (liesInLT) result = {"CONTENIDA EN L.T.", "               "};
  if ((aOnLT || bOnLT) && !liesInLT) result = {"QUE CORTA A L.T.", "UN PUNTO EN L.T."};
  return result;
}

}  // namespace

std::string NameLine(std::int32_t ax, std::int32_t ay, std::int32_t az, std::int32_t bx,
                     std::int32_t by, std::int32_t bz) {
  return Classify(ax, ay, az, bx, by, bz).name;
}

std::string DefineLine(std::int32_t ax, std::int32_t ay, std::int32_t az, std::int32_t bx,
                       std::int32_t by, std::int32_t bz) {
  return Classify(ax, ay, az, bx, by, bz).definition;
}

namespace {

// Every name and definition NameLine and DefineLine can give, and the captions the window starts
// with, for the translations; the texts of blanks only stay as they are.
[[maybe_unused]] constexpr const char* kLineTexts[] = {
    TrNoop("Recta", "nombre"),
    TrNoop("Recta", "definición"),
    TrNoop("Recta", "ES UN PUNTO"),
    TrNoop("Recta", "VERTICAL"),
    TrNoop("Recta", " \u00F7 AL H, = AL V"),
    TrNoop("Recta", "DE PUNTA"),
    TrNoop("Recta", " = AL H, \u00F7 AL V "),
    TrNoop("Recta", "DE PERFIL"),
    TrNoop("Recta", "/ AL H Y V,\u00F7 A L.T."),
    TrNoop("Recta", "PARALELA A L.T."),
    TrNoop("Recta", "= AL H ,V  Y L.T."),
    TrNoop("Recta", "FRONTAL"),
    TrNoop("Recta", " / AL H, = AL V "),
    TrNoop("Recta", "HORIZONTAL"),
    TrNoop("Recta", " = AL H / AL V "),
    TrNoop("Recta", "OBLICUA"),
    TrNoop("Recta", " / AL H,V Y L.T. "),
    TrNoop("Recta", "CONTENIDA EN EL V."),
    TrNoop("Recta", "CONTENIDA EN EL H."),
    TrNoop("Recta", "CONTENIDA EN L.T."),
    TrNoop("Recta", "QUE CORTA A L.T."),
    TrNoop("Recta", "UN PUNTO EN L.T."),
};

}  // namespace

std::string ShownLineText(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::string(text);
  return Tr("Recta", std::string(text).c_str());
}
