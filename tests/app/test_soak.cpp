// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QBackingStore>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/paint_box.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr long kDefaultSteps = 100000;
constexpr long kMaxGrowthBytes = 1 << 20;

/// Resident set size of this process in bytes, from /proc/self/statm.
long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

long SoakSteps() {
  const char* text = std::getenv("BRELOX_SOAK_STEPS");
  const long steps = text != nullptr ? std::atol(text) : 0;
  return steps > 0 ? steps : kDefaultSteps;
}

std::array<QSlider*, 6> Sliders(TForm1& form) {
  return {form.TrackBar1, form.TrackBar2, form.TrackBar3,
          form.TrackBar4, form.TrackBar5, form.TrackBar6};
}

/// A window shown and activated, as at start-up.
TForm1* ShownForm() {
  auto* form = new TForm1;
  form->show();
  if (!QTest::qWaitForWindowExposed(form)) return form;
  form->FormActivate(nullptr);
  QCoreApplication::processEvents();
  return form;
}

/// What the window shows on screen now, as its backing store holds it.
QImage OnScreen(TForm1& form) {
  QPaintDevice* device = form.backingStore()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return {};
  return static_cast<QImage*>(device)->copy();
}

}  // namespace

class TestSoak : public QObject {
  Q_OBJECT

 private slots:
  // Long use through the keyboard: memory stays put, and the picture, the captions and the
  // screen end exactly as a fresh window shows the same line.
  void sliderStepsKeepMemoryAndPicture() {
    const long steps = SoakSteps();
    TForm1* form = ShownForm();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const std::array<QSlider*, 6> sliders = Sliders(*form);

    // Mostly single steps, with page steps and jumps to either end so that every case of the
    // line comes round; a fixed linear congruential sequence keeps the run reproducible.
    constexpr std::array<Qt::Key, 16> kKeys = {
        Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up,     Qt::Key_Down,
        Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_Right, Qt::Key_Left, Qt::Key_Home,  Qt::Key_End};
    std::uint32_t state = 2463534242u;
    const long warmUp = steps / 20;
    long baseline = 0;
    for (long step = 0; step < steps; ++step) {
      state = state * 1664525u + 1013904223u;
      QSlider* slider = sliders[(state >> 8) % sliders.size()];
      // Home and End only now and then: a slider pinned at an end would stop changing.
      Qt::Key key = kKeys[(state >> 16) % kKeys.size()];
      if ((key == Qt::Key_Home || key == Qt::Key_End) && (state >> 28) != 0) key = Qt::Key_Right;
      QTest::keyClick(slider, key);
      QCoreApplication::processEvents();
      if (step + 1 == warmUp) baseline = ResidentBytes();
    }
    QCoreApplication::processEvents();
    const long growth = ResidentBytes() - baseline;
    qInfo("%ld steps; resident memory after the warm-up %ld KiB, growth %ld bytes", steps,
          baseline / 1024, growth);
    if (!kAddressSanitizer) {
      QVERIFY2(growth < kMaxGrowthBytes,
               qPrintable(QStringLiteral("resident memory grew by %1 bytes").arg(growth)));
    }

    // Every change so far was painted by parts; the screen must equal a full repaint.
    const QImage screen = OnScreen(*form);
    QVERIFY(!screen.isNull());
    QCOMPARE(screen, form->grab().toImage().convertToFormat(screen.format()));

    std::array<int, 6> values{};
    for (std::size_t i = 0; i < sliders.size(); ++i) values[i] = sliders[i]->value();
    const QImage picture = CanvasImage(form->PaintBox1->canvas()).copy();
    QStringList captions;
    for (const QLabel* label : {form->nombre, form->def, form->trazaH, form->trazaV, form->AA_,
                                form->AL_, form->AC_, form->BA_, form->BL_, form->BC_}) {
      captions << label->text();
    }
    delete form;

    TForm1* fresh = ShownForm();
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    const std::array<QSlider*, 6> freshSliders = Sliders(*fresh);
    for (std::size_t i = 0; i < freshSliders.size(); ++i) freshSliders[i]->setValue(values[i]);
    // A slider already at its value raises nothing; the recomputation covers that case.
    fresh->sAAChange(nullptr);
    QCOMPARE(CanvasImage(fresh->PaintBox1->canvas()), picture);
    QStringList freshCaptions;
    for (const QLabel* label : {fresh->nombre, fresh->def, fresh->trazaH, fresh->trazaV, fresh->AA_,
                                fresh->AL_, fresh->AC_, fresh->BA_, fresh->BL_, fresh->BC_}) {
      freshCaptions << label->text();
    }
    QCOMPARE(freshCaptions, captions);
    delete fresh;
  }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
