// SPDX-License-Identifier: GPL-3.0-or-later
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "words/solve_json.h"

Q_DECLARE_METATYPE(LinePoints)

namespace {

struct Run {
  int status = -1;
  QByteArray out;
  QString err;
};

/// Runs the built program as a script would: no display of any kind.
Run Brelox(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QLatin1String(name));
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(BRELOX_PROGRAM), arguments);
  Run run;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.status = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

QString Coordinates(std::int32_t x, std::int32_t d, std::int32_t z) {
  return QStringLiteral("%1,%2,%3").arg(x).arg(d).arg(z);
}

}  // namespace

class TestSolveCommand : public QObject {
  Q_OBJECT

 private slots:
  void printsTheSolvedLine_data() {
    QTest::addColumn<LinePoints>("points");
    QTest::newRow("oblicua") << LinePoints{-40, 20, 60, 40, 40, 20};
    QTest::newRow("de perfil") << LinePoints{0, 20, 100, 0, 50, 20};
    QTest::newRow("corta a L.T.") << LinePoints{-80, 0, 0, 60, 40, 70};
    QTest::newRow("A = B") << LinePoints{0, 0, 0, 0, 0, 0};
    QTest::newRow("the sliders' ends") << LinePoints{-90, -50, -100, 90, 50, 100};
  }
  void printsTheSolvedLine() {
    QFETCH(LinePoints, points);
    const Run run = Brelox({"--solve", "--A", Coordinates(points.ax, points.ad, points.az), "--B",
                            Coordinates(points.bx, points.bd, points.bz)});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QByteArray::fromStdString(SolveJson(points)));
    QJsonParseError error;
    QJsonDocument::fromJson(run.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
  }

  void namesStaySpanishInAnyLanguage() {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BRELOX_PROGRAM), {"--solve", "--A=0,40,20", "--B", "0,40,50"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QCOMPARE(json["name"].toString(), QStringLiteral("VERTICAL"));
    QCOMPARE(json["definition"].toString(), QString::fromUtf8(" \u00F7 AL H, = AL V"));
  }

  void wrongArgumentsSayWhat_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QStringList ab = {"--A", "-40,20,60", "--B", "40,40,20"};
    QTest::newRow("no B") << QStringList{"--solve", "--A", "-40,20,60"}
                          << "--solve necesita --B: abscisa, alejamiento y cota";
    QTest::newRow("no points") << QStringList{"--solve"} << "--solve necesita --A";
    QTest::newRow("two numbers") << QStringList{"--solve", "--A", "-40,20", "--B", "40,40,20"}
                                 << "--A: \"-40,20\" necesita tres números";
    QTest::newRow("not whole") << QStringList{"--solve", "--A", "-40,20.5,60", "--B", "40,40,20"}
                               << "\"20.5\" no es un número entero";
    QTest::newRow("B's abscissa") << QStringList{"--solve", "--A", "-40,20,60", "--B", "-1,40,20"}
                                  << "--B: la abscisa -1 está fuera de los límites (de 0 a 90)";
    QTest::newRow("with a value") << QStringList{"--solve=yes"} + ab << "--solve no lleva valor";
    QTest::newRow("with --export") << QStringList{"--solve", "--export", "x.png"} + ab
                                   << "--export y --solve no pueden ir juntas";
    QTest::newRow("with --worksheet") << QStringList{"--worksheet", "f.pdf", "--solve"}
                                      << "--worksheet y --solve no pueden ir juntas";
    QTest::newRow("with --seed") << QStringList{"--solve", "--seed", "7"} + ab
                                 << "--seed no sirve con --solve";
  }
  void wrongArgumentsSayWhat() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = Brelox(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith(QStringLiteral("brelox: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
  }

  void helpTellsIt() {
    const Run run = Brelox({"--help"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("  --solve "));
    QVERIFY(run.out.contains("brelox --solve --A -40,20,60 --B 40,40,20"));
  }
};

QTEST_GUILESS_MAIN(TestSolveCommand)
#include "test_solve_command.moc"
