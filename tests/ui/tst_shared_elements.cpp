// SPDX-License-Identifier: GPL-3.0-or-later
// The shared screen pieces as a user meets them: the confirmation dialog, the snack bar, the sample
// badge, the empty-list placeholder, statistic tiles, section headings, the date picker and the
// pull-to-refresh list, each rendered offscreen in a real window.

#include "support/item_tree.h"
#include "support/qml_test_support.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QWheelEvent>
#include <QtTest>

#include <ctime>

namespace {

// Matches two colours to within 6 units on each of red, green and blue, ignoring alpha, so small
// drift in a drawn pixel still counts as the theme colour. For example, (200, 50, 50) against
// (205, 48, 44) differs by 5, 2 and 6 and matches; a difference of 7 on any channel fails.
bool sameColour(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

// Turns the mouse wheel once over the centre of `over`, with `angleY` in eighths of a degree: 120
// is one ordinary notch, positive turns the wheel up (away from the user) and negative turns it
// down.
void sendWheel(QQuickWindow *window, QQuickItem *over, int angleY)
{
    // The centre comes in scene coordinates, which for the window's content are the window's own
    // logical coordinates, so it serves directly as the event's local position.
    const QPointF pos = sceneCentre(over);
    // The pixel delta is left empty, so only the angle delta drives scrolling, and the delta is
    // not marked as inverted.
    QWheelEvent event(pos, window->mapToGlobal(pos), QPoint(), QPoint(0, angleY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent synchronously to the window, which delivers it to the item under the position; the list
    // has already reacted when this returns.
    QGuiApplication::sendEvent(window, &event);
}

// Calls a function of a test scene (untyped QML functions take and give QVariant).
QVariant call(QObject *object, const char *function, const QVariant &argument = {})
{
    // Stays an invalid QVariant when the call fails, which is what the caller then gets back.
    QVariant result;
    // A default-constructed `argument` means no argument at all, so functions that take none are
    // called with none; as a consequence, an invalid QVariant can never be passed as a real
    // argument.
    const bool called = argument.isValid()
        ? QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument))
        : QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
    // Because init() makes every warning fail the test, a misspelt or missing scene function fails
    // the test here instead of going unnoticed.
    if (!called)
        qWarning("the scene has no function %s", function);
    return result;
}

// A day of the date picker's grid, e.g. "2024-3-9".
QQuickItem *dayCell(QmlTestEnvironment &env, const char *day)
{
    // Day cells are named "datePickerDay_" plus the date with unpadded month and day, such as
    // "datePickerDay_2024-4-2".
    QQuickItem *cell = env.find(QStringLiteral("datePickerDay_") + QLatin1String(day));
    if (cell)
        return cell;
    // The warning fails the test; the stand-in keeps it from crashing on the way.
    qWarning("no day %s in the grid", day);
    // One static, parentless item is shared by every failed lookup; it never joins a scene.
    static QQuickItem missing;
    // Kept disabled, so checks on isEnabled() read false and a click on it cannot pick a date.
    missing.setEnabled(false);
    return &missing;
}

// Scene shared by the dialog tests. ask() keeps the returned dialog in `dialog` so C++ can reach
// it. Each answer is appended with concat, which assigns a new array so the property really
// changes; a repeated answer therefore shows up as a second entry. The two colour properties
// expose the theme colours, so C++ can read the expected fills by name.
const QByteArray confirmScene = R"(
import QtQuick
import Tillory

Item {
    id: root
    property var answers: []
    property QtObject dialog: null
    readonly property color errorColour: FarmTheme.error
    readonly property color primaryColour: FarmTheme.primary

    function ask(options) {
        root.dialog = FarmDialogs.confirm(root, options, confirmed => root.answers = root.answers.concat([confirmed]))
    }
}
)";

} // namespace

