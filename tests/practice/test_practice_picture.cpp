// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a student reads an exercise off: the window's line work over a ruled ground line,
// every label readable, and a line through the ground line that does not seem to lie on it.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/palette.h"
#include "practice/exercise.h"
#include "session/line_picture.h"
#include "session/practice_picture.h"
#include "translation/notation.h"

Q_DECLARE_METATYPE(LineKind)
Q_DECLARE_METATYPE(LinePoints)
Q_DECLARE_METATYPE(Notation)

namespace {

const ColorValue kLightMagenta = PaletteColor(Color::LightMagenta);
const ColorValue kLightGrey = PaletteColor(Color::LightGrey);
const ColorValue kWhite = PaletteColor(Color::White);
constexpr ColorValue kDashRed = 0x0000FF;
constexpr int kGroundRow = 240;

// Column of a world abscissa in the picture, as the window maps it; `mirrored` for abscissas
// growing leftwards (the frame, -200 to 225, maps onto itself).
int Column(int x, bool mirrored) {
  const auto column = [](double v) { return static_cast<int>(std::lround((v + 200) * 641 / 601)); };
  return mirrored ? column(-200) + column(225) - column(x) : column(x);
}

const LinePoints kExamples[] = {
    {-30, 20, 50, 30, 50, 50}, {-30, 40, 30, 30, 40, 50}, {0, 40, 20, 0, 40, 50},
    {0, 20, 40, 0, 50, 40},    {0, 20, 100, 0, 50, 20},   {-40, 20, 60, 40, 40, 20},
    {-80, 40, 20, 40, 40, 20}, {-80, 0, 0, 60, 40, 70},
};
const char* const kExampleNames[] = {"horizontal", "frontal", "vertical", "de punta",
                                     "de perfil",  "oblicua", "paralela", "corta LT"};

bool Meet(const PixelRect& a, const PixelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

/// Empty when no two labels' letters overlap or touch, each stands inside the frame and inks
/// white where it was placed; else what is wrong.
QString CheckLabels(const Canvas& picture, const std::vector<PlacedLabel>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const PixelRect& box = labels[i].ink;
    if (box.left < 2 || box.top < 50 || box.left + box.width > 452 || box.top + box.height > 415) {
      return QStringLiteral("%1 leaves the frame").arg(QString::fromStdString(labels[i].text));
    }
    bool inked = false;
    for (int y = box.top; y < box.top + box.height && !inked; ++y) {
      for (int x = box.left; x < box.left + box.width && !inked; ++x) {
        inked = picture.Pixel(x, y) == kWhite;
      }
    }
    if (!inked) return QStringLiteral("%1 not written").arg(QString::fromStdString(labels[i].text));
    for (std::size_t j = 0; j < i; ++j) {
      const PixelRect& other = labels[j].ink;
      // One blank pixel at least between the letters of two labels.
      const PixelRect grown{other.left - 1, other.top - 1, other.width + 2, other.height + 2};
      if (Meet(box, grown)) {
        return QStringLiteral("%1 touches %2")
            .arg(QString::fromStdString(labels[i].text), QString::fromStdString(labels[j].text));
      }
    }
  }
  return {};
}

}  // namespace

