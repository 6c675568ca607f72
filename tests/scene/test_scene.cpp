// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "scene/scene.h"
#include "scene_fixture.h"

class TestScene : public QObject {
  Q_OBJECT

 private:
  SceneFixture f_;

  void Draw(const UserLine& points) {
    f_.layer.ClearSurface();
    f_.SolveLine(points);
    DrawScene(f_.line, f_.layer);
  }

 private slots:
  void init() { f_.Attach(); }

  void traceCaptions_data() {
    QTest::addColumn<UserLine>("points");
    QTest::addColumn<QString>("trazaH");
    QTest::addColumn<QString>("trazaV");
    QTest::newRow("oblique, start line") << UserLine{-40, 40, 20, 40, 20, 40} << "SI -120,60"
                                         << "SI 120,60";
    QTest::newRow("oblique") << UserLine{-40, 20, 60, 40, 40, 20} << "SI 80,50"
                             << "SI -120,100";
    QTest::newRow("oblique, H behind V") << UserLine{-40, 5, 10, 30, 25, 20} << "SI -110,-15"
                                         << "SI -58,8";
    QTest::newRow("frontal") << UserLine{-30, 40, 30, 30, 40, 50} << "SI -120,40"
                             << "NO";
    QTest::newRow("horizontal") << UserLine{-30, 20, 50, 30, 50, 50} << "NO"
                                << "SI -70,50";
    QTest::newRow("vertical") << UserLine{0, 40, 20, 0, 40, 50} << "SI 0,40"
                              << "NO";
    QTest::newRow("de punta") << UserLine{0, 20, 40, 0, 50, 40} << "NO"
                              << "SI 0,40";
    QTest::newRow("profile") << UserLine{0, 20, 100, 0, 50, 20} << "SI 0,58"
                             << "SI 0,153";
    QTest::newRow("profile, A on V") << UserLine{0, 0, 30, 0, 40, 10} << "SI 0,60"
                                     << "SI 0,30";
    QTest::newRow("profile off abscissa 0") << UserLine{-20, 20, 100, -20, 50, 20} << "SI -20,58"
                                            << "SI -20,153";
    QTest::newRow("parallel to LT") << UserLine{-80, 40, 20, 40, 40, 20} << "NO"
                                    << "NO";
    QTest::newRow("symmetric, same height") << UserLine{-30, 20, 50, 30, -20, 50} << "NO"
                                            << "SI 0,50";
    QTest::newRow("symmetric, same depth") << UserLine{-30, 20, 50, 30, 20, -50} << "SI 0,20"
                                           << "NO";
    QTest::newRow("crosses LT half-way") << UserLine{-40, 20, 30, 40, -20, -30} << "SI 0,0"
                                         << "SI 0,0";
  }
  void traceCaptions() {
    QFETCH(UserLine, points);
    // An earlier line's traces must not survive into the captions of this one.
    Draw(UserLine{-40, 5, 10, 30, 25, 20});
    Draw(points);
    QTEST(f_.captions.Text(Caption::trazaH), "trazaH");
    QTEST(f_.captions.Text(Caption::trazaV), "trazaV");
  }

  void profileIsDrawnOnAbscissaZero() {
    Draw(UserLine{-20, 20, 100, -20, 50, 20});
    QCOMPARE(f_.line.AX, 0);
    QCOMPARE(f_.line.BX, 0);
    // The thick yellow a''-b'' crosses column 251 at row 192 whatever the user's abscissa.
    VERIFY_SPANS(f_, PixelSpans{Box(250, 192, 252, 192, kYellow, PixelSpan::All)});
  }

