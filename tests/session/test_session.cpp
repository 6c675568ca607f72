// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "session/session.h"

Q_DECLARE_METATYPE(Example)
Q_DECLARE_METATYPE(LinePoints)

namespace {

/// Records what the session tells a face.
class Recorder : public SessionView {
 public:
  std::vector<std::pair<int, std::int32_t>> moves;
  std::map<Caption, int> captionChanges;
  int panelChanges = 0;
  int recomputations = 0;

  void TrackBarMoved(int track, std::int32_t position) override {
    moves.emplace_back(track, position);
  }
  void CaptionChanged(Caption which, const std::string&) override { ++captionChanges[which]; }
  void PanelsChanged() override { ++panelChanges; }
  void Recomputed() override { ++recomputations; }
};

/// A session on its own picture, activated as the window activates it.
struct Fixture {
  Canvas picture{Session::kPictureWidth, Session::kPictureHeight};
  Recorder view;
  Session session{picture, &view};
  Fixture() { session.FormActivate(); }
};

QString Text(const Session& session, Caption which) {
  return QString::fromStdString(session.CaptionText(which));
}

}  // namespace

class TestSession : public QObject {
  Q_OBJECT

 private slots:
  void startState() {
    Fixture f;
    QVERIFY(f.session.IntroVisible());
    QVERIFY(!f.session.HelpVisible());
    // The coordinate labels show where the sliders start; the line's own captions stay empty.
    for (const auto& [which, value] :
         std::vector<std::pair<Caption, const char*>>{{Caption::AA_, "-40"},
                                                      {Caption::AL_, "40"},
                                                      {Caption::AC_, "20"},
                                                      {Caption::BA_, "40"},
                                                      {Caption::BL_, "20"},
                                                      {Caption::BC_, "40"}}) {
      QCOMPARE(Text(f.session, which), QString::fromLatin1(value));
    }
    for (Caption empty : {Caption::nombre, Caption::def, Caption::trazaH, Caption::trazaV}) {
      QCOMPARE(Text(f.session, empty), QString());
      QCOMPARE(QString::fromStdString(f.session.ShownCaption(empty)), QString());
    }
    const LinePoints p = f.session.Points();
    QCOMPARE((std::vector<int>{p.ax, p.ad, p.az, p.bx, p.bd, p.bz}),
             (std::vector<int>{-40, 40, 20, 40, 20, 40}));
    QCOMPARE(QString::fromStdString(f.session.Readout()),
             QStringLiteral("Sin dibujo todavía: mueva un deslizador o pulse un ejemplo."));
    QCOMPARE(f.session.Recomputations(), 0LL);
  }

  // A slider move copies the position into its spin edit, which recomputes nested, and the
  // handler recomputes once more; a position beyond the limits is clamped first.
  void sliderMoveRecomputesTwice_data() {
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("recomputations");
    QTest::newRow("inside") << 5 << -10 << -10 << 2;
    QTest::newRow("clamped low") << 1 << -500 << -90 << 2;
    QTest::newRow("clamped high") << 2 << 91 << 90 << 2;
    QTest::newRow("own position") << 3 << 40 << 40 << 0;
    QTest::newRow("clamped onto own position") << 1 << 7 << 0 << 2;
  }
  void sliderMoveRecomputesTwice() {
    QFETCH(int, track);
    QFETCH(int, position);
    QFETCH(int, expected);
    QFETCH(int, recomputations);
    Fixture f;
    f.session.SetTrackBar(track, position);
    QCOMPARE(f.session.TrackBarPosition(track), expected);
    QCOMPARE(f.session.SpinEditValue(Session::TrackBarEdit(track)), expected);
    QCOMPARE(f.view.recomputations, recomputations);
    f.view.recomputations = 0;
    f.session.SetTrackBar(track, position);
    QCOMPARE(f.view.recomputations, 0);
  }

  void examplesNameTheirLines_data() {
    QTest::addColumn<Example>("example");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("traceH");
    QTest::newRow("horizontal") << Example::horizontal << "HORIZONTAL"
                                << "NO";
    QTest::newRow("frontal") << Example::frontal << "FRONTAL"
                             << "SI -120,40";
    QTest::newRow("oblicua") << Example::Oblicua << "OBLICUA"
                             << "SI 80,50";
    QTest::newRow("paralela") << Example::paralela << "PARALELA A L.T."
                              << "NO";
  }
  void examplesNameTheirLines() {
    QFETCH(Example, example);
    QFETCH(QString, name);
    QFETCH(QString, traceH);
    Fixture f;
    f.session.LoadExample(example);
    QCOMPARE(Text(f.session, Caption::nombre), name);
    QCOMPARE(Text(f.session, Caption::trazaH).trimmed(), traceH);
    // The sliders the example moved were reported, so a face can follow them.
    for (const auto& [track, position] : f.view.moves) {
      QCOMPARE(f.session.TrackBarPosition(track), position);
    }
  }

