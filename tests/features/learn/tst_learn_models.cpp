// SPDX-License-Identifier: GPL-3.0-or-later
// The knowledge library's list model: the library's categories and chips, the filter by category
// and search text in the shown language, a language change with a search typed, and open cards.

#include "support/test_support.h"

#include "app/core/locale_controller.h"
#include "data/seed/knowledge_articles.h"
#include "features/learn/learn_article_list_model.h"
#include "l10n/l10n.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads TitleRole for each row the model currently shows, in row order, so one comparison checks
// both which articles pass the filter and the order they keep.
QStringList shownTitles(const LearnArticleListModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.data(model.index(row), LearnArticleListModel::TitleRole).toString();
    return titles;
}

// Passes each English title through L10n::translate in the current language, so one list of
// English titles serves every language a filter row sets; an empty list stays empty.
QStringList translated(const QStringList &english)
{
    QStringList texts;
    for (const QString &text : english)
        texts << L10n::translate(text);
    return texts;
}

// The row indexes the filtered list, not the library, so the same row number can name a different
// article after a search.
bool expanded(const LearnArticleListModel &model, int row)
{
    return model.data(model.index(row), LearnArticleListModel::ExpandedRole).toBool();
}

// Collects one role of every chip row as text, in chip order; with LabelRole the first entry is
// the "All" chip.
QStringList chipColumn(const ChoiceListModel &chips, int role)
{
    QStringList values;
    for (int row = 0; row < chips.rowCount(); ++row)
        values << chips.data(chips.index(row), role).toString();
    return values;
}

// The ten categories in the exact order categoriesOf must return them; the chip model puts "All"
// before them.
const QStringList libraryCategories{"Poultry", "Livestock", "Land & Soil",  "Crops & Garden", "Property",
                                    "Seasonal", "Feed",     "Health",       "Harvest",        "Farm Management"};

} // namespace

class TestLearnModels : public ModelTestCase
{
    Q_OBJECT

private slots:
    void libraryAndChips()
    {
        const QList<KnowledgeArticle> &articles = knowledgeArticles();
        // The seed holds 20 articles; every test below that clears its filters expects this count
        // back.
        QCOMPARE(articles.size(), 20);
        QCOMPARE(articles.first().title, QStringLiteral("Chicken Basics"));
        QCOMPARE(articles.last().title, QStringLiteral("Family Farm Finances"));
        // Index 7 of the seed order is the composting article; its body must keep these words with
        // their quote marks.
        const KnowledgeArticle &composting = articles[7];
        QCOMPARE(composting.title, QStringLiteral("Composting"));
        QVERIFY(composting.body.contains(QStringLiteral("\"greens\"")));
        QVERIFY(composting.body.contains(QStringLiteral("\"browns\"")));
        QCOMPARE(LearnArticleListModel::categoriesOf(articles), libraryCategories);

        LearnArticleListModel model;
        watchModel(&model);
        watchModel(model.categories());
        // A new model starts unfiltered, so all 20 articles are shown and none is open.
        QCOMPARE(model.count(), 20);
        QCOMPARE(shownTitles(model).first(), QStringLiteral("Chicken Basics"));
        QCOMPARE(model.data(model.index(0), LearnArticleListModel::CategoryRole).toString(), QStringLiteral("Poultry"));
        QCOMPARE(model.data(model.index(0), LearnArticleListModel::IconRole).toString(), QStringLiteral("egg"));
        QVERIFY(!expanded(model, 0));
        QCOMPARE(chipColumn(*model.categories(), ChoiceListModel::LabelRole), QStringList{"All"} + libraryCategories);
        // The "All" chip is chosen from the start; its selection value is the null string, the
        // same value selectCategory(QString()) takes to show every category.
        QCOMPARE(model.categories()->selection(), QStringList{QString()});
    }

    void filter_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");