class TestPracticePicture : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetNotation(Notation::Designed); }

  void groundLineIsRuled_data() {
    QTest::addColumn<Notation>("notation");
    QTest::newRow("abscissas rightwards") << Notation::Designed;
    QTest::newRow("abscissas leftwards") << Notation::Portuguese;
  }
  void groundLineIsRuled() {
    QFETCH(Notation, notation);
    SetNotation(notation);
    const bool mirrored = notation == Notation::Portuguese;
    // Parallel to the ground line: its line work crosses the ruler only at -80 and 40, and
    // the letters of a` reach down to it.
    Canvas picture(1, 1);
    const std::vector<PlacedLabel> labels = DrawPracticePicture(picture, {-80, 40, 20, 40, 40, 20});
    const auto underLabel = [&labels](int column) {
      return std::any_of(labels.begin(), labels.end(), [column](const PlacedLabel& l) {
        return column >= l.ink.left && column < l.ink.left + l.ink.width &&
               l.ink.top + l.ink.height > kGroundRow - 6;
      });
    };
    int ticks = 0;
    for (int x = -190; x <= 220; x += 10) {
      const int column = Column(x, mirrored);
      if (x == -80 || x == 40 || underLabel(column)) continue;
      ++ticks;
      const QString where = QStringLiteral("abscissa %1").arg(x);
      QVERIFY2(picture.Pixel(column, kGroundRow + 3) == kLightMagenta, qPrintable(where));
      QVERIFY2((picture.Pixel(column, kGroundRow + 6) == kLightMagenta) == (x % 50 == 0),
               qPrintable(where));
      QVERIFY2((picture.Pixel(column, kGroundRow - 4) == kLightMagenta) == (x == 0),
               qPrintable(where));
    }
    QVERIFY(ticks >= 36);
    // A number under every fifth tick, none midway between two, and none at the ends, where
    // it would leave the frame.
    const auto grey = [&picture](int column) {
      int n = 0;
      for (int y = kGroundRow + 8; y < kGroundRow + 20; ++y) {
        for (int c = column - 2; c <= column + 2; ++c) n += picture.Pixel(c, y) == kLightGrey;
      }
      return n;
    };
    for (int x = -150; x <= 200; x += 50) {
      QVERIFY2(grey(Column(x, mirrored)) > 0, qPrintable(QStringLiteral("abscissa %1").arg(x)));
      QVERIFY2(grey(Column(x - 25, mirrored)) == 0,
               qPrintable(QStringLiteral("abscissa %1").arg(x - 25)));
    }
    QCOMPARE(grey(Column(-200, mirrored)), 0);
  }

  // Away from the ruler and the labels the picture is the window's, pixel for pixel.
  void lineWorkIsTheWindows_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<Notation>("notation");
    for (int i = 0; i < 7; ++i) {
      QTest::addRow("%s", kExampleNames[i]) << kExamples[i] << Notation::Designed;
      QTest::addRow("%s, leftwards", kExampleNames[i]) << kExamples[i] << Notation::Portuguese;
    }
  }
  void lineWorkIsTheWindows() {
    QFETCH(LinePoints, points);
    QFETCH(Notation, notation);
    SetNotation(notation);
    Canvas window(1, 1);
    DrawLinePicture(window, points);
    Canvas practice(1, 1);
    const std::vector<PlacedLabel> labels = DrawPracticePicture(practice, points);
    QCOMPARE(practice.Width(), window.Width());
    QCOMPARE(practice.Height(), window.Height());
    int differ = 0;
    for (int y = 0; y < window.Height(); ++y) {
      if (y >= kGroundRow - 6 && y <= kGroundRow + 20) continue;  // the ruler's band
      for (int x = 0; x < window.Width(); ++x) {
        const bool nearLabel = [&] {
          for (const PlacedLabel& l : labels) {
            if (x >= l.left - 20 && x < l.left + 40 && y >= l.top - 20 && y < l.top + 40) {
              return true;
            }
          }
          return false;
        }();
        if (!nearLabel) differ += practice.Pixel(x, y) != window.Pixel(x, y);
      }
    }
    QCOMPARE(differ, 0);
  }

  void lineThroughTheGroundLineLeavesIt() {
    const LinePoints through = kExamples[7];  // crosses the ground line at a, abscissa -80
    Canvas window(1, 1);
    DrawLinePicture(window, through);
    Canvas practice(1, 1);
    DrawPracticePicture(practice, through);
    // The window extends both projections through their traces, all four on the crossing:
    // the dashes run along the ground line.
    const auto dashesOnGroundLine = [](const Canvas& c) {
      int n = 0;
      for (int x = Column(-190, false); x < Column(-100, false); ++x) {
        n += c.Pixel(x, kGroundRow) == kDashRed;
      }
      return n;
    };
    QVERIFY(dashesOnGroundLine(window) > 20);
    QCOMPARE(dashesOnGroundLine(practice), 0);
    // In practice they carry on along a-b and a`-b`: at -190 the projections stand 110 units
    // past the crossing, 110 * 40 / 140 units deep and 110 * 70 / 140 units high.
    const auto dashedNear = [&practice](int x, double y) {
      const int row = static_cast<int>(std::lround((300 - y) * 481 / 601));
      int n = 0;
      for (int r = row - 3; r <= row + 3; ++r) n += practice.Pixel(Column(x, false), r) == kDashRed;
      return n > 0;
    };
    QVERIFY(dashedNear(-190, 110.0 * 40 / 140));
    QVERIFY(dashedNear(-190, -110.0 * 70 / 140));
  }

  void labelsStandApart_data() {
    QTest::addColumn<Notation>("notation");
    QTest::newRow("designed") << Notation::Designed;
    QTest::newRow("Portuguese") << Notation::Portuguese;
    QTest::newRow("subscripts") << Notation::Subscripts;
  }
  void labelsStandApart() {
    QFETCH(Notation, notation);
    SetNotation(notation);
    for (int i = 0; i < 8; ++i) {
      Canvas picture(1, 1);
      const std::vector<PlacedLabel> labels = DrawPracticePicture(picture, kExamples[i]);
      QVERIFY2(labels.size() >= 4, kExampleNames[i]);
      const QString fault = CheckLabels(picture, labels);
      QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(kExampleNames[i], fault)));
    }
  }

  // Every kind over many seeds, with points and traces where chance puts them.
  void labelsOfExercisesStandApart_data() {
    QTest::addColumn<LineKind>("kind");
    for (int k = 0; k < 8; ++k) QTest::newRow(kExampleNames[k]) << static_cast<LineKind>(k);
  }
  void labelsOfExercisesStandApart() {
    QFETCH(LineKind, kind);
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
      const LinePoints p = MakeExercise(kind, seed).points;
      Canvas picture(1, 1);
      const std::vector<PlacedLabel> labels = DrawPracticePicture(picture, p);
      const QString fault = CheckLabels(picture, labels);
      QVERIFY2(fault.isEmpty(),
               qPrintable(QStringLiteral("seed %1, A (%2, %3, %4) B (%5, %6, %7): %8")
                              .arg(seed)
                              .arg(p.ax)
                              .arg(p.ad)
                              .arg(p.az)
                              .arg(p.bx)
                              .arg(p.bd)
                              .arg(p.bz)
                              .arg(fault)));
    }
  }

  void fineTwinIsThePictureFiner() {
    Canvas picture(1, 1);
    DrawPracticePicture(picture, kExamples[7], 2);
    QVERIFY(picture.Fine() != nullptr);
    Canvas plain(1, 1);
    DrawPracticePicture(plain, kExamples[7]);
    QVERIFY(
        std::equal(plain.Bits(), plain.Bits() + plain.Stride() * plain.Height(), picture.Bits()));
    // The twin shows the ruler's origin stroke across the line, twice as long.
    const Canvas& fine = *picture.Fine();
    const int column = 2 * Column(0, false);
    int magenta = 0;
    for (int y = 2 * (kGroundRow - 6); y < 2 * kGroundRow; ++y) {
      magenta +=
          fine.Pixel(column, y) == kLightMagenta || fine.Pixel(column + 1, y) == kLightMagenta;
    }
    QCOMPARE(magenta, 12);
  }
};

QTEST_APPLESS_MAIN(TestPracticePicture)
#include "test_practice_picture.moc"
