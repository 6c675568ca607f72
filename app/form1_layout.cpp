// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>
#include <vector>

#include "app/export.h"
#include "app/form1.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "app/program_icon.h"
#include "app/readout.h"
#include "app/shape.h"
#include "graphics/font_faces.h"

namespace {

const QColor kAqua(0, 255, 255);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kMoneyGreen(192, 220, 192);
const QColor kNavy(0, 0, 128);
const QColor kOrange(255, 128, 0);

struct FontSpec {
  std::string_view face;
  int pixels;
  bool bold;
  bool italic;
};

constexpr FontSpec kSans11{"MS Sans Serif", 11, false, false};
constexpr FontSpec kSans11Bold{"MS Sans Serif", 11, true, false};
constexpr FontSpec kSans13{"MS Sans Serif", 13, false, false};
constexpr FontSpec kSans13Bold{"MS Sans Serif", 13, true, false};
constexpr FontSpec kSans13Italic{"MS Sans Serif", 13, false, true};
constexpr FontSpec kSans13BoldItalic{"MS Sans Serif", 13, true, true};

QFont MakeFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(ResolveFontFace(spec.face)));
  font.setPixelSize(spec.pixels);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  return font;
}

void Place(QWidget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
}

enum class Background { Black, Transparent };

// The size a label has in the layout, before any caption made it grow.
constexpr char kDesignedSize[] = "designedSize";

/// The label at its designed size, or larger where its caption needs more room.
void FitCaption(QLabel* label) {
  const QSize designed = label->property(kDesignedSize).toSize();
  const QSize size = designed.expandedTo(label->sizeHint());
  if (label->size() != size) label->resize(size);
}

/// A label with its own font and colour; opaque labels paint the window's black behind the text.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& caption, const FontSpec* font, const QColor* color,
                  bool visible = true, Background background = Background::Black) {
  auto* label = new QLabel(caption, parent);
  Place(label, name, left, top, width, height);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  if (font != nullptr) label->setFont(MakeFont(*font));
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::black);
  if (color != nullptr) pal.setColor(QPalette::WindowText, *color);
  label->setPalette(pal);
  label->setAutoFillBackground(background == Background::Black);
  // The sizes of the layout fit the captions in the original face; where the substitute face
  // is wider or taller the label grows so that no caption is cut. Each language's caption is
  // measured against the designed size again.
  label->setProperty(kDesignedSize, QSize(width, height));
  FitCaption(label);
  label->setVisible(visible);
  return label;
}

QSpinBox* MakeSpinEdit(QWidget* parent, const char* name, int left, int top, int value) {
  auto* spin = new QSpinBox(parent);
  Place(spin, name, left, top, 57, 22);
  // No limit: every integer is kept as it is given.
  spin->setRange(INT_MIN, INT_MAX);
  spin->setValue(value);
  spin->setVisible(false);
  return spin;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, int top, int height, int minimum,
                      int maximum, int position) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  Place(slider, name, 528, top, 145, height);
  slider->setTickPosition(QSlider::NoTicks);
  slider->setRange(minimum, maximum);
  slider->setSingleStep(1);
  slider->setPageStep(2);
  slider->setValue(position);
  return slider;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& caption, bool visible = true) {
  auto* button = new QPushButton(caption, parent);
  Place(button, name, left, top, width, height);
  button->setAutoDefault(false);
  button->setVisible(visible);
  return button;
}

/// Lets a read-only text panel keep Ctrl+C and Ctrl+A: it copies or selects its own text instead
/// of the window's shortcut taking the keys (Ctrl+C copies the picture elsewhere).
class PanelKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
        key->accept();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

/// The help panel's face. Its lines were laid out in MS Sans Serif at 19 pixels, narrower than
/// the face that stands for it elsewhere (Liberation Sans, Arial's widths): in that one three
/// lines break in the middle of a phrase and the rules of underscores run past the edge.
/// Liberation Sans Narrow, with Arial Narrow's widths, keeps every line whole at the same size.
QFont HelpPanelFont() {
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setPixelSize(19);
  return font;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, int left, int top, int width,
                         int height, const QColor& background, const QFont& font,
                         const QColor& color, bool visible) {
  auto* memo = new QPlainTextEdit(parent);
  Place(memo, name, left, top, width, height);
  memo->setFont(font);
  QPalette pal = memo->palette();
  pal.setColor(QPalette::Base, background);
  pal.setColor(QPalette::Text, color);
  memo->setPalette(pal);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setWordWrapMode(QTextOption::WordWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A text to read, select and copy, never to type into; the keyboard moves and selects too.
  memo->setReadOnly(true);
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo->installEventFilter(new PanelKeys(memo));
  // Tab moves on to the next control.
  memo->setTabChangesFocus(true);
  memo->setVisible(visible);
  return memo;
}

}  // namespace

