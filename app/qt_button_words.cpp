// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_button_words.h"

#include <QHash>
#include <utility>

namespace {

/// Answers only Qt's platform theme, which names the standard buttons; every other text is
/// left to the program's own catalogue.
class ButtonWords final : public QTranslator {
 public:
  explicit ButtonWords(QHash<QString, QString> words) : words_(std::move(words)) {}

  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QPlatformTheme") != 0) return {};
    return words_.value(QString::fromUtf8(source));
  }
  bool isEmpty() const override { return false; }

 private:
  QHash<QString, QString> words_;
};

// Qt's source words, in the order of the standard buttons.
constexpr const char* kSources[] = {"OK",          "Save",  "Save All",        "Open",    "&Yes",
                                    "Yes to &All", "&No",   "N&o to All",      "Abort",   "Retry",
                                    "Ignore",      "Close", "Cancel",          "Discard", "Help",
                                    "Apply",       "Reset", "Restore Defaults"};

struct Words {
  const char* code;
  const char* words[std::size(kSources)];
};

constexpr Words kWords[] = {
    {"eu",
     {"Ados", "Gorde", "Gorde denak", "Ireki", "&Bai", "Bai &guztiei", "&Ez", "E&z guztiei",
      "Utzi bertan behera", "Saiatu berriro", "Ez ikusi egin", "Itxi", "Utzi", "Baztertu",
      "Laguntza", "Aplikatu", "Berrezarri", "Leheneratu lehenetsiak"}},
    {"gl",
     {"Aceptar", "Gardar", "Gardar todo", "Abrir", "&Si", "Si a &todo", "&Non", "N&on a todo",
      "Abortar", "Tentar de novo", "Ignorar", "Pechar", "Cancelar", "Descartar", "Axuda", "Aplicar",
      "Restabelecer", "Restaurar os predeterminados"}},
    {"pt",
     {"OK", "Guardar", "Guardar tudo", "Abrir", "&Sim", "Sim para &todos", "&Não",
      "Nã&o para todos", "Abortar", "Tentar novamente", "Ignorar", "Fechar", "Cancelar",
      "Descartar", "Ajuda", "Aplicar", "Repor", "Restaurar predefinições"}},
};

}  // namespace

std::unique_ptr<QTranslator> QtButtonWords(const QString& code) {
  for (const Words& language : kWords) {
    if (code != QLatin1String(language.code)) continue;
    QHash<QString, QString> words;
    for (std::size_t i = 0; i < std::size(kSources); ++i) {
      words.insert(QString::fromUtf8(kSources[i]), QString::fromUtf8(language.words[i]));
    }
    return std::make_unique<ButtonWords>(std::move(words));
  }
  return nullptr;
}
