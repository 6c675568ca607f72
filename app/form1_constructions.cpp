// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions of the chapter of the line on the desktop: a button under the picture opens
// a small panel of their own (F4 too), with a switch for each, the places of C and of the
// profile plane, and what they report. The designed window keeps its size and layout.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/form1.h"
#include "app/language.h"
#include "app/readout.h"

namespace {

constexpr int kButtonLeft = 396;
constexpr int kButtonTop = 428;
constexpr int kButtonWidth = 85;
constexpr int kButtonHeight = 25;
constexpr int kPanelWidth = 300;
// The switches and the places are written to the settings file this long after the last
// change, so that a slider's drag writes once.
constexpr int kRememberDelayMs = 400;

const QString kShownKey = QStringLiteral("construcciones");
const QString kPointKey = QStringLiteral("abscisaC");
const QString kProfileKey = QStringLiteral("abscisaPerfil");

QCheckBox* MakeSwitch(QWidget* panel, const char* name) {
  auto* box = new QCheckBox(panel);
  box->setObjectName(QLatin1String(name));
  return box;
}

QSlider* MakePlace(QWidget* panel, const char* name, int minimum, int maximum, int value) {
  auto* slider = new QSlider(Qt::Horizontal, panel);
  slider->setObjectName(QLatin1String(name));
  slider->setRange(minimum, maximum);
  slider->setValue(value);
  slider->setPageStep(10);
  return slider;
}

QLabel* MakeCaption(QWidget* panel, const char* name) {
  auto* label = new QLabel(panel);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

/// The switches as the settings file keeps them: the names of those on, comma-separated.
QString ShownSetting(const Constructions& shown) {
  QStringList on;
  if (shown.bisectors) on << QStringLiteral("bisectores");
  if (shown.trueLength) on << QStringLiteral("magnitud");
  if (shown.thirdProjection) on << QStringLiteral("perfil");
  if (shown.pointOnLine) on << QStringLiteral("puntoC");
  return on.join(QLatin1Char(','));
}

/// The constructions the settings file remembers; the places are kept within their ranges.
Constructions RememberedConstructions() {
  Constructions shown;
  const QStringList on = RememberedSetting(kShownKey).split(QLatin1Char(','));
  shown.bisectors = on.contains(QStringLiteral("bisectores"));
  shown.trueLength = on.contains(QStringLiteral("magnitud"));
  shown.thirdProjection = on.contains(QStringLiteral("perfil"));
  shown.pointOnLine = on.contains(QStringLiteral("puntoC"));
  bool ok = false;
  const int point = RememberedSetting(kPointKey).toInt(&ok);
  if (ok) shown.pointAbscissa = std::clamp(point, kPointAbscissaMin, kPointAbscissaMax);
  const int profile = RememberedSetting(kProfileKey).toInt(&ok);
  if (ok) shown.profileAbscissa = std::clamp(profile, kProfileAbscissaMin, kProfileAbscissaMax);
  return shown;
}

}  // namespace

void TForm1::BuildConstructions() {
  BotonConstrucciones = new QPushButton(this);
  BotonConstrucciones->setObjectName(QStringLiteral("BotonConstrucciones"));
  BotonConstrucciones->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  BotonConstrucciones->setAutoDefault(false);

  panelConstrucciones = new QWidget(this, Qt::Tool);
  panelConstrucciones->setObjectName(QStringLiteral("panelConstrucciones"));
  panelConstrucciones->setFixedWidth(kPanelWidth);
  const Constructions shown = RememberedConstructions();
  verBisectores = MakeSwitch(panelConstrucciones, "verBisectores");
  verMagnitud = MakeSwitch(panelConstrucciones, "verMagnitud");
  verTerceraProyeccion = MakeSwitch(panelConstrucciones, "verTerceraProyeccion");
  verPuntoC = MakeSwitch(panelConstrucciones, "verPuntoC");
  verBisectores->setChecked(shown.bisectors);
  verMagnitud->setChecked(shown.trueLength);
  verTerceraProyeccion->setChecked(shown.thirdProjection);
  verPuntoC->setChecked(shown.pointOnLine);
  abscisaC = MakePlace(panelConstrucciones, "abscisaC", kPointAbscissaMin, kPointAbscissaMax,
                       shown.pointAbscissa);
  abscisaPerfil = MakePlace(panelConstrucciones, "abscisaPerfil", kProfileAbscissaMin,
                            kProfileAbscissaMax, shown.profileAbscissa);
  etiquetaAbscisaC = new QLabel(panelConstrucciones);
  etiquetaAbscisaPerfil = new QLabel(panelConstrucciones);
  etiquetaAbscisaC->setBuddy(abscisaC);
  etiquetaAbscisaPerfil->setBuddy(abscisaPerfil);
  bisectores = MakeCaption(panelConstrucciones, "bisectores");
  magnitud = MakeCaption(panelConstrucciones, "magnitud");
  puntoC = MakeCaption(panelConstrucciones, "puntoC");

  auto* layout = new QVBoxLayout(panelConstrucciones);
  layout->addWidget(verBisectores);
  layout->addWidget(bisectores);
  layout->addWidget(verMagnitud);
  layout->addWidget(magnitud);
  layout->addWidget(verTerceraProyeccion);
  layout->addWidget(etiquetaAbscisaPerfil);
  layout->addWidget(abscisaPerfil);
  layout->addWidget(verPuntoC);
  layout->addWidget(etiquetaAbscisaC);
  layout->addWidget(abscisaC);
  layout->addWidget(puntoC);

  auto* remember = new QTimer(this);
  remember->setSingleShot(true);
  remember->setInterval(kRememberDelayMs);
  connect(remember, &QTimer::timeout, this, [this] {
    const Constructions& now = session_->Shown();
    RememberSetting(kShownKey, ShownSetting(now));
    RememberSetting(kPointKey, QString::number(now.pointAbscissa));
    RememberSetting(kProfileKey, QString::number(now.profileAbscissa));
  });
  const auto changed = [this, remember] {
    session_->SetConstructions(ChosenConstructions());
    RefreshReadout(*this);
    remember->start();
  };
  for (QCheckBox* box : {verBisectores, verMagnitud, verTerceraProyeccion, verPuntoC}) {
    connect(box, &QCheckBox::toggled, this, changed);
  }
  for (QSlider* slider : {abscisaC, abscisaPerfil}) {
    connect(slider, &QSlider::valueChanged, this, changed);
  }

  auto* open = new QAction(this);
  open->setObjectName(QStringLiteral("construccionesAction"));
  open->setShortcut(QKeySequence(Qt::Key_F4));
  addAction(open);
  const auto show = [this] {
    if (!panelConstrucciones->isVisible()) {
      panelConstrucciones->adjustSize();
      panelConstrucciones->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    panelConstrucciones->show();
    panelConstrucciones->raise();
  };
  connect(open, &QAction::triggered, this, show);
  connect(BotonConstrucciones, &QPushButton::clicked, this, show);

  session_->SetConstructions(shown);
}

Constructions TForm1::ChosenConstructions() const {
  Constructions shown;
  shown.bisectors = verBisectores->isChecked();
  shown.trueLength = verMagnitud->isChecked();
  shown.thirdProjection = verTerceraProyeccion->isChecked();
  shown.pointOnLine = verPuntoC->isChecked();
  shown.pointAbscissa = abscisaC->value();
  shown.profileAbscissa = abscisaPerfil->value();
  return shown;
}

void TForm1::RetranslateConstructions() {
  BotonConstrucciones->setText(QTr("TForm1", "Construir"));
  BotonConstrucciones->setAccessibleName(QTr("TForm1", "Construcciones"));
  BotonConstrucciones->setToolTip(
      QTr("TForm1", "Bisectores, verdadera magnitud, perfil y punto C (F4)"));
  panelConstrucciones->setWindowTitle(QTr("TForm1", "Construcciones"));
  verBisectores->setText(QTr("TForm1", "Puntos en los bisectores"));
  verMagnitud->setText(QTr("TForm1", "Verdadera magnitud y ángulos"));
  verTerceraProyeccion->setText(QTr("TForm1", "Tercera proyección"));
  verPuntoC->setText(QTr("TForm1", "Punto C de la recta"));
  etiquetaAbscisaC->setText(QTr("TForm1", "Abscisa de C (alejamiento en una recta de perfil)"));
  etiquetaAbscisaC->setWordWrap(true);
  etiquetaAbscisaPerfil->setText(QTr("TForm1", "Abscisa del plano de perfil"));
  abscisaC->setAccessibleName(QTr("TForm1", "Abscisa de C"));
  abscisaPerfil->setAccessibleName(QTr("TForm1", "Abscisa del plano de perfil"));
  ConstructionCaptionsChanged();
}

void TForm1::ConstructionCaptionsChanged() {
  if (bisectores == nullptr) return;  // the session reports before the panel is built
  const ConstructionTexts& texts = session_->ConstructionCaptionTexts();
  const std::pair<QLabel*, const std::string*> captions[] = {
      {bisectores, &texts.bisectors}, {magnitud, &texts.trueLength}, {puntoC, &texts.pointC}};
  for (const auto& [label, text] : captions) {
    label->setText(QString::fromStdString(*text));
    label->setVisible(!text->empty());
  }
}
