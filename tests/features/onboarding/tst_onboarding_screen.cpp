// SPDX-License-Identifier: GPL-3.0-or-later
// The first-run wizard in the real main window over a fresh database: its pages and buttons step
// by step, the answers a user clicks and types becoming the stored farm, the language switching
// the wizard at once, the sample farm, and a failed attempt that can be tried again.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QtTest>

namespace {

// Each test builds its own Wizard, so no window, database or language choice carries over from one
// test to the next. Every helper finds items through item() by the object names the tests pass.
struct Wizard : ScreenHarness
{
    // The language code goes straight to ScreenHarness. English is the default because every
    // expected text below is English, except in the Spanish test, which also starts in English and
    // switches from the welcome page.
    explicit Wizard(const QString &language = QStringLiteral("en"))
        : ScreenHarness({}, language)
    {
    }

    /// Starts the program and waits for the wizard's first page.
    bool start()
    {
        // If Main.qml fails to load, this returns false at once instead of waiting out the
        // timeout.
        if (!env.load("qrc:/Tillory/Main.qml"))
            return false;
        // buildProfileButton is only visible on the welcome page, so seeing it means the wizard,
        // not the main shell, came up. qWaitFor gives up after its default timeout and returns
        // false, which makes the callers' QVERIFY fail.
        return QTest::qWaitFor([this] { return shown(QStringLiteral("buildProfileButton")); });
    }

    /// Whether the item exists and is visible on screen (its ancestors too), and not faded out.
    bool shown(const QString &name) const
    {
        // A missing item counts as not shown rather than being dereferenced. This lets tests ask
        // about pages and errors that may not exist at all.
        QQuickItem *found = item(name);
        // The opacity check matters during a slide. A page that is leaving can still be visible
        // while fully faded, and it should already count as gone.
        return found && found->isVisible() && found->opacity() > 0;
    }

    /// The page shown, fractional while sliding.
    qreal position() const { return readProperty(item(QStringLiteral("onboardingFlow")), "position").toReal(); }
    /// Clicks the wizard's forward button and waits for the slide to end.
    void next() const
    {
        // The page is read before the click so the wait below expects exactly one more page. For
        // example, from 1.0 it waits for 2.0, and it passes only once the slide has settled on
        // that whole number.
        const qreal from = position();
        // The welcome page has no button row (its data row below expects none), so forward there
        // means the page's own build button. On every other page it means the row's Next button.
        const bool onWelcome = shown(QStringLiteral("buildProfileButton"));
        click(onWelcome ? QStringLiteral("buildProfileButton") : QStringLiteral("onboardingNextButton"));
        // QTRY_COMPARE retries until its timeout and then fails the test by returning from this
        // void helper. The caller's next steps therefore never run on a half-slid page.
        QTRY_COMPARE(position(), from + 1);
    }
    // Mirrors next() and waits for one page less. Only call it from a page that shows the button
    // row, that is, step 1 or later.
    void back() const
    {
        const qreal from = position();
        click(QStringLiteral("onboardingBackButton"));
        QTRY_COMPARE(position(), from - 1);
    }
    /// Picks a language in the welcome page's drop-down.
    void chooseLanguage(const QString &code) const
    {
        // QVERIFY in a void helper returns early on failure, so a missing drop-down stops here
        // before the popup is read.
        QQuickItem *dropdown = item(QStringLiteral("languageDropdown"));
        QVERIFY(dropdown);
        // The popup is fetched before opening so its state can be polled both while it opens and
        // after it closes.
        QObject *popup = readProperty(dropdown, "popup").value<QObject *>();
        env.click(dropdown);
        // The option is clicked only once the popup reports opened, because the option items are
        // not clickable while it is still closed.
        QTRY_VERIFY(readProperty(popup, "opened").toBool());
        // Options are named by language code, e.g. "languageOption_es" for the code "es".
        click(QStringLiteral("languageOption_") + code);
        // Waiting for the popup to disappear keeps the next check from reading the welcome page
        // while the popup still covers it.
        QTRY_VERIFY(!readProperty(popup, "visible").toBool());
    }
    bool reachedShell() const
    {
        // Only the item's existence is awaited, not its visibility. Tests that expect no shell
        // check the opposite with item() directly.
        return QTest::qWaitFor([this] { return item(QStringLiteral("mainShell")) != nullptr; });
    }
    // If no farm is stored, a default-constructed Farm is returned instead of an empty optional
    // being dereferenced. The field comparisons then fail with readable values.
    Farm storedFarm() { return env.database.repos.farms.getFarm().value_or(Farm{}); }
};

// Names the table and statement that the test database rejects. It is used as a data row value, so
// the finish path fails exactly when inserting the farm.
const WriteRefusal refuseFarms{QStringLiteral("farms"), QStringLiteral("INSERT")};

} // namespace

