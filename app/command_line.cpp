// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QMessageLogContext>
#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line_pictures.h"
#include "app/command_line_sheets.h"
#include "app/export.h"
#include "app/safe_write.h"
#include "app/shown_text.h"
#include "app/worksheet.h"
#include "practice/exercise.h"
#include "scene/constructions.h"
#include "session/session.h"
#include "translation/translate.h"
#include "words/solve_json.h"

// Everything in a message that came from the user (paths, values) is shown with its control
// characters escaped, so no argument can add a line of its own or steer the terminal.
void Say(const std::string& message) {
  std::fputs(("brelox: " + Escaped(message) + "\n").c_str(), stderr);
}

bool WriteOut(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return true;
  Say(Arg(Tr("LineaDeOrdenes", "no se pudo escribir en la salida estándar: %1"),
          {FaultReason(WriteFault{WriteFault::Kind::System, errno})}));
  return false;
}

namespace {

struct OptionSpec {
  std::string_view name;
  const char* value;  // what the value is, to be translated; empty for an option without one
  const char* text;   // what the option does, to be translated
};

// The options' names are the same in every language; what they take and do is translated.
constexpr std::array<OptionSpec, 17> kOptions = {{
    {"--export", TrNoop("LineaDeOrdenes", "ARCHIVO.png"),
     TrNoop("LineaDeOrdenes",
            "guarda el dibujo de la recta AB en PNG, igual que en pantalla (en JPEG si el "
            "nombre acaba en .jpg)")},
    {"--A", TrNoop("LineaDeOrdenes", "x,a,c"),
     TrNoop("LineaDeOrdenes", "punto A: abscisa, alejamiento y cota")},
    {"--B", TrNoop("LineaDeOrdenes", "x,a,c"),
     TrNoop("LineaDeOrdenes", "punto B: abscisa, alejamiento y cota")},
    {"--solve", "",
     TrNoop("LineaDeOrdenes",
            "escribe en JSON la recta AB resuelta: nombre, trazas, bisectores, cuadrantes, "
            "verdadera magnitud")},
    {"--show", TrNoop("LineaDeOrdenes", "C1,C2,..."),
     TrNoop("LineaDeOrdenes", "construcciones del dibujo: bisectors, true-length, third, point-c")},
    {"--point-c", TrNoop("LineaDeOrdenes", "X"),
     TrNoop("LineaDeOrdenes",
            "abscisa del punto C, de -150 a 150 (alejamiento en una recta de perfil; 0 si no "
            "se da)")},
    {"--vista3d", "",
     TrNoop("LineaDeOrdenes",
            "guarda la vista 3D de la recta, con sus construcciones, en lugar "
            "del dibujo")},
    {"--worksheet", TrNoop("LineaDeOrdenes", "ARCHIVO.pdf"),
     TrNoop("LineaDeOrdenes", "escribe una ficha A4 en PDF: enunciados y soluciones")},
    {"--moodle", TrNoop("LineaDeOrdenes", "ARCHIVO.xml"),
     TrNoop("LineaDeOrdenes",
            "escribe los ejercicios de la ficha como banco de preguntas de Moodle (XML)")},
    {"--drawing", "",
     TrNoop("LineaDeOrdenes",
            "con --moodle: cada pregunta da el dibujo de la recta; las trazas leídas en él "
            "valen con 5 unidades de margen")},
    {"--count", TrNoop("LineaDeOrdenes", "N"),
     TrNoop("LineaDeOrdenes", "número de ejercicios de la ficha, de 1 a 12 (6 si no se da)")},
    {"--kinds", TrNoop("LineaDeOrdenes", "T1,T2,..."),
     TrNoop("LineaDeOrdenes", "tipos de recta, por turnos (cualquiera si no se da)")},
    {"--seed", TrNoop("LineaDeOrdenes", "N"),
     TrNoop("LineaDeOrdenes",
            "semilla de 0 a 4294967295: el ejercicio i parte de N + i (al azar si no se da)")},
    {"--title", TrNoop("LineaDeOrdenes", "TEXTO"),
     TrNoop("LineaDeOrdenes", "encabezado de la ficha: el profesor, el curso...")},
    {"--solo-enunciados", "", TrNoop("LineaDeOrdenes", "solo la hoja de enunciados")},
    {"--solo-soluciones", "", TrNoop("LineaDeOrdenes", "solo las hojas de soluciones")},
    {"--help", "", TrNoop("LineaDeOrdenes", "muestra esta ayuda")},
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

/// The bytes of data, for the file routine.
std::string_view Bytes(const QByteArray& data) {
  return {data.constData(), static_cast<std::size_t>(data.size())};
}

/// The words of the kinds, the way the command line takes them: "a, b, c o d".
std::string KindWords() {
  std::string words;
  for (int k = 0; k + 1 < kLineKindCount; ++k) {
    if (k > 0) words += ", ";
    words += KindWord(static_cast<LineKind>(k));
  }
  return Arg(Tr("LineaDeOrdenes", "%1 o %2"),
             {words, KindWord(static_cast<LineKind>(kLineKindCount - 1))});
}

std::string Range(const TrackBarRange& range) {
  return Arg(Tr("LineaDeOrdenes", "de %1 a %2"),
             {std::to_string(range.minimum), std::to_string(range.maximum)});
}

/// Characters of a UTF-8 text, as a terminal lays them out.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PointLimits(const char* point, int abscissa, int depth, int height) {
  return Arg(Tr("LineaDeOrdenes", "  %1: abscisa %2, alejamiento %3, cota %4"),
             {point, Range(Session::TrackBarLimits(abscissa)),
              Range(Session::TrackBarLimits(depth)), Range(Session::TrackBarLimits(height))});
}

bool PrintHelp() {
  std::string text = Tr("LineaDeOrdenes", "Uso: brelox [opciones]") + "\n" +
                     Tr("LineaDeOrdenes",
                        "Sin opciones abre la ventana. Con estas opciones trabaja sin ventana:") +
                     "\n\n";
  constexpr std::size_t kColumn = 28;
  for (const OptionSpec& spec : kOptions) {
    std::string left = "  " + std::string(spec.name);
    if (spec.value[0] != '\0') left += " " + Tr("LineaDeOrdenes", spec.value);
    left += std::string(kColumn > Columns(left) ? kColumn - Columns(left) : 1, ' ');
    text += left + Tr("LineaDeOrdenes", spec.text) + "\n";
  }
  text += "\n" + Tr("LineaDeOrdenes", "Límites de los puntos, los de los deslizadores:") + "\n";
  text += PointLimits("A", 1, 3, 5) + "\n";
  text += PointLimits("B", 2, 4, 6) + "\n";
  text += Arg(Tr("LineaDeOrdenes", "Tipos de recta: %1."), {KindWords()}) + "\n";
  text += "\n" + Tr("LineaDeOrdenes", "Ejemplos:") + "\n";
  text +=
      "  brelox --export " + Tr("LineaDeOrdenes", "recta.png") + " --A -40,20,60 --B 40,40,20\n";
  text += "  brelox --worksheet " + Tr("LineaDeOrdenes", "fichas.pdf") +
          " --count 8 --kinds oblicua,perfil --seed 7 --title \"" + Tr("LineaDeOrdenes", "1.º B") +
          "\"\n";
  text += "  brelox --moodle " + Tr("LineaDeOrdenes", "banco.xml") +
          " --count 12 --kinds cualquiera --seed 7 --drawing\n";
  text += "  brelox --solve --A -40,20,60 --B 40,40,20\n";
  text +=
      "\n" +
      Tr("LineaDeOrdenes",
         "Estado de salida: 0 hecho, 1 no se pudo escribir el archivo, 2 opciones incorrectas.") +
      "\n";
  return WriteOut(text);
}

/// Reads the arguments into `given`; on a fault returns its message.
std::optional<std::string> ReadArguments(int argc, char* argv[], Given& given) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!StartsWithDashes(arg)) {
      return Arg(Tr("LineaDeOrdenes", "argumento de más: %1"), {Quoted(arg)});
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* spec = FindOption(name);
    if (spec == nullptr) {
      return Arg(Tr("LineaDeOrdenes", "opción desconocida: %1 (vea brelox --help)"),
                 {Quoted(name)});
    }
    if (given.contains(name)) {
      return Arg(Tr("LineaDeOrdenes", "%1 aparece más de una vez"), {name});
    }
    std::string value;
    if (spec->value[0] == '\0') {
      if (equals != std::string_view::npos) {
        return Arg(Tr("LineaDeOrdenes", "%1 no lleva valor"), {name});
      }
    } else if (equals != std::string_view::npos) {
      value = std::string(arg.substr(equals + 1));
    } else if (i + 1 < argc && !StartsWithDashes(argv[i + 1])) {
      value = argv[++i];
    } else {
      return Arg(Tr("LineaDeOrdenes", "%1 necesita un valor"), {name});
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
    return Arg(Tr("LineaDeOrdenes", "%1: %2 necesita tres números: abscisa, alejamiento y cota"),
               {option, Quoted(text)});
  }
  static constexpr std::array<const char*, 3> kOutside = {
      TrNoop("LineaDeOrdenes", "%1: la abscisa %2 está fuera de los límites (%3)"),
      TrNoop("LineaDeOrdenes", "%1: el alejamiento %2 está fuera de los límites (%3)"),
      TrNoop("LineaDeOrdenes", "%1: la cota %2 está fuera de los límites (%3)"),
  };
  for (int i = 0; i < 3; ++i) {
    const TrackBarRange range = Session::TrackBarLimits(2 * i + (pointA ? 1 : 2));
    long long value = 0;
    const NumberRead read = ReadWhole(parts[static_cast<std::size_t>(i)], true, &value);
    const std::string part(parts[static_cast<std::size_t>(i)]);
    if (read == NumberRead::NotNumber) {
      return Arg(Tr("LineaDeOrdenes", "%1: %2: %3 no es un número entero"),
                 {option, Quoted(text), Quoted(part)});
    }
    if (read == NumberRead::TooLarge || value < range.minimum || value > range.maximum) {
      return Arg(Tr("LineaDeOrdenes", kOutside[static_cast<std::size_t>(i)]),
                 {option, part, Range(range)});
    }
    point[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(value);
  }
  return std::nullopt;
}

std::optional<std::string> ReadKinds(std::string_view text, std::vector<LineKind>& kinds) {
  for (std::string_view word : Split(text, ',')) {
    const std::optional<LineKind> kind = ParseKind(word);
    if (!kind) {
      return Arg(Tr("LineaDeOrdenes", "--kinds: %1 no es un tipo de recta; los tipos son %2"),
                 {Quoted(word), KindWords()});
    }
    kinds.push_back(*kind);
  }
  return std::nullopt;
}

/// Reads --A and --B, which `task` needs, into points; on a fault returns its message.
std::optional<std::string> ReadLinePoints(const Given& given, std::string_view task,
                                          LinePoints& points) {
  std::array<std::int32_t, 3> a{};
  std::array<std::int32_t, 3> b{};
  for (const char* option : {"--A", "--B"}) {
    const auto found = given.find(option);
    if (found == given.end()) {
      return Arg(
          Tr("LineaDeOrdenes", "%1 necesita %2: abscisa, alejamiento y cota, p. ej. %3"),
          {task, option, std::string(option) + (option[2] == 'A' ? " -40,20,60" : " 40,40,20")});
    }
    const bool pointA = option[2] == 'A';
    if (auto fault = ReadPoint(option, found->second, pointA, pointA ? a : b)) return fault;
  }
  points = {a[0], a[1], a[2], b[0], b[1], b[2]};
  return std::nullopt;
}

/// The constructions' names on the command line, in the order the help gives them.
constexpr std::array<std::string_view, 4> kShowNames = {"bisectors", "true-length", "third",
                                                        "point-c"};

/// Switches on the constructions named in "name,name,...".
std::optional<std::string> ReadShown(std::string_view text, Constructions& shown) {
  for (std::string_view word : Split(text, ',')) {
    bool* which = word == kShowNames[0]   ? &shown.bisectors
                  : word == kShowNames[1] ? &shown.trueLength
                  : word == kShowNames[2] ? &shown.thirdProjection
                  : word == kShowNames[3] ? &shown.pointOnLine
                                          : nullptr;
    if (which == nullptr) {
      return Arg(Tr("LineaDeOrdenes", "--show: %1 no es una construcción; son %2"),
                 {Quoted(word), "bisectors, true-length, third, point-c"});
    }
    *which = true;
  }
  return std::nullopt;
}

/// The constructions of --show and the place of --point-c.
std::optional<std::string> ReadConstructions(const Given& given, Constructions& shown) {
  if (const auto found = given.find("--show"); found != given.end()) {
    if (auto fault = ReadShown(found->second, shown)) return fault;
  }
  if (const auto found = given.find("--point-c"); found != given.end()) {
    long long along = 0;
    if (ReadWhole(found->second, true, &along) != NumberRead::Ok || along < kPointAbscissaMin ||
        along > kPointAbscissaMax) {
      return Arg(Tr("LineaDeOrdenes", "--point-c: %1 debe ser un número entero de %2 a %3"),
                 {Quoted(found->second), std::to_string(kPointAbscissaMin),
                  std::to_string(kPointAbscissaMax)});
    }
    shown.pointAbscissa = static_cast<std::int32_t>(along);
  }
  return std::nullopt;
}

int Export(const Given& given) {
  // The suffix says the format: a PNG never goes out under another name.
  const char* format = PictureFormat(QString::fromLocal8Bit(given.at("--export").c_str()));
  if (format == nullptr) {
    Say(Arg(Tr("LineaDeOrdenes",
               "--export: %1 debe acabar en .png, .jpg o .jpeg, que dicen el "
               "formato de la imagen"),
            {Quoted(given.at("--export"))}));
    return kBadUsage;
  }
  LinePoints points{};
  if (auto fault = ReadLinePoints(given, "--export", points)) {
    Say(*fault);
    return kBadUsage;
  }
  Constructions shown;
  if (auto fault = ReadConstructions(given, shown)) {
    Say(*fault);
    return kBadUsage;
  }
  const std::string& path = given.at("--export");
  const QImage picture =
      given.contains("--vista3d") ? DrawView3D(points, shown) : DrawPictureShowing(points, shown);
  QByteArray bytes;
  QString error;
  if (!EncodePicture(picture, format, &bytes, &error)) {
    Say(Arg(Tr("LineaDeOrdenes", "no se pudo guardar la imagen: %1"), {error.toStdString()}));
    return kNotWritten;
  }
  if (const auto fault = WriteFileWhole(path, Bytes(bytes))) {
    Say(Arg(Tr("LineaDeOrdenes", "no se pudo guardar la imagen: %1"),
            {path + ": " + FaultReason(*fault)}));
    return kNotWritten;
  }
  return kDone;
}

/// The line solved, as JSON on stdout; the names in it are the window's Spanish ones.
int Solve(const Given& given) {
  LinePoints points{};
  if (auto fault = ReadLinePoints(given, "--solve", points)) {
    Say(*fault);
    return kBadUsage;
  }
  return WriteOut(SolveJson(points)) ? kDone : kNotWritten;
}

}  // namespace

std::optional<std::string> ReadExerciseChoice(const Given& given, ExerciseChoice& choice) {
  choice.count = kDefaultCount;
  if (const auto found = given.find("--count"); found != given.end()) {
    long long count = 0;
    if (ReadWhole(found->second, false, &count) != NumberRead::Ok || count < 1 ||
        count > kMaxWorksheetExercises) {
      return Arg(Tr("LineaDeOrdenes", "--count: %1 debe ser un número entero de 1 a %2"),
                 {Quoted(found->second), std::to_string(kMaxWorksheetExercises)});
    }
    choice.count = static_cast<int>(count);
  }
  if (const auto found = given.find("--kinds"); found != given.end()) {
    choice.kinds.clear();
    if (auto fault = ReadKinds(found->second, choice.kinds)) return fault;
  }
  choice.randomSeed = true;
  if (const auto found = given.find("--seed"); found != given.end()) {
    long long seed = 0;
    if (ReadWhole(found->second, false, &seed) != NumberRead::Ok || seed > UINT32_MAX) {
      return Arg(Tr("LineaDeOrdenes", "--seed: %1 debe ser un número entero de 0 a %2"),
                 {Quoted(found->second), std::to_string(UINT32_MAX)});
    }
    choice.seed = static_cast<std::uint32_t>(seed);
    choice.randomSeed = false;
  }
  return std::nullopt;
}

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
      std::fputs((Escaped(message.toStdString()) + "\n").c_str(), stderr);
    }
  });
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      return PrintHelp() ? kDone : kNotWritten;
    }
  }
  Given given;
  if (auto fault = ReadArguments(argc, argv, given)) {
    Say(*fault);
    return kBadUsage;
  }

  // One task a run, and each task with the options that belong to it.
  struct Task {
    std::string_view name;
    std::vector<std::string_view> belongs;
  };
  const std::array<Task, 4> tasks = {{
      {"--export", {"--export", "--A", "--B", "--show", "--point-c", "--vista3d"}},
      {"--worksheet",
       {"--worksheet", "--count", "--kinds", "--seed", "--title", "--solo-enunciados",
        "--solo-soluciones"}},
      {"--moodle", {"--moodle", "--count", "--kinds", "--seed", "--title", "--drawing"}},
      {"--solve", {"--solve", "--A", "--B"}},
  }};
  const Task* chosen = nullptr;
  for (const Task& candidate : tasks) {
    if (!given.contains(candidate.name)) continue;
    if (chosen != nullptr) {
      Say(Arg(Tr("LineaDeOrdenes", "%1 y %2 no pueden ir juntas: una tarea cada vez"),
              {chosen->name, candidate.name}));
      return kBadUsage;
    }
    chosen = &candidate;
  }
  if (chosen == nullptr) {
    Say(Tr("LineaDeOrdenes",
           "falta --export, --worksheet, --moodle o --solve (vea brelox --help)"));
    return kBadUsage;
  }
  const std::string task(chosen->name);
  const std::vector<std::string_view>& belongs = chosen->belongs;
  for (const auto& [name, value] : given) {
    if (std::find(belongs.begin(), belongs.end(), name) == belongs.end()) {
      Say(Arg(Tr("LineaDeOrdenes", "%1 no sirve con %2"), {name, task}));
      return kBadUsage;
    }
  }
  if (task == "--solve") return Solve(given);
  if (given.at(task).empty()) {
    Say(Arg(Tr("LineaDeOrdenes", "%1 necesita el nombre del archivo"), {task}));
    return kBadUsage;
  }
  if (task == "--moodle") return MoodleBank(given);
  return task == "--export" ? Export(given) : WorksheetTask(given, argv[0]);
}
