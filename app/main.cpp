#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app/form1.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

int main(int argc, char* argv[]) {
  // Without any display Qt would abort with a long platform-plugin message.
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
    std::fputs(
        "brelox needs a display: run it from a desktop session, or set QT_QPA_PLATFORM=offscreen "
        "for a headless check.\n",
        stderr);
    return 1;
  }

  QApplication app(argc, argv);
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
