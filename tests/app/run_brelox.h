// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built program as a script would, for the tests of the command line. The test's
// target defines BRELOX_PROGRAM as the program's path.

/// What one run of the program gave: its exit status (-1 when it crashed or hung), and what it
/// wrote to its standard output and error.
struct Run {
  int status = -1;
  QString out;
  QString err;
};

/// Runs the built program in `folder` with no display of any kind. `locale`, when given, is the
/// user's language setting (LANG), with nothing overriding it; `output`, when given, is the file
/// its standard output goes to.
inline Run Brelox(const QStringList& arguments, const QString& folder, const QString& locale = {},
                  const QString& output = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QLatin1String(name));
  }
  if (!locale.isEmpty()) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
      environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), locale);
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
  if (!output.isEmpty()) process.setStandardOutputFile(output);
  process.start(QStringLiteral(BRELOX_PROGRAM), arguments);
  Run run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}
