// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practicar.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include "app/line_picture.h"
#include "app/worksheet_dialog.h"
#include "geometry/line_state.h"

namespace {

// The button's place: right of the subtitle, above the examples' frame.
constexpr int kButtonLeft = 672;
constexpr int kButtonTop = 56;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 21;
constexpr int kMaxSeed = 999999;

const QColor kRight(0, 110, 0);
const QColor kWrong(180, 0, 0);

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString PointText(const char* name, std::int32_t x, std::int32_t d, std::int32_t z) {
  return QStringLiteral("%1 (%2, %3, %4)").arg(QLatin1String(name)).arg(x).arg(d).arg(z);
}

QLabel* Notice(QWidget* parent, const char* name, const QString& accessible) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setAccessibleName(accessible);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setMinimumWidth(220);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, kWrong);
  label->setPalette(pal);
  label->hide();
  return label;
}

/// Shows a message next to its field, or hides the label when there is none.
void ShowNotice(QLabel* label, const QString& message) {
  label->setText(message);
  label->setVisible(!message.isEmpty());
}

}  // namespace

Practicar::Practicar(TForm1& form) : QDialog(&form, Qt::Window), form_(form) {
  setObjectName(QStringLiteral("Practicar"));
  setWindowTitle(QStringLiteral("Practicar · Brelox de la recta"));
  setAccessibleName(QStringLiteral("Practicar"));
  setModal(false);
  BuildControls();
  semilla->setValue(static_cast<int>(QRandomGenerator::global()->bounded(kMaxSeed + 1)));
  NewExercise();
}

Practicar::~Practicar() = default;