        // Two rows share this list: the search ignores letter case, so "fence" and "FENCE" match
        // the same two articles in the same order.
        const QStringList fence{"Pig Basics", "Fencing"};
        QTest::newRow("molt only in a body") << "en" << "" << "molt" << QStringList{"Egg Production Basics"};
        QTest::newRow("fence") << "en" << "" << "fence" << fence;
        QTest::newRow("FENCE in capitals") << "en" << "" << "FENCE" << fence;
        // The search text is not trimmed: with its trailing blank, "fence " matches only where a
        // space follows the word, which leaves one of the two articles.
        QTest::newRow("trailing blank") << "en" << "" << "fence " << QStringList{"Pig Basics"};
        // The category and the search both apply: of the four articles that mention winter, only
        // one is in Seasonal.
        QTest::newRow("winter in Seasonal") << "en" << "Seasonal" << "winter" << QStringList{"Winter Preparation"};
        QTest::newRow("winter in all categories")
            << "en" << "" << "winter"
            << QStringList{"Egg Production Basics", "Water Management", "Winter Preparation", "Food Storage"};
        QTest::newRow("category alone") << "en" << "Farm Management" << ""
                                        << QStringList{"Record Keeping", "Family Farm Finances"};
        // "Seasonal" is a category, which is not searched; one body says "seasonal".
        QTest::newRow("category names are not searched") << "en" << "" << "seasonal" << QStringList{"Water Management"};
        // Poultry holds no article that mentions fences, so the list ends empty and translated()
        // gives an empty list as well.
        QTest::newRow("nothing left") << "en" << "Poultry" << "fence" << QStringList{};
        // Only the shown language's texts are searched: the Spanish word finds the egg article,
        // and the English "molt" finds nothing while Spanish is shown.
        QTest::newRow("Spanish text") << "es" << "" << "MUDA" << QStringList{"Egg Production Basics"};
        QTest::newRow("Spanish shows no English text") << "es" << "" << "molt" << QStringList{};
        QTest::newRow("German text in a category") << "de" << "Poultry" << "mauser" << QStringList{"Egg Production Basics"};
    }

    void filter()
    {
        QFETCH(QString, language);
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);

        // Set before the model is built so its rows start in that language; the expected titles
        // are translated into the same language.
        L10n::setCurrentLanguage(language);
        LearnArticleListModel model;
        watchModel(&model);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy count(&model, &LearnArticleListModel::countChanged);
        // Both calls take effect at once, so the rows are read straight after without waiting.
        model.selectCategory(category);
        model.setSearchText(search);
        QCOMPARE(model.searchText(), search);
        QCOMPARE(shownTitles(model), translated(expected));
        QCOMPARE(model.count(), expected.size());
        // Every row leaves a count other than 20, so countChanged must have fired at least once.
        QVERIFY(count.count() > 0);
        // Rows go one by one, so a view keeps the cards that stay.
        QCOMPARE(reset.count(), 0);

        // Clearing both shows the whole library again.
        model.setSearchText(QString());
        model.selectCategory(QString());
        // The whole library again, whatever the row had filtered.
        QCOMPARE(model.count(), 20);
    }

    void chipsChooseOneCategory()
    {
        LearnArticleListModel model;
        watchModel(&model);
        watchModel(model.categories());
        QSignalSpy chosen(&model, &LearnArticleListModel::selectedCategoryChanged);

        // Choosing a category emits selectedCategoryChanged and moves the chip selection to that
        // single category.
        model.selectCategory(QStringLiteral("Poultry"));
        QCOMPARE(model.selectedCategory(), QStringLiteral("Poultry"));
        QCOMPARE(model.categories()->selection(), QStringList{"Poultry"});
        QCOMPARE(shownTitles(model), (QStringList{"Chicken Basics", "Egg Production Basics"}));

        // The chosen chip again, or a category the library lacks: nothing changes.
        for (const char *again : {"Poultry", "Goats"})
            model.selectCategory(QString::fromLatin1(again));
        // Only the first choice of Poultry counts: choosing it again and choosing the unknown
        // "Goats" emit nothing and keep the filter.
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(model.categories()->selection(), QStringList{"Poultry"});

        model.selectCategory(QStringLiteral("Seasonal"));
        QCOMPARE(model.categories()->selection(), QStringList{"Seasonal"});
        QCOMPARE(shownTitles(model), (QStringList{"Winter Preparation", "Summer Heat"}));

        // The null string clears the category and selects the "All" chip again.
        model.selectCategory(QString());
        QCOMPARE(model.selectedCategory(), QString());
        QCOMPARE(model.categories()->selection(), QStringList{QString()});
        QCOMPARE(model.count(), 20);
    }

    void languageChangeSearchesTheNewTexts()
    {
        // The model follows this controller's language only once setLocaleController is called;
        // until the switch below the search runs over English texts, where "muda" is absent.
        LocaleController locale(QStringLiteral("en"));
        LearnArticleListModel model;
        watchModel(&model);
        model.setLocaleController(&locale);
        model.setSearchText(QStringLiteral("muda"));
        QCOMPARE(model.count(), 0);

        QSignalSpy chipLabels(model.categories(), &QAbstractItemModel::dataChanged);
        // Switching to Spanish refilters under the same typed search: the egg article now matches,
        // and its title, category and body all come back in Spanish.
        locale.setLanguage(QStringLiteral("es"));
        QCOMPARE(shownTitles(model), QStringList{"Producción de huevos: lo básico"});
        QCOMPARE(model.data(model.index(0), LearnArticleListModel::CategoryRole).toString(),
                 QStringLiteral("Aves de corral"));
        QVERIFY(model.data(model.index(0), LearnArticleListModel::BodyRole).toString().startsWith(u"La puesta"));
        // A single dataChanged on the chip model relabels all chips; the first label becomes the
        // Spanish word for "All".
        QCOMPARE(chipLabels.count(), 1);
        QCOMPARE(chipColumn(*model.categories(), ChoiceListModel::LabelRole).first(), QStringLiteral("Todos"));

        // Rows that stay are told their texts changed.
        model.setSearchText(QString());
        QSignalSpy texts(&model, &QAbstractItemModel::dataChanged);
        locale.setLanguage(QStringLiteral("de"));
        QCOMPARE(texts.count(), 1);
        // With all 20 articles shown, the signal's bottom-right index is row 19, the last row, so
        // one signal spans the rows rather than one per row.
        QCOMPARE(texts.first().at(1).toModelIndex().row(), 19);
        QCOMPARE(shownTitles(model).first(), QStringLiteral("Hühnerhaltung: Grundlagen"));
    }

    void cardsStayOpenWhileFilteredOut()
    {
        LearnArticleListModel model;
        watchModel(&model);
        // toggleExpanded and setExpanded both open a card; row 2 stays closed to show nothing else
        // opened.
        model.toggleExpanded(0);
        model.setExpanded(1, true);
        QVERIFY(expanded(model, 0) && expanded(model, 1) && !expanded(model, 2));

        model.setSearchText(QStringLiteral("molt"));
        QCOMPARE(shownTitles(model), QStringList{"Egg Production Basics"});
        // Open state follows the article, not the row: the only shown row is the article opened as
        // row 1 of the full list, since row 0 there is "Chicken Basics".
        QVERIFY(expanded(model, 0));
        model.toggleExpanded(0);
        QVERIFY(!expanded(model, 0));

        model.setSearchText(QString());
        // "Chicken Basics" stayed open while hidden; the egg article, closed while filtered, is
        // closed back at row 1.
        QVERIFY(expanded(model, 0));
        QVERIFY(!expanded(model, 1));

        // Rows outside the list are ignored.
        for (int row : {-1, 20, 99}) {
            // -1, 20 (one past the last of 20 rows) and 99 are outside the rows; neither call may
            // fail or change what is shown.
            model.toggleExpanded(row);
            model.setExpanded(row, true);
        }
        QCOMPARE(model.count(), 20);
    }
};

TILLORY_TEST_GUILESS_MAIN(TestLearnModels)
#include "tst_learn_models.moc"
