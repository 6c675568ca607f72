// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "app/form1.h"
#include "app/language.h"
#include "app/practicar.h"
#include "app/vista3d.h"
#include "app/worksheet_dialog.h"
#include "translation/languages.h"

// The language and lettering menu: a small button under the picture, right of the credits line,
// in the black strip the layout leaves free there; the hidden developer controls lie further
// right.

namespace {

constexpr int kButtonLeft = 286;
constexpr int kButtonTop = 428;
constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 25;

/// Tells the user that a choice holds only until the program closes, and why.
void WarnNotRemembered(TForm1& form, const QString& error) {
  const TForm1::OwnDialog dialogOpen(form);
  QMessageBox::warning(&form, QTr("Idioma", "Idioma y notación"),
                       QTr("Idioma",
                           "La elección vale hasta que se cierre el programa: no se pudo guardar "
                           "para la próxima vez (%1).")
                           .arg(error));
}

struct NotationChoice {
  Notation notation;
  const char* name;  // the entry's object name
  const char* text;  // its caption, to be translated
};

constexpr NotationChoice kNotations[] = {
    {Notation::Designed, "notacionDiseno", TrNoop("Idioma", "Como en el diseño (a, a`)")},
    {Notation::Primes, "notacionPrimas", TrNoop("Idioma", "A′ y A″")},
    {Notation::Subscripts, "notacionSubindices", TrNoop("Idioma", "A₁ y A₂")},
    {Notation::Portuguese, "notacionPortuguesa", TrNoop("Idioma", "Portuguesa (A₁, A₂, H, F)")},
    {Notation::English, "notacionInglesa", TrNoop("Idioma", "Inglesa (a, a′, HT, VT)")},
};

QString LanguageEntryName(std::string_view code) {
  return QStringLiteral("idioma_") + QString::fromUtf8(code.data(), static_cast<int>(code.size()));
}

}  // namespace

void TForm1::BuildLanguageMenu() {
  BotonIdioma = new QPushButton(this);
  BotonIdioma->setObjectName(QStringLiteral("BotonIdioma"));
  BotonIdioma->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  BotonIdioma->setAutoDefault(false);

  menuIdioma = new QMenu(this);
  menuIdioma->setObjectName(QStringLiteral("menuIdioma"));
  // Each language by its own name, whatever the program speaks.
  auto* languages = new QActionGroup(menuIdioma);
  languages->setExclusive(true);
  for (const Language& language : kLanguages) {
    QAction* entry = menuIdioma->addAction(
        QString::fromUtf8(language.name.data(), static_cast<int>(language.name.size())));
    entry->setObjectName(LanguageEntryName(language.code));
    entry->setCheckable(true);
    languages->addAction(entry);
    const QString code =
        QString::fromUtf8(language.code.data(), static_cast<int>(language.code.size()));
    connect(entry, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
  }
  menuIdioma->addSeparator();
  QMenu* notations = menuIdioma->addMenu(QString());
  notations->setObjectName(QStringLiteral("menuNotacion"));
  auto* letterings = new QActionGroup(notations);
  letterings->setExclusive(true);
  for (const NotationChoice& choice : kNotations) {
    QAction* entry = notations->addAction(QString());
    entry->setObjectName(QLatin1String(choice.name));
    entry->setCheckable(true);
    letterings->addAction(entry);
    connect(entry, &QAction::triggered, this,
            [this, notation = choice.notation] { ChooseNotation(notation); });
  }
  // Space on the focused button opens the menu; the arrow keys and Return choose in it.
  BotonIdioma->setMenu(menuIdioma);
  BotonIdioma->raise();
  // Last in the window's tab order.
  QWidget::setTabOrder(BotonPracticar, BotonIdioma);
}

void TForm1::RetranslateLanguageMenu() {
  const QString code = CurrentLanguage();
  BotonIdioma->setText(code.toUpper());
  BotonIdioma->setAccessibleName(QTr("Idioma", "Idioma y notación"));
  BotonIdioma->setToolTip(QTr("Idioma", "Idioma y notación de las proyecciones"));
  menuIdioma->setTitle(QTr("Idioma", "Idioma"));
  for (const Language& language : kLanguages) {
    if (auto* entry = menuIdioma->findChild<QAction*>(LanguageEntryName(language.code))) {
      entry->setChecked(code.toStdString() == language.code);
      if (entry->isChecked()) {
        BotonIdioma->setAccessibleDescription(entry->text());
      }
    }
  }
  auto* notations = menuIdioma->findChild<QMenu*>(QStringLiteral("menuNotacion"));
  notations->setTitle(QTr("Idioma", "Notación"));
  for (const NotationChoice& choice : kNotations) {
    if (auto* entry = notations->findChild<QAction*>(QLatin1String(choice.name))) {
      entry->setText(QTr("Idioma", choice.text));
      entry->setChecked(CurrentNotation() == choice.notation);
    }
  }
}

void TForm1::ChooseLanguage(const QString& code) {
  // Every window receives the change and sets its texts again.
  if (!SwitchLanguage(code)) return;
  QString error;
  if (!RememberLanguage(code, &error)) WarnNotRemembered(*this, error);
  // A lettering never chosen follows the school of the language; the choice stays unmade.
  if (const Notation school = StartNotation(); school != CurrentNotation()) {
    ChooseNotation(school, false);
  }
}

void TForm1::ChooseNotation(Notation notation, bool remember) {
  session_->ChangeNotation(notation);
  // The window's own texts (its menu's ticks among them) and the other windows' pictures.
  Retranslate();
  if (vista3D != nullptr) vista3D->Retranslate();
  if (auto* practice = findChild<Practicar*>()) practice->Retranslate();
  if (auto* sheets = findChild<WorksheetDialog*>()) sheets->Retranslate();
  if (!remember) return;
  QString error;
  if (!RememberNotation(notation, &error)) WarnNotRemembered(*this, error);
}
