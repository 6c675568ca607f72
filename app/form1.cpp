#include "app/form1.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "app/export.h"
#include "app/paint_box.h"
#include "app/readout.h"
#include "geometry/line_state.h"
#include "geometry/rounding.h"
#include "graphics/delgraph.h"
#include "graphics/font_faces.h"
#include "graphics/world_window.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 767;
constexpr int kClientHeight = 460;
// The window with its frame and title bar, as the layout was designed.
constexpr int kOuterWidth = 775;
constexpr int kOuterHeight = 494;

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  Form1 = this;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Brelox de la recta"));
  setFixedSize(kClientWidth, kClientHeight);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);

  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);

  QFont windowFont(ResolveFontFace("MS Sans Serif"));
  windowFont.setPixelSize(11);
  setFont(windowFont);

  BuildControls();
  ConnectHandlers();
  InstallReadout(*this);
  new PictureExport(*this);  // a child of the window, which deletes it

  // Only a focus change to another window of this program re-arms the activation routine; a
  // switch to another application reports no focus window here at all.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (focused == nullptr || focused == windowHandle() || ownDialogs_ > 0) return;
    if (focused->type() == Qt::Popup || focused->type() == Qt::ToolTip) return;
    activatePending_ = true;
  });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - kOuterWidth) / 2,
         area.y() + (area.height() - kOuterHeight) / 2);
  }
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && activatePending_) {
    activatePending_ = false;
    FormActivate(this);
  }
  return QWidget::event(event);
}

void TForm1::FormActivate(QObject* /*sender*/) {
  AttachCanvas(PaintBox1->canvas());
  SetFrameConstants(LineState());
  WorldMapping().DeviceMaxX = GetMaxPixelX();
  WorldMapping().DeviceMaxY = GetMaxPixelY();
  DefineWorldWindow(2, -200.0, -300.0, 400.0, 300.0);
  SelectWorldWindow(2);
  PaintBox1->flush();
}

bool TForm1::CanvasAttached() const { return TargetCanvas() == &PaintBox1->canvas(); }

QLabel* TForm1::CaptionLabel(Caption which) const {
  switch (which) {
    case Caption::trazaH:
      return trazaH;
    case Caption::trazaV:
      return trazaV;
    case Caption::coory_:
      return coory_;
    case Caption::HX_:
      return HX_;
    case Caption::HY_:
      return HY_;
    case Caption::VX_:
      return VX_;
    case Caption::VY_:
      return VY_;
    case Caption::Label12:
      return Label12;
    case Caption::Label13:
      return Label13;
    case Caption::PXA_:
      return PXA_;
    case Caption::PYA_:
      return PYA_;
  }
  return nullptr;
}

void TForm1::ShowCaption(QLabel* label, const QString& text) {
  // Resizing a label relays out text; the drawing sets the same captions many times over.
  if (label->text() == text) return;
  label->setText(text);
  label->adjustSize();
}

void TForm1::SetCaption(Caption which, const std::string& text) {
  if (QLabel* label = CaptionLabel(which)) ShowCaption(label, QString::fromStdString(text));
}

void TForm1::mediatriz(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (!CanvasAttached()) return;
  // The small guard keeps both divisions finite for any integer segment: a vertical segment
  // gets a steep slope, a horizontal one a bisector slope of -100.
  constexpr long double kGuard = 0.01L;
  const double mx = static_cast<double>(static_cast<std::int64_t>(x1) + x2) / 2;
  const double my = static_cast<double>(static_cast<std::int64_t>(y1) + y2) / 2;
  const long double dx = static_cast<long double>(static_cast<std::int64_t>(x2) - x1);
  const long double dy = static_cast<long double>(static_cast<std::int64_t>(y2) - y1);
  const double m = static_cast<double>(dy / (dx + kGuard));
  // The bisector is perpendicular to the segment: its slope is -1 / m.
  const double g = static_cast<double>(-1.0L / (static_cast<long double>(m) + kGuard));

  SetDrawColor(12);
  DrawLine(x1, y1, x2, y2);
  SetDrawColor(1);
  DrawCircle(RoundHalfEven(mx), RoundHalfEven(my), 2);
  SetDrawColor(15);
  // Row of the bisector at column i: (i - mx) g + my; column 0 is left out.
  for (int i = 1; i <= 640; ++i) {
    const long double row = (static_cast<long double>(i) - mx) * g + my;
    PlotPixel(i, RoundHalfEven(row), 15);
  }
  PaintBox1->flush();
}
