// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cmath>
#include <random>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/device_resampler.h"
#include "graphics/picture_scale.h"
#include "session/fine_picture.h"
#include "session/session.h"

Q_DECLARE_METATYPE(Example)

namespace {

/// A session on its own picture, with a twin of the given scale from the start (1: none), or
/// of a picture pixel's side in eighths of a twin's pixel.
struct Fixture {
  Canvas picture{Session::kPictureWidth, Session::kPictureHeight};
  Session session{picture};
  explicit Fixture(int scale) : Fixture(FineGrid{8 * scale}) {}
  explicit Fixture(FineGrid grid) {
    picture.SetFineEighths(grid.eighths);
    session.FormActivate();
  }
};

/// The first inked buffer pixel of the twin with no inked picture pixel within `reach` picture
/// pixels of its square, or the first inked picture pixel with no ink of the twin that near;
/// empty when there is none. Colours are not compared: where two strokes cross, the finer
/// strokes of the twin let a pixel of the one below show that the picture's cover.
QString Unexplained(const Canvas& picture, int reach) {
  const FineCanvas& twin = *picture.Fine();
  const FineGrid grid = twin.Grid();
  const auto near = [&](const Canvas& canvas, int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        if (canvas.Pixel(x + dx, y + dy) != 0) return true;
      }
    }
    return false;
  };
  for (int y = 0; y < twin.Height(); ++y) {
    for (int x = 0; x < twin.Width(); ++x) {
      const ColorValue color = twin.Pixel(x, y);
      if (color != 0 && !near(picture, static_cast<int>(grid.PictureOf(x)),
                              static_cast<int>(grid.PictureOf(y)), reach)) {
        return QStringLiteral("buffer (%1, %2) %3 far from the picture")
            .arg(x)
            .arg(y)
            .arg(color, 6, 16);
      }
    }
  }
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const ColorValue color = picture.Pixel(x, y);
      if (color != 0 &&
          !near(twin, static_cast<int>(grid.Middle(x)), static_cast<int>(grid.Middle(y)),
                static_cast<int>(grid.Length(reach)))) {
        return QStringLiteral("picture (%1, %2) %3 missing").arg(x).arg(y).arg(color, 6, 16);
      }
    }
  }
  return {};
}

}  // namespace

class TestFinePicture : public QObject {
  Q_OBJECT

 private slots:
  void examples_data();
  void pictureIsTheSameWithATwin_data() { examples_data(); }
  void pictureIsTheSameWithATwin();
  void twinIsThePictureInFinerPixels_data() { examples_data(); }
  void twinIsThePictureInFinerPixels();
  void aLateTwinDrawsThePresentLine();
  void stepsMatchAWholeDrawing_data();
  void stepsMatchAWholeDrawing();
};

void TestFinePicture::examples_data() {
  QTest::addColumn<Example>("example");
  QTest::addColumn<int>("eighths");
  const std::pair<const char*, Example> examples[] = {
      {"horizontal", Example::horizontal}, {"frontal", Example::frontal},
      {"vertical", Example::vertical},     {"de punta", Example::DePunta},
      {"de perfil", Example::Perfil},      {"oblicua", Example::Oblicua},
      {"paralela", Example::paralela},     {"corta a LT", Example::Corta_L_T},
  };
  // scales 2 and 3, and 1.25, 1.5 and 1.75, the twins of screens of those ratios
  for (int eighths : {16, 24, 10, 12, 14}) {
    for (const auto& [name, example] : examples) {
      QTest::addRow("%s, scale %d/8", name, eighths) << example << eighths;
    }
  }
}

void TestFinePicture::pictureIsTheSameWithATwin() {
  QFETCH(Example, example);
  QFETCH(int, eighths);
  Fixture plain(1);
  plain.session.LoadExample(example);
  Fixture fine(FineGrid{eighths});
  fine.session.LoadExample(example);
  QVERIFY(fine.picture.Fine() != nullptr);
  QVERIFY(std::equal(plain.picture.Bits(), plain.picture.Bits() + 457 * 417, fine.picture.Bits()));
}

void TestFinePicture::twinIsThePictureInFinerPixels() {
  // Lines, marks and letters of the twin stand where the picture's stand, and nothing of the
  // picture is missing from it. The letters of the finer face may stand a picture pixel or so
  // apart; at a scale that is not whole the nearest face is another size's own drawing, whose
  // marks (an accent, a dot) may stand a pixel further.
  QFETCH(Example, example);
  QFETCH(int, eighths);
  Fixture fine(FineGrid{eighths});
  fine.session.LoadExample(example);
  const QString unexplained = Unexplained(fine.picture, eighths % 8 == 0 ? 2 : 3);
  QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained));
}

