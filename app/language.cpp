// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <cerrno>
#include <memory>
#include <optional>

#include "app/qt_button_words.h"
#include "app/safe_write.h"
#include "translation/languages.h"

namespace {

QString currentLanguage = QStringLiteral("es");
std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

const QString kLanguageKey = QStringLiteral("idioma");
const QString kNotationKey = QStringLiteral("notacion");

// The program's catalogue answers by itself, so that texts are translated before the
// application object exists (the command line, the display check) as well as after.
std::string CatalogueTranslator(const char* context, const char* source) {
  if (!programTranslator) return {};
  return programTranslator->translate(context, source).toStdString();
}

bool Known(const QString& code) { return KnownLanguage(code.toStdString()); }

// The settings file is the one QSettings would use (~/.config/brelox/brelox.conf), in the same
// INI layout, but found, read and written here: its writes go through the one routine that
// checks every step, a reader of ours sees at once what was written, and a name that is no
// plain file (a FIFO, on which QSettings would wait for ever) is never opened.
const QString kGeneral = QStringLiteral("[General]");

QString SettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
         QCoreApplication::applicationName() + QStringLiteral(".conf");
}

/// The settings file's lines; none when there is no plain file, nothing at all when there is one
/// that cannot be read.
std::optional<QStringList> SettingsLines(const QString& path) {
  struct stat info {};
  if (stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return QStringList();
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

bool IsSection(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

/// Where key's line is in the general section (the lines before any section count as part of
/// it); -1 when it has none.
qsizetype KeyLine(const QStringList& lines, const QString& key) {
  bool general = true;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (IsSection(line)) general = line == kGeneral;
    if (general && line.section(QLatin1Char('='), 0, 0).trimmed() == key &&
        line.contains(QLatin1Char('='))) {
      return i;
    }
  }
  return -1;
}

QString ReadSetting(const QString& key) {
  const QStringList lines = SettingsLines(SettingsPath()).value_or(QStringList());
  const qsizetype at = KeyLine(lines, key);
  return at < 0 ? QString() : lines[at].section(QLatin1Char('='), 1).trimmed();
}

/// Sets key to value in the settings file, every other line kept as it was.
bool WriteSetting(const QString& key, const QString& value, QString* error) {
  const QString path = SettingsPath();
  std::optional<QStringList> read = SettingsLines(path);
  // A file that cannot be read is not replaced: the lines it holds would be lost.
  if (!read) {
    if (error != nullptr) *error = FaultMessage(path, WriteFault{WriteFault::Kind::System, EACCES});
    return false;
  }
  QStringList& lines = *read;
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  const QString entry = key + QLatin1Char('=') + value;
  if (const qsizetype at = KeyLine(lines, key); at >= 0) {
    lines[at] = entry;
  } else if (const qsizetype header = lines.indexOf(kGeneral); header >= 0) {
    lines.insert(header + 1, entry);
  } else {
    lines =
        QStringList{kGeneral, entry} + (lines.isEmpty() ? lines : QStringList{QString()} + lines);
  }
  // A folder that cannot be made shows in the write's own reason.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return WriteFileWhole(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), error);
}

}  // namespace

QString StartLanguage() {
  const std::string_view code = ChooseStartLanguage(ReadSetting(kLanguageKey).toStdString(),
                                                    {QLocale::system().name().toStdString()});
  return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

bool SwitchLanguage(const QString& code) {
  if (!Known(code)) return false;
  std::unique_ptr<QTranslator> program;
  if (code != QStringLiteral("es")) {
    program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/translations/brelox_%1.qm").arg(code))) return false;
  }
  // Qt's own dialogs and buttons speak the language too, where its translation is installed.
  auto qt = std::make_unique<QTranslator>();
  if (!qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qt = QtButtonWords(code);  // at least the standard buttons, where Qt ships no catalogue
  }
  // Installing and removing catalogues makes every widget reread its texts; the last of those
  // rereadings must already find the new language everywhere, the core's texts included.
  currentLanguage = code;
  SetTranslator(program ? CatalogueTranslator : nullptr);
  std::unique_ptr<QTranslator> oldProgram = std::move(programTranslator);
  std::unique_ptr<QTranslator> oldQt = std::move(qtTranslator);
  programTranslator = std::move(program);
  qtTranslator = std::move(qt);
  // Without an application object there is nothing to install into and no widget to tell.
  if (QCoreApplication::instance() == nullptr) return true;
  if (qtTranslator) QCoreApplication::installTranslator(qtTranslator.get());
  if (programTranslator) QCoreApplication::installTranslator(programTranslator.get());
  if (oldQt) QCoreApplication::removeTranslator(oldQt.get());
  if (oldProgram) QCoreApplication::removeTranslator(oldProgram.get());
  return true;
}

QString CurrentLanguage() { return currentLanguage; }

bool RememberLanguage(const QString& code, QString* error) {
  return Known(code) && WriteSetting(kLanguageKey, code, error);
}

bool RememberNotation(Notation notation, QString* error) {
  return WriteSetting(kNotationKey, QString::fromUtf8(NotationKey(notation).data()), error);
}

QString RememberedSetting(const QString& key) { return ReadSetting(key); }

bool RememberSetting(const QString& key, const QString& value, QString* error) {
  return WriteSetting(key, value, error);
}

Notation StartNotation() {
  return ChooseStartNotation(ReadSetting(kNotationKey).toStdString(),
                             CurrentLanguage().toStdString());
}