// Each test loads its own scene into a fresh QmlTestEnvironment. Only the time zone and the rule
// that turns warnings into failures are set outside the tests, in initTestCase() and init().
class TestSharedElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // West of Greenwich a day taken as UTC midnight shows as the evening before: dates must
        // survive that.
        qputenv("TZ", "America/New_York");
        // tzset() makes the C library read TZ again; without it, the New York zone set just above
        // might not be used for local-time conversions.
        tzset();
        // Called only after the time zone is in place.
        initQmlTests();
    }

    // Runs before each test function and before each data row. Because the pattern matches any
    // text, any warning fails the test: QML errors and the warnings from call() and dayCell()
    // alike.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // `action` names the way the dialog is answered, and confirmAnswersOnce() picks its input from
    // it; `expected` is the single answer that must be recorded.
    void confirmAnswersOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("expected");

        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("confirm button") << "confirm" << true;
        // A destructive question starts with focus on Cancel, so pressing Enter at once answers
        // no.
        QTest::newRow("Enter on a fresh question keeps the data") << "enter" << false;
        QTest::newRow("Tab to the confirm button, Enter") << "tab enter" << true;
        QTest::newRow("Tab to the confirm button, Space") << "tab space" << true;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("back key") << "back" << false;
        // The click at the window's corner lands away from the dialog.
        QTest::newRow("click outside") << "outside" << false;
    }

    void confirmAnswersOnce()
    {
        QFETCH(QString, action);
        QFETCH(bool, expected);

        QmlTestEnvironment env;
        QQuickWindow *window = env.load(confirmScene, 800, 600);
        QVERIFY(window);
        // Without a "destructive" option the question counts as destructive; confirmButtonColour()
        // checks the red fill this gives.
        call(env.root, "ask", QVariantMap{{"title", "Delete Henrietta?"},
                                                              {"message", "Her health records go too."}});
        // A QPointer becomes null when the dialog object is destroyed, and the wait after
        // answering relies on that.
        QPointer<QObject> dialog = env.root->property("dialog").value<QObject *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Both texts must be visible in the window, not merely set on the dialog.
        const QStringList shown = visibleTexts(window->contentItem());
        QVERIFY(shown.contains("Delete Henrietta?"));
        QVERIFY(shown.contains("Her health records go too."));
        // A destructive question opens on Cancel, with the focus mark showing.
        QQuickItem *cancel = env.find("confirmDialogCancel");
        QTRY_VERIFY(cancel->hasActiveFocus());
        // `visualFocus` is the keyboard-focus mark, so the focus must also be shown, not only
        // held.
        QVERIFY(readProperty(cancel, "visualFocus").toBool());

        if (action == "cancel")
            env.click(env.find("confirmDialogCancel"));
        else if (action == "confirm")
            env.click(env.find("confirmDialogConfirm"));
        else if (action == "enter")
            QTest::keyClick(window, Qt::Key_Return);
        else if (action.startsWith("tab ")) {
            // One Tab moves the focus from Cancel to the confirm button, which is checked before
            // the activating key is sent.
            QTest::keyClick(window, Qt::Key_Tab);
            QTRY_VERIFY(env.find("confirmDialogConfirm")->hasActiveFocus());
            // Both Return and Space must activate the focused confirm button.
            QTest::keyClick(window, action == "tab enter" ? Qt::Key_Return : Qt::Key_Space);
        }
        else if (action == "escape")
            QTest::keyClick(window, Qt::Key_Escape);
        else if (action == "back")
            QTest::keyClick(window, Qt::Key_Back);
        else
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

        // The dialog goes away after answering, and the answer is never repeated.
        QTRY_VERIFY(!dialog);
        // Leaves time for a late second answer to arrive, so the next check sees a duplicate if
        // one is sent.
        env.settle(200);
        // Exactly one entry: the answer happened and was not repeated.
        QCOMPARE(env.root->property("answers").toList(), QVariantList{expected});
    }

    // A dialog declared in the scene is reused for three openings; each opening must report its
    // own answer, so `answers` grows to false, true, true.
    void declaredConfirmDialogAnswersEachOpening()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory
Item {
    id: root
    property var answers: []
    ConfirmDialog {
        objectName: "dialog"
        title: "Reset the demo farm?"
        confirmLabel: "Reset"
        destructive: false
        onFinished: confirmed => root.answers = root.answers.concat([confirmed])
    }
}
)", 800, 600));
        // findObject rather than find, since the dialog is looked up as a plain QObject, not as a
        // QQuickItem.
        QObject *dialog = env.findObject("dialog");
        QMetaObject::invokeMethod(dialog, "open");
        QTRY_VERIFY(dialog->property("opened").toBool());
        env.click(env.find("confirmDialogCancel"));
        // A declared dialog is not destroyed after an answer, so the test waits for it to hide
        // rather than for it to go away.
        QTRY_VERIFY(!dialog->property("visible").toBool());

        QMetaObject::invokeMethod(dialog, "open");
        QTRY_VERIFY(dialog->property("opened").toBool());
        // `confirmLabel` given in the scene stays in place across openings.
        QCOMPARE(env.find("confirmDialogConfirm")->property("text").toString(), "Reset");
        env.click(env.find("confirmDialogConfirm"));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // A question that destroys nothing opens on its confirm button: Enter answers yes.
        QMetaObject::invokeMethod(dialog, "open");
        // With `destructive: false` the focus starts on confirm, the opposite of the dialogs built
        // by ask().
        QTRY_VERIFY(env.find("confirmDialogConfirm")->hasActiveFocus());
        QTest::keyClick(env.window, Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        env.settle(200);
        // The extra parentheses keep the commas of the list from being read as macro argument
        // separators.
        QCOMPARE(env.root->property("answers").toList(), (QVariantList{false, true, true}));
    }

    void confirmLabelsFollowLanguage()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(confirmScene, 800, 600));

        // No `confirmLabel` is given, so both button texts here come from the default labels.
        call(env.root, "ask", QVariantMap{{"title", "Delete?"}});
        QTRY_VERIFY(env.find("confirmDialogConfirm"));
        QCOMPARE(env.find("confirmDialogConfirm")->property("text").toString(), "Delete");
        QCOMPARE(env.find("confirmDialogCancel")->property("text").toString(), "Cancel");
        QTest::keyClick(env.window, Qt::Key_Escape);
        // Waiting until the buttons are gone means the next ask() finds only the new dialog's
        // buttons, not this one's.
        QTRY_VERIFY(!env.find("confirmDialogConfirm"));

        // Only dialogs opened after the switch are checked, so the default labels are read when
        // each dialog is built.
        env.app->localeController()->setLanguage("de");
        call(env.root, "ask", QVariantMap{{"title", "Löschen?"}});
        QTRY_VERIFY(env.find("confirmDialogConfirm"));
        QCOMPARE(env.find("confirmDialogConfirm")->property("text").toString(), "Löschen");
        QCOMPARE(env.find("confirmDialogCancel")->property("text").toString(), "Abbrechen");
        QTest::keyClick(env.window, Qt::Key_Escape);
        QTRY_VERIFY(!env.find("confirmDialogConfirm"));

        // A caller's own label is shown as given.
        call(env.root, "ask", QVariantMap{{"title", "Reset?"}, {"confirmLabel", "Zurücksetzen"}});
        // The caller's label stays in German words even though the language here is still German;
        // no translation step touches it.
        QTRY_VERIFY(env.find("confirmDialogConfirm"));
        QCOMPARE(env.find("confirmDialogConfirm")->property("text").toString(), "Zurücksetzen");
        QTest::keyClick(env.window, Qt::Key_Escape);
        QTRY_VERIFY(!env.find("confirmDialogConfirm"));
    }

    void confirmButtonColour_data()
    {
        // An invalid QVariant means the option is left out of the call entirely, which tests the
        // default.
        QTest::addColumn<QVariant>("destructive");
        QTest::addColumn<QString>("expectedColour");

        QTest::newRow("destructive by default") << QVariant() << "errorColour";
        QTest::newRow("destructive") << QVariant(true) << "errorColour";
        QTest::newRow("not destructive") << QVariant(false) << "primaryColour";
    }

    void confirmButtonColour()
    {
        QFETCH(QVariant, destructive);
        QFETCH(QString, expectedColour);

        QmlTestEnvironment env;
        QVERIFY(env.load(confirmScene, 800, 600));
        QVariantMap options{{"title", "Erase the sample data?"}, {"confirmLabel", "Erase"}};
        // Only valid values are inserted, so the first row passes no "destructive" key at all.
        if (destructive.isValid())
            options.insert("destructive", destructive);
        call(env.root, "ask", options);
        QPointer<QObject> dialog = env.root->property("dialog").value<QObject *>();
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        // A short wait before the frame is grabbed.
        env.settle(100);

        // The fill as drawn: a point inside the button, left of its label.
        QQuickItem *button = env.find("confirmDialogConfirm");
        // Five units in from the button's left edge at half its height lies on the fill, left of
        // the label; mapped to scene coordinates, which are the window's logical coordinates.
        const QPoint inside = button->mapToScene(QPointF(5, button->height() / 2)).toPoint();
        // grabWindow() returns device pixels, so the logical point is scaled: at a ratio of 2, the
        // point (300, 250) reads pixel (600, 500).
        const QColor drawn = env.window->grabWindow().pixelColor(inside * env.window->devicePixelRatio());
        // The column names a colour property of the scene root, so the expected fill is the theme
        // colour as the scene itself resolves it.
        const QColor expected = env.root->property(expectedColour.toUtf8()).value<QColor>();
        QVERIFY2(sameColour(drawn, expected), qPrintable(drawn.name() + " instead of " + expected.name()));
    }

    // A dialog asked for by a screen must go with that screen, without reporting any answer.
    void confirmDialogClosesWithItsScreen()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory

