// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practicar.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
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
#include <QScrollArea>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/practice_picture.h"
#include "app/window_position.h"
#include "app/worksheet_dialog.h"
#include "geometry/line_state.h"
#include "words/classification.h"

namespace {

constexpr int kMaxSeed = static_cast<int>(kMaxPracticeSeed);

// The window's size where the screen has room, frame included: the picture mode's whole page.
constexpr int kPreferredWidth = 960;
constexpr int kPreferredHeight = 660;
constexpr int kMinimumHeight = 300;

const QColor kRight(0, 110, 0);
const QColor kWrong(180, 0, 0);

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QLabel* Notice(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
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
  setModal(false);
  BuildControls();
  auto* close = new QAction(this);
  close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
  close->setShortcutContext(Qt::WindowShortcut);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  Retranslate();
  semilla->setValue(static_cast<int>(QRandomGenerator::global()->bounded(kMaxSeed + 1)));
  NewExercise();
}

Practicar::~Practicar() = default;

void Practicar::BuildControls() {
  const auto named = [](QWidget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
  };

  // The texts are set by Retranslate; the lists are filled there too.
  tipoPractica = new QComboBox(this);
  named(tipoPractica, "tipoPractica");
  for (int k = 0; k < kLineKindCount; ++k) tipoPractica->addItem(QString(), k);
  tipoPractica->setCurrentIndex(static_cast<int>(LineKind::cualquiera));
  semilla = new QSpinBox(this);
  named(semilla, "semilla");
  semilla->setRange(0, kMaxSeed);
  nuevaSemilla = new QPushButton(this);
  named(nuevaSemilla, "nuevaSemilla");

  modoCoordenadas = new QRadioButton(this);
  named(modoCoordenadas, "modoCoordenadas");
  modoDibujo = new QRadioButton(this);
  named(modoDibujo, "modoDibujo");
  auto* modes = new QButtonGroup(this);
  modes->addButton(modoCoordenadas);
  modes->addButton(modoDibujo);
  modoConstruir = new QRadioButton(this);
  named(modoConstruir, "modoConstruir");
  modes->addButton(modoConstruir);
  modoCoordenadas->setChecked(true);

  enunciado = new QLabel(this);
  named(enunciado, "enunciado");
  enunciado->setTextFormat(Qt::PlainText);
  enunciado->setWordWrap(true);
  enunciado->setTextInteractionFlags(Qt::TextSelectableByMouse);
  dibujoPractica = new QLabel(this);
  named(dibujoPractica, "dibujoPractica");
  dibujoPractica->setFixedSize(Session::kPictureWidth, Session::kPictureHeight);
  dibujoPractica->hide();

  respuestaNombre = new QComboBox(this);
  named(respuestaNombre, "respuestaNombre");
  respuestaNombre->addItem(QString());
  for (std::size_t i = 0; i < LineNames().size(); ++i) respuestaNombre->addItem(QString());
  respuestaTrazaH = new QLineEdit(this);
  named(respuestaTrazaH, "respuestaTrazaH");
  respuestaTrazaV = new QLineEdit(this);
  named(respuestaTrazaV, "respuestaTrazaV");
  respuestaCuadrantes = new QLineEdit(this);
  named(respuestaCuadrantes, "respuestaCuadrantes");
  avisoNombre = Notice(this, "avisoNombre");
  avisoTrazaH = Notice(this, "avisoTrazaH");
  avisoTrazaV = Notice(this, "avisoTrazaV");
  avisoCuadrantes = Notice(this, "avisoCuadrantes");

  comprobar = new QPushButton(this);
  named(comprobar, "comprobar");
  comprobar->setDefault(true);
  verSolucion = new QPushButton(this);
  named(verSolucion, "verSolucion");
  verSolucion->setAutoDefault(false);
  fichas = new QPushButton(this);
  named(fichas, "fichas");
  fichas->setAutoDefault(false);
  nuevaSemilla->setAutoDefault(false);

  veredicto = new QListWidget(this);
  named(veredicto, "veredicto");
  veredicto->setWordWrap(true);
  veredicto->setMinimumHeight(96);
  solucion = new QLabel(this);
  named(solucion, "solucion");
  solucion->setTextFormat(Qt::PlainText);
  solucion->hide();
  puntuacion = new QLabel(this);
  named(puntuacion, "puntuacion");
  puntuacion->setTextFormat(Qt::PlainText);

  // Layout: the exercise on top, the answer in a grid with each field's notice beside it, the
  // buttons, the verdict and the score.
  auto* chooser = new QHBoxLayout;
  rotuloTipo = new QLabel(this);
  rotuloTipo->setBuddy(tipoPractica);
  rotuloSemilla = new QLabel(this);
  rotuloSemilla->setBuddy(semilla);
  chooser->addWidget(rotuloTipo);
  chooser->addWidget(tipoPractica, 1);
  chooser->addWidget(rotuloSemilla);
  chooser->addWidget(semilla);
  chooser->addWidget(nuevaSemilla);
  auto* modeRow = new QHBoxLayout;
  rotuloModo = new QLabel(this);
  modeRow->addWidget(rotuloModo);
  modeRow->addWidget(modoCoordenadas);
  modeRow->addWidget(modoDibujo);
  modeRow->addWidget(modoConstruir);
  modeRow->addStretch(1);

  auto* answer = new QGridLayout;
  const struct {
    QWidget* field;
    QLabel* notice;
  } rows[] = {
      {respuestaNombre, avisoNombre},
      {respuestaTrazaH, avisoTrazaH},
      {respuestaTrazaV, avisoTrazaV},
      {respuestaCuadrantes, avisoCuadrantes},
  };
  int row = 0;
  for (const auto& r : rows) {
    auto* caption = new QLabel(this);
    caption->setBuddy(r.field);
    rotulosRespuesta[row] = caption;
    answer->addWidget(caption, row, 0);
    answer->addWidget(r.field, row, 1);
    answer->addWidget(r.notice, row, 2);
    ++row;
  }
  BuildChapterFields(answer, row);
  answer->setColumnStretch(1, 1);
  answer->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(comprobar);
  buttons->addWidget(verSolucion);
  buttons->addStretch(1);
  buttons->addWidget(fichas);

  // The picture stands left of the answer, so that the window stays low enough for a laptop's
  // screen; the page scrolls inside the window where a screen is smaller still. Notices and the
  // solution keep their room while hidden: feedback never changes the window's size.
  for (QWidget* kept : {static_cast<QWidget*>(avisoNombre), static_cast<QWidget*>(avisoTrazaH),
                        static_cast<QWidget*>(avisoTrazaV), static_cast<QWidget*>(avisoCuadrantes),
                        static_cast<QWidget*>(solucion)}) {
    QSizePolicy policy = kept->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    kept->setSizePolicy(policy);
  }
  solucion->setWordWrap(true);
  auto* answerSide = new QVBoxLayout;
  answerSide->addLayout(answer);
  answerSide->addLayout(buttons);
  answerSide->addWidget(veredicto, 1);
  answerSide->addWidget(solucion);
  paginaRespuesta = new QWidget;
  auto* work = new QHBoxLayout(paginaRespuesta);
  work->setContentsMargins(0, 0, 0, 0);
  work->addWidget(dibujoPractica, 0, Qt::AlignTop);
  work->addLayout(answerSide, 1);

  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("paginaPractica"));
  auto* page = new QVBoxLayout(content);
  page->addLayout(chooser);
  page->addLayout(modeRow);
  page->addWidget(enunciado);
  page->addWidget(paginaRespuesta, 1);
  page->addWidget(puntuacion);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("desplazamientoPractica"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls, which it scrolls into sight
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);

