// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageLogContext>
#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/export.h"
#include "app/line_picture.h"
#include "app/worksheet.h"
#include "practice/exercise.h"
#include "session/session.h"

namespace {

constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadUsage = 2;

struct OptionSpec {
  std::string_view name;
  std::string_view value;  // what the value is; empty for an option without one
  std::string_view text;   // what the option does
};

constexpr std::array<OptionSpec, 11> kOptions = {{
    {"--export", "ARCHIVO.png", "guarda el dibujo de la recta AB en PNG, igual que en pantalla"},
    {"--A", "x,a,c", "punto A: abscisa, alejamiento y cota"},
    {"--B", "x,a,c", "punto B: abscisa, alejamiento y cota"},
    {"--worksheet", "ARCHIVO.pdf", "escribe una ficha A4 en PDF: enunciados y soluciones"},
    {"--count", "N", "número de ejercicios de la ficha, de 1 a 12 (6 si no se da)"},
    {"--kinds", "T1,T2,...", "tipos de recta, por turnos (cualquiera si no se da)"},
    {"--seed", "N", "semilla de 0 a 4294967295: el ejercicio i usa N + i (al azar si no se da)"},
    {"--title", "TEXTO", "encabezado de la ficha: el profesor, el curso..."},
    {"--solo-enunciados", "", "solo la hoja de enunciados"},
    {"--solo-soluciones", "", "solo las hojas de soluciones"},
    {"--help", "", "muestra esta ayuda"},
}};

constexpr int kDefaultCount = 6;

const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

bool StartsWithDashes(std::string_view arg) { return arg.substr(0, 2) == "--"; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

/// A whole number, digits only with an optional leading sign when `signed` allows one.
enum class NumberRead { Ok, NotNumber, TooLarge };
NumberRead ReadWhole(std::string_view text, bool allowSign, long long* value) {
  if (allowSign && !text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return NumberRead::NotNumber;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (!allowSign && *first == '-') return NumberRead::NotNumber;
  const auto [end, error] = std::from_chars(first, last, *value);
  if (end != last) return NumberRead::NotNumber;
  if (error == std::errc::result_out_of_range) return NumberRead::TooLarge;
  if (error != std::errc()) return NumberRead::NotNumber;
  return NumberRead::Ok;
}

void Say(const std::string& message) { std::fputs(("brelox: " + message + "\n").c_str(), stderr); }

std::string KindWords() {
  std::string words;
  for (int k = 0; k < kLineKindCount; ++k) {
    if (k > 0) words += k + 1 == kLineKindCount ? " o " : ", ";
    words += KindWord(static_cast<LineKind>(k));
  }
  return words;
}

std::string Range(const TrackBarRange& range) {
  return "de " + std::to_string(range.minimum) + " a " + std::to_string(range.maximum);
}

void PrintHelp() {
  std::string text =
      "Uso: brelox [opciones]\n"
      "Sin opciones abre la ventana. Con estas opciones trabaja sin ventana:\n\n";
  constexpr std::size_t kColumn = 28;
  for (const OptionSpec& spec : kOptions) {
    std::string left = "  " + std::string(spec.name);
    if (!spec.value.empty()) left += " " + std::string(spec.value);
    left.resize(std::max(kColumn, left.size() + 1), ' ');
    text += left + std::string(spec.text) + "\n";
  }
  text += "\nLímites de los puntos, los de los deslizadores:\n";
  text += "  A: abscisa " + Range(Session::TrackBarLimits(1)) + ", alejamiento " +
          Range(Session::TrackBarLimits(3)) + ", cota " + Range(Session::TrackBarLimits(5)) + "\n";
  text += "  B: abscisa " + Range(Session::TrackBarLimits(2)) + ", alejamiento " +
          Range(Session::TrackBarLimits(4)) + ", cota " + Range(Session::TrackBarLimits(6)) + "\n";
  text += "Tipos de recta: " + KindWords() + ".\n";
  text +=
      "\nEjemplos:\n"
      "  brelox --export recta.png --A -40,20,60 --B 40,40,20\n"
      "  brelox --worksheet fichas.pdf --count 8 --kinds oblicua,perfil --seed 7 "
      "--title \"1.º B\"\n"
      "\nEstado de salida: 0 hecho, 1 no se pudo escribir el archivo, 2 opciones incorrectas.\n";
  std::fputs(text.c_str(), stdout);
}

/// The options as given: each name once, with its value ("" for a flag).
using Given = std::map<std::string, std::string, std::less<>>;

/// Reads the arguments into `given`; on a fault returns its message.
std::optional<std::string> ReadArguments(int argc, char* argv[], Given& given) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!StartsWithDashes(arg)) return "argumento de más: " + Quoted(arg);
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* spec = FindOption(name);
    if (spec == nullptr) {
      return "opción desconocida: " + Quoted(name) + " (vea brelox --help)";
    }
    if (given.contains(name)) return std::string(name) + " aparece más de una vez";
    std::string value;
    if (spec->value.empty()) {
      if (equals != std::string_view::npos) return std::string(name) + " no lleva valor";
    } else if (equals != std::string_view::npos) {
      value = std::string(arg.substr(equals + 1));
    } else if (i + 1 < argc && !StartsWithDashes(argv[i + 1])) {
      value = argv[++i];
    } else {
      return std::string(name) + " necesita un valor";
    }
    given.emplace(std::string(name), std::move(value));
  }
  return std::nullopt;
}

