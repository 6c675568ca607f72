// SPDX-License-Identifier: GPL-3.0-or-later
// The dihedral picture with abscissas growing leftwards: every case of line drawn as the mirror
// of its designed picture, its labels on the mirror side of their points and still reading left
// to right.
#include <QtTest>
#include <string>

#include "geometry/solve.h"
#include "scene/mirror_compare.h"
#include "scene/point_projections.h"
#include "scene/scene.h"
#include "scene/scene_fixture.h"

namespace {

/// The picture of the line, drawn on a fresh paint box with abscissas mirrored or not.
struct Picture {
  Canvas canvas{457, 417};
  Layer layer;
  TLineState line;

  Picture(const UserLine& u, bool mirrored) {
    layer.AttachCanvas(canvas);
    layer.Windows().DeviceMaxX = 640;
    layer.Windows().DeviceMaxY = 480;
    layer.DefineWorldWindow(2, -200, -300, 400, 300);
    layer.SelectWorldWindow(2);
    SetFrameConstants(line);
    layer.MirrorWorldX(mirrored, line.FrameLeft, line.FrameRight);
    line = Solve({u.ax, u.ad, u.ah, u.bx, u.bd, u.bh}, &line);
    DrawScene(line, layer);
  }
};

}  // namespace

class TestMirroredScene : public QObject {
  Q_OBJECT

 private slots:
  void lineWorkIsTheDesignedPictureTurned_data() {
    QTest::addColumn<UserLine>("points");
    QTest::newRow("oblique, seen between its traces") << UserLine{-40, 20, 60, 40, 40, 20};
    QTest::newRow("oblique through the ground line") << UserLine{-80, 0, 0, 60, 40, 70};
    QTest::newRow("oblique seen from v leftwards") << UserLine{60, 30, 10, -20, -30, 50};
    QTest::newRow("oblique seen beyond h") << UserLine{-60, -10, 40, 30, 40, 60};
    QTest::newRow("horizontal") << UserLine{-30, 20, 50, 30, 50, 50};
    QTest::newRow("frontal") << UserLine{-30, 40, 30, 30, 40, 50};
    QTest::newRow("vertical") << UserLine{0, 40, 20, 0, 40, 50};
    QTest::newRow("de punta") << UserLine{0, 20, 40, 0, 50, 40};
    QTest::newRow("profile, h in front") << UserLine{0, 20, 100, 0, 50, 20};
    QTest::newRow("profile, h behind V") << UserLine{30, -20, 40, 30, 10, 80};
    QTest::newRow("parallel to the ground line") << UserLine{-80, 40, 20, 40, 40, 20};
    QTest::newRow("one point") << UserLine{25, 30, 45, 25, 30, 45};
  }

  void lineWorkIsTheDesignedPictureTurned() {
    QFETCH(UserLine, points);
    const Picture plain(points, false);
    const Picture mirrored(points, true);
    int drawn = 0;
    const QString difference =
        FirstUnmirroredLineWork(plain.canvas, mirrored.canvas, LabelBoxes(plain.line), drawn);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY2(drawn > 1500, qPrintable(QString::number(drawn)));  // more than the frame alone
  }

  void labelsStandOnTheMirrorSideAndReadLeftToRight_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("a`, left of a` unmirrored") << QStringLiteral("a`");
    QTest::newRow("b, left of b unmirrored") << QStringLiteral("b");
  }

  // Labels clear of the line work, so that their letters are all there to compare.
  void labelsStandOnTheMirrorSideAndReadLeftToRight() {
    QFETCH(QString, label);
    const UserLine points{-40, 20, 60, 40, 40, 20};
    const Picture plain(points, false);
    const Picture mirrored(points, true);
    const bool isA2 = label == QStringLiteral("a`");
    const LabelPoint at = isA2 ? LabelOfA2(plain.line) : LabelOfB(plain.line);
    const std::int32_t pointX = isA2 ? plain.line.AX : plain.line.BX;
    Canvas measure(1, 1);
    measure.SetFontName("Default");
    measure.SetFontSize(12);
    const int width = measure.TextWidth(label.toStdString());
    const int left = plain.layer.WorldToPixelX(at.x);
    const int top = plain.layer.WorldToPixelY(at.y);
    // The same letters, shifted so that the box ends on the mirror of its first column.
    const int mirroredLeft = kMirrorColumns - left - width + 1;
    int ink = 0;
    for (int y = top; y < top + 19; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool white = plain.canvas.Pixel(left + x, y) == kWhite;
        ink += white;
        if (white) QCOMPARE(mirrored.canvas.Pixel(mirroredLeft + x, y), kWhite);
      }
    }
    QVERIFY(ink > 5);
    // The label sits on the other side of its point than in the designed picture.
    const int pointColumn = plain.layer.WorldToPixelX(pointX);
    const int mirroredPoint = mirrored.layer.WorldToPixelX(pointX);
    QCOMPARE(mirroredPoint, kMirrorColumns - pointColumn);
    QCOMPARE(left<pointColumn, mirroredLeft + width - 1> mirroredPoint);
  }
};

QTEST_APPLESS_MAIN(TestMirroredScene)
#include "test_mirrored_scene.moc"
