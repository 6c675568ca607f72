// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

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

}  // namespace

QString StartLanguage() {
  const QString remembered = QSettings().value(kLanguageKey).toString();
  if (Known(remembered)) return remembered;
  return QString::fromUtf8(LanguageForLocale(QLocale::system().name().toStdString()).data());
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
    qt.reset();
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

void RememberLanguage(const QString& code) {
  if (Known(code)) QSettings().setValue(kLanguageKey, code);
}

void RememberNotation(Notation notation) {
  QSettings().setValue(kNotationKey, QString::fromUtf8(NotationKey(notation).data()));
}

Notation StartNotation() {
  Notation notation = Notation::Designed;
  NotationFromKey(QSettings().value(kNotationKey).toString().toStdString(), notation);
  return notation;
}
