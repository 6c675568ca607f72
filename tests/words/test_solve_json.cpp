// SPDX-License-Identifier: GPL-3.0-or-later
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

#include "words/solve_json.h"

Q_DECLARE_METATYPE(LinePoints)

// The solved line is held against a reference worked out here on its own: a rational type of
// its own, each answer from its own equation, the quadrants by sampling the line between the
// places where it crosses the planes.

namespace {

/// A rational number p / q, q > 0, in lowest terms.
struct Rational {
  long long p = 0;
  long long q = 1;
  Rational(long long num = 0, long long den = 1) : p(num), q(den) {
    if (q < 0) {
      p = -p;
      q = -q;
    }
    const long long g = std::gcd(p, q);
    if (g > 1) {
      p /= g;
      q /= g;
    }
  }
  Rational operator+(Rational o) const { return {p * o.q + o.p * q, q * o.q}; }
  Rational operator-(Rational o) const { return {p * o.q - o.p * q, q * o.q}; }
  Rational operator*(Rational o) const { return {p * o.p, q * o.q}; }
  Rational operator/(Rational o) const { return {p * o.q, q * o.p}; }
  bool operator<(Rational o) const { return p * o.q < o.p * q; }
  bool operator==(const Rational&) const = default;
  int Sign() const { return (p > 0) - (p < 0); }
  QString Text() const {
    return q == 1 ? QString::number(p) : QStringLiteral("%1/%2").arg(p).arg(q);
  }
};

/// The reference answers for the line through A and B.
struct Reference {
  long long a[3];
  long long s[3];  // B - A: abscissa, depth, height

  explicit Reference(const LinePoints& l)
      : a{l.ax, l.ad, l.az}, s{l.bx - l.ax, l.bd - l.ad, l.bz - l.az} {}

  bool IsPoint() const { return s[0] == 0 && s[1] == 0 && s[2] == 0; }
  Rational At(Rational t, int i) const { return Rational(a[i]) + t * Rational(s[i]); }

  /// The plane where coordinate i is 0, keeping the coordinate `kept` of the point.
  QJsonValue Trace(int i, const char* keptName, int kept) const {
    if (IsPoint()) return QStringLiteral("none");
    if (s[i] == 0) return a[i] == 0 ? QStringLiteral("contained") : QStringLiteral("none");
    const Rational t(-a[i], s[i]);
    return QJsonObject{{"abscissa", At(t, 0).Text()}, {keptName, At(t, kept).Text()}};
  }

  /// The bisector of the points with height = sign * depth: d + t sd = sign (z + t sz) gives
  /// t (sd - sign sz) = sign z - d.
  QJsonValue Bisector(int sign) const {
    if (IsPoint()) return QStringLiteral("none");
    const long long slope = s[1] - sign * s[2];
    const long long rest = sign * a[2] - a[1];
    if (slope == 0) return rest == 0 ? QStringLiteral("contained") : QStringLiteral("none");
    const Rational t(rest, slope);
    return QJsonObject{
        {"abscissa", At(t, 0).Text()}, {"depth", At(t, 1).Text()}, {"height", At(t, 2).Text()}};
  }

