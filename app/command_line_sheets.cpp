// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_sheets.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QString>
#include <optional>
#include <string_view>

#include "app/safe_write.h"
#include "app/worksheet.h"
#include "practice/moodle_bank.h"
#include "translation/translate.h"

namespace {

/// The bytes of data, for the file routine.
std::string_view Bytes(const QByteArray& data) {
  return {data.constData(), static_cast<std::size_t>(data.size())};
}

}  // namespace

int WorksheetTask(const Given& given, const char* program) {
  ExerciseChoice choice;
  if (auto fault = ReadExerciseChoice(given, choice)) {
    Say(*fault);
    return kBadUsage;
  }
  WorksheetOptions options;
  options.count = choice.count;
  options.kinds = choice.kinds;
  options.seed = choice.seed;
  const bool randomSeed = choice.randomSeed;
  if (given.contains("--solo-enunciados") && given.contains("--solo-soluciones")) {
    Say(Tr("LineaDeOrdenes", "--solo-enunciados y --solo-soluciones no pueden ir juntas"));
    return kBadUsage;
  }
  if (given.contains("--solo-enunciados")) options.contents = WorksheetContents::StatementsOnly;
  if (given.contains("--solo-soluciones")) options.contents = WorksheetContents::KeyOnly;
  if (const auto found = given.find("--title"); found != given.end()) {
    options.title = QString::fromLocal8Bit(found->second.c_str());
  }

  // The PDF's text needs the fonts, which come with a GUI application; it needs no display.
  std::optional<QGuiApplication> app;
  int qtArgc = 1;
  char* qtArgv[] = {const_cast<char*>(program), nullptr};
  if (QCoreApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app.emplace(qtArgc, qtArgv);
  }
  if (randomSeed) options.seed = QRandomGenerator::system()->generate();

  const std::string& path = given.at("--worksheet");
  QByteArray pdf;
  QString error;
  if (!WorksheetPdf(options, &pdf, &error)) {
    Say(Arg(Tr("LineaDeOrdenes", "no se pudo guardar la ficha: %1"), {error.toStdString()}));
    return kNotWritten;
  }
  if (const auto fault = WriteFileWhole(path, Bytes(pdf))) {
    Say(Arg(Tr("LineaDeOrdenes", "no se pudo guardar la ficha: %1"),
            {path + ": " + FaultReason(*fault)}));
    return kNotWritten;
  }
  if (randomSeed &&
      !WriteOut(Arg(Tr("LineaDeOrdenes", "Semilla: %1"), {std::to_string(options.seed)}) + "\n")) {
    return kNotWritten;
  }
  return kDone;
}

int MoodleBank(const Given& given) {
  ExerciseChoice choice;
  if (auto fault = ReadExerciseChoice(given, choice)) {
    Say(*fault);
    return kBadUsage;
  }
  if (choice.randomSeed) choice.seed = QRandomGenerator::system()->generate();
  std::string title;
  if (const auto found = given.find("--title"); found != given.end()) {
    title = QString::fromLocal8Bit(found->second.c_str()).toStdString();
  }
  WorksheetOptions options;
  options.count = choice.count;
  options.kinds = choice.kinds;
  options.seed = choice.seed;
  const PracticeMode mode =
      given.contains("--drawing") ? PracticeMode::Picture : PracticeMode::Coordinates;
  const std::string xml = MoodleBankXml(WorksheetExercises(options), title, mode);

  const std::string& path = given.at("--moodle");
  if (const auto fault = WriteFileWhole(path, xml)) {
    Say(Arg(Tr("LineaDeOrdenes", "no se pudo guardar el banco de preguntas: %1"),
            {path + ": " + FaultReason(*fault)}));
    return kNotWritten;
  }
  if (choice.randomSeed &&
      !WriteOut(Arg(Tr("LineaDeOrdenes", "Semilla: %1"), {std::to_string(choice.seed)}) + "\n")) {
    return kNotWritten;
  }
  return kDone;
}
