// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet dialog's question bank: the same exercises as the worksheet, for Moodle.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <optional>
#include <string_view>

#include "app/language.h"
#include "app/safe_write.h"
#include "app/shown_text.h"
#include "app/worksheet_dialog.h"
#include "practice/moodle_bank.h"

// Exports the chosen exercises as Moodle XML and keeps the texts of the two controls for it in the
// current language. ChooseMoodleFile obtains a path and hands it to SaveMoodleBank, which reads
// the controls, builds the whole XML in memory and only then writes it. Each outcome goes to
// ShowStatus as a function rather than a finished string, so its wording can be produced again
// after a change of language.
void WorksheetDialog::RetranslateMoodle() {
  bancoMoodle->setText(QTr("Fichas", "Banco &Moodle…"));
  bancoMoodle->setAccessibleName(
      QTr("Fichas", "Guardar los ejercicios como banco de preguntas de Moodle"));
  bancoMoodle->setToolTip(QTr("Fichas",
                              "Los mismos ejercicios que la ficha, como preguntas de Moodle (XML) "
                              "que se corrigen solas"));
  dibujoMoodle->setText(QTr("Fichas", "con el &dibujo"));
  dibujoMoodle->setAccessibleName(QTr("Fichas", "Las preguntas dan el dibujo de cada recta"));
}

bool WorksheetDialog::SaveMoodleBank(const QString& path) {
  const WorksheetOptions options = Options();
  // Checked before anything is written, so a file already at path stays as it was.
  if (options.kinds.empty()) {
    ShowStatus([] { return QTr("Fichas", "Elija al menos un tipo de recta."); });
    return false;
  }
  const std::string xml =
      MoodleBankXml(WorksheetExercises(options), options.title.toStdString(),
                    dibujoMoodle->isChecked() ? PracticeMode::Picture : PracticeMode::Coordinates);
  // An empty optional means the file was written; encodeName gives the name in the system's own
  // file name encoding.
  if (const std::optional<WriteFault> fault =
          WriteFileWhole(QFile::encodeName(path).toStdString(), xml)) {
    // The reason is told again in each language the user switches to.
    ShowStatus([path, fault = *fault] {
      return QTr("Fichas", "No se pudo guardar el banco de preguntas: %1")
          .arg(FaultMessage(path, fault));
    });
    return false;
  }
  // Only the message uses this form; the write above took path unchanged.
  const QString shownPath =
      QString::fromStdString(Escaped(QDir::toNativeSeparators(path).toStdString()));
  ShowStatus(
      [shownPath] { return QTr("Fichas", "Banco de preguntas guardado en %1.").arg(shownPath); });
  return true;
}

void WorksheetDialog::ChooseMoodleFile() {
  QFileDialog dialog(this, QTr("Fichas", "Guardar el banco de preguntas de Moodle"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QTr("Fichas", "Preguntas de Moodle en XML (*.xml)"));
  // Added when the typed name has no suffix: "banco" becomes "banco.xml".
  dialog.setDefaultSuffix(QStringLiteral("xml"));
  // Beside the worksheet's PDF, under a name of its own.
  const QFileInfo sheet(archivoFicha->text().trimmed());
  // With /home/ana/ficha.pdf in archivoFicha this proposes /home/ana/banco.xml; a relative name is
  // resolved against the working directory.
  dialog.selectFile(QDir(sheet.absolutePath()).filePath(QTr("Fichas", "banco.xml")));
  // Cancelling leaves the status shown before.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The result can be dropped because SaveMoodleBank reports success and failure itself.
  SaveMoodleBank(dialog.selectedFiles().constFirst());
}
