// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_icon.h"

#include <QString>

// The resource lives in a static library, so its registration is asked for by name; the macro
// only works outside any namespace.
static void RegisterIconResource() { Q_INIT_RESOURCE(brelox); }

QIcon ProgramIcon() {
  static const bool registered = (RegisterIconResource(), true);
  (void)registered;
  return QIcon(QStringLiteral(":/brelox/brelox.svg"));
}

QIcon HelpButtonIcon() {
  static const bool registered = (RegisterIconResource(), true);
  (void)registered;
  QIcon icon;
  icon.addFile(QStringLiteral(":/brelox/help.svg"), QSize(), QIcon::Normal);
  icon.addFile(QStringLiteral(":/brelox/help-disabled.svg"), QSize(), QIcon::Disabled);
  return icon;
}
