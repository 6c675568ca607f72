// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>
#include <utility>

#include "app/form1.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "app/shape.h"
#include "session/trace_words.h"

namespace {

void Describe(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void NameControls(TForm1& form) {
  const std::pair<QWidget*, const char*> names[] = {
      {&form, TrNoop("TForm1", "Brelox de la recta")},
      {form.PaintBox1, TrNoop("TForm1", "Dibujo diédrico")},
      {form.TrackBar1, TrNoop("TForm1", "Abcisa de A")},
      {form.TrackBar3, TrNoop("TForm1", "Alejamiento de A")},
      {form.TrackBar5, TrNoop("TForm1", "Cota de A")},
      {form.TrackBar2, TrNoop("TForm1", "Abcisa de B")},
      {form.TrackBar4, TrNoop("TForm1", "Alejamiento de B")},
      {form.TrackBar6, TrNoop("TForm1", "Cota de B")},
      {form.sAA, TrNoop("TForm1", "Abcisa de A")},
      {form.sAL, TrNoop("TForm1", "Alejamiento de A")},
      {form.sAC, TrNoop("TForm1", "Cota de A")},
      {form.sBA, TrNoop("TForm1", "Abcisa de B")},
      {form.sBL, TrNoop("TForm1", "Alejamiento de B")},
      {form.sBC, TrNoop("TForm1", "Cota de B")},
      {form.horizontal, TrNoop("TForm1", "Ejemplo: recta horizontal")},
      {form.frontal, TrNoop("TForm1", "Ejemplo: recta frontal")},
      {form.vertical, TrNoop("TForm1", "Ejemplo: recta vertical")},
      {form.DePunta, TrNoop("TForm1", "Ejemplo: recta de punta")},
      {form.Perfil, TrNoop("TForm1", "Ejemplo: recta de perfil")},
      {form.Oblicua, TrNoop("TForm1", "Ejemplo: recta oblicua")},
      {form.paralela, TrNoop("TForm1", "Ejemplo: recta paralela a la línea de tierra")},
      {form.Corta_L_T, TrNoop("TForm1", "Ejemplo: recta que corta a la línea de tierra")},
      {form.BitBtn1, TrNoop("TForm1", "Ayuda")},
      {form.Memo1, TrNoop("TForm1", "Presentación")},
      {form.Memo2, TrNoop("TForm1", "Ayuda del programa")},
      {form.Label8, TrNoop("TForm1", "Título")},
      {form.Label9, TrNoop("TForm1", "Subtítulo")},
      {form.Label14, TrNoop("TForm1", "Créditos")},
      {form.Label1, TrNoop("TForm1", "Rótulo sin texto")},
      {form.StaticText1, TrNoop("TForm1", "Punto A")},
      {form.StaticText2, TrNoop("TForm1", "Punto B")},
      {form.Label2, TrNoop("TForm1", "Rótulo de la abcisa de A")},
      {form.Label3, TrNoop("TForm1", "Rótulo del alejamiento de A")},
      {form.Label4, TrNoop("TForm1", "Rótulo de la cota de A")},
      {form.Label5, TrNoop("TForm1", "Rótulo de la abcisa de B")},
      {form.Label6, TrNoop("TForm1", "Rótulo del alejamiento de B")},
      {form.Label7, TrNoop("TForm1", "Rótulo de la cota de B")},
      {form.AA_, TrNoop("TForm1", "Valor de la abcisa de A")},
      {form.AL_, TrNoop("TForm1", "Valor del alejamiento de A")},
      {form.AC_, TrNoop("TForm1", "Valor de la cota de A")},
      {form.BA_, TrNoop("TForm1", "Valor de la abcisa de B")},
      {form.BL_, TrNoop("TForm1", "Valor del alejamiento de B")},
      {form.BC_, TrNoop("TForm1", "Valor de la cota de B")},
      {form.Label10, TrNoop("TForm1", "Rótulo del nombre")},
      {form.Label11, TrNoop("TForm1", "Rótulo de la definición")},
      {form.nombre, TrNoop("TForm1", "Nombre de la recta")},
      {form.def, TrNoop("TForm1", "Definición de la recta")},
      {form.Label15, TrNoop("TForm1", "Rótulo de la traza horizontal")},
      {form.Label16, TrNoop("TForm1", "Rótulo de la traza vertical")},
      {form.Shape1, TrNoop("TForm1", "Marco de la clasificación")},
      {form.Shape2, TrNoop("TForm1", "Marco de los ejemplos")},
      {form.Shape3, TrNoop("TForm1", "Marco de las trazas")},
  };
  for (const auto& [widget, name] : names) {
    const QString shown = QTr("TForm1", name);
    if (widget->accessibleName() != shown) widget->setAccessibleName(shown);
  }
}

/// The traces said in words, as both their name and description: "Traza horizontal: abscisa 80,
/// alejamiento 50".
void SayTraces(TForm1& form) {
  const struct {
    QLabel* label;
    TracePlane plane;
  } traces[] = {
      {form.trazaH, TracePlane::horizontal},
      {form.trazaV, TracePlane::vertical},
  };
  for (const auto& [label, plane] : traces) {
    const QString words = QString::fromStdString(form.session().TraceWordsOf(plane));
    if (label->accessibleName() != words) label->setAccessibleName(words);
    Describe(label, words);
  }
}

/// A label's accessible name replaces its caption for assistive technology, so the captions
/// that change with the line are repeated in their descriptions.
void Refresh(TForm1& form) {
  for (QLabel* label :
       {form.AA_, form.AL_, form.AC_, form.BA_, form.BL_, form.BC_, form.nombre, form.def}) {
    Describe(label, label->text().trimmed());
  }
  SayTraces(form);
  const QString text = QString::fromStdString(form.session().Readout());
  Describe(form.PaintBox1, text);
  if (form.PaintBox1->toolTip() != text) form.PaintBox1->setToolTip(text);
}

/// The main window is a frame, not a filler inside the application, and the drawing a picture.
QAccessibleInterface* WindowRoles(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("TForm1")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (className == QLatin1String("TPaintBox")) {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = (QAccessible::installFactory(WindowRoles), true);
  (void)installed;
}

void InstallReadout(TForm1& form) {
  // The captions beside the sliders label them for assistive technology; none holds a mnemonic,
  // so no key reaches a slider through them.
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {form.Label2, form.TrackBar1}, {form.Label3, form.TrackBar3}, {form.Label4, form.TrackBar5},
      {form.Label5, form.TrackBar2}, {form.Label6, form.TrackBar4}, {form.Label7, form.TrackBar6},
  };
  for (const auto& [label, slider] : buddies) label->setBuddy(slider);
  RetranslateReadout(form);
  QObject::connect(&form, &TForm1::recomputed, &form, [&form] { Refresh(form); });
}

void RefreshReadout(TForm1& form) { Refresh(form); }

void RetranslateReadout(TForm1& form) {
  NameControls(form);
  Refresh(form);
}