  const QWidget* order[] = {tipoPractica,
                            semilla,
                            nuevaSemilla,
                            modoCoordenadas,
                            modoDibujo,
                            modoConstruir,
                            respuestaNombre,
                            respuestaTrazaH,
                            respuestaTrazaV,
                            respuestaCuadrantes,
                            respuestasCapitulo[0],
                            respuestasCapitulo[1],
                            respuestasCapitulo[2],
                            respuestasCapitulo[3],
                            respuestasCapitulo[4],
                            respuestasCapitulo[5],
                            comprobar,
                            verSolucion,
                            fichas,
                            veredicto};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
  }
  page->insertWidget(page->indexOf(paginaRespuesta) + 1, BuildConstruct(), 1);

  connect(tipoPractica, &QComboBox::currentIndexChanged, this, &Practicar::NewExercise);
  connect(semilla, &QSpinBox::valueChanged, this, &Practicar::NewExercise);
  connect(nuevaSemilla, &QPushButton::clicked, this, &Practicar::NuevaSemilla);
  // Another mode asks anew: the answers typed for the other one go.
  connect(modoDibujo, &QRadioButton::toggled, this, &Practicar::NewExercise);
  connect(modoConstruir, &QRadioButton::toggled, this, &Practicar::NewExercise);
  connect(comprobar, &QPushButton::clicked, this, &Practicar::Comprobar);
  connect(verSolucion, &QPushButton::clicked, this, &Practicar::VerSolucion);
  connect(fichas, &QPushButton::clicked, this, &Practicar::AbrirFichas);
}

