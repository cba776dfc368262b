// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the program's lists over the demo farm, rendered offscreen: a card that opens a
// record does so from the keyboard (Enter, Return, Space) as it does on a click, and every row,
// openable or not, is one element for assistive technology whose name reads the texts it shows.

#include "support/test_main.h"
#include "support/item_tree.h"
#include "support/screen_harness.h"

#include <QAccessible>
#include <QtTest>

namespace {

/// A screen or a tab on its own, filling the window, with a snack bar for its messages.
QByteArray sceneOf(const char *component, const char *bindings = "")
{
    return QByteArray("import QtQuick\nimport Tillory\nItem {\n    ") + component + " {\n        anchors.fill: parent\n"
           + bindings + "    }\n    FarmSnackBar { objectName: \"testSnackBar\" }\n}\n";
}

/// One list: where its first card is and which of its texts the card's name must read.
struct ListCase
{
    const char *label;
    QByteArray scene;
    /// The card (the element that carries the row's name) and the row it sits in, if not itself.
    QString card;
    QString within;
    /// The row's visible texts, in reading order.
    QStringList parts;
    /// What opening the card shows (a popup or an item in the row); empty for a row that opens
    /// nothing.
    QString opens;
    bool opensPopup = false;
    /// Opening shows a part of the card itself, so a second press closes it again.
    bool toggles = false;
};

const QList<ListCase> &listCases()
{
    static const QList<ListCase> cases{
        {"herd", sceneOf("AnimalsScreen"), "animalOpenButton", "animalCard_0", {"animalName", "animalSubtitle"},
         "animalForm"},
        {"breeds", sceneOf("AnimalsBreedDatabaseTab"), "breedCard_0", {}, {"breedName", "breedSummary"},
         "breedDetails", false, true},
        {"crops", sceneOf("CropsScreen"), "cropCard_0", {}, {"cropName", "cropSubtitle"}, "cropDetailScreen"},
        {"expenses", sceneOf("FinancesLedgerTab", "        kind: \"expense\"\n"), "entryCard_0", {},
         {"entryTitle", "entrySubtitle", "entryAmount"}, "expenseEntryDialog", true},
        {"eggs", sceneOf("FinancesEggsTab"), "eggCard_0", {}, {"eggTitle", "eggSubtitle"}, "eggDialog", true},
        {"articles", sceneOf("LearnScreen"), "articleToggle", "articleCard_0", {"articleTitle", "articleCategory"},
         "articleBody", false, true},
        {"inventory", sceneOf("InventoryScreen"), "itemCard_0", {}, {"itemName", "itemSubtitle", "itemQuantity"}, {}},
        {"feeds", sceneOf("FinancesFeedTab"), "feedCard_0", {}, {"feedName", "feedOnHand", "feedCostSummary"}, {}},
        {"price list", sceneOf("FinancesPricingTab"), "priceCard_0", {},
         {"priceProduct", "priceCost", "priceMarkup", "priceSuggested", "priceInUse"}, {}},
        {"chores", sceneOf("CalendarChoresTab"), "choreCard_0", {}, {"choreTitle", "choreSubtitle"}, {}},
        {"events", sceneOf("CalendarEventsTab"), "eventCard_0", {}, {"eventTitle", "eventSubtitle"}, {}},
        {"land areas", sceneOf("PropertyLandTab"), "areaCard_0", {}, {"areaTitle", "areaAcres"}, {}},
        {"soil tests", sceneOf("PropertySoilTab"), "soilTestCard_0", {}, {"soilTestTitle", "soilTestSubtitle"}, {}},
        {"family", sceneOf("PropertyFamilyTab"), "memberCard_0", {}, {"memberName"}, {}},
    };
    return cases;
}

struct Screen : ScreenHarness
{
    explicit Screen(const QString &language = QStringLiteral("en"))
        : ScreenHarness({.reading = Lookup::SeenFirst, .acting = Lookup::SeenFirst, .settleAfterClick = 100}, language)
    {
    }

    bool load(const ListCase &list)
    {
        return start(list.scene, 1000, 900, true) && waitShown(list.within.isEmpty() ? list.card : list.within);
    }
    QQuickItem *card(const ListCase &list) const
    {
        return list.within.isEmpty() ? item(list.card) : item(list.card, list.within);
    }
    /// Whether what the card opens is showing.
    bool isOpen(const ListCase &list) const
    {
        if (list.opensPopup)
            return readProperty(env.findObject(list.opens), "opened").toBool();
        QQuickItem *opened = list.toggles ? item(list.opens, list.within.isEmpty() ? list.card : list.within)
                                          : item(list.opens);
        return opened && opened->isVisible();
    }
};

} // namespace

