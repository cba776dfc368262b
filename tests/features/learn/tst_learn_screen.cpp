// SPDX-License-Identifier: GPL-3.0-or-later
// The knowledge library in a real window: what it shows, the search and the chips narrowing the
// cards, the empty state, cards opening in place by mouse and keyboard, and the German library
// with a language change under a typed search.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include <QtTest>

namespace {

// QML source that imports the Tillory module and shows a bare LearnScreen, loaded into each test's
// window.
const QByteArray scene = "import Tillory\nLearnScreen {}\n";

struct Screen : ScreenHarness
{
    // Builds the harness in the given language, English by default; the first argument is left
    // empty.
    explicit Screen(const QString &language = QStringLiteral("en"))
        : ScreenHarness({}, language)
    {
    }

    // Loads the scene at the given width and 800 high, then waits until the article list is shown;
    // false if either step fails, so each test wraps it in QVERIFY. A narrow width makes the chip
    // row overflow.
    bool load(int width = 1000) { return env.load(scene, width, 800) && waitShown(QStringLiteral("articleList")); }

    // Each card's objectName carries its row, so card(0) is the first card still shown after
    // filtering.
    QString card(int row) const { return QStringLiteral("articleCard_%1").arg(row); }
    /// How many articles the list shows.
    int count() const { return readProperty(item(QStringLiteral("articleList")), "count").toInt(); }
    /// The titles of the shown cards, for short lists whose cards are all built.
    QStringList titles() const
    {
        QStringList titles;
        for (int row = 0; row < count(); ++row)
            titles << text(QStringLiteral("articleTitle"), card(row));
        return titles;
    }
    // Walks learnChip_0, learnChip_1 and on until no item has the next name, so the result follows
    // the chips the screen actually built.
    QStringList chipTexts() const
    {
        QStringList texts;
        for (int i = 0; item(QStringLiteral("learnChip_%1").arg(i)); ++i)
            texts << textOf(item(QStringLiteral("learnChip_%1").arg(i)));
        return texts;
    }
    bool chipChecked(int chip) const
    {
        return readProperty(item(QStringLiteral("learnChip_%1").arg(chip)), "checked").toBool();
    }
    // Typing replaces what the field holds: "winter" typed after "molt" gives the four winter
    // articles, and an empty string clears the search.
    void search(const QString &text) const { env.typeInto(item(QStringLiteral("learnSearchField")), text); }
    void clickChip(int chip) const { click(item(QStringLiteral("learnChip_%1").arg(chip))); }
    // The toggle is looked up inside the given card, since every card's toggle has the same name.
    void toggle(int row) const { click(item(QStringLiteral("articleToggle"), card(row))); }
    // A card whose body item is missing counts as closed, the same as one whose body is hidden.
    bool bodyShown(int row) const
    {
        QQuickItem *body = item(QStringLiteral("articleBody"), card(row));
        return body && body->isVisible();
    }
};

// Chip labels in chip order: "All" first, then the library's ten categories.
const QStringList englishChips{"All",      "Poultry", "Livestock", "Land & Soil", "Crops & Garden", "Property",
                               "Seasonal", "Feed",    "Health",    "Harvest",     "Farm Management"};
// Index of "Seasonal" in englishChips: "All" is 0, then Poultry 1 through Property 5.
const int seasonalChip = 6;

} // namespace

class TestLearnScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void showsTheLibrary()
    {
        Screen s;
        QVERIFY(s.load());
        QCOMPARE(textOf(s.item(QStringLiteral("screenTitle"))), QStringLiteral("Farm Knowledge Library"));
        // This screen shows no back button.
        QVERIFY(!s.shown(QStringLiteral("backButton")));
        QQuickItem *field = s.item(QStringLiteral("learnSearchField"));
        QCOMPARE(readProperty(field, "placeholderText").toString(), QStringLiteral("Search articles"));
        // The field's accessible name matches its placeholder, so a screen reader announces the
        // words sighted users see.
        QCOMPARE(readProperty(field, "Accessible.name").toString(), QStringLiteral("Search articles"));

        QCOMPARE(s.chipTexts(), englishChips);
        // Only the "All" chip starts checked; the loop below checks every chip's accessible name
        // against its label.
        QVERIFY(s.chipChecked(0));
        for (int chip = 0; chip < englishChips.size(); ++chip)
            QCOMPARE(readProperty(s.item(QStringLiteral("learnChip_%1").arg(chip)), "Accessible.name").toString(),
                     englishChips[chip]);

        QCOMPARE(s.count(), 20);
        QCOMPARE(s.text(QStringLiteral("articleTitle"), s.card(0)), QStringLiteral("Chicken Basics"));
        QCOMPARE(s.text(QStringLiteral("articleCategory"), s.card(0)), QStringLiteral("Poultry"));
        QCOMPARE(s.text(QStringLiteral("articleIcon"), s.card(0)), QStringLiteral("egg"));
        // The toggle's accessible name joins the card's title and category with a comma.
        QCOMPARE(readProperty(s.item(QStringLiteral("articleToggle"), s.card(0)), "Accessible.name").toString(),
                 QStringLiteral("Chicken Basics, Poultry"));
        // Cards start closed, and with articles shown there is no empty state.
        QVERIFY(!s.bodyShown(0));
        QVERIFY(!s.shown(QStringLiteral("learnEmptyState")));
    }

    void searchAndChipsNarrowTheCards()
    {
        Screen s;
        QVERIFY(s.load());
        s.search(QStringLiteral("molt"));
        // QTRY_COMPARE retries until the shown titles match or its wait runs out.
        QTRY_COMPARE(s.titles(), QStringList{"Egg Production Basics"});

        s.search(QStringLiteral("winter"));
        QCOMPARE(s.count(), 4);
        // The chip narrows the four winter articles to the one in Seasonal, as the list model's
        // own filter does.
        s.clickChip(seasonalChip);
        QTRY_COMPARE(s.titles(), QStringList{"Winter Preparation"});
        QVERIFY(s.chipChecked(seasonalChip));
        QVERIFY(!s.chipChecked(0));
        // Clicking the chosen chip keeps it chosen.
        s.clickChip(seasonalChip);
        QVERIFY(s.chipChecked(seasonalChip));
        QCOMPARE(s.count(), 1);
        // Clicking "All" unchecks Seasonal and brings back all four winter matches, since the
        // typed search stays.
        s.clickChip(0);
        QVERIFY(s.chipChecked(0) && !s.chipChecked(seasonalChip));
        QCOMPARE(s.count(), 4);

        // No article contains "zzz": the empty state takes the list's place with its title and
        // hint.
        s.search(QStringLiteral("zzz"));
        QVERIFY(s.shown(QStringLiteral("learnEmptyState")));
        QVERIFY(!s.shown(QStringLiteral("articleList")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("learnEmptyState")),
                 QStringLiteral("No articles found"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("learnEmptyState")),
                 QStringLiteral("Try a different search or category."));

        // Clearing the field removes the empty state and shows all 20 articles again.
        s.search(QString());
        QVERIFY(!s.shown(QStringLiteral("learnEmptyState")));
        QCOMPARE(s.count(), 20);
    }

    void cardsOpenInPlace()
    {
        Screen s;
        QVERIFY(s.load());
        s.toggle(0);
        s.toggle(1);
        // Two cards can be open at once; opening the second leaves the first open.
        QVERIFY(s.bodyShown(0) && s.bodyShown(1));
        QVERIFY(textOf(s.item(QStringLiteral("articleBody"), s.card(0))).startsWith(u"Chickens need roughly"));
        // The toggle reports the open state through Accessible.checked.
        QVERIFY(readProperty(s.item(QStringLiteral("articleToggle"), s.card(0)), "Accessible.checked").toBool());
        // The open card pushes the next one down rather than covering it.
        QVERIFY(sceneRect(s.item(s.card(1))).top() >= sceneRect(s.item(QStringLiteral("articleBody"), s.card(0))).bottom());

        s.toggle(0);
        // Closing the first card leaves the second open.
        QVERIFY(!s.bodyShown(0));
        QVERIFY(s.bodyShown(1));

        // Space and Enter on a focused card open and close it.
        QQuickItem *third = s.item(QStringLiteral("articleToggle"), s.card(2));
        // Focus comes by Tab as a keyboard user would reach the card; the keys go to the window
        // and reach the focused toggle.
        third->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(s.env.window.data(), Qt::Key_Space);
        s.env.settle();
        QVERIFY(s.bodyShown(2));
        QTest::keyClick(s.env.window.data(), Qt::Key_Return);
        s.env.settle();
        QVERIFY(!s.bodyShown(2));
    }

    void chipOutOfSightComesIntoViewOnFocus()
    {
        Screen s;
        // At 420 wide the row cannot hold all eleven chips, so the last, "Farm Management", starts
        // past the row's right edge.
        QVERIFY(s.load(420));
        QQuickItem *row = s.item(QStringLiteral("learnChipRow"));
        QQuickItem *last = s.item(QStringLiteral("learnChip_%1").arg(englishChips.size() - 1));
        QVERIFY(sceneRect(last).right() > sceneRect(row).right());
        // Keyboard focus alone must scroll the row until the whole chip lies inside it.
        last->forceActiveFocus(Qt::TabFocusReason);
        s.env.settle();
        QVERIFY(sceneRect(row).contains(sceneRect(last)));
        // Space on the focused chip checks it, and the list narrows to the two Farm Management
        // articles.
        QTest::keyClick(s.env.window.data(), Qt::Key_Space);
        s.env.settle();
        QVERIFY(s.chipChecked(englishChips.size() - 1));
        QTRY_COMPARE(s.titles(), (QStringList{"Record Keeping", "Family Farm Finances"}));
    }

    void germanLibraryAndALanguageChange()
    {
        // Loaded in German, the title, the "All" chip and the first card all come up in German.
        Screen s(QStringLiteral("de"));
        QVERIFY(s.load());
        QCOMPARE(textOf(s.item(QStringLiteral("screenTitle"))), QStringLiteral("Wissensbibliothek für den Hof"));
        QCOMPARE(s.chipTexts().first(), QStringLiteral("Alle"));
        QCOMPARE(s.text(QStringLiteral("articleTitle"), s.card(0)), QStringLiteral("Hühnerhaltung: Grundlagen"));

        // The search ignores case here too: the capitalised word finds the German egg article.
        s.search(QStringLiteral("MAUSER"));
        QTRY_COMPARE(s.titles(), QStringList{"Eierproduktion: Grundlagen"});

        // The typed search stays and now reads the English texts, which lack the word.
        s.env.app->localeController()->setLanguage(QStringLiteral("en"));
        s.env.settle();
        QCOMPARE(textOf(s.item(QStringLiteral("learnSearchField"))), QStringLiteral("MAUSER"));
        QVERIFY(s.shown(QStringLiteral("learnEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("learnEmptyState")),
                 QStringLiteral("No articles found"));
        // The chips relabel to English on the same language change.
        QCOMPARE(s.chipTexts(), englishChips);
    }
};

TILLORY_TEST_MAIN(TestLearnScreen)
#include "tst_learn_screen.moc"