  void hiddenCaptions_data() {
    QTest::addColumn<UserLine>("points");
    QTest::addColumn<int>("caption");
    QTest::addColumn<QString>("text");
    const UserLine start{-40, 40, 20, 40, 20, 40};
    const UserLine oblique{-40, 20, 60, 40, 40, 20};
    const UserLine crossing{-80, 0, 0, 60, 40, 70};
    QTest::newRow("Label12") << start << int(Caption::Label12) << "-200";
    QTest::newRow("Label13") << start << int(Caption::Label13) << "-80";
    QTest::newRow("HX_") << oblique << int(Caption::HX_) << "80";
    QTest::newRow("HY_") << oblique << int(Caption::HY_) << "-50";
    QTest::newRow("VX_") << oblique << int(Caption::VX_) << "-120";
    QTest::newRow("VY_") << oblique << int(Caption::VY_) << "100";
    // The last label of an oblique scene is v` at (VX + 4, VY).
    QTest::newRow("PXA_") << oblique << int(Caption::PXA_) << "-116";
    QTest::newRow("PYA_") << oblique << int(Caption::PYA_) << "100";
    QTest::newRow("coory_, through LT") << crossing << int(Caption::coory_) << "135";
    QTest::newRow("coory_, beyond H")
        << UserLine{-40, 20, 20, 40, -20, -60} << int(Caption::coory_) << "170";
    QTest::newRow("coory_, beyond H, too high")
        << UserLine{-40, 20, 20, 40, -20, -140} << int(Caption::coory_) << "320";
    QTest::newRow("coory_, beyond V right")
        << UserLine{-40, -20, 20, 40, 20, 60} << int(Caption::coory_) << "135";
    QTest::newRow("coory_, beyond V left")
        << UserLine{-40, 20, 60, 40, -20, 20} << int(Caption::coory_) << "<unset>";
    QTest::newRow("HX_ beyond H") << crossing << int(Caption::HX_) << "<unset>";
  }
  void hiddenCaptions() {
    QFETCH(UserLine, points);
    QFETCH(int, caption);
    Draw(points);
    QTEST(f_.captions.Text(static_cast<Caption>(caption)), "text");
  }

