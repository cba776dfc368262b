// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/code_labels.h"
#include "l10n/farm_translator.h"
#include "l10n/l10n.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

#include <optional>

class TestL10n : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and every data row, so a language set by one
    // case never carries into the next; supportedLanguagesInOrder and farmTranslator rely on
    // starting from "en".
    void cleanup();

    void supportedLanguagesInOrder();
    void translate_data();
    void translate();
    void unsupportedLanguageShowsEnglish();
    void shippedTableIsLoadedWhole();
    void trfFillsPlaceholders();
    void trfArgumentTexts();
    void codeLabel_data();
    void codeLabel();
    void translateData_data();
    void translateData();
    void parseTable();
    void farmTranslator();
};

void TestL10n::cleanup()
{
    L10n::setCurrentLanguage(QStringLiteral("en"));
}

void TestL10n::supportedLanguagesInOrder()
{
    // The order is load-bearing: shippedTableIsLoadedWhole maps the language at index i to cell i
    // - 1 of a table row, and English at index 0 has no cell.
    QCOMPARE(L10n::supportedLanguages(), (QStringList{"en", "es", "it", "fr", "de"}));
    QCOMPARE(L10n::currentLanguage(), QStringLiteral("en"));
}

void TestL10n::translate_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // English never reads the table, even when a row has an English-looking key.
    QTest::newRow("en returns the key although a row exists") << "en" << "Dashboard" << "Dashboard";
    QTest::newRow("es") << "es" << "Dashboard" << "Panel";
    QTest::newRow("it") << "it" << "Dashboard" << "Panoramica";
    QTest::newRow("fr") << "fr" << "Dashboard" << "Tableau de bord";
    QTest::newRow("de") << "de" << "Dashboard" << "Übersicht";
    // Lookups match the whole key exactly; any miss, including a change of case or an extra
    // trailing blank, gives back the text unchanged.
    QTest::newRow("unknown text") << "es" << "Bessie the brown cow" << "Bessie the brown cow";
    QTest::newRow("empty text") << "de" << "" << "";
    QTest::newRow("case counts") << "es" << "dashboard" << "dashboard";
    QTest::newRow("trailing blank counts") << "es" << "Dashboard " << "Dashboard ";
    // A leading blank is part of the key (parseTable keeps it), so only the text with that blank
    // finds the row.
    QTest::newRow("leading-blank key") << "de" << " You already have a chicken area planned."
                                       << " Du hast bereits einen Hühnerbereich eingeplant.";
    QTest::newRow("leading-blank key without its blank")
        << "de" << "You already have a chicken area planned." << "You already have a chicken area planned.";
    QTest::newRow("placeholders kept") << "fr" << "Automatic ({0})" << "Automatique ({0})";
}

void TestL10n::translate()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    L10n::setCurrentLanguage(language);
    QCOMPARE(L10n::translate(text), expected);
    // The free ::tr must agree with L10n::translate for every row.
    QCOMPARE(::tr(text), expected);
}

void TestL10n::unsupportedLanguageShowsEnglish()
{
    // An unsupported code is stored as given but finds no translations: ::tr falls back to the key
    // and lookup gives a null string.
    L10n::setCurrentLanguage(QStringLiteral("pt"));
    QCOMPARE(L10n::currentLanguage(), QStringLiteral("pt"));
    QCOMPARE(::tr(QStringLiteral("Dashboard")), QStringLiteral("Dashboard"));
    QVERIFY(L10n::lookup(QStringLiteral("Dashboard")).isNull());

    // Switching back to a supported language takes effect at once.
    L10n::setCurrentLanguage(QStringLiteral("it"));
    QCOMPARE(::tr(QStringLiteral("Dashboard")), QStringLiteral("Panoramica"));
}

