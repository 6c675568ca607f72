// SPDX-License-Identifier: GPL-3.0-or-later
// The letters of the 3D view: the quadrant numerals readable on every half-plane, and every
// label drawn at the screen's ratio.
#include <QtTest>
#include <cmath>

#include "base/rounding.h"
#include "graphics/canvas.h"
#include "graphics/palette.h"
#include "view3d/render.h"
#include "view3d/view_model.h"
#include "view3d/view_state.h"

namespace {

constexpr SpacePoint kA{-40, 20, 60};
constexpr SpacePoint kB{40, 40, 20};

/// Relative luminance of a colour value (0x00BBGGRR), as the contrast rules define it.
double Luminance(ColorValue value) {
  const auto channel = [](unsigned byte) {
    const double c = byte / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(value & 0xFF) + 0.7152 * channel((value >> 8) & 0xFF) +
         0.0722 * channel((value >> 16) & 0xFF);
}

double Contrast(ColorValue a, ColorValue b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestView3DLabels : public QObject {
  Q_OBJECT

 private slots:
  // Each numeral against its plate, and the plate is what lies under it on every half-plane.
  void numeralsKeepTheirContrast() {
    for (const char* numeral : {"I", "II", "III", "IV"}) {
      const LabelColors colors = QuadrantLabelColors(numeral);
      const double contrast = Contrast(PaletteColor(colors.text), PaletteColor(colors.plate));
      QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(numeral).arg(contrast)));
    }
    // Without the plate a numeral would sit on a half-plane's fill: the plate is needed there.
    QVERIFY(Contrast(PaletteColor(QuadrantLabelColors("I").text),
                     PaletteColor(FaceColorsOf(Region::HorizontalFront).fill)) < 4.5);

    Canvas canvas(600, 500);
    const ViewState view = DefaultView();
    RenderView3D(canvas, kA, kB, view);
    const ViewModel model = BuildViewModel(kA, kB, view.fold);
    const ViewProjection projection = ProjectionFor(view, canvas.Width(), canvas.Height());
    int numerals = 0;
    for (const ViewMark& mark : model.marks) {
      if (mark.kind != MarkKind::Quadrant) continue;
      ++numerals;
      const ScreenPoint at = Project(projection, mark.at);
      const int left = RoundHalfEven(at.x) - 4;
      const int top = RoundHalfEven(at.y) - 8;
      const LabelColors colors = QuadrantLabelColors(mark.label);
      // The cell's corner is plate; somewhere inside it the numeral's ink.
      QCOMPARE(canvas.Pixel(left, top), PaletteColor(colors.plate));
      bool ink = false;
      for (int y = top; y < top + 16 && !ink; ++y) {
        for (int x = left; x < left + 8 && !ink; ++x) {
          ink = canvas.Pixel(x, y) == PaletteColor(colors.text);
        }
      }
      QVERIFY2(ink, mark.label.c_str());
    }
    QCOMPARE(numerals, 4);
  }

  // Letters grow with the screen's ratio: the same size to the eye on every screen.
  void lettersAtTheScreensRatio_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("points");
    QTest::newRow("1") << 1.0 << 12;
    QTest::newRow("1.5") << 1.5 << 18;
    QTest::newRow("2") << 2.0 << 24;
  }
  void lettersAtTheScreensRatio() {
    QFETCH(double, scale);
    QFETCH(int, points);
    Canvas canvas(RoundHalfEven(600 * scale), RoundHalfEven(500 * scale));
    RenderView3D(canvas, kA, kB, DefaultView(), scale);
    QCOMPARE(canvas.FontSize(), points);
    // The cached renderer gives the same pixels, and draws anew when only the ratio changes.
    Canvas again(canvas.Width(), canvas.Height());
    View3DRenderer renderer;
    renderer.Render(again, kA, kB, DefaultView(), 1);
    renderer.Render(again, kA, kB, DefaultView(), scale);
    for (int y = 0; y < canvas.Height(); y += 5) {
      for (int x = 0; x < canvas.Width(); x += 5) QCOMPARE(again.Pixel(x, y), canvas.Pixel(x, y));
    }
  }
};

QTEST_APPLESS_MAIN(TestView3DLabels)
#include "test_view3d_labels.moc"
