// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/chapter_questions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "translation/translate.h"

namespace {

// How far an answer may be from the exact value: to the hundredth when worked out from the
// coordinates, half a unit or half a degree when measured on a drawing.
constexpr double kFromCoordinates = 0.005 + 1e-9;
constexpr double kFromDrawing = 0.5 + 1e-9;

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

/// Pieces of a text cut at any of the separators or, when `blanks`, at blanks too.
std::vector<std::string> Pieces(std::string_view text, std::string_view separators, bool blanks) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    const bool cut = separators.find(c) != std::string_view::npos ||
                     (blanks && std::isspace(static_cast<unsigned char>(c)));
    if (!cut) {
      piece += c;
    } else if (!Trim(piece).empty()) {
      pieces.emplace_back(Trim(piece));
      piece.clear();
    }
  }
  if (!Trim(piece).empty()) pieces.emplace_back(Trim(piece));
  return pieces;
}

/// A signed decimal of at most nine digits, with a point or a comma; read by hand, since the C
/// library's reading follows the locale's decimal separator.
std::optional<double> Decimal(std::string_view word) {
  long long digits = 0;
  int count = 0;
  int decimals = -1;  // digits after the separator; -1 before it
  bool negative = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if ((c == '-' || c == '+') && i == 0) {
      negative = c == '-';
    } else if ((c == '.' || c == ',') && decimals < 0) {
      decimals = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c)) && ++count <= 9) {
      digits = digits * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  const double value = static_cast<double>(digits) / std::pow(10.0, std::max(decimals, 0));
  return negative ? -value : value;
}

/// A decimal, or a fraction of two whole numbers such as "-40/3".
std::optional<double> Number(std::string_view word) {
  const std::size_t slash = word.find('/');
  if (slash == std::string_view::npos) return Decimal(word);
  const auto p = Decimal(Trim(word.substr(0, slash)));
  const auto q = Decimal(Trim(word.substr(slash + 1)));
  if (!p || !q || *q == 0 || *p != std::floor(*p) || *q != std::floor(*q)) return std::nullopt;
  return *p / *q;
}

double Value(const Fraction& f) { return static_cast<double>(f.num) / static_cast<double>(f.den); }

/// A number as the current language writes it, with the given decimals.
std::string Shown(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string shown = text;
  // no minus before a value that rounds to zero
  if (shown[0] == '-' && shown.find_first_not_of("-0.,") == std::string::npos) shown.erase(0, 1);
  const std::string separator = Tr("Decimales", ",");
  // the C library writes the locale's separator; the language's is shown
  const std::size_t point = shown.find_first_of(".,");
  if (point != std::string::npos) shown.replace(point, 1, separator);
  return shown;
}

std::string Triple(const std::string& a, const std::string& b, const std::string& c) {
  return "(" + a + ", " + b + ", " + c + ")";
}

bool SaysNone(const std::string& lower) {
  return lower == "no tiene" || lower == "no" || lower == "-" ||
         lower == Lower(Tr("Practica", "no tiene")) || lower == Lower(Tr("Practica", "no"));
}

bool SaysContained(const std::string& lower) {
  return lower == "contenida" || lower == Lower(Tr("Practica", "contenida"));
}

std::string MeetingText(const PlaneMeeting& m) {
  if (m.kind == Meeting::Contained) return Tr("Practica", "contenida");
  if (m.kind != Meeting::Point) return Tr("Practica", "no tiene");
  return Triple(FractionText(m.point.x), FractionText(m.point.depth), FractionText(m.point.height));
}

std::string ReadingText(const BisectorReading& r) {
  if (r.kind == Meeting::Contained) return Tr("Practica", "contenida");
  if (r.kind != Meeting::Point) return Tr("Practica", "no tiene");
  return Triple(Shown(r.x, 2), Shown(r.depth, 2), Shown(r.height, 2));
}

ItemVerdict CheckBisector(const PlaneMeeting& truth, const BisectorReading& given, bool first,
                          double tolerance) {
  bool right = given.kind == truth.kind;
  if (right && truth.kind == Meeting::Point) {
    right = std::abs(given.x - Value(truth.point.x)) <= tolerance &&
            std::abs(given.depth - Value(truth.point.depth)) <= tolerance &&
            std::abs(given.height - Value(truth.point.height)) <= tolerance;
  }
  if (right) {
    return {true, Arg(first ? Tr("Practica", "Primer bisector: correcto, %1.")
                            : Tr("Practica", "Segundo bisector: correcto, %1."),
                      {MeetingText(truth)})};
  }
  std::string text = Arg(first ? Tr("Practica", "Primer bisector: incorrecto: ha escrito %1.")
                               : Tr("Practica", "Segundo bisector: incorrecto: ha escrito %1."),
                         {ReadingText(given)});
  text += ' ';
  if (truth.kind == Meeting::Contained) {
    text += Tr("Practica", "Pista: todos los puntos de la recta están en este bisector.");
  } else if (truth.kind != Meeting::Point) {
    text +=
        Tr("Practica", "Pista: la recta es paralela a este bisector: no lo corta en ningún punto.");
  } else if (first) {
    text += Tr("Practica",
               "Pista: en el primer bisector la cota es igual al alejamiento: el punto tiene sus "
               "dos proyecciones simétricas respecto de la línea de tierra.");
  } else {
    text += Tr("Practica",
               "Pista: en el segundo bisector la cota es igual al alejamiento cambiado de signo: "
               "las dos proyecciones del punto coinciden, donde se cortan las de la recta.");
  }
  return {false, text};
}

