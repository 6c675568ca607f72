// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/stretches_text.h"

#include <cstddef>
#include <string>
#include <vector>

#include "translation/notation.h"
#include "translation/translate.h"
#include "words/quadrant_words.h"

// The words of the explanation. Each sentence is a whole translatable text with its places
// marked %1, %2: regions come as whole phrases ("en el primer cuadrante", "al primer
// cuadrante"), so that every language can inflect them its own way.

namespace {

/// Where something is: "en el primer cuadrante", "en la línea de tierra" ...
std::string InRegion(Region region) {
  switch (region) {
    case Region::QuadrantI:
      return Tr("Explicacion", "en el primer cuadrante");
    case Region::QuadrantII:
      return Tr("Explicacion", "en el segundo cuadrante");
    case Region::QuadrantIII:
      return Tr("Explicacion", "en el tercer cuadrante");
    case Region::QuadrantIV:
      return Tr("Explicacion", "en el cuarto cuadrante");
    case Region::HorizontalFront:
      return Tr("Explicacion", "en el semiplano horizontal anterior");
    case Region::HorizontalBack:
      return Tr("Explicacion", "en el semiplano horizontal posterior");
    case Region::VerticalUpper:
      return Tr("Explicacion", "en el semiplano vertical superior");
    case Region::VerticalLower:
      return Tr("Explicacion", "en el semiplano vertical inferior");
    case Region::GroundLine:
      break;
  }
  return Tr("Explicacion", "en la línea de tierra");
}

/// Where something goes: "al primer cuadrante", "a la línea de tierra" ...
std::string ToRegion(Region region) {
  switch (region) {
    case Region::QuadrantI:
      return Tr("Explicacion", "al primer cuadrante");
    case Region::QuadrantII:
      return Tr("Explicacion", "al segundo cuadrante");
    case Region::QuadrantIII:
      return Tr("Explicacion", "al tercer cuadrante");
    case Region::QuadrantIV:
      return Tr("Explicacion", "al cuarto cuadrante");
    case Region::HorizontalFront:
      return Tr("Explicacion", "al semiplano horizontal anterior");
    case Region::HorizontalBack:
      return Tr("Explicacion", "al semiplano horizontal posterior");
    case Region::VerticalUpper:
      return Tr("Explicacion", "al semiplano vertical superior");
    case Region::VerticalLower:
      return Tr("Explicacion", "al semiplano vertical inferior");
    case Region::GroundLine:
      break;
  }
  return Tr("Explicacion", "a la línea de tierra");
}

/// Whether a stretch of the line is seen, and what hides it.
std::string LineVisibility(Hiding hiding) {
  switch (hiding) {
    case Hiding::Seen:
      return Tr("Explicacion", "se ve");
    case Hiding::ByVertical:
      return Tr("Explicacion", "queda oculta por el plano vertical");
    case Hiding::ByHorizontal:
      return Tr("Explicacion", "queda oculta por el plano horizontal");
    case Hiding::ByBoth:
      break;
  }
  return Tr("Explicacion", "queda oculta por los dos planos");
}

/// Whether the point A = B is seen, and what hides it.
std::string PointVisibility(Hiding hiding) {
  switch (hiding) {
    case Hiding::Seen:
      return Tr("Explicacion", "se ve");
    case Hiding::ByVertical:
      return Tr("Explicacion", "queda oculto por el plano vertical");
    case Hiding::ByHorizontal:
      return Tr("Explicacion", "queda oculto por el plano horizontal");
    case Hiding::ByBoth:
      break;
  }
  return Tr("Explicacion", "queda oculto por los dos planos");
}

/// The letter of a trace in the text, as the 3D view marks the trace itself: h on the
/// horizontal plane, v` on the vertical one, in the current lettering.
std::string TraceLetter(Border border) { return Lettered(border == Border::H ? "h" : "v`"); }

/// What the line is against the planes and which traces it has.
std::string Introduction(const StretchReport& report) {
  const std::string h = TraceLetter(Border::H);
  const std::string v = TraceLetter(Border::V);
  switch (report.attitude) {
    case Attitude::Point:
      return Tr("Explicacion", "A y B coinciden: no determinan una recta, sino un punto.");
    case Attitude::InGroundLine:
      return Tr("Explicacion",
                "La recta es la propia línea de tierra: tiene cota cero y alejamiento cero en "
                "todos sus puntos.");
    case Attitude::InHorizontal:
      return Tr("Explicacion",
                "La recta está contenida en el plano horizontal: tiene cota cero en todos sus "
                "puntos.") +
             (report.traceV ? " " + Arg(Tr("Explicacion",
                                           "Corta la línea de tierra en %1, su traza vertical."),
                                        {v})
                            : "");
    case Attitude::InVertical:
      return Tr("Explicacion",
                "La recta está contenida en el plano vertical: tiene alejamiento cero en todos "
                "sus puntos.") +
             (report.traceH ? " " + Arg(Tr("Explicacion",
                                           "Corta la línea de tierra en %1, su traza horizontal."),
                                        {h})
                            : "");
    case Attitude::ParallelToGroundLine:
      return Tr("Explicacion",
                "La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y "
                "no tiene trazas.");
    case Attitude::ParallelToVertical:
      return Arg(Tr("Explicacion",
                    "La recta es paralela al plano vertical: conserva su alejamiento y no tiene "
                    "traza vertical. Corta al plano horizontal en %1, su traza horizontal."),
                 {h});
    case Attitude::ParallelToHorizontal:
      return Arg(Tr("Explicacion",
                    "La recta es paralela al plano horizontal: conserva su cota y no tiene traza "
                    "horizontal. Corta al plano vertical en %1, su traza vertical."),
                 {v});
    case Attitude::CutsGroundLine:
      return Arg(Tr("Explicacion",
                    "La recta corta la línea de tierra: en ese punto, de cota cero y alejamiento "
                    "cero, coinciden sus dos trazas, %1 y %2."),
                 {h, v});
    case Attitude::Oblique:
      break;
  }
  return Arg(Tr("Explicacion",
                "La recta corta al plano horizontal en %1, su traza horizontal, y al plano "
                "vertical en %2, su traza vertical."),
             {h, v});
}

/// The sentence for the stretch before the first border.
std::string FirstStretch(Border border, const std::string& where, const std::string& seen) {
  if (border == Border::GroundLine) {
    return Arg(Tr("Explicacion", "Hasta la línea de tierra la recta está %1: %2."), {where, seen});
  }
  return Arg(Tr("Explicacion", "Hasta %1 la recta está %2: %3."),
             {TraceLetter(border), where, seen});
}

/// The sentence for a stretch between two borders.
std::string MiddleStretch(Border from, Border to, const std::string& where,
                          const std::string& seen) {
  if (from == Border::GroundLine) {
    return Arg(Tr("Explicacion", "Entre la línea de tierra y %1 está %2: %3."),
               {TraceLetter(to), where, seen});
  }
  if (to == Border::GroundLine) {
    return Arg(Tr("Explicacion", "Entre %1 y la línea de tierra está %2: %3."),
               {TraceLetter(from), where, seen});
  }
  return Arg(Tr("Explicacion", "Entre %1 y %2 está %3: %4."),
             {TraceLetter(from), TraceLetter(to), where, seen});
}

/// The sentence for the stretch beyond the last border.
std::string LastStretch(Border border, const std::string& whereTo, const std::string& seen) {
  if (border == Border::GroundLine) {
    return Arg(Tr("Explicacion", "Más allá de la línea de tierra pasa %1: %2."), {whereTo, seen});
  }
  return Arg(Tr("Explicacion", "Más allá de %1 pasa %2: %3."),
             {TraceLetter(border), whereTo, seen});
}

/// The quadrant numbers the stretches run through, in order.
std::vector<int> Quadrants(const StretchReport& report) {
  std::vector<int> quadrants;
  for (const Stretch& stretch : report.stretches) {
    switch (stretch.region) {
      case Region::QuadrantI:
        quadrants.push_back(1);
        break;
      case Region::QuadrantII:
        quadrants.push_back(2);
        break;
      case Region::QuadrantIII:
        quadrants.push_back(3);
        break;
      case Region::QuadrantIV:
        quadrants.push_back(4);
        break;
      default:
        break;
    }
  }
  return quadrants;
}

}  // namespace