void Practicar::BuildControls() {
  const auto named = [](QWidget* widget, const char* name, const QString& accessible) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessible);
  };

  tipoPractica = new QComboBox(this);
  named(tipoPractica, "tipoPractica", QStringLiteral("Tipo de recta"));
  for (int k = 0; k < kLineKindCount; ++k) {
    tipoPractica->addItem(Q(KindLabel(static_cast<LineKind>(k))), k);
  }
  tipoPractica->setCurrentIndex(static_cast<int>(LineKind::cualquiera));
  semilla = new QSpinBox(this);
  named(semilla, "semilla", QStringLiteral("Semilla del ejercicio"));
  semilla->setRange(0, kMaxSeed);
  semilla->setToolTip(QStringLiteral("La misma semilla y el mismo tipo dan el mismo ejercicio."));
  nuevaSemilla = new QPushButton(QStringLiteral("N&uevo"), this);
  named(nuevaSemilla, "nuevaSemilla", QStringLiteral("Nuevo ejercicio con otra semilla"));

  modoCoordenadas = new QRadioButton(QStringLiteral("C&oordenadas"), this);
  named(modoCoordenadas, "modoCoordenadas", QStringLiteral("Modo: coordenadas de A y B"));
  modoDibujo = new QRadioButton(QStringLiteral("&Dibujo"), this);
  named(modoDibujo, "modoDibujo", QStringLiteral("Modo: solo el dibujo"));
  auto* modes = new QButtonGroup(this);
  modes->addButton(modoCoordenadas);
  modes->addButton(modoDibujo);
  modoCoordenadas->setChecked(true);

  enunciado = new QLabel(this);
  named(enunciado, "enunciado", QStringLiteral("Enunciado"));
  enunciado->setTextFormat(Qt::PlainText);
  enunciado->setWordWrap(true);
  enunciado->setTextInteractionFlags(Qt::TextSelectableByMouse);
  dibujoPractica = new QLabel(this);
  named(dibujoPractica, "dibujoPractica", QStringLiteral("Dibujo diédrico del ejercicio"));
  dibujoPractica->setFixedSize(Session::kPictureWidth, Session::kPictureHeight);
  dibujoPractica->hide();

  respuestaNombre = new QComboBox(this);
  named(respuestaNombre, "respuestaNombre", QStringLiteral("Nombre de la recta"));
  respuestaNombre->addItem(QString());
  for (const std::string& name : LineNames()) respuestaNombre->addItem(Q(name));
  respuestaTrazaH = new QLineEdit(this);
  named(respuestaTrazaH, "respuestaTrazaH", QStringLiteral("Traza horizontal"));
  respuestaTrazaH->setPlaceholderText(QStringLiteral("abscisa, alejamiento o «no tiene»"));
  respuestaTrazaV = new QLineEdit(this);
  named(respuestaTrazaV, "respuestaTrazaV", QStringLiteral("Traza vertical"));
  respuestaTrazaV->setPlaceholderText(QStringLiteral("abscisa, cota o «no tiene»"));
  respuestaCuadrantes = new QLineEdit(this);
  named(respuestaCuadrantes, "respuestaCuadrantes", QStringLiteral("Cuadrantes que atraviesa"));
  respuestaCuadrantes->setPlaceholderText(QStringLiteral("p. ej. II, I, IV"));
  avisoNombre = Notice(this, "avisoNombre", QStringLiteral("Aviso del nombre"));
  avisoTrazaH = Notice(this, "avisoTrazaH", QStringLiteral("Aviso de la traza horizontal"));
  avisoTrazaV = Notice(this, "avisoTrazaV", QStringLiteral("Aviso de la traza vertical"));
  avisoCuadrantes = Notice(this, "avisoCuadrantes", QStringLiteral("Aviso de los cuadrantes"));

  comprobar = new QPushButton(QStringLiteral("Co&mprobar"), this);
  named(comprobar, "comprobar", QStringLiteral("Comprobar la respuesta"));
  comprobar->setDefault(true);
  verSolucion = new QPushButton(QStringLiteral("&Ver solución"), this);
  named(verSolucion, "verSolucion", QStringLiteral("Ver la solución"));
  verSolucion->setAutoDefault(false);
  fichas = new QPushButton(QStringLiteral("&Fichas…"), this);
  named(fichas, "fichas", QStringLiteral("Hacer fichas en PDF"));
  fichas->setAutoDefault(false);
  fichas->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  fichas->setToolTip(QStringLiteral("Fichas para imprimir, con sus soluciones (Ctrl+Mayús+P)"));
  nuevaSemilla->setAutoDefault(false);

  veredicto = new QListWidget(this);
  named(veredicto, "veredicto", QStringLiteral("Veredicto"));
  veredicto->setWordWrap(true);
  veredicto->setMinimumHeight(96);
  solucion = new QLabel(this);
  named(solucion, "solucion", QStringLiteral("Solución"));
  solucion->setTextFormat(Qt::PlainText);
  solucion->hide();
  puntuacion = new QLabel(this);
  named(puntuacion, "puntuacion", QStringLiteral("Puntuación"));
  puntuacion->setTextFormat(Qt::PlainText);

  // Layout: the exercise on top, the answer in a grid with each field's notice beside it, the
  // buttons, the verdict and the score.
  auto* chooser = new QHBoxLayout;
  auto* kindLabel = new QLabel(QStringLiteral("&Tipo:"), this);
  kindLabel->setBuddy(tipoPractica);
  auto* seedLabel = new QLabel(QStringLiteral("&Semilla:"), this);
  seedLabel->setBuddy(semilla);
  chooser->addWidget(kindLabel);
  chooser->addWidget(tipoPractica, 1);
  chooser->addWidget(seedLabel);
  chooser->addWidget(semilla);
  chooser->addWidget(nuevaSemilla);
  auto* modeRow = new QHBoxLayout;
  modeRow->addWidget(new QLabel(QStringLiteral("Modo:"), this));
  modeRow->addWidget(modoCoordenadas);
  modeRow->addWidget(modoDibujo);
  modeRow->addStretch(1);

  auto* answer = new QGridLayout;
  const struct {
    const char* caption;
    QWidget* field;
    QLabel* notice;
  } rows[] = {
      {"&Nombre:", respuestaNombre, avisoNombre},
      {"Traza &H:", respuestaTrazaH, avisoTrazaH},
      {"Traza &V:", respuestaTrazaV, avisoTrazaV},
      {"Cu&adrantes:", respuestaCuadrantes, avisoCuadrantes},
  };
  int row = 0;
  for (const auto& r : rows) {
    auto* caption = new QLabel(QString::fromUtf8(r.caption), this);
    caption->setBuddy(r.field);
    answer->addWidget(caption, row, 0);
    answer->addWidget(r.field, row, 1);
    answer->addWidget(r.notice, row, 2);
    ++row;
  }
  answer->setColumnStretch(1, 1);
  answer->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(comprobar);
  buttons->addWidget(verSolucion);
  buttons->addStretch(1);
  buttons->addWidget(fichas);

  auto* page = new QVBoxLayout(this);
  page->addLayout(chooser);
  page->addLayout(modeRow);
  page->addWidget(enunciado);
  page->addWidget(dibujoPractica, 0, Qt::AlignHCenter);
  page->addLayout(answer);
  page->addLayout(buttons);
  page->addWidget(veredicto);
  page->addWidget(solucion);
  page->addWidget(puntuacion);
  page->setSizeConstraint(QLayout::SetMinimumSize);

  const QWidget* order[] = {
      tipoPractica,    semilla,         nuevaSemilla,    modoCoordenadas,     modoDibujo,
      respuestaNombre, respuestaTrazaH, respuestaTrazaV, respuestaCuadrantes, comprobar,
      verSolucion,     fichas,          veredicto};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
  }

  connect(tipoPractica, &QComboBox::currentIndexChanged, this, &Practicar::NewExercise);
  connect(semilla, &QSpinBox::valueChanged, this, &Practicar::NewExercise);
  connect(nuevaSemilla, &QPushButton::clicked, this, &Practicar::NuevaSemilla);
  connect(modoDibujo, &QRadioButton::toggled, this, &Practicar::ShowExercise);
  connect(comprobar, &QPushButton::clicked, this, &Practicar::Comprobar);
  connect(verSolucion, &QPushButton::clicked, this, &Practicar::VerSolucion);
  connect(fichas, &QPushButton::clicked, this, &Practicar::AbrirFichas);
}