ItemVerdict CheckMeasure(double truth, double given, double tolerance, const char* right,
                         const char* wrong, const char* hint, int decimals) {
  if (std::abs(given - truth) <= tolerance) {
    return {true, Arg(Tr("Practica", right), {Shown(truth, decimals)})};
  }
  return {false, Arg(Tr("Practica", wrong), {Shown(given, decimals)}) + ' ' + Tr("Practica", hint)};
}

/// Numbers separated by semicolons (then a comma may be a decimal comma), or by commas and
/// blanks.
Parsed<std::vector<double>> Numbers(std::string_view text, std::size_t count,
                                    const std::string& ask) {
  const bool semicolons = text.find(';') != std::string_view::npos;
  const std::vector<std::string> words =
      semicolons ? Pieces(text, ";", false) : Pieces(text, ",", true);
  std::vector<double> values;
  for (const std::string& word : words) {
    const auto value = Number(word);
    if (!value) {
      return {std::nullopt,
              Arg(Tr("Practica", "«%1» no es un número: escriba por ejemplo 91,65 o 40/3."),
                  {QuotedAnswer(word)})};
    }
    values.push_back(*value);
  }
  if (values.size() != count) return {std::nullopt, ask};
  return {values, {}};
}

/// Which coordinate fixes C: 0 the abscissa, 1 the depth, 2 the height.
int PointCKey(const LinePoints& p) {
  if (p.ax != p.bx) return 0;
  return p.ad != p.bd ? 1 : 2;
}

}  // namespace

Parsed<double> ParseMeasure(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) {
    return {std::nullopt, Tr("Practica", "Escriba un número, por ejemplo 91,65.")};
  }
  if (const auto value = Number(trimmed)) return {*value, {}};
  return {std::nullopt,
          Arg(Tr("Practica", "«%1» no es un número: escriba por ejemplo 91,65 o 40/3."),
              {QuotedAnswer(std::string(trimmed))})};
}

Parsed<BisectorReading> ParseBisectorPoint(std::string_view text) {
  const std::string ask = Tr("Practica",
                             "Escriba el punto del bisector: abscisa, alejamiento y cota, por "
                             "ejemplo 40/3; 100/3; 100/3, o «no tiene», o «contenida».");
  const std::string lower = Lower(Trim(text));
  if (lower.empty()) return {std::nullopt, ask};
  if (SaysNone(lower)) return {BisectorReading{Meeting::Parallel}, {}};
  if (SaysContained(lower)) return {BisectorReading{Meeting::Contained}, {}};
  const Parsed<std::vector<double>> numbers = Numbers(lower, 3, ask);
  if (!numbers.value) return {std::nullopt, numbers.error};
  const std::vector<double>& v = *numbers.value;
  return {BisectorReading{Meeting::Point, v[0], v[1], v[2]}, {}};
}

Parsed<std::vector<double>> ParsePointC(std::string_view text) {
  return Numbers(Trim(text), 2,
                 Tr("Practica",
                    "Escriba las dos coordenadas de C que se piden, por ejemplo 30; "
                    "42,5."));
}

Fraction PointCAlong(const Exercise& exercise) {
  const LinePoints& p = exercise.points;
  const int key = PointCKey(p);
  const std::int64_t a = key == 0 ? p.ax : key == 1 ? p.ad : p.az;
  const std::int64_t b = key == 0 ? p.bx : key == 1 ? p.bd : p.bz;
  // halfway, down to a multiple of five: floor((a + b) / 10) * 5
  const std::int64_t sum = a + b;
  const std::int64_t tens = sum >= 0 ? sum / 10 : -((-sum + 9) / 10);
  return {tens * 5, 1};
}

std::string PointCQuestion(const Exercise& exercise) {
  static const char* const kQuestions[] = {
      TrNoop("Practica", "Punto C de la recta con abscisa %1: alejamiento y cota"),
      TrNoop("Practica", "Punto C de la recta con alejamiento %1: abscisa y cota"),
      TrNoop("Practica", "Punto C de la recta con cota %1: abscisa y alejamiento"),
  };
  return Arg(Tr("Practica", kQuestions[PointCKey(exercise.points)]),
             {FractionText(PointCAlong(exercise))});
}

