// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

/// The words of Qt's own standard buttons (Close, OK, Cancel, Yes, No ...) in a language for
/// which the system ships no Qt catalogue (Basque, Galician, European Portuguese), as a
/// translator to install in the catalogue's place; nullptr for a language without them.
std::unique_ptr<QTranslator> QtButtonWords(const QString& code);