void TForm1::BuildControls() {
  QWidget* const form = this;

  Button1 = MakeButton(form, "Button1", 600, 8, 105, 25, QStringLiteral("mediatriz"), false);
  PaintBox1 = new TPaintBox(form);
  Place(PaintBox1, "PaintBox1", 24, 0, 457, 417);
  Button2 = MakeButton(form, "Button2", 600, 32, 105, 25, QStringLiteral("borradoyLT"), false);
  Button3 = MakeButton(form, "Button3", 600, 56, 105, 25, QStringLiteral("puntos"), false);
  Button4 = MakeButton(form, "Button4", 392, 432, 89, 25, QStringLiteral("LLAMAR A MAIN"), false);

  sAA = MakeSpinEdit(form, "sAA", 584, 88, -40);
  sAL = MakeSpinEdit(form, "sAL", 584, 112, 40);
  sAC = MakeSpinEdit(form, "sAC", 584, 136, 20);
  sBA = MakeSpinEdit(form, "sBA", 648, 88, 40);
  sBL = MakeSpinEdit(form, "sBL", 648, 112, 20);
  sBC = MakeSpinEdit(form, "sBC", 648, 136, 40);

  AA_ = MakeLabel(form, "AA_", 504, 242, 24, 13, QStringLiteral("AA_"), &kSans11Bold, &kAqua);
  AL_ = MakeLabel(form, "AL_", 504, 258, 23, 13, QStringLiteral("AL_"), &kSans11Bold, &kAqua);
  AC_ = MakeLabel(form, "AC_", 504, 274, 24, 13, QStringLiteral("AC_"), &kSans11Bold, &kAqua);
  BA_ = MakeLabel(form, "BA_", 504, 330, 24, 13, QStringLiteral("BA_"), &kSans11Bold, &kAqua);
  BL_ = MakeLabel(form, "BL_", 504, 346, 23, 13, QStringLiteral("BL_"), &kSans11Bold, &kAqua);
  BC_ = MakeLabel(form, "BC_", 504, 363, 24, 13, QStringLiteral("BC_"), &kSans11Bold, &kAqua);
  HX_ = MakeLabel(form, "HX_", 528, 88, 15, 13, QStringLiteral("HX"), &kSans11, &kLime, false);
  HY_ = MakeLabel(form, "HY_", 559, 88, 15, 13, QStringLiteral("HY"), &kSans11, &kLime, false);
  VX_ = MakeLabel(form, "VX_", 528, 112, 20, 13, QStringLiteral("VX_"), &kSans11, &kLime, false);
  VY_ = MakeLabel(form, "VY_", 560, 112, 20, 13, QStringLiteral("VY_"), &kSans11, &kLime, false);
  PXA_ = MakeLabel(form, "PXA_", 528, 136, 27, 13, QStringLiteral("PXA_"), &kSans11, &kLime, false);
  PYA_ = MakeLabel(form, "PYA_", 528, 152, 27, 13, QStringLiteral("PYA_"), &kSans11, &kLime, false);

  TrackBar1 = MakeTrackBar(form, "TrackBar1", 240, 25, -90, 0, -40);
  TrackBar2 = MakeTrackBar(form, "TrackBar2", 328, 17, 0, 90, 40);
  TrackBar3 = MakeTrackBar(form, "TrackBar3", 256, 17, -50, 50, 40);
  TrackBar4 = MakeTrackBar(form, "TrackBar4", 344, 17, -50, 50, 20);
  TrackBar5 = MakeTrackBar(form, "TrackBar5", 272, 17, -100, 100, 20);
  TrackBar6 = MakeTrackBar(form, "TrackBar6", 360, 17, -100, 100, 40);

  StaticText1 = MakeLabel(form, "StaticText1", 512, 221, 57, 20, QString(), &kSans13Bold, &kRed);
  StaticText2 = MakeLabel(form, "StaticText2", 512, 310, 57, 20, QString(), &kSans13Bold, &kRed);

  Label1 = MakeLabel(form, "Label1", 496, 392, 32, 13, QStringLiteral("Label1"), nullptr, nullptr);
  // The captions of the texts that are translated are set by Retranslate.
  Label2 = MakeLabel(form, "Label2", 680, 240, 49, 16, QString(), &kSans13Italic, &kAqua);
  Label3 = MakeLabel(form, "Label3", 680, 256, 78, 16, QString(), &kSans13Italic, &kAqua);
  Label4 = MakeLabel(form, "Label4", 680, 272, 35, 16, QString(), &kSans13Italic, &kAqua);
  Label5 = MakeLabel(form, "Label5", 680, 328, 49, 16, QString(), &kSans13Italic, &kAqua);
  Label6 = MakeLabel(form, "Label6", 683, 344, 78, 16, QString(), &kSans13Italic, &kAqua);
  Label7 = MakeLabel(form, "Label7", 680, 360, 35, 16, QString(), &kSans13Italic, &kAqua);

  // Asks for the platform's current widget style; Qt uses the native style by default.
  XPManifest1 = new QObject(form);
  XPManifest1->setObjectName(QStringLiteral("XPManifest1"));

  nombre = MakeLabel(form, "nombre", 592, 176, 60, 16, QStringLiteral("nombre"), &kSans13BoldItalic,
                     &kYellow);
  def = MakeLabel(form, "def", 592, 200, 75, 16, QStringLiteral("definición"), &kSans13BoldItalic,
                  &kYellow);
  const FontSpec heading{"MS Sans Serif", 32, false, false};
  Label8 = MakeLabel(form, "Label8", 496, 16, 257, 37, QString(), &heading, &kAqua, true,
                     Background::Transparent);
  const FontSpec credits{"Arial", 9, false, true};
  Label9 = MakeLabel(form, "Label9", 504, 56, 131, 12, QString(), &credits, &kWhite);
  Shape1 = new TShape(kYellow, form);
  Place(Shape1, "Shape1", 488, 168, 273, 225);
  Label10 = MakeLabel(form, "Label10", 512, 176, 49, 16, QString(), &kSans13, &kMoneyGreen);
  Label11 = MakeLabel(form, "Label11", 512, 200, 60, 16, QString(), &kSans13, &kMoneyGreen);
  coory_ =
      MakeLabel(form, "coory_", 712, 96, 38, 13, QStringLiteral("COORY"), &kSans11, &kLime, false);

  Memo1 = MakeMemo(form, "Memo1", 24, 72, 441, 281, Qt::black,
                   MakeFont({"MS Sans Serif", 32, false, false}), kAqua, true);
  Memo2 = MakeMemo(form, "Memo2", 8, 48, 473, 361, kMoneyGreen, HelpPanelFont(), kNavy, false);

  BitBtn1 = MakeButton(form, "BitBtn1", 704, 408, 49, 41, QString());
  BitBtn1->setIcon(HelpButtonIcon());
  BitBtn1->setIconSize(QSize(18, 18));
  horizontal = MakeButton(form, "horizontal", 504, 88, 55, 33, QString());
  frontal = MakeButton(form, "frontal", 560, 88, 55, 33, QString());
  vertical = MakeButton(form, "vertical", 504, 120, 55, 33, QString());
  DePunta = MakeButton(form, "DePunta", 560, 120, 55, 33, QString());
  Perfil = MakeButton(form, "Perfil", 616, 88, 55, 33, QString());
  Oblicua = MakeButton(form, "Oblicua", 616, 120, 55, 33, QString());
  Shape2 = new TShape(kOrange, form);
  Place(Shape2, "Shape2", 494, 80, 267, 81);

  Label12 = MakeLabel(form, "Label12", 336, 424, 48, 16, QStringLiteral("Label12"), &kSans13,
                      &kYellow, false);
  const FontSpec sans16{"MS Sans Serif", 16, false, false};
  Label13 = MakeLabel(form, "Label13", 336, 440, 57, 20, QStringLiteral("Label13"), &sans16,
                      &kYellow, false);
  Label14 = MakeLabel(form, "Label14", 24, 432, 253, 13, QString(), &kSans11, &kAqua);
  Label15 = MakeLabel(form, "Label15", 504, 408, 48, 16, QString(), &kSans13, &kMoneyGreen);
  Label16 = MakeLabel(form, "Label16", 504, 432, 47, 16, QString(), &kSans13, &kMoneyGreen);
  trazaH = MakeLabel(form, "trazaH", 560, 408, 46, 16, QStringLiteral("trazaH"), &kSans13Bold,
                     &kWhite, true, Background::Transparent);
  trazaV = MakeLabel(form, "trazaV", 560, 432, 46, 16, QStringLiteral("trazaH"), &kSans13Bold,
                     &kWhite, true, Background::Transparent);
  Shape3 = new TShape(kYellow, form);
  Place(Shape3, "Shape3", 488, 400, 169, 57);
  paralela = MakeButton(form, "paralela", 672, 88, 57, 33, QString());
  Corta_L_T = MakeButton(form, "Corta_L_T", 672, 120, 57, 33, QString());

  // Controls with a window of their own lie above the drawn ones (paint box, labels, shapes);
  // among themselves a later one lies above an earlier one.
  const std::vector<QWidget*> windowed = {
      Button1,     Button2,     Button3,   Button4,   sAA,       sAL,        sAC,       sBA,
      sBL,         sBC,         TrackBar1, TrackBar2, TrackBar3, TrackBar4,  TrackBar5, TrackBar6,
      StaticText1, StaticText2, Memo1,     Memo2,     BitBtn1,   horizontal, frontal,   vertical,
      DePunta,     Perfil,      Oblicua,   paralela,  Corta_L_T,
  };
  for (QWidget* widget : windowed) widget->raise();

  // The picture takes the focus, by Tab right after the sliders or by a click, so that a screen
  // reader reads its description of the line the sliders have just set. It draws no focus frame:
  // its pixels stay those of the drawing.
  PaintBox1->setFocusPolicy(Qt::StrongFocus);

  const std::vector<QWidget*> tabOrder = {
      Button1,   Button2,     Button3,     Button4,   sAA,       sAL,       sAC,        sBA,
      sBL,       sBC,         TrackBar1,   TrackBar2, TrackBar3, TrackBar4, TrackBar5,  TrackBar6,
      PaintBox1, StaticText1, StaticText2, Memo1,     Memo2,     BitBtn1,   horizontal, frontal,
      vertical,  DePunta,     Perfil,      Oblicua,   paralela,  Corta_L_T,
  };
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm1::Retranslate() {
  setWindowTitle(QTr("TForm1", "Brelox de la recta"));

  const std::pair<QLabel*, const char*> captions[] = {
      {StaticText1, TrNoop("TForm1", "Punto A")},
      {StaticText2, TrNoop("TForm1", "Punto B")},
      {Label2, TrNoop("TForm1", "Abcisa")},
      {Label3, TrNoop("TForm1", "Alejamiento")},
      {Label4, TrNoop("TForm1", "Cota")},
      {Label5, TrNoop("TForm1", "Abcisa")},
      {Label6, TrNoop("TForm1", "Alejamiento")},
      {Label7, TrNoop("TForm1", "Cota")},
      {Label8, TrNoop("TForm1", "Brelox de la recta")},
      {Label9, TrNoop("TForm1", "Sistema diédrico: trazas de la recta")},
      {Label10, TrNoop("TForm1", "nombre:")},
      {Label11, TrNoop("TForm1", "definición:")},
      {Label14, TrNoop("TForm1", "Brelox de la recta · prácticas de Dibujo Técnico")},
      {Label15, TrNoop("TForm1", " traza H:")},
      {Label16, TrNoop("TForm1", " traza V:")},
  };
  for (const auto& [label, caption] : captions) {
    const QString text = QTr("TForm1", caption);
    if (label->text() == text) continue;
    label->setText(text);
    FitCaption(label);
  }

  const std::pair<QPushButton*, const char*> buttons[] = {
      {horizontal, TrNoop("TForm1", "horizontal")}, {frontal, TrNoop("TForm1", "frontal")},
      {vertical, TrNoop("TForm1", "Vertical")},     {DePunta, TrNoop("TForm1", "De Punta")},
      {Perfil, TrNoop("TForm1", "De Perfil")},      {Oblicua, TrNoop("TForm1", "Oblicua")},
      {paralela, TrNoop("TForm1", "Paralela")},     {Corta_L_T, TrNoop("TForm1", "Corta_L_T")},
  };
  for (const auto& [button, caption] : buttons) button->setText(QTr("TForm1", caption));

  // The panels: a text is laid out anew only when it changed, which keeps a selection.
  const auto panel = [](QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    const QString text = list.join(QLatin1Char('\n'));
    if (memo->toPlainText() != text) memo->setPlainText(text);
  };
  panel(Memo1, IntroductionLines());
  panel(Memo2, HelpLines());

  // The windows and the language menu the window opens.
  BotonVista3D->setText(QTr("TForm1", "Vista\n3D"));
  BotonVista3D->setAccessibleName(QTr("TForm1", "Vista 3D"));
  BotonVista3D->setToolTip(QTr("TForm1", "Vista 3D de la recta (F3)"));
  BotonPracticar->setText(QTr("TForm1", "Practicar"));
  BotonPracticar->setAccessibleName(QTr("TForm1", "Practicar"));
  BotonPracticar->setToolTip(QTr("TForm1", "Ejercicios con corrección (Ctrl+P)"));
  const std::pair<const char*, const char*> actions[] = {
      {"vista3DAction", TrNoop("TForm1", "Vista 3D")},
      {"practicarAction", TrNoop("TForm1", "Practicar")},
      {"fichasAction", TrNoop("TForm1", "Fichas…")},
  };
  for (const auto& [name, text] : actions) {
    if (auto* action = findChild<QAction*>(QLatin1String(name)))
      action->setText(QTr("TForm1", text));
  }
  if (auto* pictureExport = findChild<PictureExport*>()) pictureExport->Retranslate();
  RetranslateLanguageMenu();
  RetranslateConstructions();

  // The captions the session fills, then what assistive technology reads of them.
  session_->Retranslate();
  RetranslateReadout(*this);
}