Item {
    id: root
    property var answers: []
    property Item screen: null
    Component {
        id: screenComponent
        Item {
            id: screen
            anchors.fill: parent
            function askToDelete() {
                FarmDialogs.confirm(screen, { title: "Delete?" }, confirmed => root.answers = root.answers.concat([confirmed]))
            }
        }
    }
    function openScreen() { root.screen = screenComponent.createObject(root) }
}
)", 800, 600));
        // openScreen() parents the new screen to the root and stores it, so it can be read back as
        // a property.
        call(env.root, "openScreen");
        auto *screen = env.root->property("screen").value<QQuickItem *>();
        QVERIFY(screen);
        call(screen, "askToDelete");
        QTRY_VERIFY(env.find("confirmDialogConfirm"));

        // Deleted at once rather than later, so the dialog has to react to its screen's
        // destruction while it is still open.
        delete screen;
        env.settle(200);
        QVERIFY(!env.find("confirmDialogConfirm"));
        // Closing with the screen is not a "no": nothing is appended.
        QVERIFY(env.root->property("answers").toList().isEmpty());
    }

    void sampleBadgeFollowsLanguage()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory
Item { SampleBadge { objectName: "badge" } }
)"));
        QQuickItem *badge = env.find("badge");
        // The badge shows its text in capitals.
        QCOMPARE(visibleTexts(badge), QStringList{"SAMPLE DATA"});
        // The badge must be wider than its text, which leaves room on the sides.
        QVERIFY(badge->width() > findItem(badge, "sampleBadgeText")->width());

        env.app->localeController()->setLanguage("de");
        // Lets the new language's text and the badge's size update before they are read.
        env.settle();
        QCOMPARE(visibleTexts(badge), QStringList{"BEISPIELDATEN"});
        // The badge grows with its longer text.
        QVERIFY(badge->width() > findItem(badge, "sampleBadgeText")->width());
    }

    // A form's text fields, drop-downs and date fields stand one height, and their values start
    // at one left edge on one baseline, so a column of mixed fields reads as one.
    void formFieldsShareOneHeightAndLine()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import QtQuick.Layouts
import Tillory
ColumnLayout {
    width: 400
    spacing: 16
    readonly property int fieldHeight: FarmTheme.fieldHeight
    PropertySoilTestEditor { id: editor; farmState: FarmState }
    FarmTextField { objectName: "text"; Layout.fillWidth: true; label: "pH"; text: "6.5" }
    FormComboBox { objectName: "choice"; Layout.fillWidth: true; label: "Soil Type"; field: editor.soilTypeField }
    FarmDateField { objectName: "day"; Layout.fillWidth: true; label: "Test Date"; field: editor.dateField }
}
)", 500, 400));
        // Lets the layout place and size the fields before any geometry is read.
        env.settle();
        QQuickItem *text = env.find("text");
        // Each field paired with the item that draws its value; a text field draws its own text,
        // so it is paired with itself.
        const QList<std::pair<QQuickItem *, QQuickItem *>> fields{
            {text, text},
            {env.find("choice"), findItem(env.find("choice"), "formComboBoxValue")},
            {env.find("day"), findItem(env.find("day"), "dateFieldText")}};
        // Read through the scene, so the check follows whatever FarmTheme.fieldHeight is set to,
        // provided it is at least 48.
        const int height = env.root->property("fieldHeight").toInt();
        QVERIFY(height >= 48);
        for (const auto &[field, value] : fields) {
            QVERIFY(value);
            QCOMPARE(field->height(), qreal(height));
            const QPointF origin = field->mapToScene(QPointF(0, 0));
            const QPointF valueOrigin = value->mapToScene(QPointF(0, 0));
            // The left edge of the value (a text field's text starts at its padding).
            const qreal left = valueOrigin.x() - origin.x() + (value == field ? field->property("leftPadding").toReal() : 0);
            // The baseline is measured from the field's top, so fields at different heights in the
            // column can be compared.
            const qreal baseline = valueOrigin.y() - origin.y() + value->baselineOffset();
            // Every value must start 16 units in, give or take one.
            QVERIFY2(qAbs(left - 16) <= 1, qPrintable(QStringLiteral("%1: value at x %2").arg(field->objectName()).arg(left)));
            // The text field's own baseline is the reference every field must meet within one
            // unit.
            QVERIFY2(qAbs(baseline - text->baselineOffset()) <= 1,
                     qPrintable(QStringLiteral("%1: baseline at %2, the text field's at %3")
                                    .arg(field->objectName()).arg(baseline).arg(text->baselineOffset())));
        }
        // The drop-down bound to the editor's soil type field shows "Loam".
        QVERIFY(visibleTexts(env.find("choice")).contains(QStringLiteral("Loam")));
    }

    void placeholderAndTilesShowTheirTexts()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory
Item {
    readonly property color primaryColour: FarmTheme.primary
    EmptyState {
        objectName: "empty"
        width: 400; height: 300
        icon: "pets"
        title: "No animals yet"
        message: "Add your first animal with the + button."
    }
    StatTile {
        objectName: "eggs"
        y: 320
        label: "Eggs this week"
        value: "42"
        icon: "egg"
    }
    StatTile {
        objectName: "lowStock"
        x: 220; y: 320
        label: "Low Stock Items"
        value: "3"
        icon: "inventory_2"
        color: "#3C6472"
    }
    SectionHeader { objectName: "plainHeader"; y: 460; width: 400; title: "Animals" }
    SectionHeader { objectName: "actionHeader"; y: 520; width: 400; title: "Tasks"; actionText: "See all"
        property int triggered: 0
        onActionTriggered: triggered++
    }
}
)", 800, 600));
        QQuickItem *empty = env.find("empty");
        // The icon's name comes out as a visible text, ahead of the title and message.
        QCOMPARE(visibleTexts(empty), (QStringList{"pets", "No animals yet", "Add your first animal with the + button."}));
        // Centred in the space it was given.
        QQuickItem *title = findItem(empty, "emptyStateTitle");
        // The title's centre is mapped into the placeholder's coordinates; the placeholder is 400
        // wide, so the centre must sit within 2 of x 200.
        const QPointF titleCentre = title->mapToItem(empty, QPointF(title->width() / 2, title->height() / 2));
        QVERIFY(qAbs(titleCentre.x() - 200) < 2);

        // The tile lists its icon, then its value, then its label.
        QCOMPARE(visibleTexts(env.find("eggs")), (QStringList{"egg", "42", "Eggs this week"}));
        // Without a `color` the icon takes the theme's primary colour; the next tile's own colour
        // replaces it.
        QCOMPARE(findItem(env.find("eggs"), "statTileIcon")->property("color").value<QColor>(),
                 env.root->property("primaryColour").value<QColor>());
        QCOMPARE(findItem(env.find("lowStock"), "statTileIcon")->property("color").value<QColor>(), QColor("#3C6472"));

        QCOMPARE(visibleTexts(env.find("plainHeader")), QStringList{"Animals"});
        QCOMPARE(visibleTexts(env.find("actionHeader")), (QStringList{"Tasks", "See all"}));
        // The action text is a clickable item that raises actionTriggered once per click.
        env.click(findItem(env.find("actionHeader"), "sectionHeaderAction"));
        QCOMPARE(env.find("actionHeader")->property("triggered").toInt(), 1);
    }

    void snackBarShowsReplacesAndHides()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory
Item {
    Item {
        id: screen
        objectName: "screen"
        anchors.fill: parent
        function say(text) { return FarmDialogs.showSnackBar(screen, text) }
    }
    FarmSnackBar { objectName: "snackBar"; duration: 1000 }
}
)", 600, 400));
        // "farmSnackBar" is the bubble inside the bar, while "snackBar" is the bar declared in the
        // scene.
        QQuickItem *bubble = env.find("farmSnackBar");
        // The bubble exists from the start but stays hidden until a message arrives.
        QVERIFY(bubble && !bubble->isVisible());

        bool shown = false;
        // showSnackBar() returns whether a bar took the message.
        shown = call(env.find("screen"), "say", "Saved").toBool();
        QVERIFY(shown);
        QTRY_VERIFY(bubble->isVisible());
        QCOMPARE(visibleTexts(bubble), QStringList{"Saved"});
        // Floating at the bottom of the window.
        const QRectF area = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        // The window is 400 high, so the bubble's bottom must lie in the last 50 units above the
        // window's bottom edge.
        QVERIFY(area.bottom() < 400 && area.bottom() > 350);

        // A second message replaces the first and gets its own full time.
        QTest::qWait(600);
        shown = call(env.find("screen"), "say", "Deleted").toBool();
        QCOMPARE(visibleTexts(bubble), QStringList{"Deleted"});
        QTest::qWait(600);
        QVERIFY(env.find("snackBar")->property("shown").toBool());

        // The long timeout leaves room for the bar to hide after the second message's full time.
        QTRY_VERIFY_WITH_TIMEOUT(!bubble->isVisible(), 3000);
    }

    void snackBarIgnoresClosedScreens_data()
    {
        // `closing` chooses between destroying the screen and detaching it from the window.
        QTest::addColumn<QString>("closing");
        QTest::newRow("screen destroyed") << "destroy";
        QTest::newRow("screen taken off the window") << "detach";
    }

    void snackBarIgnoresClosedScreens()
    {
        QFETCH(QString, closing);

        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory
Item {
    id: root
    // A long-lived job keeps the screen that asked, and reports to it when done.
    property QtObject requester: null
    property var results: []
    function finishJob() {
        root.results = root.results.concat([FarmDialogs.showSnackBar(root.requester, "Saved")])
    }
    Component {
        id: screenComponent
        Item { anchors.fill: parent }
    }
    function openScreen() { root.requester = screenComponent.createObject(root); return root.requester }
    FarmSnackBar { objectName: "snackBar" }
}
)", 600, 400));
        // QPointer, so the destroy case can wait until the screen object is really gone.
        QPointer<QQuickItem> screen = call(env.root, "openScreen").value<QQuickItem *>();
        QVERIFY(screen);

        if (closing == "destroy") {
            // deleteLater() runs from the event loop; QTRY_VERIFY spins that loop until the
            // pointer turns null.
            screen->deleteLater();
            QTRY_VERIFY(!screen);
        } else {
            // The detached item still exists and is still the job's requester, but it no longer
            // belongs to the window.
            screen->setParentItem(nullptr);
        }
        call(env.root, "finishJob");
        env.settle(100);

        // showSnackBar() must report false for a requester that is gone or detached, and must show
        // nothing.
        QCOMPARE(env.root->property("results").toList(), QVariantList{false});
        QVERIFY(!env.find("farmSnackBar")->isVisible());
        // Frees the detached item; in the destroy case the pointer is already null, and deleting
        // null does nothing.
        delete screen;
    }

    void snackBarNearestToTheScreenShows()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import QtQuick.Controls
