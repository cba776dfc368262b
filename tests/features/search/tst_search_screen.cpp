// SPDX-License-Identifier: GPL-3.0-or-later
// The search in the real shell over the demo farm: opened by its button and by Ctrl+K or Ctrl+F
// from any screen, the hint, the results grouped by kind with their accessible names, the empty
// state, and a result opened with the keyboard or a click where its record lives.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "features/search/search_list_model.h"

#include <QtTest>

namespace {

const QByteArray scene = "import QtQuick\nimport Tillory\nMainShell {}\n";

struct Shell : ScreenHarness
{
    Shell()
        : ScreenHarness({.reading = Lookup::SeenFirst, .acting = Lookup::Seen, .settleAfterClick = 300, .pointerMovesFirst = true})
    {
    }

    bool load(int width = 1000) { return start(scene, width, 800, true); }

    QObject *stack() const { return env.findObject(QStringLiteral("shellStack")); }
    QQuickItem *topScreen() const { return readProperty(stack(), "currentItem").value<QQuickItem *>(); }
    QString topName() const { return topScreen() ? topScreen()->objectName() : QString(); }
    /// Whether the search is on top, done sliding in.
    bool searchOpen() const
    {
        return topName() == QLatin1String("searchScreen") && !readProperty(stack(), "busy").toBool();
    }

    /// Types into the search field with the keyboard, as a user whose keys stayed in it would.
    void typeQuery(const QString &text) const
    {
        for (const QChar c : text)
            QTest::keyClick(env.window.data(), c.toLatin1());
        env.settle(100);
    }
    SearchListModel *results() const
    {
        return qobject_cast<SearchListModel *>(env.findObject(QStringLiteral("searchResults")));
    }
    QStringList resultTitles() const
    {
        QStringList out;
        for (int i = 0; item(QStringLiteral("searchResult_%1").arg(i)); ++i)
            out << readProperty(item(QStringLiteral("searchResult_%1").arg(i)), "title").toString();
        return out;
    }
    /// The text of the item of that name shown inside the search's top screen.
    QString shownText(const QString &name) const { return textOf(findVisibleItem(topScreen(), name)); }
};

} // namespace

class TestSearchScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // Both shortcuts open the search from any screen, and the keys go to its field at once.
    void shortcutsOpenTheSearchFromAnywhere_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("width");
        QTest::newRow("Ctrl+K, rail") << int(Qt::Key_K) << 1000;
        QTest::newRow("Ctrl+F, bottom bar") << int(Qt::Key_F) << 420;
    }
    void shortcutsOpenTheSearchFromAnywhere()
    {
        QFETCH(int, key);
        QFETCH(int, width);
        Shell s;
        QVERIFY(s.load(width));
        // From a screen with its own focus: the crops list.
        s.click(QStringLiteral("nav_2"));
        QTest::keyClick(s.env.window.data(), Qt::Key(key), Qt::ControlModifier);
        QTRY_VERIFY(s.searchOpen());
        QTRY_VERIFY(s.item(QStringLiteral("searchField"))->hasActiveFocus());
        QVERIFY(s.shown(QStringLiteral("searchHint")));
        QCOMPARE(s.shownText(QStringLiteral("emptyStateTitle")), QStringLiteral("Search your farm"));

        // Pressing it again keeps the one search open.
        QTest::keyClick(s.env.window.data(), Qt::Key(key), Qt::ControlModifier);
        s.env.settle(300);
        QCOMPARE(readProperty(s.stack(), "depth").toInt(), 2);

        QTest::keyClick(s.env.window.data(), Qt::Key_Escape);
        QTRY_VERIFY(s.topName() != QLatin1String("searchScreen"));
    }

    void theButtonOpensTheSearchWithAccessibleNames()
    {
        Shell s;
        QVERIFY(s.load(420));
        QQuickItem *button = s.item(QStringLiteral("navSearch"));
        QVERIFY(button);
        QCOMPARE(readProperty(button, "Accessible.name").toString(), QStringLiteral("Search"));
        s.click(button);
        QTRY_VERIFY(s.searchOpen());
        QCOMPARE(readProperty(s.item(QStringLiteral("searchField")), "Accessible.name").toString(),
                 QStringLiteral("Search your farm records"));
        QCOMPARE(readProperty(s.item(QStringLiteral("searchBackButton")), "Accessible.name").toString(),
                 QStringLiteral("Close search"));

        s.typeQuery(QStringLiteral("porkch"));
        QTRY_COMPARE(s.resultTitles(), QStringList{"Porkchop"});
        QCOMPARE(readProperty(s.item(QStringLiteral("searchClearButton")), "Accessible.name").toString(),
                 QStringLiteral("Clear search"));
        QCOMPARE(readProperty(s.item(QStringLiteral("searchResult_0")), "Accessible.name").toString(),
                 QStringLiteral("Porkchop, Animals, Pigs · Berkshire"));
        QCOMPARE(s.shownText(QStringLiteral("sectionHeaderTitle")), QStringLiteral("Animals"));

        s.click(QStringLiteral("searchBackButton"));
        QTRY_VERIFY(s.topName() != QLatin1String("searchScreen"));
    }

    // A query that finds nothing names itself; clearing brings the hint back.
    void noResultShowsTheEmptyState()
    {
        Shell s;
        QVERIFY(s.load());
        QTest::keyClick(s.env.window.data(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(s.searchOpen());
        s.typeQuery(QStringLiteral("zebra"));
        QTRY_VERIFY(s.shown(QStringLiteral("searchEmptyState")));
        QVERIFY(!s.shown(QStringLiteral("searchResultList")));
        QCOMPARE(s.shownText(QStringLiteral("emptyStateTitle")), QString::fromUtf8("No records match “zebra”."));
        s.click(QStringLiteral("searchClearButton"));
        QTRY_VERIFY(s.shown(QStringLiteral("searchHint")));
        QVERIFY(!s.shown(QStringLiteral("searchEmptyState")));
        QVERIFY(s.item(QStringLiteral("searchField"))->hasActiveFocus());
    }

    // Down moves to the next result and Enter opens it where it lives; a click does the same.
    void aResultOpensWhereItLives()
    {
        Shell s;
        QVERIFY(s.load());
        QTest::keyClick(s.env.window.data(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(s.searchOpen());
        s.typeQuery(QStringLiteral("bacon porkchop"));
        QTRY_COMPARE(s.results()->rowCount(), 0);
        QTest::keyClick(s.env.window.data(), Qt::Key_A, Qt::ControlModifier);
        s.typeQuery(QStringLiteral("berkshire"));
        QTRY_COMPARE(s.resultTitles(), (QStringList{"Bacon", "Porkchop"}));
        QTest::keyClick(s.env.window.data(), Qt::Key_Down);
        QTest::keyClick(s.env.window.data(), Qt::Key_Down);
        QTest::keyClick(s.env.window.data(), Qt::Key_Return);
        QTRY_VERIFY(s.topName() != QLatin1String("searchScreen"));
        // The animals screen shows, with the form of the second pig.
        QTRY_VERIFY(s.shown(QStringLiteral("animalForm")));
        QTRY_COMPARE(readProperty(s.item(QStringLiteral("animalNameField")), "text").toString(),
                     QStringLiteral("Porkchop"));

        // A chore opens on the calendar's chores tab.
        QTest::keyClick(s.env.window.data(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(s.searchOpen());
        s.typeQuery(QStringLiteral("collect eggs"));
        QTRY_VERIFY(s.resultTitles().contains(QStringLiteral("Collect eggs")));
        s.click(s.item(QStringLiteral("searchResult_%1").arg(s.resultTitles().indexOf(QStringLiteral("Collect eggs")))));
        QTRY_VERIFY(s.topName() != QLatin1String("searchScreen"));
        QTRY_VERIFY(s.shown(QStringLiteral("choreList")));
    }
};

TILLORY_TEST_MAIN(TestSearchScreen)
#include "tst_search_screen.moc"
