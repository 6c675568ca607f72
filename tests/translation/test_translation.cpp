// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTranslator>
#include <QtTest>

#include "translation/catalog.h"
#include "translation/catalog_data.h"
#include "translation/languages.h"
#include "translation/notation.h"
#include "translation/translate.h"

Q_DECLARE_METATYPE(Notation)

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
    const int portuguese = static_cast<int>(Notation::Portuguese);
    const int english = static_cast<int>(Notation::English);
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
    // Portugal's schools: subscripts, and the frontal trace is F.
    QTest::newRow("portuguese: a") << portuguese << "a" << "A₁";
    QTest::newRow("portuguese: b`") << portuguese << "b`" << "B₂";
    QTest::newRow("portuguese: trace h") << portuguese << "h" << "H₁";
    QTest::newRow("portuguese: trace h`") << portuguese << "h`" << "H₂";
    QTest::newRow("portuguese: trace v") << portuguese << "v" << "F₁";
    QTest::newRow("portuguese: trace v`") << portuguese << "v`" << "F₂";
    QTest::newRow("portuguese: profile a``") << portuguese << "a``" << "A₃";
    QTest::newRow("portuguese: ground line") << portuguese << "LT" << "LT";
    // First-angle teaching in English: a in plan, a′ in elevation, HT and VT where they lie.
    QTest::newRow("english: a") << english << "a" << "a";
    QTest::newRow("english: a`") << english << "a`" << "a′";
    QTest::newRow("english: profile b``") << english << "b``" << "b″";
    QTest::newRow("english: trace h in plan") << english << "h" << "HT";
    QTest::newRow("english: h` on xy") << english << "h`" << "h′";
    QTest::newRow("english: v on xy") << english << "v" << "v";
    QTest::newRow("english: trace v` in elevation") << english << "v`" << "VT";
    QTest::newRow("english: not a projection") << english << "A=B" << "A=B";
  }
  void letters() {
    QFETCH(int, notation);
    QFETCH(QString, designed);
    QFETCH(QString, lettered);
    SetNotation(static_cast<Notation>(notation));
    QCOMPARE(QString::fromStdString(Lettered(designed.toStdString())), lettered);
  }

  void notationKeys() {
    for (Notation notation : {Notation::Designed, Notation::Primes, Notation::Subscripts,
                              Notation::Portuguese, Notation::English}) {
      Notation read = Notation::Designed;
      QVERIFY(NotationFromKey(NotationKey(notation), read));
      QCOMPARE(read, notation);
    }
    Notation untouched = Notation::Primes;
    QVERIFY(!NotationFromKey("Primas", untouched));
    QVERIFY(!NotationFromKey("", untouched));
    QCOMPARE(untouched, Notation::Primes);
  }

  // The words each school uses where they differ from a word-for-word translation.
  void schoolTerms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("term");
    const auto row = [](const char* name, const char* language, const char* context,
                        const char* source, const char* term) {
      QTest::newRow(name) << language << context << source << QString::fromUtf8(term);
    };
    row("pt: a line through the x axis", "pt", "Recta", "QUE CORTA A L.T.", "PASSANTE");
    row("pt: the x axis in a name", "pt", "Recta", "CONTENIDA EN L.T.", "CONTIDA NO EIXO X");
    row("pt: the x axis in 3D", "pt", "Vista3D", "LT", "x");
    row("pt: the frontal trace", "pt", "TForm1", " traza V:", " traço F:");
    row("pt: the subject", "pt", "Paneles", "Prácticas de Dibujo Técnico", "Geometria Descritiva A");
    row("en: the xy line in a name", "en", "Recta", "PARALELA A L.T.", "PARALLEL TO XY");
    row("en: the xy line in 3D", "en", "Vista3D", "LT", "xy");
    row("en: perpendicular to VP", "en", "Recta", "DE PUNTA", "PERP. TO VP");
    row("en: the vertical trace", "en", "TForm1", " traza V:", " VT:");
    row("en: what was written, quoted", "en", "Practica",
        "Traza horizontal: incorrecta: ha escrito %1.",
        "Horizontal trace: incorrect; you wrote ‘%1’.");
    row("eu: one form of the parallel", "eu", "Practica", "paralela a la LT", "LLrekiko paraleloa");
    row("eu: the trace keeps its H", "eu", "Trazas", "trazaH", "aztarnaH");
    row("eu: the H trace caption", "eu", "TForm1", " traza H:", "H aztarna");
    row("ca: the article", "ca", "Recta", "UN PUNTO EN L.T.", "UN PUNT DE LA L.T.");
    row("ca: the verdict", "ca", "Practicar", "Veredicto", "Correcció");
    row("gl: the verdict", "gl", "Practicar", "Veredicto", "Corrección");
    row("gl: the errors", "gl", "Practicar", "Aciertos: %1 · Fallos: %2 · Racha: %3",
        "Acertos: %1 · Erros: %2 · Racha: %3");
  }
  void schoolTerms() {
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, term);
    QVERIFY(UseCatalogLanguage(language.toStdString()));
    QCOMPARE(QString::fromStdString(Tr(context.toUtf8().constData(), source.toUtf8().constData())),
             term);
  }

  // How a sentence names the traces themselves in each lettering.
  void traceNames_data() {
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    QTest::newRow("designed") << Notation::Designed << "h" << "v";
    QTest::newRow("primes") << Notation::Primes << "H" << "V";
    QTest::newRow("subscripts") << Notation::Subscripts << "H" << "V";
    QTest::newRow("portuguese") << Notation::Portuguese << "H" << "F";
    QTest::newRow("english") << Notation::English << "HT" << "VT";
  }
  void traceNames() {
    QFETCH(Notation, notation);
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    SetNotation(notation);
    QCOMPARE(QString::fromStdString(TraceName(true)), horizontal);
    QCOMPARE(QString::fromStdString(TraceName(false)), vertical);
  }
};

QTEST_APPLESS_MAIN(TestTranslation)
#include "test_translation.moc"