import Tillory
Item {
    Page {
        id: page
        anchors.fill: parent
        Item {
            id: field
            objectName: "field"
            function say(text) { return FarmDialogs.showSnackBar(field, text) }
        }
        Popup {
            id: popup
            objectName: "popup"
            Item { id: inPopup; objectName: "inPopup"; function say(text) { return FarmDialogs.showSnackBar(inPopup, text) } }
        }
        FarmSnackBar { objectName: "pageSnackBar" }
    }
    FarmSnackBar { objectName: "windowSnackBar" }
}
)", 600, 400));
        bool shown = false;
        // The field sits inside the page, so the page's bar takes the message and the window's bar
        // stays unused.
        shown = call(env.find("field"), "say", "Saved").toBool();
        QVERIFY(env.find("pageSnackBar")->property("shown").toBool());
        QVERIFY(!env.find("windowSnackBar")->property("shown").toBool());

        // A popup's content belongs to the screen that opened it.
        env.find("pageSnackBar")->setProperty("duration", 1);
        // A one-unit duration makes the page's bar hide almost at once, so the next message starts
        // from a hidden bar.
        QTRY_VERIFY(!env.find("pageSnackBar")->property("shown").toBool());
        QMetaObject::invokeMethod(env.findObject("popup"), "open");
        // A popup's items are reparented under the window's overlay rather than under the page,
        // yet the message must still reach the bar of the page that holds the popup.
        shown = call(env.find("inPopup"), "say", "Saved").toBool();
        QVERIFY(shown);
        QCOMPARE(env.find("pageSnackBar")->property("text").toString(), "Saved");
        QVERIFY(!env.find("windowSnackBar")->property("shown").toBool());
    }

    void datePickerKeepsToItsRange_data()
    {
        // The same range and selection are given either as JavaScript Dates in the scene or as
        // QDates set from C++.
        QTest::addColumn<bool>("boundsFromCpp");
        QTest::newRow("JavaScript dates") << false;
        QTest::newRow("dates from C++") << true;
    }

    void datePickerKeepsToItsRange()
    {
        QFETCH(bool, boundsFromCpp);

        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory
Item {
    id: root
    property var picked: []
    FarmDatePicker {
        objectName: "picker"
        firstDate: new Date(2024, 2, 10)
        lastDate: new Date(2024, 3, 20)
        selectedDate: new Date(2024, 2, 15)
        onPicked: date => root.picked = root.picked.concat([date])
    }
}
)", 800, 700));
        QObject *picker = env.findObject("picker");
        if (boundsFromCpp) {
            // QDate months start at 1 and JavaScript months at 0, so QDate(2024, 3, 10) and new
            // Date(2024, 2, 10) are both 10 March 2024; both rows share the range 10 March to 20
            // April.
            picker->setProperty("firstDate", QDate(2024, 3, 10));
            picker->setProperty("lastDate", QDate(2024, 4, 20));
            picker->setProperty("selectedDate", QDate(2024, 3, 15));
        }
        QMetaObject::invokeMethod(picker, "open");
        // The picker opens on the month of the selected date, 15 March.
        QTRY_VERIFY(picker->property("opened").toBool());

        QCOMPARE(env.find("datePickerMonth")->property("text").toString(), "March 2024");
        // March holds the first date, so there is no earlier month to go to.
        QVERIFY(!env.find("datePickerPrevious")->isEnabled());
        // 9 March lies one day before the range and is disabled; 10 March, the first date, is
        // enabled.
        QVERIFY(!dayCell(env, "2024-3-9")->isEnabled());
        QVERIFY(dayCell(env, "2024-3-10")->isEnabled());

        // A day before the range is refused; one inside it is chosen.
        env.click(dayCell(env, "2024-3-5"));
        // Clicking 5 March leaves the selection on 15 March.
        QCOMPARE(picker->property("selectedDate").toDateTime().date(), QDate(2024, 3, 15));
        env.click(dayCell(env, "2024-3-12"));
        QCOMPARE(picker->property("selectedDate").toDateTime().date(), QDate(2024, 3, 12));

        env.click(env.find("datePickerNext"));
        QCOMPARE(env.find("datePickerMonth")->property("text").toString(), "April 2024");
        // April holds the last date, so Next is disabled, while 20 April itself stays choosable.
        QVERIFY(!env.find("datePickerNext")->isEnabled());
        QVERIFY(dayCell(env, "2024-4-20")->isEnabled());
        // 21 April lies outside the range; the click on 2 April that follows is the one that
        // counts.
        env.click(dayCell(env, "2024-4-21"));
        env.click(dayCell(env, "2024-4-2"));

        // Only OK reports the choice, and it must report exactly one date.
        env.click(env.find("datePickerOk"));
        QTRY_VERIFY(!picker->property("visible").toBool());
        const QVariantList picked = env.root->property("picked").toList();
        QCOMPARE(picked.size(), 1);
        // Read back in New York time, the picked date must be midnight on 2 April, not the evening
        // of 1 April that a UTC-midnight value would give.
        QCOMPARE(picked.first().toDateTime().toLocalTime(), QDateTime(QDate(2024, 4, 2), QTime(0, 0)));
    }

    void datePickerCancelAndLanguage()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory
