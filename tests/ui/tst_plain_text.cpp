// SPDX-License-Identifier: GPL-3.0-or-later
// Stored names that look like markup, carry an image address or hold an "&", on the screens that
// show names: each reads exactly as typed, and the address on 127.0.0.1 is never asked for.

#include "support/item_tree.h"
#include "support/local_http_server.h"
#include "support/screen_harness.h"

#include "utils/id_gen.h"

#include <QTextDocument>
#include <QtTest>

#include <functional>

namespace {

const QString markupName = QStringLiteral("<b>Bold</b> <font color=\"red\">Red</font> Nanny");
const QString ampersandName = QStringLiteral("Hay & Straw");

/// A name whose image, were it read as rich text, would be fetched from the server.
QString imageName(const QUrl &server)
{
    return QStringLiteral("Daisy <img src=\"%1\">").arg(server.resolved(QUrl(QStringLiteral("/t.png"))).toString());
}

/// What a text item shows a reader: its text as it is when it is plain, else the text its markup
/// renders to. The style's labels of buttons and menu rows draw an "&" as the mark under the next
/// letter, not as itself.
QString shownText(QQuickItem *item)
{
    const QString text = item->property("text").toString();
    if (item->inherits("QQuickMnemonicLabel"))
        return QString(text).replace(QLatin1String("&&"), QChar(0xE000)).remove(u'&').replace(QChar(0xE000), u'&');
    const int format = item->property("textFormat").toInt();
    // Text.PlainText is 0, Text.AutoText 2: plain unless the text looks like markup.
    if (format == 0 || (format == 2 && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

/// What every text item below `item` shows, hidden branches left out.
void collectShown(QQuickItem *item, QStringList &out)
{
    if (!item || !item->isVisible())
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        if (item->inherits("QQuickText"))
            out << shownText(item);
        else
            out << item->property("text").toString();
    }
    for (QQuickItem *child : item->childItems())
        collectShown(child, out);
}

struct Screen : ScreenHarness
{
    QString farmId;

    Screen()
        : ScreenHarness({.reading = Lookup::SeenFirst, .acting = Lookup::SeenFirst, .settleAfterClick = 150})
    {
        farmId = env.database.addFarm(QStringLiteral("Cedar Flats")).id;
    }

    QStringList shownTexts(QQuickItem *within) const
    {
        QStringList out;
        collectShown(within, out);
        return out;
    }
    QQuickItem *scene() const { return sceneRoot(env.window); }

    void addAnimal(const QString &name) const
    {
        Animal a;
        a.id = newId();
        a.farm_id = farmId;
        a.name = name;
        a.species = QStringLiteral("goat");
        a.notes = QStringLiteral("Out on pasture");
        a.created_at = LocalDateTime::now();
        a.updated_at = a.created_at;
        env.database.repos.animals.upsert(a);
    }
    void addItem(const QString &name, const QString &category) const
    {
        InventoryItem item;
        item.id = newId();
        item.farm_id = farmId;
        item.name = name;
        item.category = category;
        item.quantity = 1;
        item.unit = QStringLiteral("each");
        // Low, so the warning card names it too.
        item.low_stock_threshold = 2;
        item.updated_at = LocalDateTime::now();
        env.database.repos.inventory.upsert(item);
    }
};

using Seed = std::function<void(Screen &, const QUrl &server)>;
/// Opens what shows the names; returns the part of the scene that must show them, or null.
using Open = std::function<QQuickItem *(Screen &)>;

} // namespace

class TestPlainText : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void namesShowAsTyped_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::addColumn<Seed>("seed");
        QTest::addColumn<Open>("open");
        // The names the part of the scene that `open` returns must show; "image" stands for the
        // name with the server's image address.
        QTest::addColumn<QStringList>("names");

        const QStringList all{markupName, QStringLiteral("image"), ampersandName};
        QTest::newRow("herd list") << QByteArray("import Tillory\nAnimalsScreen {}\n")
                                   << Seed([](Screen &s, const QUrl &server) {
                                          s.addAnimal(markupName);
                                          s.addAnimal(imageName(server));
                                          s.addAnimal(ampersandName);
                                      })
                                   << Open([](Screen &s) -> QQuickItem * { return s.waitShown(QStringLiteral("animalCard_2")) ? s.scene() : nullptr; })
                                   << all;
        QTest::newRow("inventory and its low-stock card")
            << QByteArray("import Tillory\nInventoryScreen {}\n") << Seed([](Screen &s, const QUrl &server) {
                   s.addItem(markupName, ampersandName);
                   s.addItem(imageName(server), QStringLiteral("Feed"));
               })
            << Open([](Screen &s) -> QQuickItem * {
                   const bool shown = s.waitShown(QStringLiteral("itemCard_1")) && s.waitShown(QStringLiteral("lowStockCard"));
                   return shown ? s.scene() : nullptr;
               })
            << all;
        QTest::newRow("expense list and the category drop-down")
            << QByteArray("import Tillory\nFinancesScreen {}\n") << Seed([](Screen &s, const QUrl &server) {
                   s.env.database.repos.finance.addCustomCategory(newId(), s.farmId, QStringLiteral("expense"),
                                                                  ampersandName);
                   s.env.database.addExpense(s.farmId, ampersandName, 5,
                                             LocalDateTime::now(),
                                             markupName + QLatin1Char(' ') + imageName(server));
               })
            << Open([](Screen &s) -> QQuickItem * {
                   if (!s.waitShown(QStringLiteral("financesExpensesTabButton")))
                       return nullptr;
                   s.click(QStringLiteral("financesExpensesTabButton"));
                   // The pages slide until the expenses fill the view.
                   QQuickItem *pages = s.item(QStringLiteral("financesPages"));
                   QQuickItem *strip = readProperty(pages, "contentItem").value<QQuickItem *>();
                   if (!QTest::qWaitFor([&] { return readProperty(strip, "contentX").toReal() == 2 * pages->width(); })
                       || !s.waitShown(QStringLiteral("entryCard_0")))
                       return nullptr;
                   s.click(QStringLiteral("addEntryButton"), QStringLiteral("financesExpensesTab"));
                   if (!s.popupOpen(QStringLiteral("expenseEntryDialog"), true))
                       return nullptr;
                   // The drop-down's list open on the custom category: its row must show the
                   // name, not only the card.
                   QQuickItem *box = s.item(QStringLiteral("entryCategoryBox"));
                   int row = -1;
                   QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(int, row), Q_ARG(QString, ampersandName));
                   if (row < 0)
                       return nullptr;
                   box->setProperty("currentIndex", row);
                   s.click(QStringLiteral("entryCategoryBox"));
                   auto *list = readProperty(box, "popup").value<QObject *>();
                   const bool opened = list && QTest::qWaitFor([&] { return list->property("opened").toBool(); });
                   return opened ? list->property("contentItem").value<QQuickItem *>() : nullptr;
               })
            << QStringList{ampersandName};
        QTest::newRow("search results") << QByteArray("import Tillory\nSearchScreen {}\n")
                                        << Seed([](Screen &s, const QUrl &server) {
                                               s.addAnimal(markupName);
                                               s.addAnimal(imageName(server));
                                               s.addAnimal(ampersandName);
                                           })
                                        << Open([](Screen &s) -> QQuickItem * {
                                               s.type(QStringLiteral("searchField"), QStringLiteral("pasture"));
                                               return s.waitShown(QStringLiteral("searchResult_2")) ? s.scene() : nullptr;
                                           })
                                        << all;
    }

    void namesShowAsTyped()
    {
        QFETCH(QByteArray, scene);
        QFETCH(Seed, seed);
        QFETCH(Open, open);
        QFETCH(QStringList, names);

        LocalHttpServer server;
        Screen s;
        seed(s, server.url());
        QVERIFY(s.start(scene, 1300, 900, false));
        QQuickItem *within = open(s);
        QVERIFY(within);
        // Time for an image request, were one made, to reach the server.
        s.env.settle(500);

        QCOMPARE(server.requests, QList<QByteArray>());
        const QStringList shown = s.shownTexts(within);
        for (QString name : names) {
            if (name == QLatin1String("image"))
                name = imageName(server.url());
            QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString &text) { return text.contains(name); }),
                     qPrintable(name + QStringLiteral(" is not shown as typed; shown: ") + shown.join(QStringLiteral(" | "))));
        }
        // Nowhere is a name read as markup or its "&" as a shortcut mark.
        for (const QString &text : s.shownTexts(s.scene())) {
            QVERIFY2(!text.contains(QLatin1String("Bold Red")), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("Hay Straw")) && !text.contains(QLatin1String("Hay  Straw")), qPrintable(text));
        }
    }
};

TILLORY_TEST_MAIN(TestPlainText)
#include "tst_plain_text.moc"