  QJsonValue Quadrants() const {
    QJsonArray names;
    const bool inV = a[1] == 0 && s[1] == 0;
    const bool inH = a[2] == 0 && s[2] == 0;
    if (IsPoint() || inV || inH) return names;
    std::vector<Rational> roots;
    for (int i : {1, 2}) {
      if (s[i] != 0) roots.push_back(Rational(-a[i], s[i]));
    }
    std::sort(roots.begin(), roots.end());
    std::vector<Rational> samples;
    if (roots.empty()) {
      samples.push_back(Rational(0));
    } else {
      samples.push_back(roots.front() - Rational(1));
      for (std::size_t i = 0; i + 1 < roots.size(); ++i) {
        samples.push_back((roots[i] + roots[i + 1]) / Rational(2));
      }
      samples.push_back(roots.back() + Rational(1));
    }
    // walk towards growing abscissa, else growing depth, else growing height
    const long long key = s[0] != 0 ? s[0] : s[1] != 0 ? s[1] : s[2];
    if (key < 0) std::reverse(samples.begin(), samples.end());
    static const char* kRoman[] = {"I", "II", "III", "IV"};
    QString last;
    for (Rational t : samples) {
      const int d = At(t, 1).Sign();
      const int z = At(t, 2).Sign();
      if (d == 0 || z == 0) continue;  // two roots at one place: the ground line
      const QString name = kRoman[z > 0 ? (d > 0 ? 0 : 1) : (d < 0 ? 2 : 3)];
      if (name != last) names.append(name);
      last = name;
    }
    return names;
  }
};

QString Compact(const QJsonValue& v) {
  return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
}

QJsonObject Solved(const LinePoints& l) {
  QJsonParseError error;
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(SolveJson(l)), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return {};
  return doc.object();
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

/// Every answer of the solved line against the reference; empty when they agree.
QString Disagreement(const LinePoints& l) {
  const QJsonObject json = Solved(l);
  if (json.isEmpty()) return QStringLiteral("not a JSON object");
  const Reference ref(l);
  const std::pair<const char*, QJsonValue> exact[] = {
      {"A", QJsonObject{{"abscissa", l.ax}, {"depth", l.ad}, {"height", l.az}}},
      {"B", QJsonObject{{"abscissa", l.bx}, {"depth", l.bd}, {"height", l.bz}}},
      {"horizontal_trace", ref.Trace(2, "depth", 1)},
      {"vertical_trace", ref.Trace(1, "height", 2)},
      {"first_bisector", ref.Bisector(1)},
      {"second_bisector", ref.Bisector(-1)},
      {"quadrants", ref.Quadrants()},
  };
  for (const auto& [key, expected] : exact) {
    if (json[key] != expected) {
      return QStringLiteral("%1: %2, expected %3").arg(key, Compact(json[key]), Compact(expected));
    }
  }
  const long long squared = ref.s[0] * ref.s[0] + ref.s[1] * ref.s[1] + ref.s[2] * ref.s[2];
  if (json["true_length_squared"].toInteger(-1) != squared) return "true_length_squared";
  // the square root is correctly rounded, so the printed length reads back exactly
  const double length = std::sqrt(static_cast<double>(squared));
  if (json["true_length"].toDouble(-1) != length) return "true_length";
  if (squared == 0) {
    if (!json["angle_with_H"].isNull() || !json["angle_with_V"].isNull()) return "angles of A = B";
    return {};
  }
  const double alpha = Degrees(std::asin(std::abs(ref.s[2]) / length));
  const double beta = Degrees(std::asin(std::abs(ref.s[1]) / length));
  if (std::abs(json["angle_with_H"].toDouble(-1) - alpha) > 1e-9) return "angle_with_H";
  if (std::abs(json["angle_with_V"].toDouble(-1) - beta) > 1e-9) return "angle_with_V";
  return {};
}

/// Seeded lines within the sliders' limits, every sort among them: any, parallel to a bisector,
/// in a bisector, through the ground line, in H or V, profile, parallel to a plane, A = B.
std::vector<LinePoints> RandomLines(int count) {
  std::mt19937 random(20261217);
  const auto in = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const auto fits = [](const LinePoints& l) {
    return l.ax >= -90 && l.ax <= 0 && l.bx >= 0 && l.bx <= 90 && std::abs(l.ad) <= 50 &&
           std::abs(l.bd) <= 50 && std::abs(l.az) <= 100 && std::abs(l.bz) <= 100;
  };
  std::vector<LinePoints> lines;
  while (static_cast<int>(lines.size()) < count) {
    LinePoints l{in(-90, 0), in(-50, 50), in(-100, 100), in(0, 90), in(-50, 50), in(-100, 100)};
    const int step = in(-40, 40);
    switch (lines.size() % 10) {
      case 1:  // parallel to the first bisector
        l.bd = l.ad + step;
        l.bz = l.az + step;
        break;
      case 2:  // parallel to the second bisector
        l.bd = l.ad + step;
        l.bz = l.az - step;
        break;
      case 3:  // in the first bisector
        l.az = l.ad;
        l.bz = l.bd;
        break;
      case 4:  // in the second bisector
        l.az = -l.ad;
        l.bz = -l.bd;
        break;
      case 5: {  // through the ground line: both points on one half-plane through it
        const int d = in(-5, 5);
        const int z = in(-10, 10);
        const int k = in(-10, 10);
        const int m = in(-10, 10);
        l = {l.ax, k * d, k * z, l.bx, m * d, m * z};
        break;
      }
      case 6:  // in H, or in V
        if (step % 2 == 0) {
          l.az = l.bz = 0;
        } else {
          l.ad = l.bd = 0;
        }
        break;
      case 7:  // profile, or perpendicular to a plane
        l.ax = l.bx = 0;
        if (step % 3 == 0) l.bd = l.ad;
        if (step % 3 == 1) l.bz = l.az;
        break;
      case 8:  // parallel to a plane, or to the ground line, or a point
        if (step % 2 == 0) l.bd = l.ad;
        if (step % 3 == 0) l.bz = l.az;
        if (step % 5 == 0) l = {0, l.ad, l.az, 0, l.ad, l.az};
        break;
      default:
        break;
    }
    if (fits(l)) lines.push_back(l);
  }
  return lines;
}

}  // namespace

class TestSolveJson : public QObject {
  Q_OBJECT