PracticeMode Practicar::Mode() const {
  return modoDibujo->isChecked() ? PracticeMode::Picture : PracticeMode::Coordinates;
}

void Practicar::NewExercise() {
  const auto kind = static_cast<LineKind>(tipoPractica->currentData().toInt());
  exercise_ = MakeExercise(kind, static_cast<std::uint32_t>(semilla->value()));
  settled_ = false;
  respuestaNombre->setCurrentIndex(0);
  respuestaTrazaH->clear();
  respuestaTrazaV->clear();
  respuestaCuadrantes->clear();
  for (QLabel* notice : {avisoNombre, avisoTrazaH, avisoTrazaV, avisoCuadrantes}) {
    ShowNotice(notice, QString());
  }
  veredicto->clear();
  solucion->clear();
  solucion->hide();
  ShowExercise();
  ShowScore();
}

void Practicar::ShowExercise() {
  const LinePoints& p = exercise_.points;
  if (Mode() == PracticeMode::Coordinates) {
    enunciado->setText(PointText("A", p.ax, p.ad, p.az) + QStringLiteral("   ") +
                       PointText("B", p.bx, p.bd, p.bz) +
                       QStringLiteral("\nCoordenadas: abscisa, alejamiento y cota. Nombre la "
                                      "recta AB y dé sus trazas y los cuadrantes que atraviesa."));
    dibujoPractica->hide();
    dibujoPractica->clear();
  } else {
    enunciado->setText(
        QStringLiteral("Lea la recta en el dibujo: nómbrela y dé sus trazas y los cuadrantes que "
                       "atraviesa. En las trazas se admiten 5 unidades de diferencia."));
    dibujoPractica->setPixmap(QPixmap::fromImage(DrawLinePicture(p)));
    dibujoPractica->show();
  }
  // The window fits what it shows: tall with the picture, short without it.
  if (isVisible()) adjustSize();
}

void Practicar::ShowScore() {
  puntuacion->setText(QStringLiteral("Aciertos: %1 · Fallos: %2 · Racha: %3")
                          .arg(score_.right)
                          .arg(score_.wrong)
                          .arg(score_.streak));
}

