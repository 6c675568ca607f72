// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/form1.h"
#include "app/language.h"
#include "app/program_icon.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

int main(int argc, char* argv[]) {
  // Every message speaks the user's language, the command line's and the display check's too,
  // before any application object exists; the settings remember a chosen language, and the
  // lettering that the worksheets of the command line use as well.
  QCoreApplication::setOrganizationName(QStringLiteral("brelox"));
  QCoreApplication::setApplicationName(QStringLiteral("brelox"));
  SwitchLanguage(StartLanguage());
  SetNotation(StartNotation());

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
    const std::string message =
        Tr("LineaDeOrdenes",
           "brelox necesita una pantalla: ejecútelo desde una sesión de escritorio, o ponga "
           "QT_QPA_PLATFORM=offscreen para una prueba sin ventana.");
    std::fputs((message + "\n").c_str(), stderr);
    return 1;
  }

  QApplication app(argc, argv);
  xServer.reset();  // Qt holds its own connection now
  QApplication::setWindowIcon(ProgramIcon());
  // Now the catalogues can be installed, so that Qt's own dialogs speak the language too.
  SwitchLanguage(CurrentLanguage());
  auto* form = new TForm1;
  form->show();
  const int result = QApplication::exec();
  delete form;
  return result;
}
