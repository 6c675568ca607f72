// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTranslator>
#include <QtTest>

#include "translation/catalog.h"
#include "translation/catalog_data.h"
#include "translation/languages.h"
#include "translation/notation.h"
#include "translation/translate.h"

class TestTranslation : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    UseCatalogLanguage("es");
    SetNotation(Notation::Designed);
  }

  void fillsMarkers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in order") << "%1 y %2" << QStringList{"I", "II"} << "I y II";
    QTest::newRow("moved") << "%2 eta %1" << QStringList{"I", "II"} << "II eta I";
    QTest::newRow("twice") << "%1-%1" << QStringList{"a"} << "a-a";
    QTest::newRow("no argument for it") << "%1 %3" << QStringList{"x", "y"} << "x %3";
    QTest::newRow("plain percent") << "100% y %" << QStringList{"x"} << "100% y %";
    QTest::newRow("argument holding a marker") << "%1 %2" << QStringList{"%2", "b"} << "%2 b";
  }
  void fillsMarkers() {
    QFETCH(QString, text);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    std::vector<std::string> owned;
    for (const QString& arg : args) owned.push_back(arg.toStdString());
    std::string result;
    if (owned.size() == 1) result = Arg(text.toStdString(), {owned[0]});
    if (owned.size() == 2) result = Arg(text.toStdString(), {owned[0], owned[1]});
    QCOMPARE(QString::fromStdString(result), expected);
  }

  void languageOfLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("system locale") << "ca_ES.UTF-8" << "ca";
    QTest::newRow("browser tag") << "pt-BR" << "pt";
    QTest::newRow("capitals") << "EU" << "eu";
    QTest::newRow("modifier") << "gl@euro" << "gl";
    QTest::newRow("english") << "en_GB" << "en";
    QTest::newRow("other language") << "fr_FR.UTF-8" << "es";
    QTest::newRow("POSIX") << "C" << "es";
    QTest::newRow("empty") << "" << "es";
    QTest::newRow("three letters") << "cat" << "es";
  }
  void languageOfLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(QString::fromUtf8(LanguageForLocale(locale.toStdString()).data()), language);
  }

  // Spanish is the sources' own language; an unknown code leaves the current one in place.
  void switchesCatalogue() {
    QCOMPARE(QString::fromStdString(Tr("Recta", "OBLICUA")), QStringLiteral("OBLICUA"));
    QVERIFY(UseCatalogLanguage("en"));
    const std::string english = Tr("Recta", "OBLICUA");
    QVERIFY(english != "OBLICUA");
    QVERIFY(!UseCatalogLanguage("fr"));
    QCOMPARE(QString::fromUtf8(CatalogLanguageCode().data()), QStringLiteral("en"));
    QCOMPARE(Tr("Recta", "OBLICUA"), english);
    // a text no catalogue knows stays as it is written
    QCOMPARE(QString::fromStdString(Tr("Recta", "texto sin traducir")),
             QStringLiteral("texto sin traducir"));
    QVERIFY(UseCatalogLanguage("es"));
    QCOMPARE(QString::fromStdString(Tr("Recta", "OBLICUA")), QStringLiteral("OBLICUA"));
  }

  // The page's built-in tables and the desktop's compiled catalogues come from the same files
  // and must give the same text for every entry.
  void catalogueMatchesCompiledOne_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < kCatalogLanguageCount; ++i) {
      QTest::newRow(kCatalogLanguages[i].code) << i;
    }
  }
  void catalogueMatchesCompiledOne() {
    QFETCH(int, index);
    const CatalogLanguage& language = kCatalogLanguages[index];
    QTranslator compiled;
    QVERIFY(compiled.load(QStringLiteral(BRELOX_QM_DIR "/brelox_%1.qm").arg(language.code)));
    QVERIFY(language.count > 0);
    for (int i = 0; i < language.count; ++i) {
      const CatalogEntry& entry = language.entries[i];
      QCOMPARE(compiled.translate(entry.context, entry.source), QString::fromUtf8(entry.text));
    }
  }

  void letters_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("lettered");
    const int designed = static_cast<int>(Notation::Designed);
    const int primes = static_cast<int>(Notation::Primes);
    const int subscripts = static_cast<int>(Notation::Subscripts);
    QTest::newRow("designed keeps a`") << designed << "a`" << "a`";
    QTest::newRow("primes: a on H") << primes << "a" << "A′";
    QTest::newRow("primes: b` on V") << primes << "b`" << "B″";
    QTest::newRow("primes: trace h") << primes << "h" << "H′";
    QTest::newRow("primes: trace v`") << primes << "v`" << "V″";
    QTest::newRow("subscripts: a") << subscripts << "a" << "A₁";
    QTest::newRow("subscripts: h`") << subscripts << "h`" << "H₂";
    QTest::newRow("subscripts: v") << subscripts << "v" << "V₁";
    QTest::newRow("primes: profile a``") << primes << "a``" << "A‴";
    QTest::newRow("subscripts: profile b``") << subscripts << "b``" << "B₃";
    QTest::newRow("designed profile") << designed << "a``" << "a``";
    QTest::newRow("three accents") << primes << "a```" << "a```";
    QTest::newRow("not a projection") << primes << "A=B" << "A=B";
    QTest::newRow("ground line") << subscripts << "LT" << "LT";
    QTest::newRow("other letter") << primes << "d" << "d";
    QTest::newRow("primes: point c of the line") << primes << "c`" << "C″";
    QTest::newRow("subscripts: bisector point i") << subscripts << "i" << "I₁";
    QTest::newRow("subscripts: bisector point j`") << subscripts << "j`" << "J₂";
  }
  void letters() {
    QFETCH(int, notation);
    QFETCH(QString, designed);
    QFETCH(QString, lettered);
    SetNotation(static_cast<Notation>(notation));
    QCOMPARE(QString::fromStdString(Lettered(designed.toStdString())), lettered);
  }

  void notationKeys() {
    for (Notation notation : {Notation::Designed, Notation::Primes, Notation::Subscripts}) {
      Notation read = Notation::Designed;
      QVERIFY(NotationFromKey(NotationKey(notation), read));
      QCOMPARE(read, notation);
    }
    Notation untouched = Notation::Primes;
    QVERIFY(!NotationFromKey("Primas", untouched));
    QVERIFY(!NotationFromKey("", untouched));
    QCOMPARE(untouched, Notation::Primes);
  }
};

QTEST_APPLESS_MAIN(TestTranslation)
#include "test_translation.moc"