  void pixels_data() {
    QTest::addColumn<UserLine>("points");
    QTest::addColumn<PixelSpans>("spans");
    const auto all = PixelSpan::All;
    const auto some = PixelSpan::Some;
    const auto none = PixelSpan::None;
    const PixelSpan noCyan = Box(0, 0, 456, 416, kCyan, none);
    const PixelSpan noDashes = Box(0, 0, 456, 416, kDashRed, none);

    // Thick stretches from h' (299, 240) to v' (85, 160) and from v (85, 240) to h (299, 280).
    QTest::newRow("oblique, between traces")
        << UserLine{-40, 20, 60, 40, 40, 20}
        << PixelSpans{Box(192, 199, 192, 201, kCyan, all), Box(192, 259, 192, 261, kCyan, all),
                      Box(30, 130, 56, 158, kCyan, none), Box(310, 280, 440, 312, kDashRed, some)};
    // v' at height 500: only the horizontal stretch, from (160, 240) to (213, 244).
    QTest::newRow("oblique, V far above")
        << UserLine{-10, 4, 100, 0, 5, 0}
        << PixelSpans{Box(0, 0, 456, 230, kCyan, none), Box(160, 239, 212, 245, kCyan, some)};
    QTest::newRow("oblique, never seen")
        << UserLine{0, -10, -10, 10, -20, -5} << PixelSpans{noCyan};
    // From A on the ground line rightwards to (190, -77) and (190, 135).
    QTest::newRow("oblique, through LT") << UserLine{-80, 0, 0, 60, 40, 70}
                                         << PixelSpans{At(416, 302, kCyan), At(416, 132, kCyan),
                                                       Box(0, 240, 452, 240, kDashRed, some)};
    QTest::newRow("oblique, beyond H") << UserLine{-40, 20, 20, 40, -20, -60}
                                       << PixelSpans{At(11, 316, kCyan), At(11, 104, kCyan)};
    QTest::newRow("oblique, beyond H, too high")
        << UserLine{-40, 20, 20, 40, -20, -140}
        << PixelSpans{At(11, 316, kCyan), Box(0, 0, 456, 230, kCyan, none)};
    QTest::newRow("oblique, beyond V right")
        << UserLine{-40, -20, 20, 40, 20, 60}
        << PixelSpans{At(416, 316, kCyan), At(416, 132, kCyan)};
    // Leftwards the stretch keeps the thin yellow pen of the clip marks.
    QTest::newRow("oblique, beyond V left")
        << UserLine{-40, 20, 60, 40, -20, 20}
        << PixelSpans{noCyan, Box(11, 300, 40, 320, kYellow, some)};

    // Green pixel row at depth 40 (row 272) with gaps, under the thin yellow stretch.
    QTest::newRow("frontal") << UserLine{-30, 40, 30, 30, 40, 50}
                             << PixelSpans{Box(0, 272, 80, 272, kGreen, some),
                                           Box(2, 272, 80, 272, kBlack, some),
                                           Box(90, 272, 410, 272, kYellow, all),
                                           At(416, 272, kYellow),
                                           At(416, 158, kYellow),
                                           noCyan,
                                           noDashes};
    QTest::newRow("frontal, on V")
        << UserLine{-30, 0, 30, 30, 0, 50} << PixelSpans{At(416, 158, kYellow)};
    QTest::newRow("frontal, A behind V")
        << UserLine{-30, -40, 30, 30, -40, 50}
        << PixelSpans{At(416, 158, kYellow, none), At(416, 208, kYellow, none)};
    // The green line at height 50 (row 200) drawn last, over the pixel row.
    QTest::newRow("horizontal") << UserLine{-30, 20, 50, 30, 50, 50}
                                << PixelSpans{Box(0, 200, 452, 200, kGreen, all),
                                              At(416, 344, kYellow), noCyan, noDashes};
    QTest::newRow("horizontal, on H")
        << UserLine{-30, 20, 0, 30, 50, 0} << PixelSpans{At(416, 344, kYellow)};
    QTest::newRow("horizontal, below H")
        << UserLine{-30, 20, -50, 30, 50, -50}
        << PixelSpans{Box(0, 280, 452, 280, kGreen, all), At(416, 344, kYellow, none)};
    // Green column at x = 0 (column 213, rows 60 to 400) and the white seen part above LT.
    QTest::newRow("vertical") << UserLine{0, 40, 20, 0, 40, 50}
                              << PixelSpans{Box(213, 50, 213, 235, kWhite, all),
                                            Box(213, 280, 213, 400, kGreen, all),
                                            At(213, 401, kGreen, none)};
    QTest::newRow("vertical, on V")
        << UserLine{0, 0, 20, 0, 0, 50} << PixelSpans{Box(213, 50, 213, 190, kWhite, all)};
    QTest::newRow("vertical, behind V")
        << UserLine{0, -40, 20, 0, -40, 50}
        << PixelSpans{Box(213, 60, 213, 190, kGreen, all), Box(213, 49, 213, 59, kWhite, none)};
    QTest::newRow("de punta") << UserLine{0, 20, 40, 0, 50, 40}
                              << PixelSpans{Box(213, 60, 213, 200, kGreen, all),
                                            Box(213, 245, 213, 415, kWhite, all),
                                            At(213, 59, kGreen, none)};
    QTest::newRow("de punta, on H")
        << UserLine{0, 20, 0, 0, 50, 0} << PixelSpans{Box(213, 245, 213, 415, kWhite, all)};
    QTest::newRow("de punta, below H")
        << UserLine{0, 20, -40, 0, 50, -40}
        << PixelSpans{Box(213, 290, 213, 400, kGreen, all), Box(213, 401, 213, 415, kWhite, none)};
    // Yellow pixel columns from a to a' at x = -80 and from b to b' at x = 40.
    QTest::newRow("parallel to LT")
        << UserLine{-80, 40, 20, 40, 40, 20}
        << PixelSpans{Box(128, 224, 128, 272, kYellow, all), Box(256, 224, 256, 272, kYellow, all),
                      noCyan, noDashes};
    QTest::newRow("profile") << UserLine{0, 20, 100, 0, 50, 20}
                             << PixelSpans{Box(250, 192, 252, 192, kYellow, all),
                                           Box(211, 285, 215, 289, kCyan, some), noDashes};
  }
  void traceOnGroundLine_data() {
    QTest::addColumn<UserLine>("points");
    QTest::addColumn<int>("signH");
    QTest::addColumn<int>("signV");
    QTest::addColumn<PixelSpans>("spans");
    // v' rounds onto the ground line: drawn as a frontal line, which stops at once for A
    // behind V, so no green appears.
    QTest::newRow("v' on LT") << UserLine{-12, -50, -37, 1, -38, -28} << 1 << 0
                              << PixelSpans{Box(0, 0, 456, 416, kGreen, PixelSpan::None)};
    // h rounds onto the ground line: drawn as a horizontal line, with its green row at the
    // height of A (-88, row 311); the dash-dot-dot pen of the clip marks is still in force.
    QTest::newRow("h on LT") << UserLine{-12, -50, -88, 1, -41, -72} << 0 << 1
                             << PixelSpans{Box(0, 311, 452, 311, kGreen, PixelSpan::Some)};
  }
  void traceOnGroundLine() {
    QFETCH(UserLine, points);
    QFETCH(PixelSpans, spans);
    Draw(points);
    QTEST(f_.line.SignH, "signH");
    QTEST(f_.line.SignV, "signV");
    VERIFY_SPANS(f_, spans);
  }

  void pixels() {
    QFETCH(UserLine, points);
    QFETCH(PixelSpans, spans);
    Draw(points);
    VERIFY_SPANS(f_, spans);
    // The ground line and its end strokes come first in every scene.
    VERIFY_SPANS(f_, PixelSpans{At(5, 248, kLightMagenta), At(447, 248, kLightMagenta)});
  }
};

QTEST_MAIN(TestScene)
#include "test_scene.moc"
