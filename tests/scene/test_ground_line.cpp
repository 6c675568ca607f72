// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/canvas_image.h"
#include "scene/ground_line.h"
#include "scene_fixture.h"

class TestGroundLine : public QObject {
  Q_OBJECT

 private:
  SceneFixture f_;

 private slots:
  void init() {
    f_.Attach();
    DrawGroundLine(f_.line, f_.layer);
  }

  void pixels_data() {
    QTest::addColumn<PixelSpans>("spans");
    const auto all = PixelSpan::All;
    const auto none = PixelSpan::None;
    // Column 453 of row 240 belongs to the frame's right side.
    QTest::newRow("ground line") << PixelSpans{
        Box(0, 240, 453, 240, kLightMagenta, all), At(454, 240, kBlack),
        Box(2, 239, 451, 239, kBlack, all), Box(2, 241, 451, 241, kBlack, all)};
    QTest::newRow("end strokes") << PixelSpans{Box(0, 248, 10, 248, kLightMagenta, all),
                                               Box(11, 248, 442, 248, kLightMagenta, none),
                                               Box(443, 248, 452, 248, kLightMagenta, all)};
    QTest::newRow("outer frame") << PixelSpans{
        Box(0, 416, 452, 416, kLightMagenta, all), Box(0, 48, 452, 48, kLightMagenta, all),
        Box(0, 49, 0, 416, kLightMagenta, all), Box(453, 49, 453, 416, kLightMagenta, all),
        // Its far corner is left out, like the end pixel of every line.
        At(453, 48, kBlack), Box(0, 47, 456, 47, kLightMagenta, none),
        Box(454, 0, 456, 416, kLightMagenta, none)};
    QTest::newRow("inner frame") << PixelSpans{Box(1, 415, 451, 415, kLightMagenta, all),
                                               Box(1, 49, 451, 49, kLightMagenta, all),
                                               Box(1, 50, 1, 415, kLightMagenta, all),
                                               Box(452, 50, 452, 415, kLightMagenta, all),
                                               At(452, 49, kBlack),
                                               Box(2, 50, 451, 238, kLightMagenta, none)};
  }
  void pixels() {
    QFETCH(PixelSpans, spans);
    VERIFY_SPANS(f_, spans);
  }

  void leavesSolidThinLightMagentaPen() {
    const Canvas* canvas = f_.layer.TargetCanvas();
    QCOMPARE(canvas->PenStyle(), 0);
    QCOMPARE(canvas->PenWidth(), 1);
    QCOMPARE(canvas->PenColor(), kLightMagenta);
  }

  void secondCallPaintsNothingNew() {
    const QImage first = CanvasImage(f_.canvas).copy();
    f_.layer.SetDrawColor(Color::Green);
    f_.layer.SetPenStyle(3, 0, 3);
    DrawGroundLine(f_.line, f_.layer);
    QVERIFY(CanvasImage(f_.canvas) == first);
  }
};

QTEST_MAIN(TestGroundLine)
#include "test_ground_line.moc"