  // A shared line is clamped as the sliders clamp it, whatever the spin edits held before.
  void loadLineClampsLikeTheSliders_data() {
    QTest::addColumn<LinePoints>("given");
    QTest::addColumn<LinePoints>("placed");
    QTest::newRow("inside") << LinePoints{-40, 20, 60, 40, 40, 20}
                            << LinePoints{-40, 20, 60, 40, 40, 20};
    QTest::newRow("beyond every limit")
        << LinePoints{50, -999, 1000, -5, 51, -101} << LinePoints{0, -50, 100, 0, 50, -100};
  }
  void loadLineClampsLikeTheSliders() {
    QFETCH(LinePoints, given);
    QFETCH(LinePoints, placed);
    Fixture f;
    f.session.SetSpinEdit(SpinEdit::sAC, 7777);  // a spin edit away from its slider
    f.session.LoadLine(given);
    const LinePoints p = f.session.Points();
    QCOMPARE((std::vector<int>{p.ax, p.ad, p.az, p.bx, p.bd, p.bz}),
             (std::vector<int>{placed.ax, placed.ad, placed.az, placed.bx, placed.bd, placed.bz}));
    QCOMPARE(Text(f.session, Caption::AC_), QString::number(placed.az));
  }

  void panelsFollowHelpAndChanges() {
    Fixture f;
    f.session.ShowHelp();
    QVERIFY(f.session.HelpVisible());
    QVERIFY(f.session.IntroVisible());
    QCOMPARE(f.view.panelChanges, 1);
    f.session.SetTrackBar(6, 0);
    QVERIFY(!f.session.HelpVisible());
    QVERIFY(!f.session.IntroVisible());
    QCOMPARE(f.view.panelChanges, 2);
  }

  // A caption is reported only when its text changes, however often the drawing sets it.
  void captionsReportedOnlyOnChange() {
    Fixture f;
    f.session.LoadExample(Example::Oblicua);
    f.view.captionChanges.clear();
    f.session.sAAChange();
    QVERIFY(f.view.captionChanges.empty());
    QCOMPARE(QString::fromStdString(f.session.Readout()),
             QStringLiteral("Recta OBLICUA. Traza horizontal en (80, 50); traza vertical en "
                            "(-120, 100). Atraviesa los cuadrantes II, I y IV."));
  }

  // Another lettering draws the line's letters anew and reports every caption again; going
  // back gives the designed picture pixel for pixel. Before a line is drawn nothing is drawn.
  void changingTheLetteringRedraws() {
    Fixture f;
    f.session.ChangeNotation(Notation::Primes);
    QCOMPARE(f.view.recomputations, 0);
    f.session.ChangeNotation(Notation::Designed);
    f.session.LoadExample(Example::Oblicua);
    const std::vector<std::uint32_t> designed(f.picture.Bits(),
                                              f.picture.Bits() + f.picture.Stride() * 417);
    const int before = f.view.recomputations;
    f.view.captionChanges.clear();
    f.session.ChangeNotation(Notation::Subscripts);
    QCOMPARE(CurrentNotation(), Notation::Subscripts);
    QVERIFY(f.view.recomputations > before);
    QCOMPARE(static_cast<int>(f.view.captionChanges.size()), kCaptionCount);
    QVERIFY(!std::equal(designed.begin(), designed.end(), f.picture.Bits()));
    f.session.ChangeNotation(Notation::Designed);
    QVERIFY(std::equal(designed.begin(), designed.end(), f.picture.Bits()));
  }

  // Without the graphics layer on its picture the session still names the line.
  void detachedSessionComputesButDoesNotDraw() {
    Canvas picture(Session::kPictureWidth, Session::kPictureHeight);
    Session session(picture);
    Fixture attached;  // the layer now draws on another picture
    QVERIFY(!session.CanvasAttached());
    session.LoadExample(Example::Oblicua);
    QCOMPARE(Text(session, Caption::nombre), QStringLiteral("OBLICUA"));
    QCOMPARE(Text(session, Caption::trazaH), QString());
    for (int y = 0; y < picture.Height(); y += 7) {
      for (int x = 0; x < picture.Width(); x += 7) QCOMPARE(picture.Pixel(x, y), ColorValue{0});
    }
  }
};

QTEST_APPLESS_MAIN(TestSession)
#include "test_session.moc"
