// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <climits>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/paint_box.h"
#include "app/shape.h"
#include "geometry/line_state.h"
#include "graphics/delgraph.h"
#include "graphics/world_window.h"

namespace {

/// True when every pixel of the paint box's canvas is black.
bool AllBlack(const Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (canvas.Pixel(x, y) != 0) return false;
    }
  }
  return true;
}

QImage AsRgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestForm1 : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;

  template <typename T>
  T* Find(const QString& name) {
    return form->findChild<T*>(name);
  }

 private slots:
  void init() { form = new TForm1; }
  void cleanup() {
    delete form;
    form = nullptr;
  }

  // Runs first: in a fresh program no canvas has been attached yet.
  void nothingIsDrawnBeforeActivation() {
    QVERIFY(!form->session().CanvasAttached());
    const QImage before = CanvasImage(form->PaintBox1->canvas()).copy();
    QSignalSpy spy(form, &TForm1::recomputed);
    form->TrackBar1->setValue(-10);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(form->AA_->text(), QStringLiteral("-10"));
    QCOMPARE(CanvasImage(form->PaintBox1->canvas()), before);
  }

  void windowAndGlobal() {
    QCOMPARE(Form1, form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Brelox de la recta"));
    QCOMPARE(form->size(), QSize(767, 460));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(form->findChild<QObject*>(QStringLiteral("XPManifest1")) != nullptr);
  }

  void startCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The coordinate labels read the sliders' start values; what only a line can fill is empty.
    const char* const coordinates[][2] = {{"AA_", "-40"}, {"AL_", "40"}, {"AC_", "20"},
                                          {"BA_", "40"},  {"BL_", "20"}, {"BC_", "40"}};
    for (const auto& [name, value] : coordinates) QTest::newRow(name) << name << value;
    for (const char* n : {"nombre", "def", "trazaH", "trazaV"}) QTest::newRow(n) << n << "";
    QTest::newRow("Label15") << "Label15"
                             << " traza H:";
    QTest::newRow("StaticText1") << "StaticText1"
                                 << "Punto A";
    QTest::newRow("HX_") << "HX_"
                         << "HX";
    // Every other caption of the layout, buttons included.
    const char* const captions[][2] = {
        {"StaticText2", "Punto B"},
        {"Label1", "Label1"},
        {"Label2", "Abcisa"},
        {"Label3", "Alejamiento"},
        {"Label4", "Cota"},
        {"Label5", "Abcisa"},
        {"Label6", "Alejamiento"},
        {"Label7", "Cota"},
        {"Label8", "Brelox de la recta"},
        {"Label9", "Sistema diédrico: trazas de la recta"},
        {"Label10", "nombre:"},
        {"Label11", "definición:"},
        {"Label14", "Brelox de la recta · prácticas de Dibujo Técnico"},
        {"Label16", " traza V:"},
        {"HY_", "HY"},
        {"VX_", "VX_"},
        {"VY_", "VY_"},
        {"PXA_", "PXA_"},
        {"PYA_", "PYA_"},
        {"coory_", "COORY"},
        {"Label12", "Label12"},
        {"Label13", "Label13"},
        {"Button1", "mediatriz"},
        {"Button2", "borradoyLT"},
        {"Button3", "puntos"},
        {"Button4", "LLAMAR A MAIN"},
        {"BitBtn1", ""},
        {"horizontal", "horizontal"},
        {"frontal", "frontal"},
        {"vertical", "Vertical"},
        {"DePunta", "De Punta"},
        {"Perfil", "De Perfil"},
        {"Oblicua", "Oblicua"},
        {"paralela", "Paralela"},
        {"Corta_L_T", "Corta_L_T"},
    };
    for (const auto& [name, caption] : captions) {
      QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption);
    }
  }
  void startCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    if (auto* button = Find<QPushButton>(name)) {
      QCOMPARE(button->text(), caption);
      return;
    }
    auto* label = Find<QLabel>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), caption);
  }

  void controlPlacement_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("PaintBox1") << "PaintBox1" << QRect(24, 0, 457, 417);
    QTest::newRow("Memo1") << "Memo1" << QRect(24, 72, 441, 281);
    QTest::newRow("Memo2") << "Memo2" << QRect(8, 48, 473, 361);
    QTest::newRow("TrackBar1") << "TrackBar1" << QRect(528, 240, 145, 25);
    QTest::newRow("TrackBar6") << "TrackBar6" << QRect(528, 360, 145, 17);
    QTest::newRow("sBC") << "sBC" << QRect(648, 136, 57, 22);
    QTest::newRow("Button4") << "Button4" << QRect(392, 432, 89, 25);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(704, 408, 49, 41);
    QTest::newRow("Corta_L_T") << "Corta_L_T" << QRect(672, 120, 57, 33);
    QTest::newRow("Shape2") << "Shape2" << QRect(494, 80, 267, 81);
  }
  void controlPlacement() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* widget = Find<QWidget>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(QRect(0, 0, 767, 460).contains(widget->geometry()));
  }

  // A label keeps its place; it keeps its size too unless the caption needs more room. The
  // captions the session fills (no size given here) fit their start text, empty or a number.
  void labelPlacement_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Label6") << "Label6" << QRect(683, 344, 78, 16);
    QTest::newRow("Label8 heading") << "Label8" << QRect(496, 16, 257, 37);
    QTest::newRow("BC_") << "BC_" << QRect(QPoint(504, 363), QSize());
    QTest::newRow("trazaV") << "trazaV" << QRect(QPoint(560, 432), QSize());
    QTest::newRow("Label13 hidden") << "Label13" << QRect(336, 440, 57, 20);
  }
  void labelPlacement() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* label = Find<QLabel>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->pos(), geometry.topLeft());
    if (geometry.isEmpty()) {
      QCOMPARE(label->size(), label->sizeHint());
    } else {
      QCOMPARE(label->size(), geometry.size().expandedTo(label->sizeHint()));
    }
  }

  void labelLook_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("AA_") << "AA_"
                         << "Liberation Sans" << 11 << true << false << QColor(0, 255, 255) << true;
    QTest::newRow("def") << "def"
                         << "Liberation Sans" << 13 << true << true << QColor(255, 255, 0) << true;
    QTest::newRow("Label8 heading")
        << "Label8"
        << "Liberation Sans" << 32 << false << false << QColor(0, 255, 255) << false;
    QTest::newRow("Label9 credits")
        << "Label9"
        << "Liberation Sans" << 9 << false << true << QColor(255, 255, 255) << true;
    QTest::newRow("Label11") << "Label11"
                             << "Liberation Sans" << 13 << false << false << QColor(192, 220, 192)
                             << true;
    QTest::newRow("trazaV") << "trazaV"
                            << "Liberation Sans" << 13 << true << false << QColor(255, 255, 255)
                            << false;
    QTest::newRow("StaticText2") << "StaticText2"
                                 << "Liberation Sans" << 13 << true << false << QColor(255, 0, 0)
                                 << true;
  }
  void labelLook() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, color);
    QFETCH(bool, opaque);
    auto* label = Find<QLabel>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(label->palette().color(QPalette::WindowText), color);
    QCOMPARE(label->autoFillBackground(), opaque);
    if (opaque) QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
  }

  void sliderStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("spinEdit");
    QTest::newRow("TrackBar1") << "TrackBar1" << -90 << 0 << -40 << "sAA";
    QTest::newRow("TrackBar2") << "TrackBar2" << 0 << 90 << 40 << "sBA";
    QTest::newRow("TrackBar3") << "TrackBar3" << -50 << 50 << 40 << "sAL";
    QTest::newRow("TrackBar4") << "TrackBar4" << -50 << 50 << 20 << "sBL";
    QTest::newRow("TrackBar5") << "TrackBar5" << -100 << 100 << 20 << "sAC";
    QTest::newRow("TrackBar6") << "TrackBar6" << -100 << 100 << 40 << "sBC";
  }
  void sliderStart() {
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(QString, spinEdit);
    auto* slider = Find<QSlider>(name);
    QVERIFY(slider != nullptr);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->value(), position);
    auto* spin = Find<QSpinBox>(spinEdit);
    QVERIFY(spin != nullptr);
    QCOMPARE(spin->value(), position);
    QCOMPARE(spin->minimum(), INT_MIN);
    QCOMPARE(spin->maximum(), INT_MAX);
  }

  // The hidden controls stay hidden through recomputations, presets and help.
  void hiddenControlsStayHidden() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->FormActivate(nullptr);
    form->TrackBar2->setValue(70);
    form->PerfilClick(nullptr);
    form->OblicuaClick(nullptr);
    form->BitBtn1Click(nullptr);
    for (const char* name :
         {"sAA", "sAL", "sAC", "sBA", "sBL", "sBC", "HX_", "HY_", "VX_", "VY_", "PXA_", "PYA_",
          "coory_", "Label12", "Label13", "Button1", "Button2", "Button3", "Button4"}) {
      auto* widget = Find<QWidget>(QString::fromLatin1(name));
      QVERIFY2(widget != nullptr, name);
      QVERIFY2(!widget->isVisible(), name);
    }
    QVERIFY(form->TrackBar1->isVisible());
    QVERIFY(form->trazaH->isVisible());
  }

  // Windowed controls lie above the paint box, the labels and the shapes; a later one above an
  // earlier one.
  void stackingAtStart_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("owner");
    QTest::newRow("introduction over the paint box") << QPoint(200, 200) << "Memo1";
    QTest::newRow("paint box outside the introduction") << QPoint(100, 30) << "PaintBox1";
    QTest::newRow("slider over its frame") << QPoint(600, 245) << "TrackBar1";
    QTest::newRow("later slider over earlier") << QPoint(600, 262) << "TrackBar3";
    QTest::newRow("example button over hidden spin edit") << QPoint(590, 95) << "frontal";
    QTest::newRow("help button") << QPoint(720, 420) << "BitBtn1";
  }
  void stackingAtStart() {
    QFETCH(QPoint, point);
    QFETCH(QString, owner);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget* hit = form->childAt(point);
    QVERIFY(hit != nullptr);
    auto* expected = Find<QWidget>(owner);
    QVERIFY(hit == expected || expected->isAncestorOf(hit));
  }

  void memoTexts() {
    QCOMPARE(form->Memo1->document()->blockCount(), 7);
    QCOMPARE(form->Memo1->document()->firstBlock().text(),
             QStringLiteral("Cálculo de las BRELOX H y V "));
    QCOMPARE(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(form->Memo1->isReadOnly());
    QCOMPARE(form->Memo2->document()->blockCount(), 15);
    // Leading blanks of every help line, and the rules of 44 underscores.
    const int blanks[15] = {24, 3, 5, 5, 5, 5, 5, 3, 5, 18, 18, 17, 17, 2, 0};
    QTextBlock block = form->Memo2->document()->firstBlock();
    for (int i = 0; i < 15; ++i, block = block.next()) {
      const QString text = block.text();
      int lead = 0;
      while (lead < text.size() && text[lead] == QLatin1Char(' ')) ++lead;
      QCOMPARE(lead, text.isEmpty() ? 0 : blanks[i]);
      if (i == 1 || i == 7 || i == 13) QCOMPARE(text.count(QLatin1Char('_')), 44);
      if (i == 11) QVERIFY(text.contains(QChar(0x00F7)));
    }
    QVERIFY(form->Memo2->document()->findBlockByNumber(3).text().endsWith(QStringLiteral("su ")));
  }

  // Each move ends with the six stored coordinates, the moved coordinate's label and the name of
  // the new line. Start: A (-40, 40, 20), B (40, 20, 40), stored (-40, -40, 20, 40, -20, 40).
  void sliderMove_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QString>("name");
    QTest::newRow("depth of A back to 40")
        << "TrackBar3" << QList<int>{-10, 40} << "AL_"
        << "40" << QList<int>{-40, -40, 20, 40, -20, 40} << "OBLICUA";
    QTest::newRow("depth of A negative")
        << "TrackBar3" << QList<int>{-25} << "AL_"
        << "-25" << QList<int>{-40, 25, 20, 40, -20, 40} << "OBLICUA";
    QTest::newRow("abscissa of A one step")
        << "TrackBar1" << QList<int>{-39} << "AA_"
        << "-39" << QList<int>{-39, -40, 20, 40, -20, 40} << "OBLICUA";
    QTest::newRow("height of A") << "TrackBar5" << QList<int>{-100} << "AC_"
                                 << "-100" << QList<int>{-40, -40, -100, 40, -20, 40} << "OBLICUA";
    QTest::newRow("abscissa of B clamped")
        << "TrackBar2" << QList<int>{500} << "BA_"
        << "90" << QList<int>{-40, -40, 20, 90, -20, 40} << "OBLICUA";
    QTest::newRow("depth of B makes a frontal line")
        << "TrackBar4" << QList<int>{40} << "BL_"
        << "40" << QList<int>{-40, -40, 20, 40, -40, 40} << "FRONTAL";
    QTest::newRow("height of B makes a horizontal line")
        << "TrackBar6" << QList<int>{20} << "BC_"
        << "20" << QList<int>{-40, -40, 20, 40, -20, 20} << "HORIZONTAL";
  }
  void sliderMove() {
    QFETCH(QString, slider);
    QFETCH(QList<int>, positions);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QList<int>, stored);
    QFETCH(QString, name);
    form->FormActivate(nullptr);
    for (int position : positions) Find<QSlider>(slider)->setValue(position);
    QCOMPARE(Find<QLabel>(label)->text(), caption);
    const TLineState& line = form->session().Line();
    QCOMPARE((QList<int>{line.AX, line.AY, line.AZ, line.BX, line.BY, line.BZ}), stored);
    QCOMPARE(form->nombre->text(), name);
    QVERIFY(form->Memo1->isHidden());
    QVERIFY(form->Memo2->isHidden());
    // The label sized itself to its new caption.
    QCOMPARE(Find<QLabel>(label)->size(), Find<QLabel>(label)->sizeHint());
  }

  void sliderAtItsOwnPositionRunsNothing() {
    QSignalSpy spy(form, &TForm1::recomputed);
    form->TrackBar1->setValue(-40);
    form->TrackBar6->setValue(40);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(form->AA_->text(), QStringLiteral("-40"));
    QCOMPARE(form->nombre->text(), QString());
    QVERIFY(!form->Memo1->isHidden());
  }

  void oneSliderMoveRecomputesTwice_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::newRow("TrackBar1") << "TrackBar1" << -39;
    QTest::newRow("TrackBar4") << "TrackBar4" << -50;
  }
  void oneSliderMoveRecomputesTwice() {
    QFETCH(QString, slider);
    QFETCH(int, position);
    form->FormActivate(nullptr);
    QSignalSpy spy(form, &TForm1::recomputed);
    Find<QSlider>(slider)->setValue(position);
    QCOMPARE(spy.count(), 2);
  }

  void activationSetsUpTheDrawing() {
    form->FormActivate(nullptr);
    form->TrackBar1->setValue(-20);
    QVERIFY(!AllBlack(form->PaintBox1->canvas()));
    for (int round = 0; round < 2; ++round) {
      form->FormActivate(nullptr);
      QCOMPARE(form->session().PictureLayer().TargetCanvas(), &form->PaintBox1->canvas());
      QVERIFY(AllBlack(form->PaintBox1->canvas()));
      const TLineState& line = form->session().Line();
      QCOMPARE((QList<int>{line.FrameLeft, line.FrameRight, line.FrameBottom, line.FrameTop,
                           line.ExtendLeft, line.ExtendRight}),
               (QList<int>{-200, 225, -220, 240, -190, 190}));
      const WorldWindows& world = form->session().PictureLayer().Windows();
      QCOMPARE(int(world.CurrentWindow), 2);
      QCOMPARE(world.DeviceMaxX, 640);
      QCOMPARE(world.DeviceMaxY, 480);
      QCOMPARE(world.XScale, 641.0 / 601.0);
      QCOMPARE(world.YScale, 481.0 / 601.0);
    }
  }

  // Showing the window activates it; hiding and showing it, or coming back from another
  // application, does not clear the picture, and the paint box paints it back from the canvas.
  void pictureSurvivesHideAndShow() {
    QVERIFY(!form->session().CanvasAttached());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QVERIFY(form->session().CanvasAttached());
    form->TrackBar3->setValue(10);
    const QImage picture = CanvasImage(form->PaintBox1->canvas()).copy();
    QVERIFY(!AllBlack(form->PaintBox1->canvas()));

    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Leaving for another application and coming back: activation without another window of
    // this program in between.
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!form->isActiveWindow());
    QApplication::setActiveWindow(form);
    QVERIFY(form->isActiveWindow());
    QCOMPARE(CanvasImage(form->PaintBox1->canvas()), picture);
    QCOMPARE(AsRgb(form->PaintBox1->grab().toImage()), AsRgb(picture));
  }

  // Coming back from another window of the program runs the activation again: surface black.
  void activationAfterAnotherWindowClears() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->TrackBar3->setValue(10);
    QVERIFY(!AllBlack(form->PaintBox1->canvas()));

    QWidget dialog;
    dialog.resize(100, 100);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!AllBlack(form->PaintBox1->canvas()));

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QVERIFY(AllBlack(form->PaintBox1->canvas()));
  }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