/// Reads "x,d,z" of point A (tracks 1, 3, 5) or B (tracks 2, 4, 6) within the sliders' limits.
std::optional<std::string> ReadPoint(const std::string& option, std::string_view text, bool pointA,
                                     std::array<std::int32_t, 3>& point) {
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() != 3) {
    return option + ": " + Quoted(text) + " necesita tres números: abscisa, alejamiento y cota";
  }
  static constexpr std::array<const char*, 3> kNames = {"la abscisa", "el alejamiento", "la cota"};
  for (int i = 0; i < 3; ++i) {
    const TrackBarRange range = Session::TrackBarLimits(2 * i + (pointA ? 1 : 2));
    long long value = 0;
    const NumberRead read = ReadWhole(parts[static_cast<std::size_t>(i)], true, &value);
    const std::string part(parts[static_cast<std::size_t>(i)]);
    if (read == NumberRead::NotNumber) {
      return option + ": " + Quoted(text) + ": " + Quoted(part) + " no es un número entero";
    }
    if (read == NumberRead::TooLarge || value < range.minimum || value > range.maximum) {
      return option + ": " + kNames[static_cast<std::size_t>(i)] + " " + part +
             " está fuera de los límites (" + Range(range) + ")";
    }
    point[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(value);
  }
  return std::nullopt;
}

std::optional<std::string> ReadKinds(std::string_view text, std::vector<LineKind>& kinds) {
  for (std::string_view word : Split(text, ',')) {
    const std::optional<LineKind> kind = ParseKind(word);
    if (!kind) {
      return "--kinds: " + Quoted(word) + " no es un tipo de recta; los tipos son " + KindWords();
    }
    kinds.push_back(*kind);
  }
  return std::nullopt;
}

QString PathOf(const std::string& value) { return QString::fromLocal8Bit(value.c_str()); }

int Export(const Given& given) {
  std::array<std::int32_t, 3> a{};
  std::array<std::int32_t, 3> b{};
  for (const char* option : {"--A", "--B"}) {
    const auto found = given.find(option);
    if (found == given.end()) {
      Say(std::string("--export necesita ") + option + ": abscisa, alejamiento y cota, " +
          "p. ej. " + option + (option[2] == 'A' ? " -40,20,60" : " 40,40,20"));
      return kBadUsage;
    }
    const bool pointA = option[2] == 'A';
    if (auto fault = ReadPoint(option, found->second, pointA, pointA ? a : b)) {
      Say(*fault);
      return kBadUsage;
    }
  }
  const LinePoints points{a[0], a[1], a[2], b[0], b[1], b[2]};
  const QString path = PathOf(given.at("--export"));
  QString error;
  if (!SavePicture(DrawLinePicture(points), path, &error)) {
    Say("no se pudo guardar la imagen: " + error.toStdString());
    return kNotWritten;
  }
  return kDone;
}

