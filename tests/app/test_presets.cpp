// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <vector>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/paint_box.h"
#include "geometry/line_state.h"

namespace {

// Colour values: red in the lowest byte.
constexpr ColorValue kLightRed = 0x5454FC;  // palette 12, RGB(252, 84, 84)
constexpr ColorValue kBlue = 0xA80000;      // palette 1, RGB(0, 0, 168)
constexpr ColorValue kWhite = 0xFCFCFC;     // palette 15, RGB(252, 252, 252)
constexpr ColorValue kBlack = 0;

}  // namespace

class TestPresets : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;

  QList<QSlider*> Sliders() const {
    return {form->TrackBar1, form->TrackBar2, form->TrackBar3,
            form->TrackBar4, form->TrackBar5, form->TrackBar6};
  }
  // The spin edit each slider feeds, in slider order.
  QList<QSpinBox*> FedSpinEdits() const {
    return {form->sAA, form->sBA, form->sAL, form->sBL, form->sAC, form->sBC};
  }
  ColorValue Pixel(int x, int y) const { return form->PaintBox1->canvas().Pixel(x, y); }

 private slots:
  void init() {
    form = new TForm1;
    form->FormActivate(nullptr);
  }
  void cleanup() {
    delete form;
    form = nullptr;
  }

  // Recomputations from the start sliders (-40, 40, 40, 20, 20, 40): two for every slider that
  // moves, then the button's own.
  void exampleButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("sliders");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("traceH");
    QTest::addColumn<QString>("traceV");
    QTest::addColumn<int>("recomputations");
    QTest::newRow("horizontal") << "horizontal" << QList<int>{-30, 30, 20, 50, 50, 50}
                                << "HORIZONTAL"
                                << " = AL H / AL V "
                                << "NO"
                                << "SI -70,50" << 13;
    QTest::newRow("frontal") << "frontal" << QList<int>{-30, 30, 40, 40, 30, 50} << "FRONTAL"
                             << " / AL H, = AL V "
                             << "SI -120,40"
                             << "NO" << 11;
    QTest::newRow("vertical") << "vertical" << QList<int>{0, 0, 40, 40, 20, 50} << "VERTICAL"
                              << " ÷ AL H, = AL V"
                              << "SI 0,40"
                              << "NO" << 9;
    QTest::newRow("DePunta") << "DePunta" << QList<int>{0, 0, 20, 50, 40, 40} << "DE PUNTA"
                             << " = AL H, ÷ AL V "
                             << "NO"
                             << "SI 0,40" << 11;
    QTest::newRow("Perfil") << "Perfil" << QList<int>{0, 0, 20, 50, 100, 20} << "DE PERFIL"
                            << "/ AL H Y V,÷ A L.T."
                            << "SI 0,58"
                            << "SI 0,153" << 13;
    QTest::newRow("Oblicua") << "Oblicua" << QList<int>{-40, 40, 20, 40, 60, 20} << "OBLICUA"
                             << " / AL H,V Y L.T. "
                             << "SI 80,50"
                             << "SI -120,100" << 9;
    QTest::newRow("paralela") << "paralela" << QList<int>{-80, 40, 40, 40, 20, 20}
                              << "PARALELA A L.T."
                              << "= AL H ,V  Y L.T."
                              << "NO"
                              << "NO" << 7;
    QTest::newRow("Corta_L_T") << "Corta_L_T" << QList<int>{-80, 60, 0, 40, 0, 70}
                               << "QUE CORTA A L.T."
                               << "UN PUNTO EN L.T."
                               << "SI -80,0"
                               << "SI -80,0" << 13;
  }
  void exampleButton() {
    QFETCH(QString, button);
    QFETCH(QList<int>, sliders);
    QFETCH(QString, name);
    QFETCH(QString, definition);
    QFETCH(QString, traceH);
    QFETCH(QString, traceV);
    QFETCH(int, recomputations);
    QSignalSpy spy(form, &TForm1::recomputed);
    form->findChild<QPushButton*>(button)->click();
    QCOMPARE(spy.count(), recomputations);
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(Sliders()[i]->value(), sliders[i]);
      QCOMPARE(FedSpinEdits()[i]->value(), sliders[i]);
    }
    QCOMPARE(form->nombre->text(), name);
    QCOMPARE(form->def->text(), definition);
    QCOMPARE(form->trazaH->text(), traceH);
    QCOMPARE(form->trazaV->text(), traceV);
    QVERIFY(form->Memo1->isHidden());
  }

  // The second press of the same button finds every value in place: one recomputation only.
  void samePresetTwice_data() { exampleButton_data(); }
  void samePresetTwice() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, traceH);
    QFETCH(QString, traceV);
    auto* pushButton = form->findChild<QPushButton*>(button);
    pushButton->click();

    std::vector<std::unique_ptr<QSignalSpy>> changes;
    for (QSlider* slider : Sliders())
      changes.push_back(std::make_unique<QSignalSpy>(slider, &QSlider::valueChanged));
    for (QSpinBox* spin : FedSpinEdits())
      changes.push_back(std::make_unique<QSignalSpy>(spin, &QSpinBox::valueChanged));
    QSignalSpy recomputed(form, &TForm1::recomputed);
    pushButton->click();
    QCOMPARE(recomputed.count(), 1);
    for (const auto& spy : changes) QCOMPARE(spy->count(), 0);
    QCOMPARE(form->nombre->text(), name);
    QCOMPARE(form->trazaH->text(), traceH);
    QCOMPARE(form->trazaV->text(), traceV);
  }

  // The hidden labels show the trace values as stored: HY is minus the depth of H.
  void hiddenTraceLabelsKeepTheStoredSign() {
    form->Oblicua->click();
    QCOMPARE(form->HX_->text(), QStringLiteral("80"));
    QCOMPARE(form->HY_->text(), QStringLiteral("-50"));
    QCOMPARE(form->VX_->text(), QStringLiteral("-120"));
    QCOMPARE(form->VY_->text(), QStringLiteral("100"));
  }

  void helpPanel() {
    QSignalSpy spy(form, &TForm1::recomputed);
    form->BitBtn1->click();
    QVERIFY(!form->Memo2->isHidden());
    QVERIFY(!form->Memo1->isHidden());
    form->BitBtn1->click();
    QVERIFY(!form->Memo2->isHidden());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(form->nombre->text(), QString());
    form->TrackBar2->setValue(10);
    QVERIFY(form->Memo2->isHidden());
    QVERIFY(form->Memo1->isHidden());
  }

  void mediatrizOfTheDeveloperButton() {
    form->Button1Click(nullptr);
    QCOMPARE(Pixel(12, 66), kLightRed);  // first end of the segment
    QCOMPARE(Pixel(30, 88), kLightRed);
    int blue = 0;
    for (int y = 131; y <= 135; ++y) {
      for (int x = 64; x <= 68; ++x) blue += Pixel(x, y) == kBlue;
    }
    QVERIFY(blue > 0);  // the small circle on the midpoint
    // The bisector: row 185 at column 1, the midpoint, row 0 at column 232; column 0 is left out.
    QCOMPARE(Pixel(1, 185), kWhite);
    QCOMPARE(Pixel(66, 133), kWhite);
    QCOMPARE(Pixel(232, 0), kWhite);
    QCOMPARE(Pixel(0, 186), kBlack);
    QCOMPARE(Pixel(0, 185), kBlack);
    QCOMPARE(Pixel(2, 184), kWhite);
  }

  // A vertical segment gets a level bisector and a level one a steep bisector; no division
  // by zero in either.
  void mediatrizOfLevelAndUprightSegments_data() {
    QTest::addColumn<QList<int>>("segment");
    QTest::addColumn<QPoint>("onSegment");
    QTest::addColumn<QList<QPoint>>("onBisector");
    QTest::newRow("x1 = x2") << QList<int>{50, 10, 50, 100} << QPoint(50, 20)
                             << QList<QPoint>{{1, 55}, {49, 55}, {300, 55}, {456, 55}};
    QTest::newRow("y1 = y2") << QList<int>{10, 50, 100, 50} << QPoint(20, 50)
                             << QList<QPoint>{{55, 50}, {54, 150}};
  }
  void mediatrizOfLevelAndUprightSegments() {
    QFETCH(QList<int>, segment);
    QFETCH(QPoint, onSegment);
    QFETCH(QList<QPoint>, onBisector);
    form->mediatriz(segment[0], segment[1], segment[2], segment[3]);
    QCOMPARE(Pixel(onSegment.x(), onSegment.y()), kLightRed);
    for (const QPoint& p : onBisector) QCOMPARE(Pixel(p.x(), p.y()), kWhite);
  }

  void borradoyLTCopiesDepthsAsTheyStand() {
    form->Oblicua->click();
    form->Button2Click(nullptr);
    const TLineState& line = form->session().Line();
    QCOMPARE((QList<int>{line.AX, line.AY, line.AZ, line.BX, line.BY, line.BZ}),
             (QList<int>{-40, 20, 60, 40, 40, 20}));
    QCOMPARE(form->nombre->text(), QStringLiteral("OBLICUA"));
  }

  void puntosStoresFixedPointsWithoutRecomputing() {
    form->Oblicua->click();
    QSignalSpy spy(form, &TForm1::recomputed);
    form->Button3Click(nullptr);
    const TLineState& line = form->session().Line();
    QCOMPARE((QList<int>{line.AX, line.AY, line.AZ, line.BX, line.BY, line.BZ}),
             (QList<int>{-20, 20, 20, 20, 60, 80}));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(form->nombre->text(), QStringLiteral("OBLICUA"));
    QCOMPARE(form->trazaH->text(), QStringLiteral("SI 80,50"));
  }

  // "LLAMAR A MAIN" clears and draws the current line again: the same picture as its
  // recomputation left.
  void llamarAMainRedrawsThePicture() {
    form->Oblicua->click();
    const QImage picture = CanvasImage(form->PaintBox1->canvas()).copy();
    form->mediatriz(12, 66, 120, 200);
    QVERIFY(CanvasImage(form->PaintBox1->canvas()) != picture);
    form->Button4Click(nullptr);
    QCOMPARE(CanvasImage(form->PaintBox1->canvas()), picture);
  }
};

QTEST_MAIN(TestPresets)
#include "test_presets.moc"