 private slots:
  // The example buttons' lines, with the name and definition the window shows for each.
  void examples_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("definition");
    QTest::newRow("horizontal") << LinePoints{-30, 20, 50, 30, 50, 50} << "HORIZONTAL"
                                << " = AL H / AL V ";
    QTest::newRow("frontal") << LinePoints{-30, 40, 30, 30, 40, 50} << "FRONTAL"
                             << " / AL H, = AL V ";
    QTest::newRow("vertical") << LinePoints{0, 40, 20, 0, 40, 50} << "VERTICAL"
                              << QString::fromUtf8(" \u00F7 AL H, = AL V");
    QTest::newRow("de punta") << LinePoints{0, 20, 40, 0, 50, 40} << "DE PUNTA"
                              << QString::fromUtf8(" = AL H, \u00F7 AL V ");
    QTest::newRow("de perfil") << LinePoints{0, 20, 100, 0, 50, 20} << "DE PERFIL"
                               << QString::fromUtf8("/ AL H Y V,\u00F7 A L.T.");
    QTest::newRow("oblicua") << LinePoints{-40, 20, 60, 40, 40, 20} << "OBLICUA"
                             << " / AL H,V Y L.T. ";
    QTest::newRow("paralela") << LinePoints{-80, 40, 20, 40, 40, 20} << "PARALELA A L.T."
                              << "= AL H ,V  Y L.T.";
    QTest::newRow("corta a L.T.") << LinePoints{-80, 0, 0, 60, 40, 70} << "QUE CORTA A L.T."
                                  << "UN PUNTO EN L.T.";
    QTest::newRow("a point") << LinePoints{-10, 20, 30, -10, 20, 30} << "ES UN PUNTO"
                             << "-";
    QTest::newRow("in H") << LinePoints{-10, 20, 0, 10, -20, 0} << "CONTENIDA EN EL H."
                          << "                  ";
  }
  void examples() {
    QFETCH(LinePoints, points);
    QFETCH(QString, name);
    QFETCH(QString, definition);
    const QJsonObject json = Solved(points);
    QCOMPARE(json["name"].toString(), name);
    QCOMPARE(json["definition"].toString(), definition);
    const QString disagreement = Disagreement(points);
    QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
  }

