// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <optional>
#include <string_view>
#include <utility>

#include "app/language.h"
#include "app/safe_write.h"
#include "app/shown_text.h"

namespace {

constexpr int kMaxSeed = 999999;
constexpr int kStartCount = 6;

QString DefaultPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(QTr("Fichas", "fichas.pdf"));
}

}  // namespace

WorksheetDialog::WorksheetDialog(TForm1& form) : QDialog(&form, Qt::Window), form_(form) {
  setObjectName(QStringLiteral("Fichas"));
  setModal(false);

  // The texts are set by Retranslate.
  const auto named = [](QWidget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
  };
  tituloFicha = new QLineEdit(this);
  named(tituloFicha, "tituloFicha");
  numeroEjercicios = new QSpinBox(this);
  named(numeroEjercicios, "numeroEjercicios");
  numeroEjercicios->setRange(1, kMaxWorksheetExercises);
  numeroEjercicios->setValue(kStartCount);
  tiposFicha = new QListWidget(this);
  named(tiposFicha, "tiposFicha");
  for (int k = 0; k < kLineKindCount; ++k) {
    auto* item = new QListWidgetItem(tiposFicha);
    item->setData(Qt::UserRole, k);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(static_cast<LineKind>(k) == LineKind::cualquiera ? Qt::Checked
                                                                         : Qt::Unchecked);
  }
  tiposFicha->setMaximumHeight(170);
  semillaFicha = new QSpinBox(this);
  named(semillaFicha, "semillaFicha");
  semillaFicha->setRange(0, kMaxSeed);
  nuevaSemilla = new QPushButton(this);
  named(nuevaSemilla, "nuevaSemilla");
  nuevaSemilla->setAutoDefault(false);
  contenidoFicha = new QComboBox(this);
  named(contenidoFicha, "contenidoFicha");
  for (WorksheetContents contents :
       {WorksheetContents::Both, WorksheetContents::StatementsOnly, WorksheetContents::KeyOnly}) {
    contenidoFicha->addItem(QString(), static_cast<int>(contents));
  }
  archivoFicha = new QLineEdit(DefaultPath(), this);
  named(archivoFicha, "archivoFicha");
  elegirArchivo = new QPushButton(this);
  named(elegirArchivo, "elegirArchivo");
  elegirArchivo->setAutoDefault(false);
  guardarFicha = new QPushButton(this);
  named(guardarFicha, "guardarFicha");
  guardarFicha->setDefault(true);
  estadoFicha = new QLabel(this);
  named(estadoFicha, "estadoFicha");
  estadoFicha->setTextFormat(Qt::PlainText);
  estadoFicha->setWordWrap(true);
  bancoMoodle = new QPushButton(this);
  named(bancoMoodle, "bancoMoodle");
  bancoMoodle->setAutoDefault(false);
  dibujoMoodle = new QCheckBox(this);
  named(dibujoMoodle, "dibujoMoodle");
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close->setObjectName(QStringLiteral("cerrarFichas"));

  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(semillaFicha, 1);
  seedRow->addWidget(nuevaSemilla);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(archivoFicha, 1);
  fileRow->addWidget(elegirArchivo);
  auto* form_layout = new QFormLayout;
  const std::pair<QWidget*, QLayout*> rows[] = {
      {tituloFicha, nullptr},  {numeroEjercicios, nullptr}, {tiposFicha, nullptr},
      {semillaFicha, seedRow}, {contenidoFicha, nullptr},   {archivoFicha, fileRow},
  };
  int row = 0;
  for (const auto& [field, layout] : rows) {
    auto* caption = new QLabel(this);
    caption->setBuddy(field);
    rotulos_[row++] = caption;
    if (layout != nullptr) {
      form_layout->addRow(caption, layout);
    } else {
      form_layout->addRow(caption, field);
    }
  }
  auto* actions = new QHBoxLayout;
  actions->addWidget(guardarFicha);
  actions->addWidget(bancoMoodle);
  actions->addWidget(dibujoMoodle);
  actions->addStretch(1);
  actions->addWidget(close);
  auto* page = new QVBoxLayout(this);
  page->addLayout(form_layout);
  page->addWidget(estadoFicha);
  page->addLayout(actions);

  const std::initializer_list<QWidget*> order = {
      tituloFicha,  numeroEjercicios, tiposFicha,   semillaFicha, nuevaSemilla, contenidoFicha,
      archivoFicha, elegirArchivo,    guardarFicha, bancoMoodle,  dibujoMoodle, close};
  for (auto it = order.begin(); it + 1 != order.end(); ++it) setTabOrder(*it, *(it + 1));

  connect(nuevaSemilla, &QPushButton::clicked, this, &WorksheetDialog::NuevaSemilla);
  connect(elegirArchivo, &QPushButton::clicked, this, &WorksheetDialog::ChooseFile);
  connect(guardarFicha, &QPushButton::clicked, this, &WorksheetDialog::Save);
  connect(bancoMoodle, &QPushButton::clicked, this, &WorksheetDialog::ChooseMoodleFile);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Retranslate();
  NuevaSemilla();
}

WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::NuevaSemilla() {
  int seed = semillaFicha->value();
  while (seed == semillaFicha->value()) {
    seed = static_cast<int>(QRandomGenerator::global()->bounded(kMaxSeed + 1));
  }
  semillaFicha->setValue(seed);
}

void WorksheetDialog::Retranslate() {
  setWindowTitle(QTr("Fichas", "Fichas · Brelox de la recta"));
  setAccessibleName(QTr("Fichas", "Fichas para imprimir"));
  const std::pair<QWidget*, const char*> names[] = {
      {tituloFicha, TrNoop("Fichas", "Encabezado de la ficha")},
      {numeroEjercicios, TrNoop("Fichas", "Número de ejercicios")},
      {tiposFicha, TrNoop("Fichas", "Tipos de recta, por turnos")},
      {semillaFicha, TrNoop("Fichas", "Semilla de la ficha")},
      {contenidoFicha, TrNoop("Fichas", "Qué hojas se imprimen")},
      {archivoFicha, TrNoop("Fichas", "Archivo PDF")},
      {nuevaSemilla, TrNoop("Fichas", "Otra semilla al azar")},
      {elegirArchivo, TrNoop("Fichas", "Elegir el archivo PDF")},
      {guardarFicha, TrNoop("Fichas", "Guardar la ficha en PDF")},
      {estadoFicha, TrNoop("Fichas", "Estado de la ficha")},
  };
  for (const auto& [widget, name] : names) widget->setAccessibleName(QTr("Fichas", name));
  tituloFicha->setPlaceholderText(QTr("Fichas", "p. ej. Prof.ª García · 1.º de Bachillerato"));
  semillaFicha->setToolTip(
      QTr("Fichas", "El ejercicio 1 parte de esta semilla, el 2 de la siguiente..."));
  nuevaSemilla->setText(QTr("Fichas", "N&uevo"));
  elegirArchivo->setText(QTr("Fichas", "&Elegir…"));
  guardarFicha->setText(QTr("Fichas", "&Guardar PDF"));
  const char* const captions[] = {
      TrNoop("Fichas", "E&ncabezado:"), TrNoop("Fichas", "&Ejercicios:"),
      TrNoop("Fichas", "&Tipos:"),      TrNoop("Fichas", "&Semilla:"),
      TrNoop("Fichas", "&Hojas:"),      TrNoop("Fichas", "&Archivo:"),
  };
  for (int row = 0; row < kRows; ++row) rotulos_[row]->setText(QTr("Fichas", captions[row]));
  for (int row = 0; row < tiposFicha->count(); ++row) {
    QListWidgetItem* item = tiposFicha->item(row);
    item->setText(
        QString::fromStdString(KindLabel(static_cast<LineKind>(item->data(Qt::UserRole).toInt()))));
  }
  const char* const contents[] = {
      TrNoop("Fichas", "Enunciados y soluciones"),
      TrNoop("Fichas", "Solo enunciados"),
      TrNoop("Fichas", "Solo soluciones"),
  };
  for (int i = 0; i < contenidoFicha->count(); ++i) {
    contenidoFicha->setItemText(i, QTr("Fichas", contents[i]));
  }
  RetranslateMoodle();
  if (status_) estadoFicha->setText(status_());
}

void WorksheetDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

void WorksheetDialog::ShowStatus(std::function<QString()> status) {
  status_ = std::move(status);
  estadoFicha->setText(status_());
}

void WorksheetDialog::Suggest(LineKind kind, int seed) {
  for (int row = 0; row < tiposFicha->count(); ++row) {
    QListWidgetItem* item = tiposFicha->item(row);
    item->setCheckState(item->data(Qt::UserRole).toInt() == static_cast<int>(kind) ? Qt::Checked
                                                                                   : Qt::Unchecked);
  }
  semillaFicha->setValue(seed);
}

WorksheetOptions WorksheetDialog::Options() const {
  WorksheetOptions options;
  options.count = numeroEjercicios->value();
  options.kinds.clear();
  for (int row = 0; row < tiposFicha->count(); ++row) {
    const QListWidgetItem* item = tiposFicha->item(row);
    if (item->checkState() == Qt::Checked) {
      options.kinds.push_back(static_cast<LineKind>(item->data(Qt::UserRole).toInt()));
    }
  }
  options.seed = static_cast<std::uint32_t>(semillaFicha->value());
  options.contents = static_cast<WorksheetContents>(contenidoFicha->currentData().toInt());
  options.title = tituloFicha->text();
  return options;
}

bool WorksheetDialog::Save() {
  const WorksheetOptions options = Options();
  const QString path = archivoFicha->text().trimmed();
  if (options.kinds.empty()) {
    ShowStatus([] { return QTr("Fichas", "Elija al menos un tipo de recta."); });
    return false;
  }
  if (path.isEmpty()) {
    ShowStatus([] { return QTr("Fichas", "Escriba el nombre del archivo PDF."); });
    return false;
  }
  QByteArray pdf;
  QString error;
  if (!WorksheetPdf(options, &pdf, &error)) {
    ShowStatus([error] { return QTr("Fichas", "No se pudo guardar la ficha: %1").arg(error); });
    return false;
  }
  const std::optional<WriteFault> fault =
      WriteFileWhole(QFile::encodeName(path).toStdString(),
                     std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  if (fault) {
    // The reason is told again in each language the user switches to.
    ShowStatus([path, fault = *fault] {
      return QTr("Fichas", "No se pudo guardar la ficha: %1").arg(FaultMessage(path, fault));
    });
    return false;
  }
  const QString shownPath =
      QString::fromStdString(Escaped(QDir::toNativeSeparators(path).toStdString()));
  ShowStatus([shownPath] { return QTr("Fichas", "Ficha guardada en %1.").arg(shownPath); });
  return true;
}

void WorksheetDialog::ChooseFile() {
  QFileDialog dialog(this, QTr("Fichas", "Guardar la ficha"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QTr("Fichas", "Documentos PDF (*.pdf)"));
  // The dialog adds the suffix itself, so that it asks before replacing the file really written.
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(archivoFicha->text());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  archivoFicha->setText(dialog.selectedFiles().constFirst());
}

void WorksheetDialog::showEvent(QShowEvent* event) {
  if (!ownWindow_) ownWindow_.emplace(form_);
  QDialog::showEvent(event);
}

void WorksheetDialog::hideEvent(QHideEvent* event) {
  ownWindow_.reset();
  QDialog::hideEvent(event);
}

WorksheetDialog* OpenWorksheetDialog(TForm1& form) {
  auto* dialog = form.findChild<WorksheetDialog*>();
  if (dialog == nullptr) {
    dialog = new WorksheetDialog(form);
  } else if (!dialog->isVisible()) {
    dialog->NuevaSemilla();
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}