Item {
    id: root
    property int pickedCount: 0
    FarmDatePicker {
        objectName: "picker"
        selectedDate: new Date(2024, 2, 15)
        onPicked: root.pickedCount++
    }
}
)", 800, 700));
        QObject *picker = env.findObject("picker");
        // The language is switched before the picker is opened, so the month name, week layout and
        // button text are all checked in German.
        env.app->localeController()->setLanguage("de");
        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(picker->property("opened").toBool());

        QCOMPARE(env.find("datePickerMonth")->property("text").toString(), "März 2024");
        // Weeks start on Monday in German: the grid opens with Monday 26 February, not Sunday 25.
        QVERIFY(env.find("datePickerDay_2024-2-26"));
        // Sunday 25 February must not appear, so the first column is Monday.
        QVERIFY(!env.find("datePickerDay_2024-2-25"));
        QCOMPARE(env.find("datePickerCancel")->property("text").toString(), "Abbrechen");

        // Keys move the selection; Escape leaves without a choice.
        QTest::keyClick(env.window, Qt::Key_Right);
        // Right moves the selection by one day, from 15 to 16 March.
        QCOMPARE(picker->property("selectedDate").toDateTime().date(), QDate(2024, 3, 16));
        QTest::keyClick(env.window, Qt::Key_Escape);
        QTRY_VERIFY(!picker->property("visible").toBool());
        // Escape closes the picker without sending picked.
        QCOMPARE(env.root->property("pickedCount").toInt(), 0);

        // Enter takes the selected day.
        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(picker->property("opened").toBool());
        // Return takes the current selection, so picked is sent once.
        QTest::keyClick(env.window, Qt::Key_Return);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(env.root->property("pickedCount").toInt(), 1);
    }

    void refreshGestures_data()
    {
        // `gesture` names the input, `refreshing` the list's state beforehand, and `expected` how
        // many refreshes the shown list must report.
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<int>("expected");

        QTest::newRow("F5 in the list") << "F5 list" << false << 1;
        QTest::newRow("F5 in a field of the screen") << "F5 page" << false << 1;
        // The other field lies outside the page, yet F5 must still refresh the shown list, since
        // the shortcut's scope is the whole root.
        QTest::newRow("F5 with the focus outside the list's screen") << "F5 elsewhere" << false << 1;
        QTest::newRow("drag past the threshold") << "long drag" << false << 1;
        QTest::newRow("drag short of the threshold") << "short drag" << false << 0;
        QTest::newRow("wheel turned up at the top") << "wheel up" << false << 1;
        QTest::newRow("wheel turned down") << "wheel down" << false << 0;
        // While a refresh is already under way, neither a drag nor F5 starts another one.
        QTest::newRow("drag while already refreshing") << "long drag" << true << 0;
        QTest::newRow("F5 while already refreshing") << "F5 list" << true << 0;
    }

    void refreshGestures()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, refreshing);
        QFETCH(int, expected);

        QmlTestEnvironment env;
        // Two hidden lists come before the shown one, and each counts into `hiddenRefreshes`; the
        // shown list counts into `refreshes`. With a window 800 wide, the clipped list sits at x
        // 200 inside a 200-wide clipping box, entirely outside what the box shows.
        QQuickWindow *window = env.load(R"(
import QtQuick
import QtQuick.Controls
import Tillory
Item {
    id: root
    property int refreshes: 0
    property int hiddenRefreshes: 0
    // A screen kept alive but hidden must not take the key.
    RefreshableListView {
        visible: false
        model: 3
        delegate: Text { required property int index; text: index }
        onRefresh: root.hiddenRefreshes++
    }
    // Nor a tab scrolled out of its clipping view. Both come before the shown list in the tree.
    Item {
        x: parent.width / 2
        y: 100
        width: 200
        height: 200
        clip: true
        RefreshableListView {
            x: 200
            width: 200
            height: 200
            model: 3
            delegate: Text { required property int index; text: index }
            onRefresh: root.hiddenRefreshes++
        }
    }
    Page {
        id: page
        width: parent.width / 2
        height: parent.height
        TextField { id: search; objectName: "search"; width: parent.width }
        RefreshableListView {
            objectName: "list"
            anchors.top: search.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            model: 30
            delegate: Text {
                required property int index
                height: 40
                text: "Row " + index
            }
            onRefresh: root.refreshes++
        }
    }
    TextField { objectName: "otherField"; x: parent.width / 2 + 10; width: 200 }
    RefreshShortcut { scope: root }
}
)", 800, 600);
        QVERIFY(window);
        // Key clicks need an active window, or F5 would not reach the shortcut.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QQuickItem *list = env.find("list");
        // Set before the gesture, so the rows that start out refreshing test that no second
        // refresh begins.
        list->setProperty("refreshing", refreshing);
        // Lets the list take on the new state before the gesture.
        env.settle();

        if (gesture == "F5 list") {
            list->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_F5);
        } else if (gesture == "F5 page") {
            env.find("search")->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_F5);
        } else if (gesture == "F5 elsewhere") {
            env.find("otherField")->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_F5);
        } else if (gesture == "long drag") {
            // A 220-unit pull goes past the refresh threshold, while the 40-unit pull below stays
            // short of it.
            dragDown(window, list, 220);
        } else if (gesture == "short drag") {
            dragDown(window, list, 40);
        } else if (gesture == "wheel up") {
            // The list starts at its top, so turning the wheel up there asks for a refresh.
            for (int i = 0; i < 3; ++i)
                sendWheel(window, list, 120);
        } else if (gesture == "wheel down") {
            // Turning the wheel down must scroll the list and must not refresh it.
            for (int i = 0; i < 3; ++i)
                sendWheel(window, list, -120);
        }
        // Gives time for any refresh to be counted before the counts are read.
        env.settle(300);

        // The wheel still scrolls the list it turns over.
        if (gesture == "wheel down")
            QTRY_VERIFY(list->property("contentY").toReal() > 0);
        // In every row, only the shown list may refresh, and at most once.
        QCOMPARE(env.root->property("refreshes").toInt(), expected);
        // Neither the hidden list nor the clipped one ever reacts.
        QCOMPARE(env.root->property("hiddenRefreshes").toInt(), 0);
    }

    void refreshIndicatorStaysInView()
    {
        QmlTestEnvironment env;
        QVERIFY(env.load(R"(
import QtQuick
import Tillory
RefreshableListView {
    objectName: "list"
    model: 50
    delegate: Text { required property int index; height: 40; text: "Row " + index }
}
)", 400, 400));
        // The scene's root is the list itself, so no lookup by name is needed.
        auto *list = qobject_cast<QQuickItem *>(env.root);
        QQuickItem *indicator = env.find("refreshIndicator");
        // Hidden while no refresh is running.
        QVERIFY(indicator && !indicator->isVisible());

        // Scrolled far down, the indicator still shows at the top of the list while refreshing.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // Set after scrolling to the end, so the indicator must find the top of the view from far
        // down the list.
        list->setProperty("refreshing", true);
        env.settle();
        QVERIFY(indicator->isVisible());
        const QRectF shown = indicator->mapRectToScene(QRectF(0, 0, indicator->width(), indicator->height()));
        // The indicator must lie inside the window, within its top 100 units.
        QVERIFY(shown.top() >= 0 && shown.bottom() < 100);

        list->setProperty("refreshing", false);
        // Read with no wait, so the indicator must hide as soon as `refreshing` is cleared.
        QVERIFY(!indicator->isVisible());
    }
};

TILLORY_TEST_MAIN(TestSharedElements)
#include "tst_shared_elements.moc"