  void oneLineInFull() {
    // the keys in their order, two spaces in, one line each
    QCOMPARE(QString::fromStdString(SolveJson({-40, 20, 60, 40, 40, 20})),
             QStringLiteral("{\n"
                            "  \"A\": {\"abscissa\": -40, \"depth\": 20, \"height\": 60},\n"
                            "  \"B\": {\"abscissa\": 40, \"depth\": 40, \"height\": 20},\n"
                            "  \"name\": \"OBLICUA\",\n"
                            "  \"definition\": \" / AL H,V Y L.T. \",\n"
                            "  \"horizontal_trace\": {\"abscissa\": \"80\", \"depth\": \"50\"},\n"
                            "  \"vertical_trace\": {\"abscissa\": \"-120\", \"height\": \"100\"},\n"
                            "  \"first_bisector\": {\"abscissa\": \"40/3\", \"depth\": \"100/3\", "
                            "\"height\": \"100/3\"},\n"
                            "  \"second_bisector\": {\"abscissa\": \"280\", \"depth\": \"100\", "
                            "\"height\": \"-100\"},\n"
                            "  \"quadrants\": [\"II\", \"I\", \"IV\"],\n"
                            "  \"true_length_squared\": 8400,\n"
                            "  \"true_length\": 91.6515138991168,\n"
                            "  \"angle_with_H\": 25.87669006082751,\n"
                            "  \"angle_with_V\": 12.604382648379183\n"
                            "}\n"));
  }

  void randomLinesAgreeWithTheReference() {
    const std::vector<LinePoints> lines = RandomLines(400);
    int parallelToBisector = 0;
    int inBisector = 0;
    int throughGroundLine = 0;
    for (const LinePoints& l : lines) {
      const QString disagreement = Disagreement(l);
      QVERIFY2(disagreement.isEmpty(),
               qPrintable(QStringLiteral("A (%1, %2, %3) B (%4, %5, %6): %7")
                              .arg(l.ax)
                              .arg(l.ad)
                              .arg(l.az)
                              .arg(l.bx)
                              .arg(l.bd)
                              .arg(l.bz)
                              .arg(disagreement)));
      const QJsonObject json = Solved(l);
      for (const char* key : {"first_bisector", "second_bisector"}) {
        parallelToBisector +=
            json[key] == QStringLiteral("none") && !(l.ax == l.bx && l.ad == l.bd && l.az == l.bz);
        inBisector += json[key] == QStringLiteral("contained");
      }
      throughGroundLine += json["name"] == QStringLiteral("QUE CORTA A L.T.") ||
                           (json["horizontal_trace"].isObject() &&
                            json["horizontal_trace"]["depth"] == QStringLiteral("0"));
    }
    // the seeded lines hold enough of the special sorts to mean something
    QVERIFY(parallelToBisector >= 40);
    QVERIFY(inBisector >= 40);
    QVERIFY(throughGroundLine >= 30);
  }

  void quoted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("json");
    QTest::newRow("plain") << "OBLICUA"
                           << "\"OBLICUA\"";
    QTest::newRow("quote and backslash") << "a\"b\\c"
                                         << "\"a\\\"b\\\\c\"";
    QTest::newRow("controls") << "a\nb\tc\x01"
                              << "\"a\\u000ab\\u0009c\\u0001\"";
    QTest::newRow("UTF-8 as it is") << QString::fromUtf8("\u00F7 A L.T. \u00BA")
                                    << QString::fromUtf8("\"\u00F7 A L.T. \u00BA\"");
  }
  void quoted() {
    QFETCH(QString, text);
    QFETCH(QString, json);
    const QString quoted = QString::fromStdString(JsonQuoted(text.toStdString()));
    QCOMPARE(quoted, json);
    QCOMPARE(QJsonDocument::fromJson(("[" + quoted + "]").toUtf8()).array().at(0).toString(), text);
  }

  void numbersReadBackExactly() {
    for (double value : {0.0, 45.0, 90.0, 0.1, 1e-300, 91.65151389911679, 1.0 / 3.0}) {
      const std::string text = JsonNumber(value);
      QCOMPARE(std::strtod(text.c_str(), nullptr), value);
    }
    QCOMPARE(JsonNumber(45.0), std::string("45"));
  }
};

QTEST_APPLESS_MAIN(TestSolveJson)
#include "test_solve_json.moc"
