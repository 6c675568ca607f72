// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/language.h"
#include "app/safe_write.h"
#include "app/shown_text.h"
#include "tests/app/scratch_disk.h"

#ifndef BRELOX_UNTRANSLATED_OK
#define BRELOX_UNTRANSLATED_OK 0
#endif

namespace {

/// Writes through the routine; the reason of a failure, empty when written.
QString Write(const QString& path, const QByteArray& bytes) {
  const std::optional<WriteFault> fault = WriteFileWhole(
      QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
  return fault ? QString::fromStdString(FaultReason(*fault)) : QString();
}

/// Every name in folder, hidden ones too: a temporary file left behind shows here.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestSafeWrite : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SwitchLanguage(QStringLiteral("es")); }

  void writesNewAndReplacesWhole() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("recta.png"));
    QCOMPARE(Write(path, "first"), QString());
    QCOMPARE(Contents(path), QByteArray("first"));

    // The replacement keeps the old file's permissions; a shorter file leaves no old tail.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QCOMPARE(Write(path, "2nd"), QString());
    QCOMPARE(Contents(path), QByteArray("2nd"));
    QCOMPARE(QFile::permissions(path) & 0x7077,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(Write(path, ""), QString());
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(Entries(folder.path()), QStringList{"recta.png"});

    // The longest name a folder takes still leaves room for the temporary file's.
    const QString longest = folder.filePath(QString(NAME_MAX - 4, QLatin1Char('n')) + ".png");
    QCOMPARE(Write(longest, "long"), QString());
    QCOMPARE(Contents(longest), QByteArray("long"));
  }