// Every row of the source file, as the program sees it through the compiled-in resource.
void TestL10n::shippedTableIsLoadedWhole()
{
    QFile file(sourcePath(QStringLiteral("src/l10n/translations.tsv")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QList<L10n::Row> rows = L10n::parseTable(QString::fromUtf8(file.readAll()));
    QVERIFY(!rows.isEmpty());

    QStringList wrong;
    // Index 0 is English and is skipped. For "es" at index 1 the expected text is cells[0]; for
    // "de" at index 4 it is cells[3].
    for (qsizetype language = 1; language < L10n::supportedLanguages().size(); ++language) {
        L10n::setCurrentLanguage(L10n::supportedLanguages()[language]);
        for (const L10n::Row &row : rows) {
            // The key is checked again under each language, so a missing key is listed once per
            // translated language.
            if (!L10n::hasKey(row.key))
                wrong << QStringLiteral("line %1: no key \"%2\"").arg(row.line).arg(row.key);
            // A short row such as "Short\tonly" has no cell for "it" (cells[1]), so the expected
            // text becomes the key itself, the same fallback as an empty cell.
            const QString cell = language - 1 < row.cells.size() ? row.cells[language - 1] : QString();
            const QString expected = cell.isEmpty() ? row.key : cell;
            if (::tr(row.key) != expected)
                wrong << QStringLiteral("line %1 (%2): \"%3\"").arg(row.line).arg(L10n::currentLanguage(), ::tr(row.key));
        }
    }
    // Each mismatch gets its own warning line, and the failure message below only gives the count.
    for (const QString &row : std::as_const(wrong))
        qWarning().noquote() << row;
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 rows not loaded as written (listed above)").arg(wrong.size())));
}

void TestL10n::trfFillsPlaceholders()
{
    const QString allocated = QStringLiteral("Allocated: {0} ac of {1} ac");

    L10n::setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(trf(allocated, 12, 40), QStringLiteral("Zugeordnet: 12 ac von 40 ac"));
    // Missing arguments leave their placeholders as written: with only 12, "{1}" stays.
    QCOMPARE(trf(allocated, 12), QStringLiteral("Zugeordnet: 12 ac von {1} ac"));
    QCOMPARE(trf(allocated), QStringLiteral("Zugeordnet: {0} ac von {1} ac"));

    L10n::setCurrentLanguage(QStringLiteral("fr"));
    QCOMPARE(trf(QStringLiteral("High {0}° / Low {1}° · Rain {2}% · Wind {3} km/h"), 21, 9, 40, 15),
             QStringLiteral("Max 21° / Min 9° · Pluie 40 % · Vent 15 km/h"));

    L10n::setCurrentLanguage(QStringLiteral("en"));
    // Extra arguments are ignored, and string arguments go in verbatim, so "2.50" keeps its
    // trailing zero.
    QCOMPARE(trf(allocated, "2.50", "40", "unused"), QStringLiteral("Allocated: 2.50 ac of 40 ac"));
    // Text without a row: still filled, in whatever order the placeholders stand.
    QCOMPARE(trf(QStringLiteral("{1} before {0}, {1} again"), "a", "b"), QStringLiteral("b before a, b again"));
    // "{1}" must not eat the start of "{10}".
    QCOMPARE(trf(QStringLiteral("{1}|{10}"), "a", "b"), QStringLiteral("b|{10}"));
    // Each argument is put into the result so far, so a later one fills what an earlier one
    // brought in.
    QCOMPARE(trf(QStringLiteral("{0} and {1}"), "{1}", "x"), QStringLiteral("x and x"));
}

void TestL10n::trfArgumentTexts()
{
    const QString all = QStringLiteral("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}");
    // Each argument type has its own text: the double 40.0 prints as "40", while an empty optional
    // and an invalid QVariant both print "null".
    QCOMPARE(trf(all, QStringLiteral("Mabel"), "Ünïcode", qint64(-7), 2.5, 40.0, std::optional<int>(),
                 std::optional<QString>(QStringLiteral("set")), QVariant(), QVariant(3)),
             QStringLiteral("Mabel|Ünïcode|-7|2.5|40|null|set|null|3"));
}

void TestL10n::codeLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en") << "en" << "coop_clean" << "Coop Cleaning";
    // Codes are matched without regard to case: "COOP_CLEAN" finds the same label as "coop_clean".
    QTest::newRow("capitals, en") << "en" << "COOP_CLEAN" << "Coop Cleaning";
    QTest::newRow("capitals, es") << "es" << "COOP_CLEAN" << "Limpieza del gallinero";
    QTest::newRow("label differs from code") << "en" << "none" << "One-time";
    QTest::newRow("label differs from code, de") << "de" << "none" << "Einmalig";
    QTest::newRow("vet, it") << "it" << "vet" << "Visita veterinaria";
    QTest::newRow("label with colon") << "fr" << "meat_characteristics" << "Caractéristiques de la viande :";
    // An unknown code only has each underscore turned into a blank. Its letters keep their case,
    // so "__" becomes two blanks.
    QTest::newRow("unknown code") << "es" << "some_code" << "some code";
    QTest::newRow("unknown code keeps its letters") << "de" << "Some_ODD__Code" << "Some ODD  Code";
    // "Dashboard" is a translation key but no code: shown as passed, untranslated.
    QTest::newRow("key that is no code") << "es" << "Dashboard" << "Dashboard";
    QTest::newRow("empty") << "es" << "" << "";
}

void TestL10n::codeLabel()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    L10n::setCurrentLanguage(language);
    QCOMPARE(::codeLabel(code), expected);
}

