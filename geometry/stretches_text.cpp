// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <string>

#include "geometry/stretches.h"

// The Spanish of the explanation. Each sentence is built from a few fixed pieces, so that every
// kind of line is told with the same words.

namespace {

/// The region with its article: "el primer cuadrante", "la línea de tierra" ...
std::string RegionName(Region region) {
  switch (region) {
    case Region::QuadrantI:
      return "el primer cuadrante";
    case Region::QuadrantII:
      return "el segundo cuadrante";
    case Region::QuadrantIII:
      return "el tercer cuadrante";
    case Region::QuadrantIV:
      return "el cuarto cuadrante";
    case Region::HorizontalFront:
      return "el semiplano horizontal anterior";
    case Region::HorizontalBack:
      return "el semiplano horizontal posterior";
    case Region::VerticalUpper:
      return "el semiplano vertical superior";
    case Region::VerticalLower:
      return "el semiplano vertical inferior";
    // The ground line leaves the switch for the shared return below, so the function returns text
    // on every path.
    case Region::GroundLine:
      break;
  }
  return "la línea de tierra";
}

/// "a" followed by the region, with "a el" contracted to "al".
std::string ToRegion(Region region) {
  const std::string name = RegionName(region);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. "el primer cuadrante" loses its first three characters and becomes "al primer
  // cuadrante"; "la línea de tierra" only gains "a ".
  return name.rfind("el ", 0) == 0 ? "al " + name.substr(3) : "a " + name;
}

// Numerals exist for the open quadrants alone. Half-planes and the ground line give an empty
// string, which would leave a gap in a list, so QuadrantList must not be called for a line lying
// in a plane.
const char* Roman(Region region) {
  switch (region) {
    case Region::QuadrantI:
      return "I";
    case Region::QuadrantII:
      return "II";
    case Region::QuadrantIII:
      return "III";
    case Region::QuadrantIV:
      return "IV";
    default:
      return "";
  }
}

/// Whether a stretch is seen, and what hides it; "oculta" agrees with "la recta", "oculto"
/// with "el punto".
std::string Visibility(Hiding hiding, const char* hidden) {
  switch (hiding) {
    case Hiding::Seen:
      return "se ve";
    case Hiding::ByVertical:
      return std::string("queda ") + hidden + " por el plano vertical";
    case Hiding::ByHorizontal:
      return std::string("queda ") + hidden + " por el plano horizontal";
    case Hiding::ByBoth:
      break;
  }
  return std::string("queda ") + hidden + " por los dos planos";
}

std::string BorderName(Border border) {
  switch (border) {
    case Border::H:
      return "h";
    case Border::V:
      return "v";
    case Border::GroundLine:
      break;
  }
  return "la línea de tierra";
}

/// What the line is against the planes and which traces it has.
std::string Introduction(const StretchReport& report) {
  switch (report.attitude) {
    case Attitude::Point:
      return "A y B coinciden: no determinan una recta, sino un punto.";
    case Attitude::InGroundLine:
      return "La recta es la propia línea de tierra: tiene cota cero y alejamiento cero en todos "
             "sus puntos.";
    case Attitude::InHorizontal:
      // The literal is wrapped in a std::string because two character pointers cannot be added. A
      // line in H has a vertical trace only if its depth changes; one parallel to the ground line
      // gets no second sentence.
      return std::string(
                 "La recta está contenida en el plano horizontal: tiene cota cero en "
                 "todos sus puntos.") +
             (report.traceV ? " Corta la línea de tierra en v, su traza vertical." : "");
    case Attitude::InVertical:
      return std::string(
                 "La recta está contenida en el plano vertical: tiene alejamiento cero "
                 "en todos sus puntos.") +
             (report.traceH ? " Corta la línea de tierra en h, su traza horizontal." : "");
    case Attitude::ParallelToGroundLine:
      return "La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y no "
             "tiene trazas.";
    case Attitude::ParallelToVertical:
      return "La recta es paralela al plano vertical: conserva su alejamiento y no tiene traza "
             "vertical. Corta al plano horizontal en h, su traza horizontal.";
    case Attitude::ParallelToHorizontal:
      return "La recta es paralela al plano horizontal: conserva su cota y no tiene traza "
             "horizontal. Corta al plano vertical en v, su traza vertical.";
    case Attitude::CutsGroundLine:
      return "La recta corta la línea de tierra: en ese punto, de cota cero y alejamiento cero, "
             "coinciden sus dos trazas, h y v.";
    case Attitude::Oblique:
      break;
  }
  return "La recta corta al plano horizontal en h, su traza horizontal, y al plano vertical en "
         "v, su traza vertical.";
}

/// "Atraviesa los cuadrantes II, I y IV.", for a line that crosses from quadrant to quadrant.
std::string QuadrantList(const StretchReport& report) {
  std::string text = "Atraviesa los cuadrantes ";
  // Needs a non-empty report, since the unsigned subtraction would wrap at zero, and reads
  // properly only from two stretches up. The last numeral is kept out of the loop to be joined
  // with " y " instead of a comma.
  const std::size_t last = report.stretches.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    if (i > 0) text += ", ";
    text += Roman(report.stretches[i].region);
  }
  return text + " y " + Roman(report.stretches[last].region) + ".";
}

}  // namespace

