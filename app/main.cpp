// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/form1.h"
#include "app/program_icon.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

int main(int argc, char* argv[]) {
  // Options such as --export and --worksheet do their work without a window or a display.
  if (WantsCommandLine(argc, argv)) return RunCommandLine(argc, argv);

  // Without a display that answers, Qt would abort with a long platform-plugin message: no
  // DISPLAY at all, or one whose X server is not there (ssh without X forwarding).
  const char* platforms = std::getenv("QT_QPA_PLATFORM");
  std::optional<XServerConnection> xServer;
  if (NeedsXServer(platforms != nullptr ? platforms : "", IsSet("WAYLAND_DISPLAY"))) {
    xServer.emplace();
  }
  if (xServer && !xServer->Answers()) {
    std::fputs(
        "brelox needs a display: run it from a desktop session, or set QT_QPA_PLATFORM=offscreen "
        "for a headless check.\n",
        stderr);
    return 1;
  }

  QApplication app(argc, argv);
  xServer.reset();  // Qt holds its own connection now
  QApplication::setWindowIcon(ProgramIcon());
  // The window speaks Spanish; so should Qt's own dialogs and buttons, where the translation is
  // installed.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }
  auto* form = new TForm1;
  form->show();
  const int result = QApplication::exec();
  delete form;
  return result;
}
