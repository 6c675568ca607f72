// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <climits>
#include <cstdint>
#include <random>

#include "geometry/quadrants.h"
#include "geometry/stretches.h"
#include "words/stretches_text.h"

Q_DECLARE_METATYPE(SpacePoint)

namespace {

QString RegionWord(Region region) {
  switch (region) {
    case Region::QuadrantI:
      return "I";
    case Region::QuadrantII:
      return "II";
    case Region::QuadrantIII:
      return "III";
    case Region::QuadrantIV:
      return "IV";
    case Region::HorizontalFront:
      return "H+";
    case Region::HorizontalBack:
      return "H-";
    case Region::VerticalUpper:
      return "V+";
    case Region::VerticalLower:
      return "V-";
    case Region::GroundLine:
      return "LT";
  }
  return "?";
}

QString HidingWord(Hiding hiding) {
  switch (hiding) {
    case Hiding::Seen:
      return "seen";
    case Hiding::ByVertical:
      return "V";
    case Hiding::ByHorizontal:
      return "H";
    case Hiding::ByBoth:
      return "HV";
  }
  return "?";
}

/// "I/seen | v | II/V": the stretches in order with their hiding plane, and the borders between.
QString Layout(const StretchReport& report) {
  QStringList parts;
  for (std::size_t i = 0; i < report.stretches.size(); ++i) {
    if (i > 0) {
      const Border border = report.borders[i - 1];
      parts << (border == Border::H ? "h" : border == Border::V ? "v" : "LT");
    }
    const Stretch& s = report.stretches[i];
    parts << RegionWord(s.region) + "/" + HidingWord(s.hiding);
  }
  return parts.join(" | ");
}

QString ParameterText(const std::optional<LineParameter>& t) {
  if (!t) return "-";
  return t->den == 1 ? QString::number(t->num) : QString("%1/%2").arg(t->num).arg(t->den);
}

/// The parameter in lowest terms, so that a table can name it.
std::optional<LineParameter> Reduced(std::optional<LineParameter> t) {
  if (!t) return t;
  const std::int64_t g = std::gcd(t->num, t->den);
  if (g > 1) *t = {t->num / g, t->den / g};
  return t;
}

}  // namespace

class TestStretches : public QObject {
  Q_OBJECT

 private slots:
  void stretches_data();
  void stretches();
  void explanation_data();
  void explanation();
  void randomLinesAgreeWithExactSigns();
};