int Worksheet(const Given& given, const char* program) {
  WorksheetOptions options;
  options.count = kDefaultCount;
  if (const auto found = given.find("--count"); found != given.end()) {
    long long count = 0;
    if (ReadWhole(found->second, false, &count) != NumberRead::Ok || count < 1 ||
        count > kMaxWorksheetExercises) {
      Say("--count: " + Quoted(found->second) + " debe ser un número entero de 1 a " +
          std::to_string(kMaxWorksheetExercises));
      return kBadUsage;
    }
    options.count = static_cast<int>(count);
  }
  if (const auto found = given.find("--kinds"); found != given.end()) {
    options.kinds.clear();
    if (auto fault = ReadKinds(found->second, options.kinds)) {
      Say(*fault);
      return kBadUsage;
    }
  }
  bool randomSeed = true;
  if (const auto found = given.find("--seed"); found != given.end()) {
    long long seed = 0;
    if (ReadWhole(found->second, false, &seed) != NumberRead::Ok || seed > UINT32_MAX) {
      Say("--seed: " + Quoted(found->second) + " debe ser un número entero de 0 a " +
          std::to_string(UINT32_MAX));
      return kBadUsage;
    }
    options.seed = static_cast<std::uint32_t>(seed);
    randomSeed = false;
  }
  if (given.contains("--solo-enunciados") && given.contains("--solo-soluciones")) {
    Say("--solo-enunciados y --solo-soluciones no pueden ir juntas");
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

  QString error;
  if (!WriteWorksheet(options, PathOf(given.at("--worksheet")), &error)) {
    Say("no se pudo guardar la ficha: " + error.toStdString());
    return kNotWritten;
  }
  if (randomSeed) std::printf("Semilla: %u\n", options.seed);
  return kDone;
}

}  // namespace

bool WantsCommandLine(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (StartsWithDashes(argv[i])) return true;
  }
  return false;
}

int RunCommandLine(int argc, char* argv[]) {
  // Qt's own notes (a missing runtime folder, a font fallback) are no business of a script's:
  // stderr keeps to the program's one-line messages.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fputs((message.toStdString() + "\n").c_str(), stderr);
    }
  });
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      PrintHelp();
      return kDone;
    }
  }
  Given given;
  if (auto fault = ReadArguments(argc, argv, given)) {
    Say(*fault);
    return kBadUsage;
  }

  const bool exporting = given.contains("--export");
  const bool worksheet = given.contains("--worksheet");
  if (exporting && worksheet) {
    Say("--export y --worksheet no pueden ir juntas: una tarea cada vez");
    return kBadUsage;
  }
  if (!exporting && !worksheet) {
    Say("falta --export o --worksheet (vea brelox --help)");
    return kBadUsage;
  }
  const char* task = exporting ? "--export" : "--worksheet";
  const std::vector<std::string_view> belongs =
      exporting ? std::vector<std::string_view>{"--export", "--A", "--B"}
                : std::vector<std::string_view>{"--worksheet",      "--count", "--kinds",
                                                "--seed",           "--title", "--solo-enunciados",
                                                "--solo-soluciones"};
  for (const auto& [name, value] : given) {
    if (std::find(belongs.begin(), belongs.end(), name) == belongs.end()) {
      Say(name + " no sirve con " + task);
      return kBadUsage;
    }
  }
  if (given.at(task).empty()) {
    Say(std::string(task) + " necesita el nombre del archivo");
    return kBadUsage;
  }
  return exporting ? Export(given) : Worksheet(given, argv[0]);
}
