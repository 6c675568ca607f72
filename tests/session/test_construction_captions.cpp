// SPDX-License-Identifier: GPL-3.0-or-later
// What the constructions report in words, and how the session shows and forgets them.
#include <QtTest>
#include <string>

#include "graphics/canvas.h"
#include "session/construction_captions.h"
#include "session/session.h"

Q_DECLARE_METATYPE(LinePoints)

namespace {

constexpr LinePoints kOblique = {-40, 20, 60, 40, 40, 20};

Constructions AllOn(std::int32_t pointAbscissa = 0) {
  Constructions shown;
  shown.bisectors = shown.trueLength = shown.thirdProjection = shown.pointOnLine = true;
  shown.pointAbscissa = pointAbscissa;
  return shown;
}

bool SamePixels(const Canvas& a, const Canvas& b) {
  for (int y = 0; y < Session::kPictureHeight; ++y) {
    for (int x = 0; x < Session::kPictureWidth; ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

class CaptionCounter : public SessionView {
 public:
  int changes = 0;
  void ConstructionCaptionsChanged() override { ++changes; }
};

}  // namespace

class TestConstructionCaptions : public QObject {
  Q_OBJECT

 private slots:
  void bisectors_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<QString>("caption");
    QTest::newRow("oblique") << kOblique
                             << "I (40/3, 100/3, 100/3) en el primer bisector; "
                                "J (280, 100, -100) en el segundo bisector";
    QTest::newRow("parallel to the second")
        << LinePoints{-40, 30, -10, 40, -10, 30}
        << "I (0, 10, 10) en el primer bisector; paralela al segundo bisector";
    QTest::newRow("in the first")
        << LinePoints{-40, 20, 20, 40, 30, 30}
        << "contenida en el primer bisector; J (-200, 0, 0) en el segundo bisector";
    QTest::newRow("A = B") << LinePoints{5, 5, 5, 5, 5, 5} << "A y B coinciden: no hay recta";
  }

  void bisectors() {
    QFETCH(LinePoints, points);
    QFETCH(QString, caption);
    Constructions shown;
    shown.bisectors = true;
    const ConstructionTexts texts = ConstructionCaptions(points, shown);
    QCOMPARE(QString::fromStdString(texts.bisectors), caption);
    QVERIFY(texts.trueLength.empty() && texts.pointC.empty());
  }

  void trueLength_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<QString>("caption");
    // sqrt(80^2 + 20^2 + 40^2) = 91.6515; alpha = atan(40 / 82.46), beta = atan(20 / 89.44).
    QTest::newRow("oblique") << kOblique << "Verdadera magnitud 91,65; α = 25,9°, β = 12,6°";
    // A horizontal line is in true length on H: alpha is zero.
    QTest::newRow("horizontal") << LinePoints{-30, 20, 50, 30, 50, 50}
                                << "Verdadera magnitud 67,08; α = 0,0°, β = 26,6°";
    QTest::newRow("frontal") << LinePoints{-30, 40, 30, 30, 40, 50}
                             << "Verdadera magnitud 63,25; α = 18,4°, β = 0,0°";
    // A profile line: depth 30 and height -80 in its own plane.
    QTest::newRow("profile") << LinePoints{0, 20, 100, 0, 50, 20}
                             << "Verdadera magnitud 85,44; α = 69,4°, β = 20,6°";
    QTest::newRow("vertical") << LinePoints{0, 40, 20, 0, 40, 50}
                              << "Verdadera magnitud 30,00; α = 90,0°, β = 0,0°";
    QTest::newRow("A = B") << LinePoints{5, 5, 5, 5, 5, 5} << "A y B coinciden: no hay recta";
  }

  void trueLength() {
    QFETCH(LinePoints, points);
    QFETCH(QString, caption);
    Constructions shown;
    shown.trueLength = true;
    QCOMPARE(QString::fromStdString(ConstructionCaptions(points, shown).trueLength), caption);
  }

  void pointC_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::addColumn<int>("along");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first quadrant") << kOblique << 0 << "C (0, 30, 40), cuadrante I, vista";
    QTest::newRow("on H") << kOblique << 80 << "C (80, 50, 0), en un plano de proyección, vista";
    QTest::newRow("fourth quadrant") << kOblique << 120 << "C (120, 60, -20), cuadrante IV, oculta";
    QTest::newRow("second quadrant")
        << kOblique << -160 << "C (-160, -10, 120), cuadrante II, oculta";
    QTest::newRow("halves") << LinePoints{-40, 20, 60, 40, 41, 20} << 1
                            << "C (1, 2461/80, 79/2), cuadrante I, vista";
    QTest::newRow("profile line, by depth")
        << LinePoints{0, 20, 100, 0, 50, 20} << 35 << "C (0, 35, 60), cuadrante I, vista";
  }

  void pointC() {
    QFETCH(LinePoints, points);
    QFETCH(int, along);
    QFETCH(QString, caption);
    Constructions shown;
    shown.pointOnLine = true;
    shown.pointAbscissa = along;
    QCOMPARE(QString::fromStdString(ConstructionCaptions(points, shown).pointC), caption);
  }

  void decimals_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("two") << 91.6515 << 2 << "91,65";
    QTest::newRow("padded") << 30.0 << 2 << "30,00";
    QTest::newRow("small") << 0.04 << 1 << "0,0";
    QTest::newRow("negative") << -3.25 << 1 << "-3,2";
    QTest::newRow("half to even") << 2.5 << 0 << "2";
  }

  void decimals() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(DecimalText(value, decimals)), text);
  }

  // Switched on, the constructions change the picture and join the readout; switched off
  // again, the picture is the designed one pixel for pixel.
  void sessionShowsAndForgets() {
    Canvas plain(Session::kPictureWidth, Session::kPictureHeight);
    Session designed(plain);
    designed.FormActivate();
    designed.LoadExample(Example::Oblicua);

    Canvas picture(Session::kPictureWidth, Session::kPictureHeight);
    CaptionCounter view;
    Session session(picture, &view);
    session.FormActivate();
    session.LoadExample(Example::Oblicua);
    QVERIFY(SamePixels(picture, plain));
    QVERIFY(session.ConstructionCaptionTexts() == ConstructionTexts{});

    session.SetConstructions(AllOn());
    QVERIFY(!SamePixels(picture, plain));
    QCOMPARE(view.changes, 1);
    QCOMPARE(QString::fromStdString(session.ConstructionCaptionTexts().pointC),
             QStringLiteral("C (0, 30, 40), cuadrante I, vista"));
    QVERIFY(session.Readout().ends_with(" C (0, 30, 40), cuadrante I, vista."));

    // A slider step keeps them: C follows the line.
    session.SetTrackBar(6, 40);  // B's height 40: C at half-way has height 50
    QCOMPARE(QString::fromStdString(session.ConstructionCaptionTexts().pointC),
             QStringLiteral("C (0, 30, 50), cuadrante I, vista"));
    session.SetTrackBar(6, 20);

    session.SetConstructions(Constructions{});
    QVERIFY(SamePixels(picture, plain));
    QVERIFY(session.ConstructionCaptionTexts() == ConstructionTexts{});
    QCOMPARE(QString::fromStdString(session.Readout()), QString::fromStdString(designed.Readout()));
  }
};

QTEST_GUILESS_MAIN(TestConstructionCaptions)
#include "test_construction_captions.moc"