// Points as the user enters them: (abscissa, depth, height).
void TestStretches::stretches_data() {
  QTest::addColumn<SpacePoint>("a");
  QTest::addColumn<SpacePoint>("b");
  QTest::addColumn<int>("attitude");
  QTest::addColumn<bool>("profile");
  QTest::addColumn<QString>("layout");
  QTest::addColumn<QString>("traceH");  // t of the horizontal trace along A + t (B - A)
  QTest::addColumn<QString>("traceV");

  const auto row = [](const char* name, SpacePoint a, SpacePoint b, Attitude attitude, bool profile,
                      const char* layout, const char* h, const char* v) {
    QTest::newRow(name) << a << b << static_cast<int>(attitude) << profile << layout << h << v;
  };
  using enum Attitude;
  // clang-format off
  row("oblique example", {-40, 20, 60}, {40, 40, 20}, Oblique, false,
      "II/V | v | I/seen | h | IV/H", "3/2", "-1");
  row("start line", {-40, 40, 20}, {40, 20, 40}, Oblique, false,
      "IV/H | h | I/seen | v | II/V", "-1", "2");
  // Told by increasing abscissa whichever point comes first.
  row("start line, B first", {40, 20, 40}, {-40, 40, 20}, Oblique, false,
      "IV/H | h | I/seen | v | II/V", "2", "-1");
  row("never in I", {0, -10, -10}, {10, -20, -5}, Oblique, false,
      "IV/H | v | III/HV | h | II/V", "2", "-1");
  row("through LT at A", {-80, 0, 0}, {60, 40, 70}, CutsGroundLine, false,
      "III/HV | LT | I/seen", "0", "0");
  row("through LT from II", {0, -10, 10}, {10, 10, -10}, CutsGroundLine, false,
      "II/V | LT | IV/H", "1/2", "1/2");
  row("frontal", {-30, 40, 30}, {30, 40, 50}, ParallelToVertical, false,
      "IV/H | h | I/seen", "-3/2", "-");
  row("horizontal", {-30, 20, 50}, {30, 50, 50}, ParallelToHorizontal, false,
      "II/V | v | I/seen", "-", "-2/3");
  // Constant abscissa: told by increasing depth; constant abscissa and depth: by height.
  row("vertical", {0, 40, 20}, {0, 40, 50}, ParallelToVertical, false,
      "IV/H | h | I/seen", "-2/3", "-");
  row("vertical, A above", {0, -40, 50}, {0, -40, 20}, ParallelToVertical, false,
      "III/HV | h | II/V", "5/3", "-");
  row("de punta", {0, 20, 40}, {0, 50, 40}, ParallelToHorizontal, false,
      "II/V | v | I/seen", "-", "-2/3");
  row("profile", {0, 20, 100}, {0, 50, 20}, Oblique, true,
      "II/V | v | I/seen | h | IV/H", "5/4", "-2/3");
  row("profile through LT", {5, 10, -10}, {5, -20, 20}, CutsGroundLine, true,
      "II/V | LT | IV/H", "1/3", "1/3");
  row("parallel to LT in I", {-80, 40, 20}, {40, 40, 20}, ParallelToGroundLine, false,
      "I/seen", "-", "-");
  row("parallel to LT in III", {-30, -20, -30}, {30, -20, -30}, ParallelToGroundLine, false,
      "III/HV", "-", "-");
  row("in H across LT", {-30, 20, 0}, {30, -40, 0}, InHorizontal, false,
      "H+/seen | v | H-/V", "-", "1/3");
  row("in H behind V", {-30, -20, 0}, {30, -20, 0}, InHorizontal, false, "H-/V", "-", "-");
  row("in V across LT", {-30, 0, 20}, {30, 0, -40}, InVertical, false,
      "V+/seen | h | V-/H", "1/3", "-");
  row("in V, profile direction", {0, 0, -20}, {0, 0, 30}, InVertical, false,
      "V-/H | h | V+/seen", "2/5", "-");
  row("in LT", {-30, 0, 0}, {30, 0, 0}, InGroundLine, false, "LT/seen", "-", "-");
  row("point in II", {10, -20, 30}, {10, -20, 30}, Point, false, "II/V", "-", "-");
  row("point in IV", {10, 20, -30}, {10, 20, -30}, Point, false, "IV/H", "-", "-");
  row("point on H, in front", {15, 20, 0}, {15, 20, 0}, Point, false, "H+/seen", "-", "-");
  row("point on V, below", {15, 0, -30}, {15, 0, -30}, Point, false, "V-/H", "-", "-");
  row("point on LT", {15, 0, 0}, {15, 0, 0}, Point, false, "LT/seen", "-", "-");
  // The widest spin-edit values: every product stays exact.
  row("int32 extremes", {INT32_MIN, INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MAX, INT32_MIN},
      Oblique, false, "II/V | h | III/HV | v | IV/H", "2147483647/4294967295",
      "2147483648/4294967295");
  // clang-format on
}

void TestStretches::stretches() {
  QFETCH(SpacePoint, a);
  QFETCH(SpacePoint, b);
  QFETCH(int, attitude);
  const StretchReport report = DescribeStretches(a, b);
  QCOMPARE(static_cast<int>(report.attitude), attitude);
  QTEST(report.profile, "profile");
  QTEST(Layout(report), "layout");
  QTEST(ParameterText(Reduced(report.traceH)), "traceH");
  QTEST(ParameterText(Reduced(report.traceV)), "traceV");
}