std::vector<ItemVerdict> CheckChapter(const Exercise& exercise, const ChapterAnswer& answer,
                                      PracticeMode mode) {
  const double tolerance = mode == PracticeMode::Picture ? kFromDrawing : kFromCoordinates;
  const LinePoints& p = exercise.points;
  std::vector<ItemVerdict> verdicts;
  if (answer.first) {
    verdicts.push_back(CheckBisector(MeetFirstBisector(p), *answer.first, true, tolerance));
  }
  if (answer.second) {
    verdicts.push_back(CheckBisector(MeetSecondBisector(p), *answer.second, false, tolerance));
  }
  const TrueLength length = TrueLengthOf(p);
  if (answer.trueLength) {
    verdicts.push_back(CheckMeasure(
        length.length, *answer.trueLength, tolerance,
        TrNoop("Practica", "Verdadera magnitud: correcta, %1."),
        TrNoop("Practica", "Verdadera magnitud: incorrecta: ha escrito %1."),
        TrNoop("Practica",
               "Pista: es la hipotenusa del triángulo rectángulo que tiene por catetos la "
               "proyección horizontal del segmento y la diferencia de cotas de A y B."),
        2));
  }
  if (answer.alpha && length.alphaDegrees) {
    verdicts.push_back(CheckMeasure(
        *length.alphaDegrees, *answer.alpha, tolerance,
        TrNoop("Practica", "Ángulo con H: correcto, %1°."),
        TrNoop("Practica", "Ángulo con H: incorrecto: ha escrito %1°."),
        TrNoop("Practica",
               "Pista: α es el ángulo que forma la verdadera magnitud con la proyección "
               "horizontal, en el triángulo de la diferencia de cotas."),
        1));
  }
  if (answer.beta && length.betaDegrees) {
    verdicts.push_back(CheckMeasure(
        *length.betaDegrees, *answer.beta, tolerance,
        TrNoop("Practica", "Ángulo con V: correcto, %1°."),
        TrNoop("Practica", "Ángulo con V: incorrecto: ha escrito %1°."),
        TrNoop("Practica",
               "Pista: β es el ángulo que forma la verdadera magnitud con la proyección "
               "vertical, en el triángulo de la diferencia de alejamientos."),
        1));
  }
  const std::optional<ExactPoint> c = PointOfLineAt(p, PointCAlong(exercise));
  if (answer.pointC && c && answer.pointC->size() == 2) {
    const double all[3] = {Value(c->x), Value(c->depth), Value(c->height)};
    const int key = PointCKey(p);
    const double asked[2] = {all[key == 0 ? 1 : 0], all[key == 2 ? 1 : 2]};
    const std::vector<double>& given = *answer.pointC;
    const std::string truth =
        Triple(FractionText(c->x), FractionText(c->depth), FractionText(c->height));
    if (std::abs(given[0] - asked[0]) <= tolerance && std::abs(given[1] - asked[1]) <= tolerance) {
      verdicts.push_back({true, Arg(Tr("Practica", "Punto C: correcto, %1."), {truth})});
    } else {
      // Why the written point is off the line: the first coordinate that is not the line's there.
      static const char* const kOff[3] = {
          TrNoop("Practica", "C no está en la recta: en ese punto la recta tiene otra abscisa."),
          TrNoop("Practica",
                 "C no está en la recta: en ese punto la recta tiene otro alejamiento."),
          TrNoop("Practica", "C no está en la recta: en ese punto la recta tiene otra cota."),
      };
      const int askedAxes[2] = {key == 0 ? 1 : 0, key == 2 ? 1 : 2};
      const int off = std::abs(given[0] - asked[0]) > tolerance ? askedAxes[0] : askedAxes[1];
      verdicts.push_back(
          {false, Arg(Tr("Practica", "Punto C: incorrecto: ha escrito %1 y %2."),
                      {Shown(given[0], 2), Shown(given[1], 2)}) +
                      ' ' + Tr("Practica", kOff[off]) + ' ' +
                      Tr("Practica",
                         "Pista: C está en la recta cuando cada proyección de C está sobre la "
                         "misma proyección de la recta, en una perpendicular a la línea de "
                         "tierra (en una recta de perfil, use su tercera proyección).")});
    }
  }
  return verdicts;
}

std::vector<std::string> ChapterSolution(const Exercise& exercise) {
  const LinePoints& p = exercise.points;
  std::vector<std::string> lines = {
      Arg(Tr("Practica", "Primer bisector: %1."), {MeetingText(MeetFirstBisector(p))}),
      Arg(Tr("Practica", "Segundo bisector: %1."), {MeetingText(MeetSecondBisector(p))}),
  };
  const TrueLength length = TrueLengthOf(p);
  if (length.alphaDegrees && length.betaDegrees) {
    lines.push_back(Arg(
        Tr("Practica", "Verdadera magnitud: %1; α = %2°, β = %3°."),
        {Shown(length.length, 2), Shown(*length.alphaDegrees, 1), Shown(*length.betaDegrees, 1)}));
  }
  if (const std::optional<ExactPoint> c = PointOfLineAt(p, PointCAlong(exercise))) {
    lines.push_back(
        Arg(Tr("Practica", "Punto C: %1."),
            {Triple(FractionText(c->x), FractionText(c->depth), FractionText(c->height))}));
  }
  return lines;
}
