// SPDX-License-Identifier: GPL-3.0-or-later
// Folding texts for the search: case and accents, the typed words, where they match, and the
// highlighted and shortened forms a result row shows.

#include "support/test_main.h"
#include "utils/text_fold.h"

#include <QtTest>

using textfold::Range;
// Registers Range with the meta-type system so that QList<Range> can be a data column filled by
// newRow and read back by QFETCH.
Q_DECLARE_METATYPE(textfold::Range)

class TestTextFold : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a text with what fold must return: Latin letters lose case and accents,
    // whether the accent is a precomposed letter or a separate combining mark, while digits, signs
    // and spaces pass through unchanged.
    void foldDropsCaseAndAccents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("plain") << "Barn" << "barn";
        QTest::newRow("grave accent") << QString::fromUtf8("Crème") << "creme";
        QTest::newRow("tilde and acute") << QString::fromUtf8("AÑO Café") << "ano cafe";
        QTest::newRow("umlaut") << QString::fromUtf8("Hühnerstall") << "huhnerstall";
        QTest::newRow("cedilla") << QString::fromUtf8("Français") << "francais";
        // The grave accent here is a second code point after the e, yet it folds away just as the
        // precomposed è in the row above does.
        QTest::newRow("combining mark typed apart") << QString::fromUtf8("Cre\u0300me") << "creme";
        QTest::newRow("digits and signs") << "Pen #3, 16%" << "pen #3, 16%";
        QTest::newRow("dotted capital I") << QString::fromUtf8("İstanbul") << "istanbul";
        // Other scripts keep their marks, as the index keeps them; only case goes.
        QTest::newRow("Cyrillic short i and yo") << QString::fromUtf8("Йогурт Ёжик") << QString::fromUtf8("йогурт ёжик");
        // Greek keeps its tonos but loses the final-sigma form: both the capital Σ and the final ς
        // come out as σ.
        QTest::newRow("Greek tonos and final sigma") << QString::fromUtf8("Ελλάδα ΣΟΦΟΣ σοφός")
                                                     << QString::fromUtf8("ελλάδα σοφοσ σοφόσ");
        QTest::newRow("Japanese voiced kana") << QString::fromUtf8("ガチョウ") << QString::fromUtf8("ガチョウ");
        QTest::newRow("Devanagari vowel signs") << QString::fromUtf8("किसान") << QString::fromUtf8("किसान");
        // Fold leaves ß as it is; the ss spelling is reached only through variants below.
        QTest::newRow("sharp s stays") << QString::fromUtf8("Straße") << QString::fromUtf8("straße");
    }
    void foldDropsCaseAndAccents()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(textfold::fold(text), folded);
    }

    // Unlike fold, searchWords writes umlauts out (ü becomes ue), splits on anything that is
    // neither letter, digit nor mark, drops repeats after folding and keeps the order in which
    // words were first typed.
    void searchWordsSplitTheTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks only") << "   " << QStringList{};
        QTest::newRow("two words") << "  Red  Barn " << QStringList{"red", "barn"};
        QTest::newRow("accents folded") << QString::fromUtf8("Crème brûlée") << QStringList{"creme", "brulee"};
        QTest::newRow("punctuation separates") << "coop-clean, 2024" << QStringList{"coop", "clean", "2024"};
        QTest::newRow("repeats dropped") << "hay HAY hay" << QStringList{"hay"};
        // Quotes, the star and parentheses are treated as plain separators, and OR and NEAR come
        // out as ordinary lowercase words.
        QTest::newRow("query syntax is only separators") << "\"a\" OR b* NEAR(c)"
                                                         << QStringList{"a", "or", "b", "near", "c"};
        QTest::newRow("marks hold a word together") << QString::fromUtf8("किसान ก่อน")
                                                    << QStringList{QString::fromUtf8("किसान"), QString::fromUtf8("ก่อน")};
        // So "Müller" is searched as "mueller", and the variants of "mueller" include "muller",
        // which is what fold makes of the text.
        QTest::newRow("umlauts written out") << QString::fromUtf8("Müller ÖL bär") << QStringList{"mueller", "oel", "baer"};
    }
    void searchWordsSplitTheTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, words);
        QCOMPARE(textfold::searchWords(typed), words);
    }

    // German spellings find each other: written-out umlauts find the folded umlaut, "ss" and "ß"
    // each other.
    void variantsCoverGermanSpellings_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("spellings");
        QTest::newRow("plain") << "barn" << QStringList{"barn"};
        QTest::newRow("empty") << "" << QStringList{};
        // Written-out umlauts collapse to the plain vowel that fold leaves; the word as given
        // always comes first.
        QTest::newRow("written-out umlaut") << "mueller" << QStringList{"mueller", "muller"};
        // Both umlauts are collapsed together, giving only "barol" and no half-collapsed form.
        QTest::newRow("two umlauts") << "baeroel" << QStringList{"baeroel", "barol"};
        QTest::newRow("double s") << "strasse" << QStringList{"strasse", QString::fromUtf8("straße")};
        QTest::newRow("sharp s") << QString::fromUtf8("straße") << QStringList{QString::fromUtf8("straße"), "strasse"};
        // The umlaut choice and the sharp-s choice combine into all four spellings, in this order.
        QTest::newRow("umlaut and sharp s") << QString::fromUtf8("fueße")
                                            << QStringList{QString::fromUtf8("fueße"), QString::fromUtf8("fuße"),
                                                           "fuesse", "fusse"};
    }
    void variantsCoverGermanSpellings()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, spellings);
        QCOMPARE(textfold::variants(word), spellings);
    }

    void searchWordsAreCapped()
    {
        // Ten one-letter words are cut to the default cap of eight; the second argument sets a
        // lower cap and keeps the first words typed.
        QCOMPARE(textfold::searchWords("a b c d e f g h i j").size(), 8);
        QCOMPARE(textfold::searchWords("a b c", 2), (QStringList{"a", "b"}));
    }

    // A typed word matches the start of a word of the text, never its middle.
    void matchRangesFindWordStarts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<Range>>("ranges");
        // A Range is a start and a length in the original text: "barn" begins at index 10 ("Clean
        // " is 6, "the " is 4), and only the 3 typed letters are marked.
        QTest::newRow("start of a word") << "Clean the barn" << QStringList{"bar"} << QList<Range>{{10, 3}};
        QTest::newRow("not inside a word") << "Crowbar" << QStringList{"bar"} << QList<Range>{};
        // The second "hay" starts at 13, after the 13 characters of "hay and more ".
        QTest::newRow("every occurrence") << "hay and more hay" << QStringList{"hay"}
                                          << QList<Range>{{0, 3}, {13, 3}};
        // Indices count the accented text as written: "Tarte à la " is 11 characters, and "crème"
        // spans 5.
        QTest::newRow("accented text, plain word") << QString::fromUtf8("Tarte à la crème") << QStringList{"creme"}
                                                   << QList<Range>{{11, 5}};
        QTest::newRow("decomposed accent stays inside")
            << QString::fromUtf8("Cre\u0300me fraiche") << QStringList{"creme"} << QList<Range>{{0, 6}};
        // Ranges come back ordered by position in the text, not by the order of the typed words.
        QTest::newRow("two words in order") << "Red barn door" << QStringList{"door", "red"}
                                            << QList<Range>{{0, 3}, {9, 4}};
        // Ranges that overlap become one: "barn" at (0, 4) and "barny" at (0, 5) give (0, 5).
        QTest::newRow("overlapping words merge") << "Barnyard" << QStringList{"barn", "barny"}
                                                 << QList<Range>{{0, 5}};
        QTest::newRow("after punctuation") << "(hay)" << QStringList{"hay"} << QList<Range>{{1, 3}};
        // The seven typed letters match the six of "Müller" at 8; the range measures the text, not
        // the typed word.
        QTest::newRow("umlaut found by its written-out form")
            << QString::fromUtf8("Familie Müller") << QStringList{"mueller"} << QList<Range>{{8, 6}};
        // Likewise "hauptstrasse" is 12 letters, but the range over "Hauptstraße" is 11.
        QTest::newRow("sharp s found by double s") << QString::fromUtf8("Hauptstraße 3") << QStringList{"hauptstrasse"}
                                                   << QList<Range>{{0, 11}};
        QTest::newRow("Greek word") << QString::fromUtf8("Φέτα από Ελλάδα") << QStringList{QString::fromUtf8("ελλάδα")}
                                    << QList<Range>{{9, 6}};
    }
    void matchRangesFindWordStarts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QList<Range>, ranges);
        QCOMPARE(textfold::matchRanges(text, words), ranges);
    }

    void matchesAllNeedsEveryWord()
    {
        // matchesAll needs every word to begin some word of the text, while matchesAny needs just
        // one of them.
        const QString text = QString::fromUtf8("Vaccinate the Bantam hens");
        QVERIFY(textfold::matchesAll(text, {"bant", "vacc"}));
        QVERIFY(!textfold::matchesAll(text, {"bant", "goat"}));
        QVERIFY(textfold::matchesAny(text, {"bant", "goat"}));
        // "ant" sits inside "Bantam" and begins no word, so even matchesAny is false.
        QVERIFY(!textfold::matchesAny(text, {"ant"}));
    }

    // Stored names reach the screen as styled text: their own markup must show as typed.
    void highlightedEscapesAndMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("markup");
        // The colour handed to highlighted appears inside the font tag, and the bold tag wraps it.
        const QString open = QStringLiteral("<b><font color=\"#112233\">");
        const QString close = QStringLiteral("</font></b>");
        QTest::newRow("no match") << "Barn" << QStringList{"hay"} << "Barn";
        QTest::newRow("match") << "Red barn" << QStringList{"barn"} << "Red " + open + "barn" + close;
        // The marked span is cut from the original text, so the accent survives although the typed
        // word has none.
        QTest::newRow("accented match keeps its accent")
            << QString::fromUtf8("Crème") << QStringList{"cre"} << open + QString::fromUtf8("Crè") + close + "me";
        // Angle brackets, the ampersand and double quotes of the stored text are escaped, so only
        // the inserted highlight tags remain live markup.
        QTest::newRow("markup in the text") << "<b>Bob</b> & \"Co\"" << QStringList{"bob"}
                                            << "&lt;b&gt;" + open + "Bob" + close + "&lt;/b&gt; &amp; &quot;Co&quot;";
    }
    void highlightedEscapesAndMarks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QString, markup);
        QCOMPARE(textfold::highlighted(text, words, QStringLiteral("#112233")), markup);
    }

    void excerptShowsTheMatch()
    {
        // The text is far longer than 60 characters, so an excerpt around a late match must drop
        // its start.
        const QString longText = QStringLiteral("The flock spent the whole winter in the old barn without trouble, "
                                                "and in spring the hens moved to the pasture where the new "
                                                "electric netting keeps the foxes away from them at night.");
        const QString shown = textfold::excerpt(longText, {"foxes"}, 60);
        // A match far into the text gets a leading marker where the start was cut.
        QVERIFY2(shown.startsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("foxes")), qPrintable(shown));
        // The check allows two characters beyond the limit of 60.
        QVERIFY(shown.size() <= 62);

        // A match near the start keeps the opening and marks the cut at the end instead.
        const QString start = textfold::excerpt(longText, {"flock"}, 60);
        QVERIFY(start.startsWith(QStringLiteral("The flock")));
        QVERIFY(start.endsWith(QChar(0x2026)));

        // Without a limit argument the short text stays whole, and its line break becomes a space.
        QCOMPARE(textfold::excerpt(QStringLiteral("Short\nnote"), {"note"}), QStringLiteral("Short note"));
    }
};

TILLORY_TEST_APPLESS_MAIN(TestTextFold)
#include "tst_text_fold.moc"