void TestFinePicture::aLateTwinDrawsThePresentLine() {
  Fixture late(1);
  late.session.LoadExample(Example::Perfil);
  late.session.LoadLine({-70, 30, 60, 50, -20, 80});
  const std::vector<std::uint32_t> before(late.picture.Bits(), late.picture.Bits() + 457 * 417);
  const std::string name = late.session.CaptionText(Caption::nombre);
  const long long recomputations = late.session.Recomputations();
  SetPictureScale(late.session, 2);

  Fixture early(2);
  early.session.LoadExample(Example::Perfil);
  early.session.LoadLine({-70, 30, 60, 50, -20, 80});
  const Canvas& lateTwin = *late.picture.Fine();
  QVERIFY(std::equal(lateTwin.Bits(), lateTwin.Bits() + 914 * 834, early.picture.Fine()->Bits()));
  // the picture, the captions and the count of recomputations stay as they were
  QVERIFY(std::equal(before.begin(), before.end(), late.picture.Bits()));
  QCOMPARE(late.session.CaptionText(Caption::nombre), name);
  QCOMPARE(late.session.Recomputations(), recomputations);

  SetPictureScale(late.session, 1);
  QVERIFY(late.picture.Fine() == nullptr);
}

void TestFinePicture::stepsMatchAWholeDrawing_data() {
  QTest::addColumn<double>("ratio");
  for (const double ratio : {1.25, 1.5, 1.75, 2.0, 3.0}) {
    QTest::newRow(QByteArray::number(ratio).constData()) << ratio;
  }
}

void TestFinePicture::stepsMatchAWholeDrawing() {
  // The twin is drawn again only where a step changed the picture, and the device picture
  // resampled only where the twin changed: after every one of many random steps, examples and
  // constructions, both equal a twin drawn whole for the same line and its whole resampling.
  // The twins are those the faces take, with the screen's own pixels at each of these ratios.
  QFETCH(double, ratio);
  const FineGrid grid{FineEighthsForRatio(ratio)};
  Fixture stepped(grid);
  stepped.session.LoadExample(Example::Oblicua);
  const int width = static_cast<int>(std::lround(Session::kPictureWidth * ratio));
  const int height = static_cast<int>(std::lround(Session::kPictureHeight * ratio));
  std::vector<std::uint32_t> kept(static_cast<std::size_t>(width) * height, 0);
  std::vector<std::uint32_t> afresh(kept.size(), 0);
  DeviceResampler resampler;
  resampler.Refresh(stepped.picture, true, kept.data(), width, height, width,
                    PixelOrder::kRgbaBytes);
  std::mt19937 random(static_cast<unsigned>(ratio * 100));
  Constructions shown;
  for (int step = 0; step < 60; ++step) {
    const int what = static_cast<int>(random() % 20);
    if (what == 0) {
      stepped.session.LoadExample(static_cast<Example>(random() % 8));
    } else if (what == 1) {
      shown.bisectors = !shown.bisectors;
      shown.pointOnLine = random() % 2 == 0;
      shown.pointAbscissa = static_cast<std::int32_t>(random() % 81) - 40;
      stepped.session.SetConstructions(shown);
    } else {
      const int track = static_cast<int>(random() % 6) + 1;
      const int jump = what < 15 ? 1 : 25;
      const int direction = random() % 2 == 0 ? 1 : -1;
      stepped.session.SetTrackBar(track,
                                  stepped.session.TrackBarPosition(track) + direction * jump);
    }
    stepped.picture.TakeDirty();
    resampler.Refresh(stepped.picture, false, kept.data(), width, height, width,
                      PixelOrder::kRgbaBytes);

    Fixture whole(grid);
    whole.session.SetConstructions(shown);
    whole.session.LoadLine(stepped.session.Points());
    const Canvas& twin = *whole.picture.Fine();
    QVERIFY2(std::equal(twin.Bits(), twin.Bits() + twin.Width() * twin.Height(),
                        stepped.picture.Fine()->Bits()),
             qPrintable(QStringLiteral("twin, step %1").arg(step)));
    ResamplePixels(twin.Bits(), twin.Width(), twin.Height(), twin.Stride(), afresh.data(), width,
                   height, width, PixelRect{0, 0, width, height}, PixelOrder::kRgbaBytes);
    QVERIFY2(kept == afresh, qPrintable(QStringLiteral("device picture, step %1").arg(step)));
  }
}

QTEST_GUILESS_MAIN(TestFinePicture)
#include "test_fine_picture.moc"
