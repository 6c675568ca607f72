// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/rounding.h"
#include "geometry/line_state.h"
#include "geometry/traces.h"
#include "words/classification.h"

// Every line the sliders allow, checked against the same procedure carried out in exact rational
// arithmetic: A's abscissa in -90..0, B's in 0..90, depths in -50..50, heights in -100..100.

namespace {

using i64 = std::int64_t;

constexpr int kKeep = 777777;  // preloaded into every derived field
constexpr double kKeepClip = 777777.25;

// A point as the user enters it: abscissa, depth, height.
struct UserLine {
  int ax, ad, az, bx, bd, bz;
};

// n / d rounded to the nearest integer, halves to even; d != 0.
i64 RoundFraction(i64 n, i64 d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  i64 q = n / d;
  i64 r = n % d;
  if (r < 0) {
    --q;
    r += d;
  }
  if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
  return q;
}

struct Fraction {
  i64 n;
  i64 d;
};

// Where the line (x1, y1)-(x2, y2) meets y = 0; y1 != y2.
Fraction CrossingOf(i64 x1, i64 y1, i64 x2, i64 y2) {
  return {x1 * (y1 - y2) - y1 * (x1 - x2), y1 - y2};
}

// y of the line (x1, y1)-(x2, y2) at x; x1 != x2.
Fraction HeightAt(i64 x1, i64 y1, i64 x2, i64 y2, i64 x) {
  return {y1 * (x1 - x2) + (y1 - y2) * (x - x1), x1 - x2};
}

// y of the line (x1, y1)-(x2, y2) at x = p / q: (y1 (x1 - x2) q + (y1 - y2)(p - x1 q)) over
// (x1 - x2) q; x1 != x2.
Fraction HeightAt(i64 x1, i64 y1, i64 x2, i64 y2, Fraction x) {
  return {y1 * (x1 - x2) * x.d + (y1 - y2) * (x.n - x1 * x.d), (x1 - x2) * x.d};
}

i64 Round(Fraction f) { return RoundFraction(f.n, f.d); }

int Sign(i64 v) { return (v > 0) - (v < 0); }

// y where the line through (x1, y1) and (x2, y2) meets the vertical x = end, with the tie-break
// of IntersectLines when the line is itself vertical.
Fraction ClipHeight(i64 x1, i64 y1, i64 x2, i64 y2, i64 end, i64 top) {
  if (x1 == x2) {
    const bool onLine = (end - x1) * (y2 - y1) == 0;
    return {onLine ? 0 : top, 1};
  }
  return HeightAt(x1, y1, x2, y2, end);
}

double ToDouble(Fraction f) { return static_cast<double>(f.n) / static_cast<double>(f.d); }

bool Close(double got, double expected) {
  return std::abs(got - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

// The twelve name/definition pairs, and which one a line must get: a point, in LT, in V or H
// with neither point on LT, a point on LT, or else the base texts.
std::pair<std::string, std::string> ExpectedTexts(i64 ax, i64 ay, i64 az, i64 bx, i64 by, i64 bz) {
  const bool sameX = ax == bx;
  const bool sameY = ay == by;
  const bool sameZ = az == bz;
  const bool aOnLT = ay == 0 && az == 0;
  const bool bOnLT = by == 0 && bz == 0;
  const bool inV = ay == 0 && by == 0;
  const bool inH = az == 0 && bz == 0;
  const bool point = sameX && sameY && sameZ;
  if (point) {
    if (aOnLT) return {"QUE CORTA A L.T.", "UN PUNTO EN L.T."};
    return {"ES UN PUNTO", "-"};
  }
  if (inV && inH) return {"CONTENIDA EN L.T.", std::string(15, ' ')};
  if (aOnLT || bOnLT) return {"QUE CORTA A L.T.", "UN PUNTO EN L.T."};
  if (inH) return {"CONTENIDA EN EL H.", std::string(18, ' ')};
  if (inV) return {"CONTENIDA EN EL V.", std::string(18, ' ')};
  if (sameX && sameY) return {"VERTICAL", " \u00F7 AL H, = AL V"};
  if (sameX && sameZ) return {"DE PUNTA", " = AL H, \u00F7 AL V "};
  if (sameX) return {"DE PERFIL", "/ AL H Y V,\u00F7 A L.T."};
  if (sameY && sameZ) return {"PARALELA A L.T.", "= AL H ,V  Y L.T."};
  if (sameY) return {"FRONTAL", " / AL H, = AL V "};
  if (sameZ) return {"HORIZONTAL", " = AL H / AL V "};
  return {"OBLICUA", " / AL H,V Y L.T. "};
}

const std::set<std::pair<std::string, std::string>>& KnownOutcomes() {
  static const std::set<std::pair<std::string, std::string>> known = {
      {"ES UN PUNTO", "-"},
      {"VERTICAL", " \u00F7 AL H, = AL V"},
      {"DE PUNTA", " = AL H, \u00F7 AL V "},
      {"DE PERFIL", "/ AL H Y V,\u00F7 A L.T."},
      {"PARALELA A L.T.", "= AL H ,V  Y L.T."},
      {"FRONTAL", " / AL H, = AL V "},
      {"HORIZONTAL", " = AL H / AL V "},
      {"OBLICUA", " / AL H,V Y L.T. "},
      {"CONTENIDA EN EL V.", std::string(18, ' ')},
      {"CONTENIDA EN EL H.", std::string(18, ' ')},
      {"CONTENIDA EN L.T.", std::string(15, ' ')},
      {"QUE CORTA A L.T.", "UN PUNTO EN L.T."},
  };
  return known;
}

// The expected trace fields of a line, from exact arithmetic; kKeep where the case leaves one.
struct Expected {
  i64 hx = kKeep, hy = kKeep, vx = kKeep, vy = kKeep, signH = kKeep, signV = kKeep;
  std::string flagH = "SI", flagV = "SI";
  i64 profAX = kKeep, profAY = kKeep, profBX = kKeep, profBY = kKeep;
  i64 ax, bx;
  bool clips = false;
  double clip[8] = {kKeepClip, kKeepClip, kKeepClip, kKeepClip,
                    kKeepClip, kKeepClip, kKeepClip, kKeepClip};
  i64 mark[8] = {};  // the clip points rounded half to even, where their marks are drawn
};

Expected ExpectedTraces(LineCase lineCase, i64 ax, i64 ay, i64 az, i64 bx, i64 by, i64 bz) {
  Expected e;
  e.ax = ax;
  e.bx = bx;
  switch (lineCase) {
    case LineCase::CaseSymmetric:
      break;
    case LineCase::CaseVertical:
      e.hx = ax;
      e.hy = ay;
      e.flagV = "NO";
      break;
    case LineCase::CaseDePunta:
      e.vx = ax;
      e.vy = az;
      e.flagH = "NO";
      break;
    case LineCase::CaseFrontal:
      e.hx = Round(CrossingOf(ax, az, bx, bz));
      e.hy = Round(HeightAt(ax, ay, bx, by, e.hx));
      e.signV = 0;
      e.flagV = "NO";
      break;
    case LineCase::CaseHorizontal:
      e.vx = Round(CrossingOf(ax, ay, bx, by));
      e.vy = Round(HeightAt(ax, az, bx, bz, e.vx));
      e.signH = 0;
      e.flagH = "NO";
      break;
    case LineCase::CaseProfile:
      e.ax = e.bx = 0;
      e.profAX = -ay;
      e.profAY = az;
      e.profBX = -by;
      e.profBY = bz;
      e.hy = Round(CrossingOf(e.profAX, e.profAY, e.profBX, e.profBY));
      e.vy = Round(HeightAt(e.profAX, e.profAY, e.profBX, e.profBY, 0));
      e.hx = e.vx = 0;
      break;
    case LineCase::CaseOblique: {
      // Each trace's second coordinate is the line's own at the exact crossing.
      const Fraction crossV = CrossingOf(ax, ay, bx, by);
      const Fraction crossH = CrossingOf(ax, az, bx, bz);
      e.vx = Round(crossV);
      e.hx = Round(crossH);
      e.vy = Round(HeightAt(ax, az, bx, bz, crossV));
      e.hy = Round(HeightAt(ax, ay, bx, by, crossH));
      // The drawn projections, and the clip points and sides taken from them, are read at the
      // rounded abscissas.
      const i64 projHY = Round(HeightAt(ax, ay, bx, by, e.hx));
      const i64 projVY = Round(HeightAt(ax, az, bx, bz, e.vx));
      e.signH = Sign(projHY);
      e.signV = Sign(projVY);
      e.clips = true;
      const i64 ends[2] = {-200, 225};
      for (int side = 0; side < 2; ++side) {
        const Fraction h = ClipHeight(e.hx, projHY, e.vx, 0, ends[side], 240);
        const Fraction v = ClipHeight(e.vx, projVY, e.hx, 0, ends[side], 240);
        const Fraction point[4] = {{ends[side], 1}, h, {ends[side], 1}, v};
        for (int i = 0; i < 4; ++i) {
          e.clip[side * 4 + i] = ToDouble(point[i]);
          e.mark[side * 4 + i] = Round(point[i]);
        }
      }
      break;
    }
  }
  return e;
}

std::string Describe(const UserLine& u) {
  return "A(" + std::to_string(u.ax) + ", " + std::to_string(u.ad) + ", " + std::to_string(u.az) +
         ") B(" + std::to_string(u.bx) + ", " + std::to_string(u.bd) + ", " + std::to_string(u.bz) +
         ")";
}

// Runs the line as the recomputation and the scene do; an empty result means it agrees.
std::string Check(const UserLine& u) {
  const i64 ax = u.ax, ay = -u.ad, az = u.az, bx = u.bx, by = -u.bd, bz = u.bz;
  TLineState s;
  SetFrameConstants(s);
  s.AX = u.ax;
  s.AY = -u.ad;
  s.AZ = u.az;
  s.BX = u.bx;
  s.BY = -u.bd;
  s.BZ = u.bz;
  s.HX = s.HY = s.VX = s.VY = s.SignH = s.SignV = kKeep;
  s.ProfAX = s.ProfAY = s.ProfBX = s.ProfBY = kKeep;
  s.HLeftX = s.HLeftY = s.VLeftX = s.VLeftY = kKeepClip;
  s.HRightX = s.HRightY = s.VRightX = s.VRightY = kKeepClip;

  const std::pair<std::string, std::string> texts{NameLine(s.AX, s.AY, s.AZ, s.BX, s.BY, s.BZ),
                                                  DefineLine(s.AX, s.AY, s.AZ, s.BX, s.BY, s.BZ)};
  if (KnownOutcomes().count(texts) == 0) return "unknown texts " + texts.first + "|" + texts.second;
  if (texts != ExpectedTexts(ax, ay, az, bx, by, bz)) return "texts " + texts.first;

  s.TraceHFlag = "SI";
  s.TraceVFlag = "SI";
  const LineCase lineCase = ClassifyCase(s);
  ComputeTraces(s);
  const Expected e = ExpectedTraces(lineCase, ax, ay, az, bx, by, bz);

  const i64 got[] = {s.HX,     s.HY,     s.VX,     s.VY,     s.SignH, s.SignV,
                     s.ProfAX, s.ProfAY, s.ProfBX, s.ProfBY, s.AX,    s.BX};
  const i64 want[] = {e.hx,     e.hy,     e.vx,     e.vy,     e.signH, e.signV,
                      e.profAX, e.profAY, e.profBX, e.profBY, e.ax,    e.bx};
  static const char* const kNames[] = {"HX",     "HY",     "VX",     "VY",     "SignH", "SignV",
                                       "ProfAX", "ProfAY", "ProfBX", "ProfBY", "AX",    "BX"};
  for (int i = 0; i < 12; ++i) {
    if (got[i] != want[i]) {
      return std::string(kNames[i]) + " = " + std::to_string(got[i]) + ", exact " +
             std::to_string(want[i]) + " (case " + std::to_string(static_cast<int>(lineCase)) + ")";
    }
  }
  if (s.TraceHFlag != e.flagH || s.TraceVFlag != e.flagV) {
    return "flags " + s.TraceHFlag + "/" + s.TraceVFlag;
  }
  const double clips[8] = {s.HLeftX,  s.HLeftY,  s.VLeftX,  s.VLeftY,
                           s.HRightX, s.HRightY, s.VRightX, s.VRightY};
  for (int i = 0; i < 8; ++i) {
    if (!Close(clips[i], e.clip[i])) {
      return "clip point " + std::to_string(i) + " = " + FormatReal(clips[i]) + ", exact " +
             FormatReal(e.clip[i]);
    }
    if (e.clips && RoundHalfEven(clips[i]) != e.mark[i]) {
      return "mark of clip point " + std::to_string(i) + " at " + FormatReal(clips[i]) +
             ", exact rounding " + std::to_string(e.mark[i]);
    }
  }
  return {};
}

// Runs every line and fails with the first few that disagree.
void CheckAll(const std::vector<UserLine>& lines) {
  std::size_t failures = 0;
  std::string report;
  for (const UserLine& line : lines) {
    const std::string problem = Check(line);
    if (problem.empty()) continue;
    if (++failures <= 5) report += "\n  " + Describe(line) + ": " + problem;
  }
  const std::string message =
      std::to_string(failures) + " of " + std::to_string(lines.size()) + " lines differ" + report;
  QVERIFY2(failures == 0, message.c_str());
}

// The values a coordinate of B takes against its partner a: the ends and zero of its range, the
// partner itself and its mirror, and one step beside each, where the range allows.
std::vector<int> PartnerValues(int a, int lo, int hi) {
  std::vector<int> values{lo, 0, hi, a, -a, a - 1, a + 1, -a - 1, -a + 1};
  std::vector<int> inRange;
  for (int v : values) {
    if (v >= lo && v <= hi && std::find(inRange.begin(), inRange.end(), v) == inRange.end()) {
      inRange.push_back(v);
    }
  }
  return inRange;
}

}  // namespace

class TestTraceProperties : public QObject {
  Q_OBJECT

 private slots:
  void boundaryLines();
  void randomLines();
};

void TestTraceProperties::boundaryLines() {
  const int axValues[] = {-90, -89, -1, 0};
  const int depthValues[] = {-50, -49, -1, 0, 1, 49, 50};
  const int heightValues[] = {-100, -99, -1, 0, 1, 99, 100};
  std::vector<UserLine> lines;
  for (int ax : axValues) {
    for (int ad : depthValues) {
      for (int az : heightValues) {
        for (int bx : PartnerValues(ax, 0, 90)) {
          for (int bd : PartnerValues(ad, -50, 50)) {
            for (int bz : PartnerValues(az, -100, 100)) lines.push_back({ax, ad, az, bx, bd, bz});
          }
        }
      }
    }
  }
  CheckAll(lines);
}

void TestTraceProperties::randomLines() {
  long long count = 1000000;
  if (const char* text = std::getenv("BRELOX_PROPERTY_LINES")) count = std::atoll(text);
  std::mt19937_64 rng(0x42726531u);
  std::uniform_int_distribution<int> aAbscissa(-90, 0);
  std::uniform_int_distribution<int> bAbscissa(0, 90);
  std::uniform_int_distribution<int> depth(-50, 50);
  std::uniform_int_distribution<int> height(-100, 100);
  // In batches, so that a large run needs no large buffer.
  constexpr long long kBatch = 1 << 20;
  for (long long done = 0; done < count; done += kBatch) {
    std::vector<UserLine> lines;
    const long long size = std::min(kBatch, count - done);
    lines.reserve(static_cast<std::size_t>(size));
    for (long long i = 0; i < size; ++i) {
      UserLine u{};
      u.ax = aAbscissa(rng);
      u.ad = depth(rng);
      u.az = height(rng);
      u.bx = bAbscissa(rng);
      u.bd = depth(rng);
      u.bz = height(rng);
      lines.push_back(u);
    }
    CheckAll(lines);
    if (QTest::currentTestFailed()) return;
  }
}

QTEST_GUILESS_MAIN(TestTraceProperties)
#include "test_trace_properties.moc"
