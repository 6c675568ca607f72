// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "tests/app/run_brelox.h"
#include "tests/app/scratch_disk.h"

#ifndef BRELOX_UNTRANSLATED_OK
#define BRELOX_UNTRANSLATED_OK 0
#endif

namespace {

/// Every name in folder, hidden ones too: a temporary file left behind shows here.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

 private slots:
  void initTestCase() { QVERIFY(dir.isValid()); }

  void exportEqualsTheWindowsPicture_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("oblicua") << "-40,20,60"
                             << "40,40,20";
    QTest::newRow("de perfil") << "0,20,100"
                               << "0,50,20";
    QTest::newRow("horizontal") << "-30,20,50"
                                << "30,50,50";
    QTest::newRow("corta a la LT") << "-80,0,0"
                                   << "60,40,70";
    QTest::newRow("the sliders' ends") << "-90,-50,-100"
                                       << "90,50,100";
    QTest::newRow("blanks and signs") << " -40, +20 ,60"
                                      << "40,40,20";
  }
  void exportEqualsTheWindowsPicture() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    const QString name = QStringLiteral("recta.png");
    const Run run = Brelox({"--export", name, "--A", a, "--B", b}, dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QImage exported = QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(exported.size(), QSize(457, 417));

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto numbers = [](const QString& text) {
      QList<int> values;
      for (const QString& part : text.split(QLatin1Char(','))) values << part.trimmed().toInt();
      return values;
    };
    const QList<int> pa = numbers(a);
    const QList<int> pb = numbers(b);
    form.session().LoadLine({pa[0], pa[1], pa[2], pb[0], pb[1], pb[2]});
    QCOMPARE(exported, CanvasImage(form.PaintBox1->canvas()));
  }

  void wrongArgumentsSayWhat_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QStringList exportAB = {"--export", "x.png", "--A", "-40,20,60", "--B", "40,40,20"};
    QTest::newRow("unknown") << QStringList{"--foo"} << "opción desconocida: \"--foo\"";
    QTest::newRow("missing value") << QStringList{"--export"} << "--export necesita un valor";
    QTest::newRow("option for a value")
        << QStringList{"--export", "--A", "-40,20,60"} << "--export necesita un valor";
    QTest::newRow("repeated") << exportAB + QStringList{"--A", "-10,0,0"}
                              << "--A aparece más de una vez";
    QTest::newRow("two numbers") << QStringList{"--export", "x.png", "--A",
                                                "-40,20",   "--B",   "40,40,20"}
                                 << "--A: \"-40,20\" necesita tres números: abscisa, alejamiento "
                                    "y cota";
    QTest::newRow("letters") << QStringList{"--export", "x.png", "--A",
                                            "-40,x,60", "--B",   "40,40,20"}
                             << "--A: \"-40,x,60\": \"x\" no es un número entero";
    QTest::newRow("A's abscissa") << QStringList{"--export", "x.png", "--A",
                                                 "10,20,60", "--B",   "40,40,20"}
                                  << "--A: la abscisa 10 está fuera de los límites (de -90 a 0)";
    QTest::newRow("B's depth") << QStringList{"--export",  "x.png", "--A",
                                              "-40,20,60", "--B",   "40,51,20"}
                               << "--B: el alejamiento 51 está fuera de los límites (de -50 a 50)";
    QTest::newRow("height") << QStringList{"--export",    "x.png", "--A",
                                           "-40,20,-101", "--B",   "40,40,20"}
                            << "--A: la cota -101 está fuera de los límites (de -100 a 100)";
    QTest::newRow("huge") << QStringList{"--export", "x.png",
                                         "--A",      "-40,20,99999999999999999999",
                                         "--B",      "40,40,20"}
                          << "está fuera de los límites";
    QTest::newRow("no B") << QStringList{"--export", "x.png", "--A", "-40,20,60"}
                          << "--export necesita --B";
    QTest::newRow("empty file name")
        << QStringList{"--export=", "--A", "-40,20,60", "--B", "40,40,20"}
        << "--export necesita el nombre del archivo";
    QTest::newRow("bad kind") << QStringList{"--worksheet", "f.pdf", "--kinds", "oblicua,recta"}
                              << "--kinds: \"recta\" no es un tipo de recta";
    QTest::newRow("empty kind") << QStringList{"--worksheet", "f.pdf", "--kinds", "oblicua,"}
                                << "--kinds: \"\" no es un tipo de recta";
    for (const char* count : {"0", "13", "x", "-3"}) {
      QTest::addRow("count %s", count)
          << QStringList{"--worksheet", "f.pdf", "--count", count}
          << QStringLiteral("--count: \"%1\" debe ser un número entero de 1 a 12").arg(count);
    }
    for (const char* seed : {"-1", "4294967296", "7.5", "+7"}) {
      QTest::addRow("seed %s", seed)
          << QStringList{"--worksheet", "f.pdf", QStringLiteral("--seed=%1").arg(seed)}
          << QStringLiteral("--seed: \"%1\" debe ser un número entero de 0 a 4294967295").arg(seed);
    }
    QTest::newRow("both solo") << QStringList{"--worksheet", "f.pdf", "--solo-enunciados",
                                              "--solo-soluciones"}
                               << "--solo-enunciados y --solo-soluciones no pueden ir juntas";
    QTest::newRow("flag with a value")
        << QStringList{"--worksheet", "f.pdf", "--solo-enunciados=si"}
        << "--solo-enunciados no lleva valor";
    QTest::newRow("two tasks") << exportAB + QStringList{"--worksheet", "f.pdf"}
                               << "--export y --worksheet no pueden ir juntas";
    QTest::newRow("no task") << QStringList{"--seed", "7"}
                             << "falta --export, --worksheet, --moodle o --solve";
    QTest::newRow("other task's option")
        << exportAB + QStringList{"--count", "3"} << "--count no sirve con --export";
    QTest::newRow("stray word") << exportAB + QStringList{"recta"} << "argumento de más: \"recta\"";
    QTest::newRow("unknown construction")
        << exportAB + QStringList{"--show", "bisectors,perfil"}
        << "--show: \"perfil\" no es una construcción; son bisectors, true-length, third, point-c";
    QTest::newRow("empty construction")
        << exportAB + QStringList{"--show=bisectors,"} << "--show: \"\" no es una construcción";
    for (const char* along : {"151", "-151", "x", "2.5", "99999999999999999999"}) {
      QTest::addRow("point-c %s", along)
          << exportAB + QStringList{QStringLiteral("--point-c=%1").arg(along)}
          << QStringLiteral("--point-c: \"%1\" debe ser un número entero de -150 a 150").arg(along);
    }
    QTest::newRow("vista3d with a value")
        << exportAB + QStringList{"--vista3d=si"} << "--vista3d no lleva valor";
    // The question bank takes the worksheet's options, read the same way.
    QTest::newRow("bank, bad kind") << QStringList{"--moodle", "b.xml", "--kinds", "recta"}
                                    << "--kinds: \"recta\" no es un tipo de recta";
    QTest::newRow("bank, count 13") << QStringList{"--moodle", "b.xml", "--count", "13"}
                                    << "--count: \"13\" debe ser un número entero de 1 a 12";
    QTest::newRow("bank, seed") << QStringList{"--moodle", "b.xml", "--seed", "-1"}
                                << "--seed: \"-1\" debe ser un número entero de 0 a 4294967295";
    QTest::newRow("bank, sheets only") << QStringList{"--moodle", "b.xml", "--solo-enunciados"}
                                       << "--solo-enunciados no sirve con --moodle";
    QTest::newRow("drawing in a worksheet")
        << QStringList{"--worksheet", "f.pdf", "--drawing"} << "--drawing no sirve con --worksheet";
    QTest::newRow("bank and worksheet") << QStringList{"--worksheet", "f.pdf", "--moodle", "b.xml"}
                                        << "--worksheet y --moodle no pueden ir juntas";
    QTest::newRow("bank without a name")
        << QStringList{"--moodle=", "--count", "2"} << "--moodle necesita el nombre del archivo";
    QTest::newRow("constructions in a worksheet")
        << QStringList{"--worksheet", "f.pdf", "--show", "bisectors"}
        << "--show no sirve con --worksheet";
  }
  void wrongArgumentsSayWhat() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const Run run = Brelox(arguments, folder.path());
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(QStringLiteral("brelox: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(run.err.endsWith(QLatin1Char('\n')));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  void unwritablePathFailsWithTheReason_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");
    const QStringList points = {"--A", "-40,20,60", "--B", "40,40,20"};
    QTest::newRow("export under a file")
        << QStringList{"--export", "/etc/passwd/x.png"} + points << "/etc/passwd/x.png";
    QTest::newRow("export to a missing folder")
        << QStringList{"--export", "/nonexistent/dir/x.png"} + points << "/nonexistent/dir/x.png";
    QTest::newRow("worksheet under a file")
        << QStringList{"--worksheet", "/etc/passwd/x.pdf", "--seed", "1"} << "/etc/passwd/x.pdf";
    QTest::newRow("bank to a missing folder")
        << QStringList{"--moodle", "/nonexistent/dir/b.xml", "--seed", "1"}
        << "/nonexistent/dir/b.xml";
  }
  void unwritablePathFailsWithTheReason() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    const Run run = Brelox(arguments, dir.path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("brelox: no se pudo guardar")), qPrintable(run.err));
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFileInfo::exists(path));
  }

  void worksheetIsWritten_data() {
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("saysTheSeed");
    QTest::newRow("every option") << QStringList{"--count",          "8",
                                                 "--kinds",          "oblicua,perfil",
                                                 "--seed",           "7",
                                                 "--title",          "<i>Prof.</i> & 2.º",
                                                 "--solo-soluciones"}
                                  << false;
    QTest::newRow("largest seed") << QStringList{"--count", "2", "--seed=4294967295"} << false;
    QTest::newRow("random seed") << QStringList{"--count", "1", "--solo-enunciados"} << true;
  }
  void worksheetIsWritten() {
    QFETCH(QStringList, extra);
    QFETCH(bool, saysTheSeed);
    QTemporaryDir folder;
    const Run run = Brelox(QStringList{"--worksheet", "fichas.pdf"} + extra, folder.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out.contains(QRegularExpression(QStringLiteral("^Semilla: \\d+\\n$"))),
             saysTheSeed);
    QFile pdf(QDir(folder.path()).filePath(QStringLiteral("fichas.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"fichas.pdf"});
  }

  void helpNamesEveryOption() {
    const Run run = Brelox({"--help"}, dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    for (const char* option :
         {"--export", "--A", "--B", "--worksheet", "--count", "--kinds", "--seed", "--title",
          "--solo-enunciados", "--solo-soluciones", "--show", "--point-c", "--vista3d", "--moodle",
          "--drawing", "--help"}) {
      QVERIFY2(run.out.contains(QLatin1String(option) + QLatin1Char(' ')), option);
    }
    QVERIFY(run.out.contains(QStringLiteral("Uso: brelox")));
    // --help wins over anything else given with it.
    QCOMPARE(Brelox({"--export", "--help"}, dir.path()).status, 0);
  }

  void speaksTheUsersLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_GB.UTF-8"
                             << "en";
    QTest::newRow("Catalan") << "ca_ES.UTF-8"
                             << "ca";
    QTest::newRow("Portuguese of Brazil") << "pt_BR.UTF-8"
                                          << "pt";
    QTest::newRow("German: Spanish") << "de_DE.UTF-8"
                                     << "es";
  }
  // The help and the messages follow the user's language when the program speaks it, and are
  // Spanish otherwise.
  void speaksTheUsersLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QVERIFY(SwitchLanguage(language));
    const QString usage = QTr("LineaDeOrdenes", "Uso: brelox [opciones]");
    const QString unknown =
        QTr("LineaDeOrdenes", "opción desconocida: %1 (vea brelox --help)").arg("\"--nada\"");
    SwitchLanguage(QStringLiteral("es"));

    const Run help = Brelox({"--help"}, dir.path(), locale);
    QCOMPARE(help.status, 0);
    QCOMPARE(help.out.section(QLatin1Char('\n'), 0, 0), usage);
    const Run wrong = Brelox({"--nada"}, dir.path(), locale);
    QCOMPARE(wrong.status, 2);
    QCOMPARE(wrong.err, QStringLiteral("brelox: ") + unknown + QLatin1Char('\n'));
#if !BRELOX_UNTRANSLATED_OK
    if (language != QLatin1String("es")) QVERIFY(usage != QStringLiteral("Uso: brelox [opciones]"));
#endif
  }

  // The suffix says the format; a name that says none, or another, is refused before anything is
  // written.
  void suffixChoosesTheFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("magic");
    const QByteArray png("\x89PNG\r\n\x1a\n");
    const QByteArray jpeg("\xff\xd8\xff");
    QTest::newRow("png") << "recta.png" << 0 << png;
    QTest::newRow("PNG in capitals") << "RECTA.PNG" << 0 << png;
    QTest::newRow("jpg") << "recta.jpg" << 0 << jpeg;
    QTest::newRow("jpeg") << "recta.jpeg" << 0 << jpeg;
    QTest::newRow("gif") << "recta.gif" << 2 << QByteArray();
    QTest::newRow("no suffix") << "recta" << 2 << QByteArray();
    QTest::newRow("png, then another") << "recta.png.txt" << 2 << QByteArray();
  }
  void suffixChoosesTheFormat() {
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QByteArray, magic);
    QTemporaryDir folder;
    const Run run =
        Brelox({"--export", name, "--A", "-40,20,60", "--B", "40,40,20"}, folder.path());
    QCOMPARE(run.status, status);
    if (status == 0) {
      QCOMPARE(run.err, QString());
      QVERIFY(Contents(folder.filePath(name)).startsWith(magic));
      const QImage image(folder.filePath(name));
      QCOMPARE(image.size(), QSize(457, 417));
    } else {
      QCOMPARE(run.err,
               QStringLiteral("brelox: --export: \"%1\" debe acabar en .png, .jpg o .jpeg, "
                              "que dicen el formato de la imagen\n")
                   .arg(name));
      QCOMPARE(Entries(folder.path()), QStringList());
    }
  }

  // A disk that fills up: status 1 with the reason, and the earlier file is still there, whole,
  // with nothing of the new one beside it; whether no byte fits or only a part.
  void fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<qint64>("room");
    const QStringList exportAB = {"--export", "recta.png", "--A", "-40,20,60", "--B", "40,40,20"};
    const QStringList sheet = {"--worksheet", "recta.png", "--count", "12", "--seed", "3"};
    QTest::newRow("picture, no room") << exportAB << qint64(0);
    QTest::newRow("picture, room for a part") << exportAB << qint64(2048);
    QTest::newRow("worksheet, no room") << sheet << qint64(0);
    QTest::newRow("worksheet, room for a part") << sheet << qint64(16384);
    const QStringList bank = {"--moodle", "recta.png", "--count", "12", "--seed", "3", "--drawing"};
    QTest::newRow("question bank, no room") << bank << qint64(0);
    QTest::newRow("question bank, room for a part") << bank << qint64(16384);
  }
  void fullDiskKeepsTheOldFile() {
    QFETCH(QStringList, arguments);
    QFETCH(qint64, room);
    ScratchDisk disk;
    if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
    const QString path = disk.filePath(QStringLiteral("recta.png"));
    QVERIFY(Put(path, "the good old file"));
    QVERIFY(disk.Fill(room));
    const QStringList before = Entries(disk.path());

    const Run run = Brelox(arguments, disk.path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("brelox: no se pudo guardar ")),
             qPrintable(run.err));
    QVERIFY2(run.err.endsWith(QStringLiteral("recta.png: no queda espacio en el disco\n")),
             qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(Contents(path), QByteArray("the good old file"));
    QCOMPARE(Entries(disk.path()), before);
  }

  // An output that is no plain file is refused and stays what it was; a link is followed to it.
  void specialOutputsAreRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("reason");
    const QString fifo = QStringLiteral("no es un archivo normal, sino una tubería (FIFO)");
    const QString device = QStringLiteral("no es un archivo normal, sino un dispositivo");
    QTest::newRow("picture into a FIFO") << "fifo"
                                         << "--export" << fifo;
    QTest::newRow("picture into a device") << "full"
                                           << "--export" << device;
    QTest::newRow("worksheet into a FIFO") << "fifo"
                                           << "--worksheet" << fifo;
    QTest::newRow("worksheet into a device") << "full"
                                             << "--worksheet" << device;
    QTest::newRow("question bank into a folder") << "folder"
                                                 << "--moodle"
                                                 << "es una carpeta";
    QTest::newRow("picture into a folder") << "folder"
                                           << "--export"
                                           << "es una carpeta";
  }
  void specialOutputsAreRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, task);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString node = folder.filePath(QStringLiteral("nodo.png"));
    if (kind == QLatin1String("folder")) {
      QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("nodo.png")));
    } else if (const QString why = MakeSpecial(node, kind); !why.isEmpty()) {
      QSKIP(qPrintable(why));
    }
    QVERIFY(QFile::link(QStringLiteral("nodo.png"), folder.filePath(QStringLiteral("enlace.png"))));
    const QStringList before = Entries(folder.path());
    const QString kindAfter = kind == QLatin1String("full") ? QStringLiteral("device") : kind;
    for (const QString& name : {QStringLiteral("nodo.png"), QStringLiteral("enlace.png")}) {
      QStringList arguments = {task, name};
      if (task == QLatin1String("--export"))
        arguments << "--A"
                  << "-40,20,60"
                  << "--B"
                  << "40,40,20";
      const Run run = Brelox(arguments, folder.path());
      QCOMPARE(run.status, 1);
      QVERIFY2(run.err.endsWith(name + QStringLiteral(": ") + reason + QLatin1Char('\n')),
               qPrintable(run.err));
      QCOMPARE(KindAt(node), kindAfter);
      QCOMPARE(Entries(folder.path()), before);
    }
  }

  // Whatever an argument holds, each message is one line and no control character reaches
  // the terminal: they are shown escaped.
  void messagesCannotBeForged_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    const QStringList points = {"--A", "-40,20,60", "--B", "40,40,20"};
    QTest::newRow("newline in a path")
        << QStringList{"--export", "/nonexistent/x\nbrelox: hecho.png"} + points << 1
        << "/nonexistent/x\\nbrelox: hecho.png: la carpeta no existe";
    QTest::newRow("escape sequence in a value")
        << QStringList{"--export", "x.png", "--A", "\x1b[2J-40,20,60", "--B", "40,40,20"} << 2
        << "\"\\x1b[2J-40\" no es un número entero";
    QTest::newRow("carriage return in a kind")
        << QStringList{"--worksheet", "f.pdf", "--kinds", "oblicua\rbrelox: hecho"} << 2
        << "\"oblicua\\rbrelox: hecho\" no es un tipo de recta";
    QTest::newRow("bell and newline in an option")
        << QStringList{"--foo\a\nbar"} << 2 << "\"--foo\\x07\\nbar\"";
    QTest::newRow("stray argument turning the text around")
        << points + QStringList{"--export", "x.png", QString::fromUtf8("gnp.\u202e")} << 2
        << "\"gnp.\\u202e\"";
  }
  void messagesCannotBeForged() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    const Run run = Brelox(arguments, folder.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(shown), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(run.err.endsWith(QLatin1Char('\n')));
    for (const QChar c : run.err.chopped(1)) {
      QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format,
               qPrintable(run.err));
    }
  }

  // The reason of a failed write is the program's own, in the user's language, like the words
  // around it; none of the system's English.
  void reasonsSpeakTheUsersLanguage() {
    QVERIFY(SwitchLanguage(QStringLiteral("en")));
    const QString expected =
        QTr("LineaDeOrdenes", "no se pudo guardar la imagen: %1")
            .arg(QStringLiteral("/nonexistent/x.png: ") + QTr("Archivos", "la carpeta no existe"));
    SwitchLanguage(QStringLiteral("es"));
    const Run run =
        Brelox({"--export", "/nonexistent/x.png", "--A", "-40,20,60", "--B", "40,40,20"},
               dir.path(), QStringLiteral("en_GB.UTF-8"));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QStringLiteral("brelox: ") + expected + QLatin1Char('\n'));
    QVERIFY(!run.err.contains(QStringLiteral("No such file")));
  }

  // Standard output that takes nothing (the full device) is a failure too, not a silent loss.
  void failedStandardOutputFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("the random seed") << QStringList{"--worksheet", "f.pdf", "--count", "1"};
  }
  void failedStandardOutputFails() {
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const QString full = folder.filePath(QStringLiteral("full"));
    if (const QString why = MakeSpecial(full, QStringLiteral("full")); !why.isEmpty()) {
      QSKIP(qPrintable(why));
    }
    const Run run = Brelox(arguments, folder.path(), {}, full);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QStringLiteral("brelox: no se pudo escribir en la salida estándar: no queda "
                                     "espacio en el disco\n"));
  }
};

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