void Practicar::Comprobar() {
  const int nameIndex = respuestaNombre->currentIndex();
  const Parsed<TraceReading> h = ParseTrace(respuestaTrazaH->text().toStdString(), 'H');
  const Parsed<TraceReading> v = ParseTrace(respuestaTrazaV->text().toStdString(), 'V');
  const Parsed<std::vector<int>> quadrants =
      ParseQuadrants(respuestaCuadrantes->text().toStdString());
  ShowNotice(avisoNombre,
             nameIndex <= 0 ? QStringLiteral("Elija el nombre de la recta.") : QString());
  ShowNotice(avisoTrazaH, Q(h.error));
  ShowNotice(avisoTrazaV, Q(v.error));
  ShowNotice(avisoCuadrantes, Q(quadrants.error));
  // What cannot be read is no answer: nothing is checked and the score stays.
  if (nameIndex <= 0 || !h.value || !v.value || !quadrants.value) {
    veredicto->clear();
    return;
  }

  Answer answer;
  answer.name = respuestaNombre->currentText().toStdString();
  answer.h = *h.value;
  answer.v = *v.value;
  answer.quadrants = *quadrants.value;
  const Verdict verdict = CheckAnswer(exercise_, answer, Mode());

  veredicto->clear();
  for (const ItemVerdict* item : {&verdict.name, &verdict.h, &verdict.v, &verdict.quadrants}) {
    auto* line = new QListWidgetItem(
        (item->right ? QStringLiteral("✔ ") : QStringLiteral("✘ ")) + Q(item->text), veredicto);
    line->setForeground(item->right ? kRight : kWrong);
  }
  if (settled_) {
    new QListWidgetItem(
        QStringLiteral("Este ejercicio ya cuenta en la puntuación: pulse «Nuevo» para otro."),
        veredicto);
  } else {
    score_.Record(verdict.AllRight());
    settled_ = true;
    ShowScore();
  }
}

void Practicar::VerSolucion() {
  QStringList lines;
  for (const std::string& line : Solution(exercise_)) lines << Q(line);
  solucion->setText(lines.join(QLatin1Char('\n')));
  solucion->show();
  settled_ = true;
  // The main window draws the line in full; it may never have been set up for drawing.
  Session& session = form_.session();
  if (!session.CanvasAttached()) session.FormActivate();
  session.LoadLine(exercise_.points);
}

void Practicar::NuevaSemilla() {
  int seed = semilla->value();
  while (seed == semilla->value()) {
    seed = static_cast<int>(QRandomGenerator::global()->bounded(kMaxSeed + 1));
  }
  semilla->setValue(seed);
}

void Practicar::AbrirFichas() {
  const auto kind = static_cast<LineKind>(tipoPractica->currentData().toInt());
  OpenWorksheetDialog(form_)->Suggest(kind, semilla->value());
}

void Practicar::showEvent(QShowEvent* event) {
  if (!ownWindow_) ownWindow_.emplace(form_);
  QDialog::showEvent(event);
}

void Practicar::hideEvent(QHideEvent* event) {
  ownWindow_.reset();
  QDialog::hideEvent(event);
}

void InstallPractice(TForm1& form) {
  auto* button = new QPushButton(QStringLiteral("Practicar"), &form);
  button->setObjectName(QStringLiteral("BotonPracticar"));
  button->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  button->setAccessibleName(QStringLiteral("Practicar"));
  button->setToolTip(QStringLiteral("Ejercicios con corrección (Ctrl+P)"));
  button->setAutoDefault(false);
  button->raise();
  // Last in the window's tab order, after the 3D view's button where there is one.
  QWidget* last =
      form.findChild<QWidget*>(QStringLiteral("BotonVista3D"), Qt::FindDirectChildrenOnly);
  if (last == nullptr) last = form.Corta_L_T;
  QWidget::setTabOrder(last, button);

  const auto open = [&form] {
    auto* window = form.findChild<Practicar*>();
    if (window == nullptr) window = new Practicar(form);
    window->show();
    window->raise();
    window->activateWindow();
  };
  auto* practice = new QAction(QStringLiteral("Practicar"), &form);
  practice->setObjectName(QStringLiteral("practicarAction"));
  practice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  practice->setShortcutContext(Qt::WindowShortcut);
  form.addAction(practice);
  auto* sheets = new QAction(QStringLiteral("Fichas…"), &form);
  sheets->setObjectName(QStringLiteral("fichasAction"));
  sheets->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  sheets->setShortcutContext(Qt::WindowShortcut);
  form.addAction(sheets);

  QObject::connect(button, &QPushButton::clicked, &form, open);
  QObject::connect(practice, &QAction::triggered, &form, open);
  QObject::connect(sheets, &QAction::triggered, &form, [&form] { OpenWorksheetDialog(form); });
}