// The wizard tests drive the real main window through clicks, typing and key presses, then check
// the stored farm through the harness's database.
class TestOnboardingScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // Four forward steps lead from the welcome page (position 0) to the fifth and last page
    // (position 4), where the forward button becomes the finishing button.
    void finishingUntouchedStoresTheDefaultFarm()
    {
        Wizard w;
        QVERIFY(w.start());
        for (int i = 0; i < 4; ++i)
            w.next();
        QCOMPARE(textOf(w.item(QStringLiteral("onboardingNextButton"))), QStringLiteral("Finish Setup"));
        w.click(QStringLiteral("onboardingNextButton"));
        QVERIFY(w.reachedShell());

        // Exactly one farm row is stored. An untouched run therefore creates neither a duplicate
        // nor nothing.
        QCOMPARE(w.env.database.count("farms"), 1);
        const Farm farm = w.storedFarm();
        QCOMPARE(farm.name, QStringLiteral("My Family Farm"));
        QCOMPARE(farm.total_acres, 5.0);
        // The soil is stored as the code "unknown", while the country is stored as absent. The two
        // untouched fields are kept differently.
        QCOMPARE(farm.soil_type, std::optional<QString>(QStringLiteral("unknown")));
        QCOMPARE(farm.country, std::nullopt);
        QVERIFY(!farm.has_creek && !farm.has_pond && !farm.has_well && !farm.has_municipal_water
                && !farm.has_irrigation);
        QCOMPARE(farm.goals_json, QStringList());
        QVERIFY(farm.onboarding_complete);
        // Nothing was typed on the characteristics page, so no area rows are stored.
        QCOMPARE(w.env.database.count("property_areas"), 0);
        // The app's current farm is the stored one by id, so the shell opened on the record just
        // written.
        QCOMPARE(w.env.app->farmState()->farm()->id, farm.id);
    }

    // Each row gives a page index and the bar's value, which is (step + 1) / 5. For example, step
    // 2 gives 3 / 5 = 0.6, so even the welcome page shows 0.2 rather than an empty bar.
    void buttonRowFollowsTheStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("buttonRow");
        QTest::addColumn<QString>("nextText");
        QTest::addColumn<double>("progress");

        QTest::newRow("welcome") << 0 << "welcomeStep" << false << "" << 0.2;
        QTest::newRow("property") << 1 << "propertyStep" << true << "Next" << 0.4;
        QTest::newRow("characteristics") << 2 << "characteristicsStep" << true << "Next" << 0.6;
        QTest::newRow("goals") << 3 << "goalsStep" << true << "Next" << 0.8;
        QTest::newRow("animal interests") << 4 << "animalInterestsStep" << true << "Finish Setup" << 1.0;
    }

    void buttonRowFollowsTheStep()
    {
        QFETCH(int, step);
        QFETCH(QString, page);
        QFETCH(bool, buttonRow);
        QFETCH(QString, nextText);
        QFETCH(double, progress);

        Wizard w;
        QVERIFY(w.start());
        // Forward to the step, then one step back and forward again: Back returns where it came from.
        for (int i = 0; i < step; ++i)
            w.next();
        // The welcome page has no Back button, so the round trip is skipped for step 0.
        if (step > 0) {
            w.back();
            w.next();
        }

        // The exact double comparison works because each expected value is written with the same
        // literal the progress is compared against.
        QCOMPARE(readProperty(w.item(QStringLiteral("onboardingProgress")), "value").toDouble(), progress);
        QCOMPARE(w.shown(QStringLiteral("onboardingBackButton")), buttonRow);
        QCOMPARE(w.shown(QStringLiteral("onboardingNextButton")), buttonRow);
        if (buttonRow)
            QCOMPARE(textOf(w.item(QStringLiteral("onboardingNextButton"))), nextText);
        // Only the current page is on screen, and it fills the space between bar and buttons.
        for (const char *name : {"welcomeStep", "propertyStep", "characteristicsStep", "goalsStep",
                                 "animalInterestsStep"})
            QCOMPARE(w.shown(QString::fromLatin1(name)), page == QLatin1String(name));
        // The page starts at the window's left edge and is exactly as wide as the window, so no
        // neighbouring page peeks in.
        const QQuickItem *shownPage = w.item(page);
        QCOMPARE(shownPage->mapToScene(QPointF(0, 0)).x(), 0.0);
        QCOMPARE(shownPage->width(), w.env.window->width());

        // A swipe across the page moves nowhere: only the buttons do.
        const QPoint from(int(shownPage->width() * 0.8), int(shownPage->height() / 2));
        QTest::mousePress(w.env.window.data(), Qt::LeftButton, Qt::NoModifier, from);
        for (int dx = 40; dx <= 400; dx += 40)
            QTest::mouseMove(w.env.window.data(), from - QPoint(dx, 0), 10);
        QTest::mouseRelease(w.env.window.data(), Qt::LeftButton, Qt::NoModifier, from - QPoint(400, 0));
        // settle(350) lets any slide that the swipe might have started run its course before the
        // checks.
        w.env.settle(350);
        QVERIFY(w.shown(page));
        QCOMPARE(w.item(page)->mapToScene(QPointF(0, 0)).x(), 0.0);
        // No farm is stored, so the swipe did not trigger finishing, even on the last page.
        QCOMPARE(w.env.database.count("farms"), 0);
    }

    void stepsSlideInsteadOfJumping()
    {
        Wizard w;
        QVERIFY(w.start());
        // A raw mouse click at the button's centre returns at once without any wait for the slide.
        // The checks below can then catch the transition halfway.
        QQuickItem *button = w.item(QStringLiteral("buildProfileButton"));
        QTest::mouseClick(w.env.window.data(), Qt::LeftButton, Qt::NoModifier,
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        // As soon as the new page shows, both are on screen, the new one coming in from the right...
        QVERIFY(QTest::qWaitFor([&] { return w.shown(QStringLiteral("propertyStep")); }, 1000));
        QVERIFY(w.shown(QStringLiteral("welcomeStep")));
        const qreal x = w.item(QStringLiteral("propertyStep"))->mapToScene(QPointF(0, 0)).x();
        // An x strictly above 0 and at most the window width means the page is partly in and still
        // arriving from the right. On failure, QVERIFY2 prints the x it saw.
        QVERIFY2(x > 0 && x <= w.env.window->width(), qPrintable(QString::number(x)));
        // ...and a moment later it has arrived and the old one is gone.
        QTRY_COMPARE(w.item(QStringLiteral("propertyStep"))->mapToScene(QPointF(0, 0)).x(), 0.0);
        // The welcome page counts as gone once it is hidden or faded to zero opacity, as shown()
        // checks.
        QTRY_VERIFY(!w.shown(QStringLiteral("welcomeStep")));
    }

    // Walks every page with typed answers, then checks each answer in the stored farm and area
    // rows.
    void answersBecomeTheFarmAndItsAreas()
    {
        Wizard w;
        QVERIFY(w.start());
        w.next();
        // The surrounding spaces are trimmed on storing, so the farm is named "Cedar Hollow".
        w.type(QStringLiteral("farmNameField"), QStringLiteral("  Cedar Hollow  "));
        w.type(QStringLiteral("countryField"), QStringLiteral("Canada"));
        // A location of only spaces is stored as absent, as checked further down.
        w.type(QStringLiteral("locationField"), QStringLiteral("   "));
        w.type(QStringLiteral("totalAcreageField"), QStringLiteral("20"));
        w.next();

        // The characteristics page reads the total and adds up the fields as they are typed.
        QCOMPARE(textOf(w.item(QStringLiteral("totalSentence"))), QStringLiteral("Roughly how much of your 20.0 acres is:"));
        QCOMPARE(textOf(w.item(QStringLiteral("allocatedSentence"))), QStringLiteral("Allocated: 0.0 ac of 20.0 ac"));
        QCOMPARE(textOf(w.item(QStringLiteral("acreageField_pasture"))), QStringLiteral("0"));
        w.type(QStringLiteral("acreageField_pasture"), QStringLiteral("10"));
        // The wooded field is emptied. It adds nothing to the sum, 10 + 2.5 = 12.5, and creates no
        // area row, which is why only two areas are stored.
        w.type(QStringLiteral("acreageField_wooded"), QString());
        w.type(QStringLiteral("acreageField_buildings"), QStringLiteral("2.5"));
        QCOMPARE(textOf(w.item(QStringLiteral("allocatedSentence"))), QStringLiteral("Allocated: 12.5 ac of 20.0 ac"));

        // Pond and fencing are both switched on. The stored farm's pond flag is checked later, and
        // creek stays off because it was never clicked.
        w.click(QStringLiteral("flag_pond"));
        w.click(QStringLiteral("flag_fencing"));
        QVERIFY(readProperty(w.item(QStringLiteral("flag_pond")), "checked").toBool());
        QVERIFY(!readProperty(w.item(QStringLiteral("flag_creek")), "checked").toBool());

        // The note stays while the soil is unknown; choosing Loam takes it away.
        QVERIFY(w.shown(QStringLiteral("soilNote")));
        QCOMPARE(readProperty(w.item(QStringLiteral("soilTypeDropdown")), "displayText").toString(),
                 QStringLiteral("I don't know my soil type"));
        // Choosing index 2 shows Loam, and the farm stores the lowercase code "loam" rather than
        // the label.
        w.choose(QStringLiteral("soilTypeDropdown"), 2);
        QCOMPARE(readProperty(w.item(QStringLiteral("soilTypeDropdown")), "displayText").toString(), QStringLiteral("Loam"));
        QVERIFY(!w.shown(QStringLiteral("soilNote")));

        // Coming back to the page shows what was typed.
        w.back();
        w.next();
        QCOMPARE(textOf(w.item(QStringLiteral("acreageField_pasture"))), QStringLiteral("10"));
        w.next();

        // Goals keep the order of choosing; a chip chosen and dropped again is gone.
        w.click(QStringLiteral("goalChip_3")); // Pork
        w.click(QStringLiteral("goalChip_0")); // Eggs for family
        w.click(QStringLiteral("goalChip_5")); // Vegetables
        // Clicking Pork a second time unchecks it, so it drops out of the stored goals, while the
        // other two keep their order.
        w.click(QStringLiteral("goalChip_3"));
        QVERIFY(!readProperty(w.item(QStringLiteral("goalChip_3")), "checked").toBool());
        QVERIFY(readProperty(w.item(QStringLiteral("goalChip_0")), "checked").toBool());
        // A chip's accessible name is its label, so a screen reader announces the goal itself
        // rather than its index.
        QCOMPARE(readProperty(w.item(QStringLiteral("goalChip_0")), "Accessible.name").toString(), QStringLiteral("Eggs for family"));
        w.click(QStringLiteral("sellExcessSwitch"));
        w.next();
        w.click(QStringLiteral("animalChip_0"));
        // On the last page the forward button finishes instead of sliding, so it is clicked
        // directly rather than through next(), which would wait for a page that never comes.
        w.click(QStringLiteral("onboardingNextButton"));
        QVERIFY(w.reachedShell());

        const Farm farm = w.storedFarm();
        QCOMPARE(farm.name, QStringLiteral("Cedar Hollow"));
        QCOMPARE(farm.country, std::optional<QString>(QStringLiteral("Canada")));
        QCOMPARE(farm.location_label, std::nullopt);
        QCOMPARE(farm.total_acres, 20.0);
        QCOMPARE(farm.soil_type, std::optional<QString>(QStringLiteral("loam")));
        QVERIFY(farm.has_pond);
        QVERIFY(!farm.has_creek && !farm.has_well);
        // The extra parentheses keep the comma inside the braced list from splitting the macro's
        // arguments.
        QCOMPARE(farm.goals_json, (QStringList{QStringLiteral("Eggs for family"), QStringLiteral("Vegetables")}));
        const QList<PropertyArea> areas = w.env.database.repos.farms.getAreas(farm.id);
        // Areas are stored in the order of the fields, pasture before buildings, and the emptied
        // wooded field is left out.
        QCOMPARE(areas.size(), 2);
        QCOMPARE(areas[0].category, QStringLiteral("pasture"));
        QCOMPARE(areas[0].acres, 10.0);
        QCOMPARE(areas[1].category, QStringLiteral("buildings"));
        QCOMPARE(areas[1].acres, 2.5);
    }

    // Letters in the total must keep the wizard on the property page rather than store some
    // default.
    void unreadableTotalIsRefused()
    {
        Wizard w;
        QVERIFY(w.start());
        w.next();
        w.type(QStringLiteral("totalAcreageField"), QStringLiteral("a lot"));
        w.click(QStringLiteral("onboardingNextButton"));
        // Text that is no number keeps the step and says why; nothing is guessed for it.
        w.env.settle(300);
        QCOMPARE(w.position(), 1.0);
        QVERIFY(w.shown(QStringLiteral("onboardingErrorText")));
        QVERIFY(!textOf(w.item(QStringLiteral("onboardingErrorText"))).isEmpty());
    }

    // Checks that the keyboard alone can drive the wizard, and that number fields reject an
    // acreage too large to store.
    void keyboardAndNumberFields()
    {
        Wizard w;
        QVERIFY(w.start());
        // Enter presses the focused button, on the welcome page and in the button row.
        QQuickItem *build = w.item(QStringLiteral("buildProfileButton"));
        // Focus is forced with the tab reason, as if the user had tabbed to the button, so Return
        // goes to it.
        build->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(w.env.window, Qt::Key_Return);
        QTRY_COMPARE(w.position(), 1.0);

        // Clicking a number field selects what it shows, so "6" typed over "5" reads 6, not 56.
        QQuickItem *total = w.item(QStringLiteral("totalAcreageField"));
        // The total field starts at the default "5" that an untouched run stores.
        QCOMPARE(textOf(total), QStringLiteral("5"));
        reveal(total);
        w.env.click(total);
        QTRY_VERIFY(total->hasActiveFocus());
        QTest::keyClick(w.env.window, Qt::Key_6);
        // The click selected "5", so typing 6 replaced it instead of producing "56".
        QCOMPARE(textOf(total), QStringLiteral("6"));

        // A refused acreage keeps the step and says why, with no retry offered.
        for (char key : {'e', '3', '0', '8'})
            QTest::keyClick(w.env.window, key);
        QQuickItem *next = w.item(QStringLiteral("onboardingNextButton"));
        next->forceActiveFocus(Qt::TabFocusReason);
        // Key_Enter (the keypad key) is used here, where Return was used on the welcome page, so
        // both keys are covered.
        QTest::keyClick(w.env.window, Qt::Key_Enter);
        w.env.settle(300);
        QCOMPARE(w.position(), 1.0);
        QVERIFY(w.shown(QStringLiteral("onboardingErrorText")));
        QCOMPARE(textOf(w.item(QStringLiteral("onboardingErrorText"))),
                 QStringLiteral("Enter an acreage of at most 1,000,000 acres."));
        // This is an input error rather than a failed write, so no Try again button is offered.
        QVERIFY(!w.shown(QStringLiteral("onboardingRetryButton")));

        w.type(QStringLiteral("totalAcreageField"), QStringLiteral("6"));
        next->forceActiveFocus(Qt::TabFocusReason);
        // Space also presses the focused button. With the total back at 6, the wizard now moves to
        // page 2 and the error disappears.
        QTest::keyClick(w.env.window, Qt::Key_Space);
        QTRY_COMPARE(w.position(), 2.0);
        QVERIFY(!w.shown(QStringLiteral("onboardingErrorText")));
    }

    // Switching the language on the welcome page re-texts the whole wizard at once, including
    // formatted numbers and the default farm name.
    void spanishOnTheWelcomePageSwitchesTheWizard()
    {
        Wizard w;
        QVERIFY(w.start());
        w.chooseLanguage(QStringLiteral("es"));
        // QTRY_COMPARE waits for the new texts, because the switch need not land within the same
        // event-loop turn.
        QTRY_COMPARE(textOf(w.item(QStringLiteral("buildProfileButton"))), QStringLiteral("Crear el perfil de tu granja"));
        QCOMPARE(textOf(w.item(QStringLiteral("exploreSampleFarmButton"))),
                 QStringLiteral("Explorar primero con una granja de ejemplo"));

        w.next();
        QCOMPARE(textOf(w.item(QStringLiteral("onboardingNextButton"))), QStringLiteral("Siguiente"));
        QCOMPARE(textOf(w.item(QStringLiteral("onboardingBackButton"))), QStringLiteral("Atrás"));
        w.next();
        // The default 5 acres is formatted with a decimal comma, "5,0", so numbers follow the
        // chosen language too, not only the words.
        QCOMPARE(textOf(w.item(QStringLiteral("totalSentence"))),
                 QStringLiteral("Reparto aproximado de tus 5,0 acres:"));
        QCOMPARE(textOf(w.item(QStringLiteral("flag_pond"))), QStringLiteral("Estanque"));
        QCOMPARE(readProperty(w.item(QStringLiteral("soilTypeDropdown")), "displayText").toString(),
                 QStringLiteral("No sé qué tipo de suelo tengo"));
        w.next();
        QCOMPARE(textOf(w.item(QStringLiteral("goalChip_3"))), QStringLiteral("Carne de cerdo"));
        w.next();
        QCOMPARE(textOf(w.item(QStringLiteral("onboardingNextButton"))), QStringLiteral("Finalizar configuración"));
        w.click(QStringLiteral("onboardingNextButton"));
        QVERIFY(w.reachedShell());
        // The untouched name is stored in the chosen language, so the default farm name is
        // translated when it is written.
        QCOMPARE(w.storedFarm().name, QStringLiteral("Mi granja familiar"));
    }

    // The sample farm button skips every question and opens the shell on a stored sample farm.
    void sampleFarmInsteadOfTheQuestions()
    {
        Wizard w;
        QVERIFY(w.start());
        w.click(QStringLiteral("exploreSampleFarmButton"));
        QVERIFY(w.reachedShell());
        QCOMPARE(w.env.database.count("farms"), 1);
        QCOMPARE(w.storedFarm().name, QStringLiteral("Maple Lane Family Farm"));
        // The sample farm's areas carry is_sample = 1, which lets them be told apart from areas a
        // user enters.
        QVERIFY(w.env.database.count("property_areas", "is_sample = 1") > 0);
        // The wizard is removed once the shell is up, not merely hidden behind it.
        QVERIFY(!w.item(QStringLiteral("onboardingFlow")));
    }

    // One row fails the finish path by refusing the farm insert. The other fails the sample path
    // later, at its family member inserts.
    void failureShowsTheErrorAndRetryWorks_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<WriteRefusal>("refusal");

        QTest::newRow("finish, farm refused") << false << refuseFarms;
        QTest::newRow("sample farm, members refused")
            << true << WriteRefusal(QStringLiteral("family_members"), QStringLiteral("INSERT"));
    }

    void failureShowsTheErrorAndRetryWorks()
    {
        QFETCH(bool, demo);
        QFETCH(WriteRefusal, refusal);

        Wizard w;
        QVERIFY(w.start());
        // Writes are refused only after start(), so loading the window is unaffected and only the
        // finishing writes fail.
        w.env.database.refuseWrites(refusal);
        if (demo) {
            w.click(QStringLiteral("exploreSampleFarmButton"));
        } else {
            // Two steps reach the characteristics page, and the two typed areas give the finish
            // two area rows to store.
            for (int i = 0; i < 2; ++i)
                w.next();
            w.type(QStringLiteral("acreageField_pasture"), QStringLiteral("3"));
            w.type(QStringLiteral("acreageField_buildings"), QStringLiteral("1"));
            // Two more steps reach the last page, where the button finishes instead of sliding.
            for (int i = 0; i < 2; ++i)
                w.next();
            w.click(QStringLiteral("onboardingNextButton"));
        }

        // The wizard comes back with the reason, not a spinner that never ends.
        QTRY_VERIFY(w.shown(QStringLiteral("onboardingError")));
        QVERIFY(!w.shown(QStringLiteral("onboardingBusy")));
        QVERIFY2(textOf(w.item(QStringLiteral("onboardingErrorText"))).contains(TestDatabase::refusedWriteText),
                 qPrintable(textOf(w.item(QStringLiteral("onboardingErrorText")))));
        // The wizard stays where the attempt started: the welcome page for the sample farm, and
        // the last page for the finish.
        QVERIFY(w.shown(demo ? QStringLiteral("welcomeStep") : QStringLiteral("animalInterestsStep")));
        QVERIFY(!w.item(QStringLiteral("mainShell")));
        // Even in the sample row, where only family member inserts are refused, no farm row is
        // left behind after the failure.
        QCOMPARE(w.env.database.count("farms"), 0);

        // Pressing "Try again" while the cause remains shows the error again.
        w.click(QStringLiteral("onboardingRetryButton"));
        QTRY_VERIFY(w.shown(QStringLiteral("onboardingError")));

        // With writes allowed again, the same Try again button completes the attempt without going
        // back through the pages.
        w.env.database.allowWrites();
        w.click(QStringLiteral("onboardingRetryButton"));
        QVERIFY(w.reachedShell());
        QCOMPARE(w.env.database.count("farms"), 1);
        // The finish row stores its two typed areas once each, so a retry after a failure does not
        // duplicate them.
        if (!demo)
            QCOMPARE(w.env.database.count("property_areas"), 2);
        else
            QCOMPARE(w.storedFarm().name, QStringLiteral("Maple Lane Family Farm"));
    }
};

TILLORY_TEST_MAIN(TestOnboardingScreen)
#include "tst_onboarding_screen.moc"
