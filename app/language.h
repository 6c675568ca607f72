// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "translation/notation.h"
#include "translation/translate.h"

// The desktop's language and lettering. Texts come from Qt's compiled catalogues, built into the
// program; the core's Tr goes through the same catalogues, so one switch changes every text.

/// `source` (Spanish) within `context`, in the current language, as a QString.
inline QString QTr(const char* context, const char* source) {
  return QString::fromStdString(Tr(context, source));
}

/// The language to start in: the one the user chose last, else the system's when it is one of
/// the six, else Spanish.
QString StartLanguage();

/// Switches every text of the program to `code` (one of the six): its catalogue and Qt's own for
/// the standard dialogs. Every widget then receives a LanguageChange event. Returns false and
/// changes nothing for an unknown code.
bool SwitchLanguage(const QString& code);

/// The language the program speaks now ("es" until switched).
QString CurrentLanguage();

/// Remembers the user's choice of language, or of lettering, for the next start, in the settings
/// file. False when not written: an unknown code, or a failed write, whose reason (in the
/// current language) goes to *error; the file then stays as it was.
bool RememberLanguage(const QString& code, QString* error = nullptr);
bool RememberNotation(Notation notation, QString* error = nullptr);

/// The value a key holds in the settings file, or an empty string.
QString RememberedSetting(const QString& key);
/// Sets a key of the settings file; false, with the reason in *error, when not written.
bool RememberSetting(const QString& key, const QString& value, QString* error = nullptr);

/// The lettering to start with, or to take on a change of language: the one the user chose last,
/// else the one the schools of the current language use (the designed one for Spanish).
Notation StartNotation();
