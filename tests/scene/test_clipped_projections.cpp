// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "geometry/traces.h"
#include "scene/clipped_projections.h"
#include "scene_fixture.h"

namespace {

/// The clip points of the start line A (-40, 40, 20), B (40, 20, 40).
void SetStartClipPoints(TLineState& line) {
  line.HLeftX = -200;
  line.HLeftY = -80;
  line.VLeftX = -200;
  line.VLeftY = -20;
  line.HRightX = 225;
  line.HRightY = 26.25;
  line.VRightX = 225;
  line.VRightY = 86.25;
}

}  // namespace

class TestClippedProjections : public QObject {
  Q_OBJECT

 private:
  SceneFixture f_;

 private slots:
  void init() {
    f_.Attach();
    f_.layer.SetPenStyle(0, 0, 1);
  }

  void clipMarks_data() {
    QTest::addColumn<double>("hLeftY");
    QTest::addColumn<QString>("label13");
    QTest::newRow("whole") << -80.0 << "-80";
    QTest::newRow("fraction") << 26.25 << "26.25";
  }
  void clipMarks() {
    QFETCH(double, hLeftY);
    SetStartClipPoints(f_.line);
    f_.line.HLeftY = hLeftY;
    f_.layer.SetDrawColor(Color::Cyan);
    ClipProjections(f_.line, f_.layer);
    f_.line.Case = LineCase::CaseOblique;
    f_.captions.Record(DrawingCaptions(f_.line));
    QCOMPARE(f_.captions.Text(Caption::Label12), QString("-200"));
    QTEST(f_.captions.Text(Caption::Label13), "label13");
    // Marks at (-200, -20), (225, 26) and (225, 86): pixels (0, 256), (453, 219), (453, 171).
    const PixelSpans spans{Box(0, 251, 5, 261, kYellow, PixelSpan::Some),
                           Box(448, 214, 456, 224, kYellow, PixelSpan::Some),
                           Box(448, 166, 456, 176, kYellow, PixelSpan::Some),
                           Box(20, 0, 430, 416, kYellow, PixelSpan::None)};
    VERIFY_SPANS(f_, spans);
    QCOMPARE(f_.layer.TargetCanvas()->PenStyle(), 4);
    QCOMPARE(f_.layer.TargetCanvas()->PenWidth(), 1);
    QCOMPARE(f_.layer.TargetCanvas()->PenColor(), kCyan);
  }

  void dashedProjections_data() {
    QTest::addColumn<UserLine>("points");
    QTest::addColumn<PixelSpans>("spans");
    const auto some = PixelSpan::Some;
    const auto none = PixelSpan::None;
    QTest::newRow("both") << UserLine{-40, 40, 20, 40, 20, 40}
                          << PixelSpans{Box(215, 250, 240, 272, kDashRed, some),
                                        Box(215, 203, 240, 225, kDashRed, some)};
    // The vertical projection leaves the frame far above: clip points at y 2000 and -2250.
    QTest::newRow("vertical too steep")
        << UserLine{-10, 4, 100, 0, 5, 0}
        << PixelSpans{Box(215, 238, 240, 252, kDashRed, some), Box(0, 0, 456, 200, kDashRed, none)};
    // The horizontal projection reaches y = 235 at the right end of the ground line.
    QTest::newRow("horizontal too high") << UserLine{0, -10, -10, 10, -20, -5}
                                         << PixelSpans{Box(365, 180, 381, 196, kDashRed, some),
                                                       Box(365, 104, 381, 120, kDashRed, none)};
  }
  void dashedProjections() {
    QFETCH(UserLine, points);
    QFETCH(PixelSpans, spans);
    f_.SolveLine(points);
    QCOMPARE(f_.line.Case, LineCase::CaseOblique);
    DrawClippedProjections(f_.line, f_.layer);
    VERIFY_SPANS(f_, spans);
  }

  void noDashesForLevelOrProfileProjections_data() {
    QTest::addColumn<UserLine>("points");
    QTest::newRow("same height") << UserLine{-30, 20, 50, 30, 50, 50};
    QTest::newRow("same abscissa") << UserLine{0, 20, 100, 0, 50, 20};
  }
  void noDashesForLevelOrProfileProjections() {
    QFETCH(UserLine, points);
    f_.SetPoints(points);
    SetStartClipPoints(f_.line);
    DrawClippedProjections(f_.line, f_.layer);
    VERIFY_SPANS(f_, PixelSpans{Box(0, 0, 456, 416, kDashRed, PixelSpan::None)});
  }
};

QTEST_MAIN(TestClippedProjections)
#include "test_clipped_projections.moc"