  // A link is followed: the file it leads to takes the new bytes, the link stays a link.
  void followsLinksToTheirFile_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("leadsTo");  // what the link holds
    QTest::addColumn<QString>("target");   // the file that must be written
    QTest::newRow("absolute") << "enlace.png"
                              << "@/sub/real.png"
                              << "sub/real.png";
    QTest::newRow("relative, from the link's folder") << "sub/enlace.png"
                                                      << "real.png"
                                                      << "sub/real.png";
    QTest::newRow("to a file not there yet") << "enlace.png"
                                             << "sub/nuevo.png"
                                             << "sub/nuevo.png";
    QTest::newRow("a chain of links") << "a.png"
                                      << "b.png"
                                      << "sub/real.png";
  }
  void followsLinksToTheirFile() {
    QFETCH(QString, link);
    QFETCH(QString, leadsTo);
    QFETCH(QString, target);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(Put(folder.filePath(QStringLiteral("sub/real.png")), "old"));
    if (leadsTo.startsWith(QLatin1Char('@'))) leadsTo = folder.path() + leadsTo.mid(1);
    QVERIFY(QFile::link(QStringLiteral("sub/real.png"), folder.filePath(QStringLiteral("b.png"))));
    QVERIFY(QFile::link(leadsTo, folder.filePath(link)));

    QCOMPARE(Write(folder.filePath(link), "new"), QString());
    QCOMPARE(Contents(folder.filePath(target)), QByteArray("new"));
    QCOMPARE(KindAt(folder.filePath(link)), QStringLiteral("link"));
  }

  // Something that is not a plain file is refused and stays what it was, also behind a link.
  void refusesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("behindLink");
    QTest::addColumn<QString>("reason");
    const QString device = QStringLiteral("no es un archivo normal, sino un dispositivo");
    const QString fifo = QStringLiteral("no es un archivo normal, sino una tubería (FIFO)");
    QTest::newRow("FIFO") << "fifo" << false << fifo;
    QTest::newRow("FIFO behind a link") << "fifo" << true << fifo;
    QTest::newRow("full device") << "full" << false << device;
    QTest::newRow("full device behind a link") << "full" << true << device;
    QTest::newRow("socket") << "socket" << false << "no es un archivo normal, sino un socket";
    QTest::newRow("folder") << "folder" << false << "es una carpeta";
  }
  void refusesWhatIsNotAFile() {
    QFETCH(QString, kind);
    QFETCH(bool, behindLink);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString node = folder.filePath(QStringLiteral("nodo"));
    if (kind == QLatin1String("folder")) {
      QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("nodo")));
    } else if (const QString why = MakeSpecial(node, kind); !why.isEmpty()) {
      QSKIP(qPrintable(why));
    }
    QString path = node;
    if (behindLink) {
      path = folder.filePath(QStringLiteral("enlace"));
      QVERIFY(QFile::link(node, path));
    }
    const QStringList before = Entries(folder.path());
    const QString expectedKind = kind == QLatin1String("full") ? QStringLiteral("device") : kind;

    QCOMPARE(Write(path, "png bytes"), reason);
    QCOMPARE(KindAt(node), expectedKind);
    QCOMPARE(Entries(folder.path()), before);
  }

  // /proc/self/fd/N links to an open pipe by a name that is no path ("pipe:[1234]"); the pipe
  // is what the name leads to, and it is refused as one.
  void refusesAPipeBehindADescriptorLink() {
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("salida.png"));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/fd/%1").arg(ends[1]), link));
    QCOMPARE(Write(link, "png bytes"),
             QStringLiteral("no es un archivo normal, sino una tubería (FIFO)"));
    QCOMPARE(Entries(folder.path()), QStringList{"salida.png"});
    close(ends[0]);
    close(ends[1]);
  }

  // A disk that fills up before the file is whole: the old file stays as it was and nothing of
  // the new one is left, whether the very first byte fails or a later block does.
  void fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<qint64>("room");
    QTest::newRow("no room at all") << qint64(0);
    QTest::newRow("room for a part") << qint64(8192);
  }
  void fullDiskKeepsTheOldFile() {
    QFETCH(qint64, room);
    ScratchDisk disk;
    if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
    const QString path = disk.filePath(QStringLiteral("recta.png"));
    const QByteArray old(3000, 'o');
    QVERIFY(Put(path, old));
    QVERIFY(disk.Fill(room));
    const QStringList before = Entries(disk.path());

    QCOMPARE(Write(path, QByteArray(20000, 'n')), QStringLiteral("no queda espacio en el disco"));
    QCOMPARE(Contents(path), old);
    QCOMPARE(Entries(disk.path()), before);
  }

  void systemReasons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "falta/recta.png"
                                    << "la carpeta no existe";
    QTest::newRow("under a plain file") << "plano/recta.png"
                                        << "una parte de la ruta no es una carpeta";
    QTest::newRow("name too long")
        << QString(NAME_MAX + 1, QLatin1Char('n')) << "el nombre es demasiado largo";
    QTest::newRow("links in a loop") << "bucle"
                                     << "hay demasiados enlaces simbólicos";
    QTest::newRow("empty name") << ""
                                << "falta el nombre del archivo";
  }
  void systemReasons() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(Put(folder.filePath(QStringLiteral("plano")), "plain"));
    QVERIFY(QFile::link(QStringLiteral("bucle"), folder.filePath(QStringLiteral("bucle"))));
    const QStringList before = Entries(folder.path());
    QCOMPARE(Write(name.isEmpty() ? name : folder.filePath(name), "bytes"), reason);
    QCOMPARE(Entries(folder.path()), before);
  }

  void readOnlyDisk() {
    ScratchDisk disk("64k", true);
    if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
    QCOMPARE(Write(disk.filePath(QStringLiteral("recta.png")), "bytes"),
             QStringLiteral("el disco es de solo lectura"));
    QCOMPARE(Entries(disk.path()), QStringList());
  }

  // The reasons are the program's own words in the language it speaks, not the system's.
  void reasonsSpeakTheLanguage() {
    QVERIFY(SwitchLanguage(QStringLiteral("en")));
    const QString reason = QString::fromStdString(FaultReason({WriteFault::Kind::System, ENOSPC}));
    QCOMPARE(reason, QTr("Archivos", "no queda espacio en el disco"));
#if !BRELOX_UNTRANSLATED_OK
    QVERIFY(reason != QStringLiteral("no queda espacio en el disco"));
#endif
    QTemporaryDir folder;
    QString error;
    const QString path = folder.filePath(QStringLiteral("falta/x\ny.png"));
    QVERIFY(!WriteFileWhole(path, QByteArray("bytes"), &error));
    QCOMPARE(error, folder.filePath(QStringLiteral("falta/x\\ny.png: ")) +
                        QTr("Archivos", "la carpeta no existe"));
  }

  void escapesWhatCouldForgeAMessage_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("newline") << QByteArray("/proc/x\nbrelox: fake")
                             << QByteArray("/proc/x\\nbrelox: fake");
    QTest::newRow("escape sequence")
        << QByteArray("\x1b[2J\x1b]0;t\x07") << QByteArray("\\x1b[2J\\x1b]0;t\\x07");
    QTest::newRow("return, tab, NUL, DEL")
        << QByteArray("a\rb\tc\0d\x7f", 8) << QByteArray("a\\rb\\tc\\x00d\\x7f");
    QTest::newRow("C1 CSI") << QByteArray(
                                   "a\xc2\x9b"
                                   "31m")
                            << QByteArray("a\\u009b31m");
    QTest::newRow("right-to-left override")
        << QByteArray("gnp.\xe2\x80\xae") << QByteArray("gnp.\\u202e");
    QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8z") << QByteArray("a\\u2028z");
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("\xff\xc0\xaf\xe2\x82") << QByteArray("\\xff\\xc0\\xaf\\xe2\\x82");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\\xed\\xa0\\x80");
    QTest::newRow("plain text stays")
        << QByteArray("Prof.ª García · 1.º B \\ ñ 😀") << QByteArray("Prof.ª García · 1.º B \\ ñ 😀");
  }
  void escapesWhatCouldForgeAMessage() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(Escaped(text.toStdString())), shown);
  }
};

QTEST_MAIN(TestSafeWrite)
#include "test_safe_write.moc"