void Practicar::Retranslate() {
  setWindowTitle(QTr("Practicar", "Practicar · Brelox de la recta"));
  setAccessibleName(QTr("TForm1", "Practicar"));
  const std::pair<QWidget*, const char*> names[] = {
      {tipoPractica, TrNoop("Practicar", "Tipo de recta")},
      {semilla, TrNoop("Practicar", "Semilla del ejercicio")},
      {nuevaSemilla, TrNoop("Practicar", "Nuevo ejercicio con otra semilla")},
      {modoCoordenadas, TrNoop("Practicar", "Modo: coordenadas de A y B")},
      {modoDibujo, TrNoop("Practicar", "Modo: solo el dibujo")},
      {enunciado, TrNoop("Practicar", "Enunciado")},
      {dibujoPractica, TrNoop("Practicar", "Dibujo diédrico del ejercicio")},
      {respuestaNombre, TrNoop("Practicar", "Nombre de la recta")},
      {respuestaTrazaH, TrNoop("Practicar", "Traza horizontal")},
      {respuestaTrazaV, TrNoop("Practicar", "Traza vertical")},
      {respuestaCuadrantes, TrNoop("Practicar", "Cuadrantes que atraviesa")},
      {avisoNombre, TrNoop("Practicar", "Aviso del nombre")},
      {avisoTrazaH, TrNoop("Practicar", "Aviso de la traza horizontal")},
      {avisoTrazaV, TrNoop("Practicar", "Aviso de la traza vertical")},
      {avisoCuadrantes, TrNoop("Practicar", "Aviso de los cuadrantes")},
      {comprobar, TrNoop("Practicar", "Comprobar la respuesta")},
      {verSolucion, TrNoop("Practicar", "Ver la solución")},
      {fichas, TrNoop("Practicar", "Hacer fichas en PDF")},
      {veredicto, TrNoop("Practicar", "Veredicto")},
      {solucion, TrNoop("Practicar", "Solución")},
      {puntuacion, TrNoop("Practicar", "Puntuación")},
  };
  for (const auto& [widget, name] : names) widget->setAccessibleName(QTr("Practicar", name));

  const std::pair<QAbstractButton*, const char*> buttons[] = {
      {nuevaSemilla, TrNoop("Practicar", "N&uevo")},
      {modoCoordenadas, TrNoop("Practicar", "C&oordenadas")},
      {modoDibujo, TrNoop("Practicar", "&Dibujo")},
      {comprobar, TrNoop("Practicar", "Co&mprobar")},
      {verSolucion, TrNoop("Practicar", "Ver so&lución")},
      {fichas, TrNoop("Practicar", "&Fichas…")},
  };
  for (const auto& [button, text] : buttons) button->setText(QTr("Practicar", text));
  // A caption's mnemonic replaces a button's shortcut: the worksheets keep theirs.
  fichas->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  fichas->setToolTip(QTr("Practicar", "Fichas para imprimir, con sus soluciones (Ctrl+Mayús+P)"));
  semilla->setToolTip(QTr("Practicar", "La misma semilla y el mismo tipo dan el mismo ejercicio."));
  respuestaTrazaH->setPlaceholderText(QTr("Practicar", "abscisa, alejamiento o «no tiene»"));
  respuestaTrazaV->setPlaceholderText(QTr("Practicar", "abscisa, cota o «no tiene»"));
  respuestaCuadrantes->setPlaceholderText(QTr("Practicar", "p. ej. II, I, IV"));

  const std::pair<QLabel*, const char*> captions[] = {
      {rotuloTipo, TrNoop("Practicar", "&Tipo:")},
      {rotuloSemilla, TrNoop("Practicar", "&Semilla:")},
      {rotuloModo, TrNoop("Practicar", "Modo:")},
      {rotulosRespuesta[0], TrNoop("Practicar", "&Nombre:")},
      {rotulosRespuesta[1], TrNoop("Practicar", "Traza &H:")},
      {rotulosRespuesta[2], TrNoop("Practicar", "Traza &V:")},
      {rotulosRespuesta[3], TrNoop("Practicar", "Cu&adrantes:")},
  };
  for (const auto& [label, text] : captions) label->setText(QTr("Practicar", text));
  RetranslateChapterFields();
  RetranslateConstruct();

  // The lists keep what is chosen in them; only their texts change.
  for (int k = 0; k < kLineKindCount; ++k) {
    tipoPractica->setItemText(k, Q(KindLabel(static_cast<LineKind>(k))));
  }
  const std::vector<std::string>& lineNames = LineNames();
  for (std::size_t i = 0; i < lineNames.size(); ++i) {
    respuestaNombre->setItemText(static_cast<int>(i) + 1, Q(ShownLineText(lineNames[i])));
  }

  // What the window shows of the exercise, the answer and the score, in the new words.
  if (exerciseMade_) {
    ShowExercise();
    round_.Retranslate();
    ShowChecked();
    if (round_.SolutionShown()) ShowSolution();
    ShowScore();
  }
}