// Builds the text from general to particular: the attitude first, then either one closing sentence
// for a point or an uncut line, or a walk along the stretches in their stored order. The walk
// relies on borders holding one entry fewer than stretches.
std::string ExplainStretches(const StretchReport& report) {
  std::string text = Introduction(report);
  const auto& stretches = report.stretches;
  // Guards the front() calls and the size() - 1 below, none of which is valid on an empty list.
  if (stretches.empty()) return text;
  if (report.attitude == Attitude::Point) {
    const Stretch& point = stretches.front();
    return text + " El punto está en " + RegionName(point.region) + ": " +
           Visibility(point.hiding, "oculto") + ".";
  }
  // Profile is a flag of its own beside the attitude, because such a line may be oblique or may
  // cut the ground line; the sentence is added to either introduction.
  if (report.profile) {
    text += " Es una recta de perfil: está en un plano perpendicular a la línea de tierra.";
  }
  // A single stretch has no borders, so it must return before the loop reads borders[0]. This is
  // the line in or parallel to the ground line, or one lying in a plane without crossing it.
  if (stretches.size() == 1) {
    return text + " Está entera en " + RegionName(stretches.front().region) + ": " +
           Visibility(stretches.front().hiding, "oculta") + ".";
  }

  // A line inside H or V runs through half-planes, which have no numeral, so the list of quadrants
  // is left out for it.
  const bool inPlane =
      report.attitude == Attitude::InHorizontal || report.attitude == Attitude::InVertical;
  if (!inPlane) text += " " + QuadrantList(report);
  bool anySeen = false;
  const std::size_t last = stretches.size() - 1;
  // Border i - 1 opens stretch i and border i closes it. With depth -1 + t and height 2 - t, the
  // borders are v at t = 1 and h at t = 2: up to v the second quadrant, between v and h the first,
  // beyond h the fourth. With two stretches the middle branch is never taken.
  for (std::size_t i = 0; i <= last; ++i) {
    const Stretch& stretch = stretches[i];
    anySeen = anySeen || stretch.Seen();
    const std::string visibility = ": " + Visibility(stretch.hiding, "oculta") + ".";
    if (i == 0) {
      text += " Hasta " + BorderName(report.borders[0]) + " la recta está en " +
              RegionName(stretch.region) + visibility;
    } else if (i < last) {
      text += " Entre " + BorderName(report.borders[i - 1]) + " y " +
              BorderName(report.borders[i]) + " está en " + RegionName(stretch.region) + visibility;
    } else {
      text += " Más allá de " + BorderName(report.borders[i - 1]) + " pasa " +
              ToRegion(stretch.region) + visibility;
    }
  }
  // Reached with nothing seen by lines such as one through quadrants II, III and IV. A line in a
  // plane that gets this far always has one visible half, so the mention of the first quadrant
  // does not arise for it.
  if (!anySeen) text += " Ningún tramo pasa por el primer cuadrante: la recta no se ve.";
  return text;
}
