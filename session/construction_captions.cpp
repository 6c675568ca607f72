// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/construction_captions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "base/rounding.h"
#include "geometry/chapter.h"
#include "translation/translate.h"

namespace {

std::string Coordinates(const char* format, const ExactPoint& p) {
  return Arg(format, {FractionText(p.x), FractionText(p.depth), FractionText(p.height)});
}

/// One bisector plane: the point where the line meets it, or how the line stands to it.
std::string BisectorPhrase(const PlaneMeeting& meeting, bool first) {
  switch (meeting.kind) {
    case Meeting::Point:
      return Coordinates(
          first ? Tr("Construcciones", "I (%1, %2, %3) en el primer bisector").c_str()
                : Tr("Construcciones", "J (%1, %2, %3) en el segundo bisector").c_str(),
          meeting.point);
    case Meeting::Parallel:
      return first ? Tr("Construcciones", "paralela al primer bisector")
                   : Tr("Construcciones", "paralela al segundo bisector");
    case Meeting::Contained:
      return first ? Tr("Construcciones", "contenida en el primer bisector")
                   : Tr("Construcciones", "contenida en el segundo bisector");
    case Meeting::NoLine:
      break;
  }
  return {};
}

std::string BisectorsText(const LinePoints& points) {
  const PlaneMeeting first = MeetFirstBisector(points);
  if (first.kind == Meeting::NoLine) return Tr("Construcciones", "A y B coinciden: no hay recta");
  std::string text = BisectorPhrase(first, true);
  text += "; ";
  text += BisectorPhrase(MeetSecondBisector(points), false);
  return text;
}

std::string TrueLengthText(const LinePoints& points) {
  const TrueLength tl = TrueLengthOf(points);
  if (!tl.alphaDegrees || !tl.betaDegrees) {
    return Tr("Construcciones", "A y B coinciden: no hay recta");
  }
  return Arg(Tr("Construcciones", "Verdadera magnitud %1; α = %2°, β = %3°"),
             {DecimalText(tl.length, 2), DecimalText(*tl.alphaDegrees, 1),
              DecimalText(*tl.betaDegrees, 1)});
}

std::string PointCText(const LinePoints& points, std::int32_t along) {
  const std::optional<ExactPoint> c = PointOfLineAt(points, Fraction{along, 1});
  if (!c) return Tr("Construcciones", "A y B coinciden: no hay recta");
  // Seen: in the first quadrant or on the half-planes that bound it.
  const bool seen = c->depth.num >= 0 && c->height.num >= 0;
  const int quadrant = QuadrantOf(*c);
  if (quadrant == 0) {
    return Coordinates(
        seen ? Tr("Construcciones", "C (%1, %2, %3), en un plano de proyección, vista").c_str()
             : Tr("Construcciones", "C (%1, %2, %3), en un plano de proyección, oculta").c_str(),
        *c);
  }
  static constexpr const char* kRoman[] = {"I", "II", "III", "IV"};
  const std::string format =
      Arg(seen ? Tr("Construcciones", "C (%1, %2, %3), cuadrante %4, vista")
               : Tr("Construcciones", "C (%1, %2, %3), cuadrante %4, oculta"),
          {"%1", "%2", "%3", kRoman[quadrant - 1]});
  return Coordinates(format.c_str(), *c);
}

}  // namespace

std::string DecimalText(double value, int decimals) {
  long double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t scaled = RoundHalfEven(static_cast<long double>(value) * scale);
  const std::int64_t whole = std::llabs(scaled) / static_cast<std::int64_t>(scale);
  std::string text = scaled < 0 ? "-" : "";
  text += std::to_string(whole);
  if (decimals > 0) {
    // The decimal separator of the language: a comma in Spanish.
    text += Tr("Construcciones", ",");
    const std::string fraction =
        std::to_string(std::llabs(scaled) % static_cast<std::int64_t>(scale));
    text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += fraction;
  }
  return text;
}

ConstructionTexts ConstructionCaptions(const LinePoints& points, const Constructions& shown) {
  ConstructionTexts texts;
  if (shown.bisectors) texts.bisectors = BisectorsText(points);
  if (shown.trueLength) texts.trueLength = TrueLengthText(points);
  if (shown.pointOnLine) texts.pointC = PointCText(points, shown.pointAbscissa);
  return texts;
}

std::string WithConstructionCaptions(std::string explanation, const LinePoints& points,
                                     const Constructions& shown) {
  const ConstructionTexts texts = ConstructionCaptions(points, shown);
  for (const std::string* text : {&texts.bisectors, &texts.trueLength, &texts.pointC}) {
    if (!text->empty()) explanation += "\n" + *text;
  }
  return explanation;
}
