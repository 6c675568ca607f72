// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "scene/point_projections.h"
#include "scene_fixture.h"

class TestPointProjections : public QObject {
  Q_OBJECT

 private:
  SceneFixture f_;

 private slots:
  void init() {
    f_.Attach();
    f_.layer.SetPenStyle(0, 0, 1);
  }

  void draw_data() {
    QTest::addColumn<UserLine>("points");
    QTest::addColumn<PixelSpans>("spans");
    QTest::addColumn<QString>("pxa");
    QTest::addColumn<QString>("pya");
    const auto all = PixelSpan::All;
    const auto some = PixelSpan::Some;
    const auto none = PixelSpan::None;

    // a (171, 256), b (256, 272), a' (171, 192), b' (256, 224).
    QTest::newRow("oblique") << UserLine{-40, 20, 60, 40, 40, 20}
                             << PixelSpans{Box(167, 252, 175, 260, kYellow, some),
                                           Box(169, 254, 173, 258, kLightRed, some),
                                           Box(179, 256, 190, 275, kWhite, some),
                                           Box(252, 268, 260, 276, kYellow, some),
                                           Box(241, 272, 250, 290, kWhite, some),
                                           Box(167, 188, 175, 196, kYellow, some),
                                           Box(151, 198, 166, 215, kWhite, some),
                                           Box(252, 220, 260, 228, kYellow, some),
                                           Box(243, 202, 255, 214, kWhite, some),
                                           // reference line of A, across the ground line
                                           Box(171, 200, 171, 250, kLightRed, all),
                                           // segment a-b
                                           Box(213, 262, 213, 266, kWhite, some)}
                             << "28"
                             << "48";
    // A behind V and above H: a (171, 224) and a' (171, 216) both above the ground line.
    QTest::newRow("A behind V") << UserLine{-40, -20, 30, 40, 40, 20}
                                << PixelSpans{Box(171, 230, 171, 240, kLightRed, all),
                                              Box(171, 242, 171, 250, kLightRed, none)}
                                << "28"
                                << "48";
    // a (213, 256), b (213, 272), a' (213, 192), b' (213, 224): one column for everything.
    QTest::newRow("same abscissa")
        << UserLine{0, 20, 60, 0, 40, 20}
        << PixelSpans{Box(213, 197, 213, 219, kWhite, all), Box(213, 229, 213, 251, kLightRed, all),
                      Box(213, 261, 213, 267, kWhite, all)}
        << "-12"
        << "48";
  }
  void draw() {
    QFETCH(UserLine, points);
    QFETCH(PixelSpans, spans);
    QFETCH(QString, pxa);
    QFETCH(QString, pya);
    f_.SetPoints(points);
    DrawPointProjections(f_.line, f_.layer);
    VERIFY_SPANS(f_, spans);
    // b` is the last label the points get.
    QCOMPARE(QString::number(LabelOfB2(f_.line).x), pxa);
    QCOMPARE(QString::number(LabelOfB2(f_.line).y), pya);
    QCOMPARE(f_.layer.TargetCanvas()->PenColor(), kWhite);
  }

  void labelHangsFromItsTopLeftCorner() {
    // (-8, -58) is pixel (205, 287).
    f_.layer.SetDrawColor(Color::Green);
    DrawLabel("h", {-8, -58}, f_.layer);
    const PixelSpans spans{Box(205, 287, 220, 310, kWhite, PixelSpan::Some),
                           Box(190, 270, 204, 310, kWhite, PixelSpan::None),
                           Box(205, 270, 220, 286, kWhite, PixelSpan::None)};
    VERIFY_SPANS(f_, spans);
    QCOMPARE(f_.layer.TargetCanvas()->PenColor(), kWhite);
  }
};

QTEST_MAIN(TestPointProjections)
#include "test_point_projections.moc"