std::string ExplainStretches(const StretchReport& report) {
  std::string text = Introduction(report);
  const auto& stretches = report.stretches;
  if (stretches.empty()) return text;
  if (report.attitude == Attitude::Point) {
    const Stretch& point = stretches.front();
    return text + " " +
           Arg(Tr("Explicacion", "El punto está %1: %2."),
               {InRegion(point.region), PointVisibility(point.hiding)});
  }
  if (report.profile) {
    text += " ";
    text += Tr("Explicacion",
               "Es una recta de perfil: está en un plano perpendicular a la línea de tierra.");
  }
  if (stretches.size() == 1) {
    return text + " " +
           Arg(Tr("Explicacion", "Está entera %1: %2."),
               {InRegion(stretches.front().region), LineVisibility(stretches.front().hiding)});
  }

  const bool inPlane =
      report.attitude == Attitude::InHorizontal || report.attitude == Attitude::InVertical;
  if (!inPlane) {
    text += " ";
    text +=
        Arg(Tr("Explicacion", "Atraviesa los cuadrantes %1."), {QuadrantList(Quadrants(report))});
  }
  bool anySeen = false;
  const std::size_t last = stretches.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const Stretch& stretch = stretches[i];
    anySeen = anySeen || stretch.Seen();
    const std::string seen = LineVisibility(stretch.hiding);
    text += " ";
    if (i == 0) {
      text += FirstStretch(report.borders[0], InRegion(stretch.region), seen);
    } else if (i < last) {
      text +=
          MiddleStretch(report.borders[i - 1], report.borders[i], InRegion(stretch.region), seen);
    } else {
      text += LastStretch(report.borders[i - 1], ToRegion(stretch.region), seen);
    }
  }
  if (!anySeen) {
    text += " ";
    text += Tr("Explicacion", "Ningún tramo pasa por el primer cuadrante: la recta no se ve.");
  }
  return text;
}
