// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture follows the lettering: the Portuguese one draws abscissas growing
// leftwards, while the sliders, the captions and the points keep their values.
#include <QtTest>
#include <string>

#include "geometry/solve.h"
#include "scene/mirror_compare.h"
#include "session/line_picture.h"
#include "session/session.h"
#include "translation/notation.h"

Q_DECLARE_METATYPE(Notation)

namespace {

/// A session on its own picture, activated in a lettering, with the oblique example drawn.
struct Window {
  Canvas picture{Session::kPictureWidth, Session::kPictureHeight};
  Session session{picture};

  explicit Window(Notation notation) {
    SetNotation(notation);
    session.FormActivate();
    session.LoadExample(Example::Oblicua);
  }
};

/// Whether the two pictures hold the same pixels.
bool SamePixels(const Canvas& a, const Canvas& b) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return a.Width() == b.Width() && a.Height() == b.Height();
}

/// The oblique example's solved line, for the places of its labels.
TLineState ObliqueExample() { return Solve({-40, 20, 60, 40, 40, 20}, nullptr); }

}  // namespace

class TestMirroredSession : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetNotation(Notation::Designed); }

  void onlyThePortugueseLetteringMirrors_data() {
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("designed") << Notation::Designed << false;
    QTest::newRow("primes") << Notation::Primes << false;
    QTest::newRow("subscripts") << Notation::Subscripts << false;
    QTest::newRow("English") << Notation::English << false;
    QTest::newRow("Portuguese") << Notation::Portuguese << true;
  }

  void onlyThePortugueseLetteringMirrors() {
    QFETCH(Notation, notation);
    QFETCH(bool, mirrored);
    const Window designed(Notation::Designed);
    const Window lettered(notation);
    int drawn = 0;
    const std::vector<QRect> labels = LabelBoxes(ObliqueExample());
    if (mirrored) {
      const QString difference =
          FirstUnmirroredLineWork(designed.picture, lettered.picture, labels, drawn);
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
    } else {
      // Unmirrored, the line work stands where the designed picture has it.
      for (int y = 0; y < designed.picture.Height(); ++y) {
        for (int x = 0; x < designed.picture.Width(); ++x) {
          bool inLabel = false;
          for (const QRect& box : labels) inLabel = inLabel || box.contains(x, y);
          if (!inLabel) QCOMPARE(lettered.picture.Pixel(x, y), designed.picture.Pixel(x, y));
        }
      }
    }
  }

  void captionsAndSlidersKeepTheirValues() {
    const Window designed(Notation::Designed);
    const Window portuguese(Notation::Portuguese);
    for (int track = 1; track <= 6; ++track) {
      QCOMPARE(portuguese.session.TrackBarPosition(track),
               designed.session.TrackBarPosition(track));
    }
    // The captions as the core writes them: A's abscissa -40, trace H at abscissa 80.
    for (int i = 0; i < kCaptionCount; ++i) {
      const auto which = static_cast<Caption>(i);
      QCOMPARE(portuguese.session.CaptionText(which), designed.session.CaptionText(which));
    }
    QCOMPARE(portuguese.session.CaptionText(Caption::AA_), std::string("-40"));
    QCOMPARE(portuguese.session.CaptionText(Caption::trazaH), std::string("SI 80,50"));
  }

  void changingTheLetteringTurnsTheDrawnPicture() {
    Window window(Notation::Designed);
    const Canvas designed = window.picture;
    window.session.ChangeNotation(Notation::Portuguese);
    const Window portuguese(Notation::Portuguese);
    QVERIFY(SamePixels(window.picture, portuguese.picture));
    // And back: byte for byte the designed picture.
    window.session.ChangeNotation(Notation::Designed);
    QVERIFY(SamePixels(window.picture, designed));
  }

  void practicePictureIsMirroredToo() {
    SetNotation(Notation::Portuguese);
    Canvas practice(1, 1);
    DrawLinePicture(practice, {-40, 20, 60, 40, 40, 20});
    const Window portuguese(Notation::Portuguese);
    QVERIFY(SamePixels(practice, portuguese.picture));
  }
};

QTEST_APPLESS_MAIN(TestMirroredSession)
#include "test_mirrored_session.moc"