void Practicar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

PracticeMode Practicar::Mode() const {
  return modoDibujo->isChecked() ? PracticeMode::Picture : PracticeMode::Coordinates;
}

void Practicar::NewExercise() {
  const auto kind = static_cast<LineKind>(tipoPractica->currentData().toInt());
  round_.NewExercise(kind, ClampPracticeSeed(semilla->value()));
  construct_.NewExercise(kind, ClampPracticeSeed(semilla->value()));
  construct_.SetScore(round_.score());
  exerciseMade_ = true;
  respuestaNombre->setCurrentIndex(0);
  respuestaTrazaH->clear();
  respuestaTrazaV->clear();
  respuestaCuadrantes->clear();
  for (QLineEdit* field : respuestasCapitulo) field->clear();
  RetranslateChapterFields();
  ShowChecked();
  solucion->clear();
  solucion->hide();
  ShowExercise();
  ShowScore();
}

void Practicar::ShowExercise() {
  const PracticeMode mode = Mode();
  enunciado->setText(Q(round_.Statement(mode)));
  paginaRespuesta->setVisible(!modoConstruir->isChecked());
  paginaConstruir->setVisible(modoConstruir->isChecked());
  if (modoConstruir->isChecked()) enunciado->setText(Q(construct_.Statement()));
  ShowConstruct();
  if (mode == PracticeMode::Coordinates) {
    dibujoPractica->hide();
    dibujoPractica->clear();
  } else {
    dibujoPractica->setPixmap(SharpLinePicture(round_.exercise().points, devicePixelRatioF()));
    dibujoPractica->show();
  }
}

void Practicar::ShowScore() { puntuacion->setText(Q(round_.ScoreText())); }

void Practicar::Comprobar() {
  TypedAnswer typed;
  typed.mode = Mode();
  // The list's first entry is the empty choice.
  typed.name = respuestaNombre->currentIndex() - 1;
  typed.traceH = respuestaTrazaH->text().toStdString();
  typed.traceV = respuestaTrazaV->text().toStdString();
  typed.quadrants = respuestaCuadrantes->text().toStdString();
  const CheckOutcome outcome = round_.Check(typed);
  ShowChecked();
  CheckChapterFields();
  if (outcome == CheckOutcome::Counted) ShowScore();
}

void Practicar::ShowChecked() {
  veredicto->clear();
  const auto& messages = round_.Messages();
  QLabel* const notices[] = {avisoNombre, avisoTrazaH, avisoTrazaV, avisoCuadrantes};
  for (int i = 0; i < kAnswerFieldCount; ++i) ShowNotice(notices[i], Q(messages[i]));
  if (!round_.LastVerdict()) return;
  for (const ItemVerdict* item : round_.VerdictItems()) {
    auto* line = new QListWidgetItem(
        (item->right ? QStringLiteral("✔ ") : QStringLiteral("✘ ")) + Q(item->text), veredicto);
    line->setForeground(item->right ? kRight : kWrong);
  }
  if (round_.Late()) new QListWidgetItem(Q(PracticeRound::LateNotice()), veredicto);
}

void Practicar::ShowSolution() {
  QStringList lines;
  for (const std::string& line : round_.SolutionLines()) lines << Q(line);
  lines << ChapterSolutionLines();
  solucion->setText(lines.join(QLatin1Char('\n')));
}

void Practicar::VerSolucion() {
  round_.ShowSolution();
  ShowSolution();
  solucion->show();
  // The main window draws the line in full; it may never have been set up for drawing.
  Session& session = form_.session();
  if (!session.CanvasAttached()) session.FormActivate();
  session.LoadLine(round_.exercise().points);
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
  if (!placed_) {
    placed_ = true;
    // Narrower than its page the window would scroll sideways: that width is its minimum.
    const QWidget* page = findChild<QWidget*>(QStringLiteral("paginaPractica"));
    PlaceBesideMainWindow(*this, form_, QSize(kPreferredWidth, kPreferredHeight),
                          QSize(page->minimumSizeHint().width(), kMinimumHeight));
  }
  QDialog::showEvent(event);
}

void Practicar::hideEvent(QHideEvent* event) {
  ownWindow_.reset();
  QDialog::hideEvent(event);
}