void TestStretches::explanation_data() {
  QTest::addColumn<SpacePoint>("a");
  QTest::addColumn<SpacePoint>("b");
  QTest::addColumn<QString>("text");
  // clang-format off
  QTest::newRow("oblique example") << SpacePoint{-40, 20, 60} << SpacePoint{40, 40, 20}
      << "La recta corta al plano horizontal en h, su traza horizontal, y al plano vertical en "
         "v`, su traza vertical. Atraviesa los cuadrantes II, I y IV. Hasta v` la recta está en el "
         "segundo cuadrante: queda oculta por el plano vertical. Entre v` y h está en el primer "
         "cuadrante: se ve. Más allá de h pasa al cuarto cuadrante: queda oculta por el plano "
         "horizontal.";
  QTest::newRow("never in I") << SpacePoint{0, -10, -10} << SpacePoint{10, -20, -5}
      << "La recta corta al plano horizontal en h, su traza horizontal, y al plano vertical en "
         "v`, su traza vertical. Atraviesa los cuadrantes IV, III y II. Hasta v` la recta está en "
         "el cuarto cuadrante: queda oculta por el plano horizontal. Entre v` y h está en el "
         "tercer cuadrante: queda oculta por los dos planos. Más allá de h pasa al segundo "
         "cuadrante: queda oculta por el plano vertical. Ningún tramo pasa por el primer "
         "cuadrante: la recta no se ve.";
  QTest::newRow("through LT") << SpacePoint{-80, 0, 0} << SpacePoint{60, 40, 70}
      << "La recta corta la línea de tierra: en ese punto, de cota cero y alejamiento cero, "
         "coinciden sus dos trazas, h y v`. Atraviesa los cuadrantes III y I. Hasta la línea de "
         "tierra la recta está en el tercer cuadrante: queda oculta por los dos planos. Más allá "
         "de la línea de tierra pasa al primer cuadrante: se ve.";
  QTest::newRow("frontal") << SpacePoint{-30, 40, 30} << SpacePoint{30, 40, 50}
      << "La recta es paralela al plano vertical: conserva su alejamiento y no tiene traza "
         "vertical. Corta al plano horizontal en h, su traza horizontal. Atraviesa los "
         "cuadrantes IV y I. Hasta h la recta está en el cuarto cuadrante: queda oculta por el "
         "plano horizontal. Más allá de h pasa al primer cuadrante: se ve.";
  QTest::newRow("de punta") << SpacePoint{0, 20, 40} << SpacePoint{0, 50, 40}
      << "La recta es paralela al plano horizontal: conserva su cota y no tiene traza "
         "horizontal. Corta al plano vertical en v`, su traza vertical. Atraviesa los cuadrantes "
         "II y I. Hasta v` la recta está en el segundo cuadrante: queda oculta por el plano "
         "vertical. Más allá de v` pasa al primer cuadrante: se ve.";
  QTest::newRow("profile") << SpacePoint{0, 20, 100} << SpacePoint{0, 50, 20}
      << "La recta corta al plano horizontal en h, su traza horizontal, y al plano vertical en "
         "v`, su traza vertical. Es una recta de perfil: está en un plano perpendicular a la "
         "línea de tierra. Atraviesa los cuadrantes II, I y IV. Hasta v` la recta está en el "
         "segundo cuadrante: queda oculta por el plano vertical. Entre v` y h está en el primer "
         "cuadrante: se ve. Más allá de h pasa al cuarto cuadrante: queda oculta por el plano "
         "horizontal.";
  QTest::newRow("parallel to LT") << SpacePoint{-80, 40, 20} << SpacePoint{40, 40, 20}
      << "La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y no "
         "tiene trazas. Está entera en el primer cuadrante: se ve.";
  QTest::newRow("parallel to LT, hidden") << SpacePoint{-30, -20, -30}
      << SpacePoint{30, -20, -30}
      << "La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y no "
         "tiene trazas. Está entera en el tercer cuadrante: queda oculta por los dos planos.";
  QTest::newRow("in H across LT") << SpacePoint{-30, 20, 0} << SpacePoint{30, -40, 0}
      << "La recta está contenida en el plano horizontal: tiene cota cero en todos sus puntos. "
         "Corta la línea de tierra en v`, su traza vertical. Hasta v` la recta está en el "
         "semiplano horizontal anterior: se ve. Más allá de v` pasa al semiplano horizontal "
         "posterior: queda oculta por el plano vertical.";
  QTest::newRow("in V, parallel to LT") << SpacePoint{-30, 0, -20} << SpacePoint{30, 0, -20}
      << "La recta está contenida en el plano vertical: tiene alejamiento cero en todos sus "
         "puntos. Está entera en el semiplano vertical inferior: queda oculta por el plano "
         "horizontal.";
  QTest::newRow("in LT") << SpacePoint{-30, 0, 0} << SpacePoint{30, 0, 0}
      << "La recta es la propia línea de tierra: tiene cota cero y alejamiento cero en todos "
         "sus puntos. Está entera en la línea de tierra: se ve.";
  QTest::newRow("point in III") << SpacePoint{10, -20, -30} << SpacePoint{10, -20, -30}
      << "A y B coinciden: no determinan una recta, sino un punto. El punto está en el tercer "
         "cuadrante: queda oculto por los dos planos.";
  QTest::newRow("point on H") << SpacePoint{15, 20, 0} << SpacePoint{15, 20, 0}
      << "A y B coinciden: no determinan una recta, sino un punto. El punto está en el "
         "semiplano horizontal anterior: se ve.";
  // clang-format on
}

