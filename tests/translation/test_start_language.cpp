// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <string>
#include <vector>

#include "translation/languages.h"
#include "translation/notation.h"

Q_DECLARE_METATYPE(Notation)

class TestStartLanguage : public QObject {
  Q_OBJECT

 private slots:
  void rememberedThenPreferredThenSpanish_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing known") << "" << QStringList{} << "es";
    QTest::newRow("the choice kept wins") << "eu" << QStringList{"en-US", "ca"} << "eu";
    QTest::newRow("an unknown choice kept") << "fr" << QStringList{"gl-ES"} << "gl";
    QTest::newRow("a choice kept is a bare code") << "EU" << QStringList{} << "es";
    QTest::newRow("the first of the six in the list")
        << "" << QStringList{"fr-FR", "de", "pt-BR", "en"} << "pt";
    QTest::newRow("a system locale") << "" << QStringList{"ca_ES.UTF-8"} << "ca";
    QTest::newRow("any case") << "" << QStringList{"EN-gb"} << "en";
    QTest::newRow("a variant") << "" << QStringList{"eu@euro"} << "eu";
    QTest::newRow("the C locale") << "" << QStringList{"C"} << "es";
    QTest::newRow("a longer code is no prefix") << "" << QStringList{"cat", "ena"} << "es";
    QTest::newRow("an empty tag") << "" << QStringList{"", "gl"} << "gl";
  }
  void rememberedThenPreferredThenSpanish() {
    QFETCH(QString, remembered);
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    std::vector<std::string> tags;
    for (const QString& tag : preferred) tags.push_back(tag.toStdString());
    QCOMPARE(QString::fromUtf8(ChooseStartLanguage(remembered.toStdString(), tags)), language);
  }

  // A lettering the user chose wins whatever the language; without one, the lettering is the one
  // the schools of the language use: Portugal's and the English one, the designed one for Spain.
  void rememberedLetteringOrTheSchools_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("language");
    QTest::addColumn<Notation>("notation");
    QTest::newRow("nothing kept, Spanish") << "" << "es" << Notation::Designed;
    QTest::newRow("nothing kept, Basque") << "" << "eu" << Notation::Designed;
    QTest::newRow("nothing kept, Catalan") << "" << "ca" << Notation::Designed;
    QTest::newRow("nothing kept, Galician") << "" << "gl" << Notation::Designed;
    QTest::newRow("nothing kept, Portuguese") << "" << "pt" << Notation::Portuguese;
    QTest::newRow("nothing kept, English") << "" << "en" << Notation::English;
    QTest::newRow("primes kept, Portuguese") << "primas" << "pt" << Notation::Primes;
    QTest::newRow("subscripts kept") << "subindices" << "es" << Notation::Subscripts;
    QTest::newRow("designed kept, English") << "diseno" << "en" << Notation::Designed;
    QTest::newRow("English kept, Galician") << "inglesa" << "gl" << Notation::English;
    QTest::newRow("Portuguese kept, Spanish") << "portuguesa" << "es" << Notation::Portuguese;
    QTest::newRow("an unknown key, English") << "Primas" << "en" << Notation::English;
    QTest::newRow("an unknown language") << "" << "pt-BR" << Notation::Designed;
  }
  void rememberedLetteringOrTheSchools() {
    QFETCH(QString, remembered);
    QFETCH(QString, language);
    QFETCH(Notation, notation);
    QCOMPARE(ChooseStartNotation(remembered.toStdString(), language.toStdString()), notation);
  }
};

QTEST_APPLESS_MAIN(TestStartLanguage)
#include "test_start_language.moc"
