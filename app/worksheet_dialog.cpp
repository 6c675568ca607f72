// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr int kMaxSeed = 999999;
constexpr int kStartCount = 6;

QString DefaultPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("fichas.pdf"));
}

}  // namespace

WorksheetDialog::WorksheetDialog(TForm1& form) : QDialog(&form, Qt::Window), form_(form) {
  setObjectName(QStringLiteral("Fichas"));
  setWindowTitle(QStringLiteral("Fichas · Brelox de la recta"));
  setAccessibleName(QStringLiteral("Fichas para imprimir"));
  setModal(false);

  const auto named = [](QWidget* widget, const char* name, const QString& accessible) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessible);
  };
  tituloFicha = new QLineEdit(this);
  named(tituloFicha, "tituloFicha", QStringLiteral("Encabezado de la ficha"));
  tituloFicha->setPlaceholderText(QStringLiteral("p. ej. Prof.ª García · 1.º de Bachillerato"));
  numeroEjercicios = new QSpinBox(this);
  named(numeroEjercicios, "numeroEjercicios", QStringLiteral("Número de ejercicios"));
  numeroEjercicios->setRange(1, kMaxWorksheetExercises);
  numeroEjercicios->setValue(kStartCount);
  tiposFicha = new QListWidget(this);
  named(tiposFicha, "tiposFicha", QStringLiteral("Tipos de recta, por turnos"));
  for (int k = 0; k < kLineKindCount; ++k) {
    auto* item = new QListWidgetItem(
        QString::fromUtf8(KindLabel(static_cast<LineKind>(k)).data(),
                          static_cast<int>(KindLabel(static_cast<LineKind>(k)).size())),
        tiposFicha);
    item->setData(Qt::UserRole, k);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(static_cast<LineKind>(k) == LineKind::cualquiera ? Qt::Checked
                                                                         : Qt::Unchecked);
  }
  tiposFicha->setMaximumHeight(170);
  semillaFicha = new QSpinBox(this);
  named(semillaFicha, "semillaFicha", QStringLiteral("Semilla de la ficha"));
  semillaFicha->setRange(0, kMaxSeed);
  semillaFicha->setToolTip(QStringLiteral("El ejercicio 1 usa esta semilla, el 2 la siguiente..."));
  contenidoFicha = new QComboBox(this);
  named(contenidoFicha, "contenidoFicha", QStringLiteral("Qué hojas se imprimen"));
  contenidoFicha->addItem(QStringLiteral("Enunciados y soluciones"),
                          static_cast<int>(WorksheetContents::Both));
  contenidoFicha->addItem(QStringLiteral("Solo enunciados"),
                          static_cast<int>(WorksheetContents::StatementsOnly));
  contenidoFicha->addItem(QStringLiteral("Solo soluciones"),
                          static_cast<int>(WorksheetContents::KeyOnly));
  archivoFicha = new QLineEdit(DefaultPath(), this);
  named(archivoFicha, "archivoFicha", QStringLiteral("Archivo PDF"));
  elegirArchivo = new QPushButton(QStringLiteral("&Elegir…"), this);
  named(elegirArchivo, "elegirArchivo", QStringLiteral("Elegir el archivo PDF"));
  elegirArchivo->setAutoDefault(false);
  guardarFicha = new QPushButton(QStringLiteral("&Guardar PDF"), this);
  named(guardarFicha, "guardarFicha", QStringLiteral("Guardar la ficha en PDF"));
  guardarFicha->setDefault(true);
  estadoFicha = new QLabel(this);
  named(estadoFicha, "estadoFicha", QStringLiteral("Estado de la ficha"));
  estadoFicha->setTextFormat(Qt::PlainText);
  estadoFicha->setWordWrap(true);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close->setObjectName(QStringLiteral("cerrarFichas"));

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(archivoFicha, 1);
  fileRow->addWidget(elegirArchivo);
  auto* form_layout = new QFormLayout;
  form_layout->addRow(QStringLiteral("E&ncabezado:"), tituloFicha);
  form_layout->addRow(QStringLiteral("&Ejercicios:"), numeroEjercicios);
  form_layout->addRow(QStringLiteral("&Tipos:"), tiposFicha);
  form_layout->addRow(QStringLiteral("&Semilla:"), semillaFicha);
  form_layout->addRow(QStringLiteral("&Hojas:"), contenidoFicha);
  form_layout->addRow(QStringLiteral("&Archivo:"), fileRow);
  auto* actions = new QHBoxLayout;
  actions->addWidget(guardarFicha);
  actions->addStretch(1);
  actions->addWidget(close);
  auto* page = new QVBoxLayout(this);
  page->addLayout(form_layout);
  page->addWidget(estadoFicha);
  page->addLayout(actions);

  const std::initializer_list<QWidget*> order = {tituloFicha,   numeroEjercicios, tiposFicha,
                                                 semillaFicha,  contenidoFicha,   archivoFicha,
                                                 elegirArchivo, guardarFicha,     close};
  for (auto it = order.begin(); it + 1 != order.end(); ++it) setTabOrder(*it, *(it + 1));

  connect(elegirArchivo, &QPushButton::clicked, this, &WorksheetDialog::ChooseFile);
  connect(guardarFicha, &QPushButton::clicked, this, &WorksheetDialog::Save);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

WorksheetDialog::~WorksheetDialog() = default;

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
    estadoFicha->setText(QStringLiteral("Elija al menos un tipo de recta."));
    return false;
  }
  if (path.isEmpty()) {
    estadoFicha->setText(QStringLiteral("Escriba el nombre del archivo PDF."));
    return false;
  }
  QString error;
  if (!WriteWorksheet(options, path, &error)) {
    estadoFicha->setText(QStringLiteral("No se pudo guardar la ficha: ") + error);
    return false;
  }
  estadoFicha->setText(QStringLiteral("Ficha guardada en %1.").arg(QDir::toNativeSeparators(path)));
  return true;
}

void WorksheetDialog::ChooseFile() {
  QFileDialog dialog(this, QStringLiteral("Guardar la ficha"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("Documentos PDF (*.pdf)"));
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
  if (dialog == nullptr) dialog = new WorksheetDialog(form);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}
