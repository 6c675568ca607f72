#include "geometry/classification.h"

namespace {

struct Texts {
  const char* name;
  const char* definition;
};

// Base texts by (same abscissa, same depth, same height), in that bit order.
constexpr Texts kBase[8] = {
    {"OBLICUA", " / AL H,V Y L.T. "},           // no, no, no
    {"HORIZONTAL", " = AL H / AL V "},          // no, no, yes
    {"FRONTAL", " / AL H, = AL V "},            // no, yes, no
    {"PARALELA A L.T.", "= AL H ,V  Y L.T."},   // no, yes, yes
    {"DE PERFIL", "/ AL H Y V,\u00F7 A L.T."},  // yes, no, no
    {"DE PUNTA", " = AL H, \u00F7 AL V "},      // yes, no, yes
    {"VERTICAL", " \u00F7 AL H, = AL V"},       // yes, yes, no
    {"ES UN PUNTO", "-"},                       // yes, yes, yes
};

constexpr int kPointIndex = 7;

Texts Classify(std::int32_t ax, std::int32_t ay, std::int32_t az, std::int32_t bx, std::int32_t by,
               std::int32_t bz) {
  const int base = (ax == bx ? 4 : 0) | (ay == by ? 2 : 0) | (az == bz ? 1 : 0);
  Texts result = kBase[base];
  const bool distinct = base != kPointIndex;
  const bool inV = ay == 0 && by == 0;
  const bool inH = az == 0 && bz == 0;
  const bool inLT = inV && inH;
  // Each override replaces the whole result; a later one wins.
  if (inV && distinct) result = {"CONTENIDA EN EL V.", "                  "};
  if (inH && distinct) result = {"CONTENIDA EN EL H.", "                  "};
  const bool ltApplied = inLT && distinct;
  if (ltApplied) result = {"CONTENIDA EN L.T.", "               "};
  const bool aOnLT = ay == 0 && az == 0;
  const bool bOnLT = by == 0 && bz == 0;
  if ((aOnLT || bOnLT) && !ltApplied) result = {"QUE CORTA A L.T.", "UN PUNTO EN L.T."};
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