class TestListRows : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void focusedCardOpensFromTheKeyboard_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("key");
        const QList<std::pair<const char *, Qt::Key>> keys{
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
        for (int i = 0; i < listCases().size(); ++i) {
            if (listCases()[i].opens.isEmpty())
                continue;
            for (const auto &[name, key] : keys)
                QTest::addRow("%s, %s", listCases()[i].label, name) << i << int(key);
        }
    }

    void focusedCardOpensFromTheKeyboard()
    {
        QFETCH(int, list);
        QFETCH(int, key);
        const ListCase &row = listCases()[list];
        Screen s;
        QVERIFY(s.load(row));
        QQuickItem *card = s.card(row);
        QVERIFY(card);
        QVERIFY(!s.isOpen(row));

        // Tab reaches the card and marks it; the key then opens it.
        card->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(card->hasActiveFocus());
        QVERIFY(readProperty(card, "visualFocus").toBool());
        QTest::keyClick(s.env.window.data(), Qt::Key(key));
        QTRY_VERIFY(s.isOpen(row));

        if (row.toggles) {
            // The same key closes what it opened.
            QTest::keyClick(s.env.window.data(), Qt::Key(key));
            QTRY_VERIFY(!s.isOpen(row));
        }
    }

    void aClickOpensTheCardOnceAndARowThatOpensNothingStaysShut_data()
    {
        QTest::addColumn<int>("list");
        for (int i = 0; i < listCases().size(); ++i)
            QTest::addRow("%s", listCases()[i].label) << i;
    }

    void aClickOpensTheCardOnceAndARowThatOpensNothingStaysShut()
    {
        QFETCH(int, list);
        const ListCase &row = listCases()[list];
        Screen s;
        QVERIFY(s.load(row));
        QQuickItem *card = s.card(row);
        QVERIFY(card);
        QSignalSpy opened(card, SIGNAL(clicked()));
        // A click on the card's own text, where no button sits.
        s.click(s.item(row.parts.first(), row.within.isEmpty() ? row.card : row.within));
        if (row.opens.isEmpty()) {
            QCOMPARE(opened.count(), 0);
            // Keys pass by a row that opens nothing: it never takes the focus.
            QCOMPARE(card->activeFocusOnTab(), false);
        } else {
            QCOMPARE(opened.count(), 1);
            QTRY_VERIFY(s.isOpen(row));
        }
    }

    void everyRowIsOneNamedElement_data()
    {
        QTest::addColumn<int>("list");
        for (int i = 0; i < listCases().size(); ++i)
            QTest::addRow("%s", listCases()[i].label) << i;
    }

    void everyRowIsOneNamedElement()
    {
        QFETCH(int, list);
        const ListCase &row = listCases()[list];
        Screen s;
        QVERIFY(s.load(row));
        QQuickItem *card = s.card(row);
        QVERIFY(card);
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(card);
        QVERIFY(element);
        QCOMPARE(element->role(), row.opens.isEmpty() ? QAccessible::ListItem : QAccessible::Button);
        const QString name = element->text(QAccessible::Name);

        // Every text the row shows is in the name, in the order the row shows them.
        qsizetype from = 0;
        for (const QString &part : row.parts) {
            QQuickItem *text = s.item(part, row.within.isEmpty() ? row.card : row.within);
            QVERIFY2(text, qPrintable(part));
            const QString shown = textOf(text);
            QVERIFY2(!shown.isEmpty(), qPrintable(part));
            const qsizetype at = name.indexOf(shown, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(name, shown)));
            from = at + shown.size();
        }
        // A sample record says so last, as its badge does.
        QCOMPARE(name.endsWith(QLatin1String(", sample data")), readProperty(card, "sample").toBool());
    }

    void namesFollowTheLanguage()
    {
        // In German the sample mark reads as the badge does, from the translation table.
        Screen s(QStringLiteral("de"));
        const ListCase &herd = listCases().first();
        QVERIFY(s.load(herd));
        QQuickItem *card = s.card(herd);
        QVERIFY(readProperty(card, "sample").toBool());
        const QString name = readProperty(card, "Accessible.name").toString();
        QVERIFY2(name.endsWith(QLatin1String(", Beispieldaten")), qPrintable(name));
    }
};

TILLORY_TEST_MAIN(TestListRows)
#include "tst_list_rows.moc"
