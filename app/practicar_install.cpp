// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways into practice: the button BotonPracticar and the shortcuts Ctrl+P and
// Ctrl+Shift+P.
#include <QAction>
#include <QKeySequence>
#include <QPushButton>

#include "app/practicar.h"
#include "app/worksheet_dialog.h"

namespace {

// The button's place: right of the subtitle, above the examples' frame.
constexpr int kButtonLeft = 672;
constexpr int kButtonTop = 56;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 21;

}  // namespace

void InstallPractice(TForm1& form) {
  // The button's and the actions' texts are the main window's (TForm1::Retranslate).
  auto* button = new QPushButton(&form);
  button->setObjectName(QStringLiteral("BotonPracticar"));
  button->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  button->setAutoDefault(false);
  form.BotonPracticar = button;
  button->raise();
  // Last in the window's tab order, after the 3D view's button where there is one.
  QWidget* last =
      form.findChild<QWidget*>(QStringLiteral("BotonVista3D"), Qt::FindDirectChildrenOnly);
  if (last == nullptr) last = form.Corta_L_T;
  QWidget::setTabOrder(last, button);

  const auto open = [&form] {
    auto* window = form.findChild<Practicar*>();
    if (window == nullptr) window = new Practicar(form);
    window->show();
    window->raise();
    window->activateWindow();
  };
  auto* practice = new QAction(&form);
  practice->setObjectName(QStringLiteral("practicarAction"));
  practice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  practice->setShortcutContext(Qt::WindowShortcut);
  form.addAction(practice);
  auto* sheets = new QAction(&form);
  sheets->setObjectName(QStringLiteral("fichasAction"));
  sheets->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  sheets->setShortcutContext(Qt::WindowShortcut);
  form.addAction(sheets);

  QObject::connect(button, &QPushButton::clicked, &form, open);
  QObject::connect(practice, &QAction::triggered, &form, open);
  QObject::connect(sheets, &QAction::triggered, &form, [&form] { OpenWorksheetDialog(form); });
}