void TestStretches::explanation() {
  QFETCH(SpacePoint, a);
  QFETCH(SpacePoint, b);
  QTEST(QString::fromStdString(ExplainStretches(DescribeStretches(a, b))), "text");
}

// Over many lines, small enough for plain 64-bit checks: every border zeroes the coordinate it
// names, the stretches tile the line in the telling order, each region matches the signs of
// depth and height at a point strictly inside it, and the quadrants agree with the quadrant
// report of the readout.
void TestStretches::randomLinesAgreeWithExactSigns() {
  std::mt19937 random(20240611);
  // Narrow ranges make parallel lines, lines in a plane and lines through LT common.
  std::uniform_int_distribution<int> coordinate(-4, 4);
  for (int n = 0; n < 20000; ++n) {
    const SpacePoint a{coordinate(random), coordinate(random), coordinate(random)};
    const SpacePoint b{coordinate(random), coordinate(random), coordinate(random)};
    const StretchReport report = DescribeStretches(a, b);
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dd = b.depth - a.depth;
    const std::int64_t dz = b.height - a.height;
    const std::int64_t key = dx != 0 ? dx : (dd != 0 ? dd : dz);
    const auto fail = [&] {
      return QString("A (%1, %2, %3), B (%4, %5, %6)")
          .arg(a.x)
          .arg(a.depth)
          .arg(a.height)
          .arg(b.x)
          .arg(b.depth)
          .arg(b.height);
    };
    QVERIFY2(!report.stretches.empty(), qPrintable(fail()));
    QCOMPARE(report.borders.size() + 1, report.stretches.size());
    if (report.traceH)
      QCOMPARE(a.height * report.traceH->den + dz * report.traceH->num, std::int64_t{0});
    if (report.traceV)
      QCOMPARE(a.depth * report.traceV->den + dd * report.traceV->num, std::int64_t{0});

    for (std::size_t i = 0; i < report.stretches.size(); ++i) {
      const Stretch& s = report.stretches[i];
      // The stretch's far end in the telling order is where the next one starts.
      if (i + 1 < report.stretches.size()) {
        const auto& end = key > 0 ? s.tMax : s.tMin;
        const auto& next = key > 0 ? report.stretches[i + 1].tMin : report.stretches[i + 1].tMax;
        QVERIFY2(end && next && *end == *next, qPrintable(fail()));
      }
      // t = p / q strictly inside, from the bounds; depth and height there as multiples of 1/q.
      std::int64_t p = 0;
      std::int64_t q = 1;
      if (s.tMin && s.tMax) {
        p = s.tMin->num * s.tMax->den + s.tMax->num * s.tMin->den;
        q = 2 * s.tMin->den * s.tMax->den;
      } else if (s.tMin) {
        p = s.tMin->num + s.tMin->den;
        q = s.tMin->den;
      } else if (s.tMax) {
        p = s.tMax->num - s.tMax->den;
        q = s.tMax->den;
      }
      const auto sign = [](std::int64_t v) { return (v > 0) - (v < 0); };
      const int depth = sign(a.depth * q + dd * p);
      const int height = sign(a.height * q + dz * p);
      const QString expected = depth == 0 && height == 0 ? "LT"
                               : depth == 0              ? (height > 0 ? "V+" : "V-")
                               : height == 0             ? (depth > 0 ? "H+" : "H-")
                               : height > 0              ? (depth > 0 ? "I" : "II")
                                                         : (depth > 0 ? "IV" : "III");
      QVERIFY2(RegionWord(s.region) == expected, qPrintable(fail()));
      QCOMPARE(s.Seen(), depth >= 0 && height >= 0);
    }

    const QuadrantReport quadrants =
        DescribeQuadrants(a.x, -a.depth, a.height, b.x, -b.depth, b.height);
    if (!quadrants.quadrants.empty()) {
      QStringList told;
      for (const Stretch& s : report.stretches) told << RegionWord(s.region);
      QStringList expected;
      for (int q : quadrants.quadrants) expected << QStringList{"I", "II", "III", "IV"}[q - 1];
      QVERIFY2(told == expected, qPrintable(fail()));
    }
  }
}

QTEST_GUILESS_MAIN(TestStretches)
#include "test_stretches.moc"