void TestL10n::translateData_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // translateData translates a text phrase by phrase along its blank-separated words; here three
    // keys follow one another.
    QTest::newRow("three phrases") << "es" << "Feed Meat characteristics: Other"
                                   << "Pienso Características de la carne: Otro";
    QTest::newRow("whole text is a key") << "de" << "Meat characteristics:" << "Fleischeigenschaften:";
    // "Feed" is a key too; only the longest phrase lets the rest match.
    QTest::newRow("longest phrase first") << "es" << "Feed Purchase Other" << "Compra de pienso Otro";
    QTest::newRow("multi-word phrases") << "fr" << "Property Tax Loan Payments"
                                        << "Taxe foncière Remboursements d'emprunt";
    QTest::newRow("same phrase twice") << "de" << "Other Other" << "Sonstiges Sonstiges";
    // The result is all or nothing. "Purchasing" starts no phrase, so even the known "Feed" and
    // "Other" stay in English.
    QTest::newRow("word that starts no phrase") << "es" << "Feed Purchasing Other" << "Feed Purchasing Other";
    // Likewise a single unknown word at the end leaves the whole text untranslated.
    QTest::newRow("unknown last word") << "it" << "Feed Other Bessie" << "Feed Other Bessie";
    // Two blanks give an empty word, which matches no key, so the text is returned as is.
    QTest::newRow("double blank gives an empty word") << "es" << "Feed  Other" << "Feed  Other";
    QTest::newRow("trailing blank") << "es" << "Feed " << "Feed ";
    // The whole text is a key, leading blank included, so it is translated in one piece.
    QTest::newRow("leading-blank key") << "fr" << " You already have a chicken area planned."
                                       << " Vous avez déjà prévu un espace pour les poules.";
    QTest::newRow("english") << "en" << "Feed Other" << "Feed Other";
    QTest::newRow("unsupported language") << "pt" << "Feed Other" << "Feed Other";
    QTest::newRow("empty") << "es" << "" << "";
}

void TestL10n::translateData()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    L10n::setCurrentLanguage(language);
    QCOMPARE(L10n::translateData(text), expected);
}

void TestL10n::parseTable()
{
    const QString file = QStringLiteral("## Section\n"
                                        "Plain\tA\tB\tC\tD\n"
                                        "\n"
                                        "   \n"
                                        " Lead\\tTab\ta\\nb\tback\\\\slash\t\tD\r\n"
                                        "Short\tonly\n"
                                        "##Not a comment\tx\tx\tx\tx\n"
                                        "Odd \\q escape\te\te\te\te");
    const QList<L10n::Row> rows = L10n::parseTable(file);
    QCOMPARE(rows.size(), 5);

    QCOMPARE(rows[0].key, QStringLiteral("Plain"));
    QCOMPARE(rows[0].cells, (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(rows[0].line, 2);

    QCOMPARE(rows[1].key, QStringLiteral(" Lead\tTab"));
    QCOMPARE(rows[1].cells, (QStringList{"a\nb", "back\\slash", "", "D"}));
    QCOMPARE(rows[1].line, 5);

    QCOMPARE(rows[2].key, QStringLiteral("Short"));
    // Missing trailing cells are not padded: a row can hold fewer than four.
    QCOMPARE(rows[2].cells, QStringList{"only"});

    QCOMPARE(rows[3].key, QStringLiteral("##Not a comment"));
    QCOMPARE(rows[3].line, 7);
    // The last line has no newline; an unknown escape stays as written.
    QCOMPARE(rows[4].key, QStringLiteral("Odd \\q escape"));
    QCOMPARE(rows[4].cells.size(), 4);
}

void TestL10n::farmTranslator()
{
    FarmTranslator translator;
    // A non-empty translator shows that the shipped table was loaded.
    QVERIFY(!translator.isEmpty());
    QVERIFY(QCoreApplication::installTranslator(&translator));

    L10n::setCurrentLanguage(QStringLiteral("es"));
    QCOMPARE(QCoreApplication::translate("Main", "Dashboard"), QStringLiteral("Panel"));
    // The context passed to QCoreApplication::translate is not needed to find the row.
    QCOMPARE(QCoreApplication::translate("Main", "SAMPLE DATA"), QStringLiteral("DATOS DE EJEMPLO"));

    // The language is read on every call: no reinstalling needed.
    L10n::setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("Main", "Dashboard"), QStringLiteral("Übersicht"));
    QCOMPARE(QCoreApplication::translate("Main", " You already have a chicken area planned."),
             QStringLiteral(" Du hast bereits einen Hühnerbereich eingeplant."));

    // No translation: a null answer lets Qt ask other translators, then show the source.
    QVERIFY(translator.translate("Main", "Bessie the brown cow").isNull());
    QCOMPARE(QCoreApplication::translate("Main", "Bessie the brown cow"), QStringLiteral("Bessie the brown cow"));
    L10n::setCurrentLanguage(QStringLiteral("en"));
    // Under "en" the translator answers null even for a key that has a row, so Qt shows the source
    // text.
    QVERIFY(translator.translate("Main", "Dashboard").isNull());
    QCOMPARE(QCoreApplication::translate("Main", "Dashboard"), QStringLiteral("Dashboard"));

    // Removal must succeed, which also confirms the installation above.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

TILLORY_TEST_GUILESS_MAIN(TestL10n)
#include "tst_l10n.moc"
