// SPDX-License-Identifier: GPL-3.0-or-later
// The language choice: how the stored choice and the system's preferred languages decide the
// language, how a choice outlasts system changes, and the drop-down that switches every text at
// once without disturbing what the user is typing.

#include "support/item_tree.h"
#include "support/qml_test_support.h"

#include "app/core/locale_controller.h"
#include "app/shell/language_options.h"
#include "l10n/l10n.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Calls the QML function textAt on the drop-down through the meta-object; if the call fails the
// text stays empty, so a comparison against an expected entry fails.
QString comboText(QObject *combo, int row)
{
    QString text;
    QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, row));
    return text;
}

// Sends the application the LocaleChange event Qt delivers when the system's languages change;
// sendEvent delivers it at once, so the handlers have run when this returns.
void tellSystemLanguagesChanged()
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

/// Opens the drop-down and clicks the entry of `code` ("system", "en", ...), which must read `text`.
void choose(QmlTestEnvironment &env, const QString &code, const QString &text)
{
    // The popup is read before the click; the entry's object name is "languageOption_" plus the
    // code, and its label is checked before clicking so a wrong text fails here rather than in
    // later checks.
    QQuickItem *dropdown = env.find(QStringLiteral("languageDropdown"));
    QObject *popup = readProperty(dropdown, "popup").value<QObject *>();
    env.click(dropdown);
    QTRY_VERIFY(readProperty(popup, "opened").toBool());
    QQuickItem *entry = env.find(QStringLiteral("languageOption_") + code);
    QVERIFY(entry);
    QCOMPARE(readProperty(entry, "text").toString(), text);
    env.click(entry);
    // Waiting for the popup to close lets the choice finish before the caller checks its effects.
    QTRY_VERIFY(!readProperty(popup, "visible").toBool());
}

} // namespace

class TestLanguage : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // L10n's current language is set through a static call, so besides the stored choice it is
    // reset to English; otherwise a language chosen in one test would carry into the next.
    void cleanup()
    {
        QSettings().clear();
        L10n::setCurrentLanguage(QStringLiteral("en"));
    }

    // An invalid stored value means nothing is stored; language is the language that results, and
    // choice is the stored code when it is accepted or "system" otherwise. Stored "xx" with system
    // ["fr-FR"] gives "fr" and "system": the unknown code is dropped and the system decides.
    void storedChoiceOrSystemDecides_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("choice");

        const QVariant none;
        QTest::newRow("stored choice wins over the system") << QVariant("de") << QStringList{"fr-FR"} << "de" << "de";
        QTest::newRow("unknown stored code is ignored") << QVariant("xx") << QStringList{"fr-FR"} << "fr" << "system";
        QTest::newRow("stored region form is not a code") << QVariant("de-DE") << QStringList{"it-IT"} << "it"
                                                          << "system";
        QTest::newRow("nothing stored follows the system") << none << QStringList{"it-IT"} << "it" << "system";
        QTest::newRow("region ignored") << none << QStringList{"es-MX"} << "es" << "system";
        QTest::newRow("numeric region ignored") << none << QStringList{"es-419"} << "es" << "system";
        QTest::newRow("underscore form") << none << QStringList{"de_AT"} << "de" << "system";
        // Only the leading language code of each system entry counts: "zh-Hant-TW" is unsupported
        // and skipped, so "fr-CH" yields "fr".
        QTest::newRow("script and region ignored") << none << QStringList{"zh-Hant-TW", "fr-CH"} << "fr" << "system";
        QTest::newRow("Brazilian Portuguese then Canadian French") << none << QStringList{"pt-BR", "fr-CA"} << "fr"
                                                                   << "system";
        QTest::newRow("retired Hebrew code passed over") << none << QStringList{"iw-IL", "it-IT"} << "it" << "system";
        QTest::newRow("no supported language gives English") << none << QStringList{"pt-BR", "ja-JP"} << "en"
                                                              << "system";
        QTest::newRow("empty system list gives English") << none << QStringList{} << "en" << "system";
        QTest::newRow("unknown stored code, nothing supported") << QVariant("klingon") << QStringList{"ru-RU"} << "en"
                                                                << "system";
    }

    void storedChoiceOrSystemDecides()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, system);
        QFETCH(QString, language);
        QFETCH(QString, choice);

        QSettings().clear();
        if (stored.isValid())
            QSettings().setValue(QLatin1String(LocaleController::settingsKey), stored);
        // The controller takes the system's languages from the function given, so each row sets
        // them without touching the real system.
        const auto controller = LocaleController::load([system] { return system; });
        QCOMPARE(controller->language(), language);
        QCOMPARE(controller->choiceName(), choice);
        // The locale's name must start with the same two-letter code, such as "de" for German.
        QCOMPARE(controller->locale().name().left(2), language);
        // The translation lookup answers in the same language.
        QCOMPARE(L10n::currentLanguage(), language);
    }

    void chosenLanguageOutlastsSystemChanges()
    {
        QStringList system{"de-DE"};
        // The lambda captures system by reference, so each later assignment is what the controller
        // reads when the change event arrives.
        LocaleController controller(std::nullopt, [&system] { return system; });
        QSignalSpy changed(&controller, &LocaleController::languageChanged);
        QCOMPARE(controller.language(), QStringLiteral("de"));

        controller.setLanguage(QStringLiteral("fr"));
        QCOMPARE(controller.language(), QStringLiteral("fr"));
        QCOMPARE(L10n::currentLanguage(), QStringLiteral("fr"));
        QCOMPARE(changed.count(), 1);
        // The explicit choice is stored under the controller's settings key.
        QCOMPARE(QSettings().value(QLatin1String(LocaleController::settingsKey)).toString(), QStringLiteral("fr"));

        // The system moves to Italian and back: the choice stands.
        system = {"it-IT"};
        tellSystemLanguagesChanged();
        system = {"de-DE"};
        tellSystemLanguagesChanged();
        QCOMPARE(controller.language(), QStringLiteral("fr"));
        // Still one signal: system changes under an explicit choice emit nothing.
        QCOMPARE(changed.count(), 1);

        // Following the system again returns to German and forgets the stored choice.
        controller.setLanguage(QStringLiteral("system"));
        QCOMPARE(controller.language(), QStringLiteral("de"));
        QCOMPARE(controller.choiceName(), QStringLiteral("system"));
        QCOMPARE(changed.count(), 2);
        // Following the system removes the key rather than storing "system".
        QVERIFY(!QSettings().contains(QLatin1String(LocaleController::settingsKey)));

        // Now a system change switches the interface at once.
        system = {"pt-PT", "it-IT"};
        // pt-PT is not supported, so it-IT, next in the list, decides.
        tellSystemLanguagesChanged();
        QCOMPARE(controller.language(), QStringLiteral("it"));
        QCOMPARE(L10n::currentLanguage(), QStringLiteral("it"));
        QCOMPARE(changed.count(), 3);
        // A change that resolves to the same language is not reported.
        system = {"it-CH"};
        tellSystemLanguagesChanged();
        QCOMPARE(changed.count(), 3);
    }

    void dropdownEntries_data()
    {
        QTest::addColumn<QVariant>("choice");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");

        // The automatic entry comes first, worded in the interface's current language and naming
        // the system's language in its own name; the five languages follow. selected is 0 when
        // following the system, otherwise 1 plus the language's index in names: French, at index
        // 3, gives 4.
        const QStringList names{"English", "Español (Castellano)", "Italiano", "Français", "Deutsch"};
        QTest::newRow("Portuguese then Italian system, in Italian")
            << QVariant() << QStringList{"pt-BR", "it-IT"} << (QStringList{"Automatico (Italiano)"} + names) << 0;
        QTest::newRow("German system, in German")
            << QVariant() << QStringList{"de-DE"} << (QStringList{"Automatisch (Deutsch)"} + names) << 0;
        QTest::newRow("French chosen on a German system")
            << QVariant("fr") << QStringList{"de-DE"} << (QStringList{"Automatique (Deutsch)"} + names) << 4;
        // Japanese is unsupported, so the automatic entry names English.
        QTest::newRow("English chosen, nothing supported by the system")
            << QVariant("en") << QStringList{"ja-JP"} << (QStringList{"Automatic (English)"} + names) << 1;
    }

    void dropdownEntries()
    {
        QFETCH(QVariant, choice);
        QFETCH(QStringList, system);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);

        // An invalid choice means nothing stored and is passed as std::nullopt.
        QmlTestEnvironment env(choice.isValid() ? std::optional<QString>(choice.toString()) : std::nullopt, system);
        // Only the drop-down is loaded, in a 400 by 400 window.
        QVERIFY(env.load("import QtQuick\nimport Tillory\nLanguageDropdown {}\n", 400, 400));
        QQuickItem *dropdown = env.find(QStringLiteral("languageDropdown"));
        auto *options = dropdown->findChild<LanguageOptions *>();
        QVERIFY(options);
        watchModel(options);
        QCOMPARE(readProperty(dropdown, "count").toInt(), entries.size());
        for (int row = 0; row < entries.size(); ++row)
            QCOMPARE(comboText(dropdown, row), entries[row]);
        QCOMPARE(readProperty(dropdown, "currentIndex").toInt(), selected);
        // The closed drop-down shows the selected entry's text.
        QCOMPARE(readProperty(dropdown, "displayText").toString(), entries[selected]);
        QCOMPARE(readProperty(dropdown, "Accessible.name").toString(), L10n::translate(QStringLiteral("Language")));
    }

    void choosingSwitchesEverythingAndKeepsTypedText()
    {
        // Nothing stored and a German system, so the interface starts in German.
        QmlTestEnvironment env(std::nullopt, {QStringLiteral("de-DE")});
        QVERIFY(env.load(R"(
import QtQuick
import QtQuick.Controls
import Tillory
Column {
    LanguageDropdown {}
    TextField { objectName: "nameField"; width: 300 }
    Label { objectName: "shownText"; text: qsTr("Dashboard") }
    // Built once and never shown: its texts follow all the same.
    Loader { objectName: "hidden"; visible: false; sourceComponent: Label { text: qsTr("Calendar") } }
}
)",
                         400, 500));
        QQuickItem *dropdown = env.find(QStringLiteral("languageDropdown"));
        auto *options = dropdown->findChild<LanguageOptions *>();
        QVERIFY(options);
        watchModel(options);
        QPointer<QQuickItem> field = env.find(QStringLiteral("nameField"));
        // The hidden Loader's item is fetched once; it is never shown, yet its text must change
        // with the language.
        QObject *hidden = readProperty(env.find(QStringLiteral("hidden")), "item").value<QObject *>();
        QCOMPARE(readProperty(env.find(QStringLiteral("shownText")), "text").toString(), QStringLiteral("Übersicht"));

        env.click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        // Each character is sent as its own key click; toLatin1 suffices since the name is plain
        // ASCII.
        for (const QChar c : QStringLiteral("Sonnenhof"))
            QTest::keyClick(env.window.data(), c.toLatin1());
        QCOMPARE(readProperty(field, "text").toString(), QStringLiteral("Sonnenhof"));

        choose(env, QStringLiteral("fr"), QStringLiteral("Français"));
        QCOMPARE(env.app->localeController()->language(), QStringLiteral("fr"));
        QCOMPARE(QSettings().value(QLatin1String(LocaleController::settingsKey)).toString(), QStringLiteral("fr"));
        QCOMPARE(readProperty(dropdown, "displayText").toString(), QStringLiteral("Français"));
        QCOMPARE(readProperty(env.find(QStringLiteral("shownText")), "text").toString(), QStringLiteral("Tableau de bord"));
        QCOMPARE(readProperty(hidden, "text").toString(), QStringLiteral("Calendrier"));
        // field is a QPointer, so it becomes null if the text field was destroyed; the switch must
        // keep the same field rather than rebuild it.
        QVERIFY(field);
        QCOMPARE(readProperty(field, "text").toString(), QStringLiteral("Sonnenhof"));

        // The automatic entry the user sees has followed the switch to French.
        choose(env, QStringLiteral("system"), QStringLiteral("Automatique (Deutsch)"));
        QCOMPARE(env.app->localeController()->language(), QStringLiteral("de"));
        QVERIFY(!QSettings().contains(QLatin1String(LocaleController::settingsKey)));
        // Back on the system, the automatic entry is selected again and now worded in German.
        QCOMPARE(readProperty(dropdown, "currentIndex").toInt(), 0);
        QCOMPARE(readProperty(dropdown, "displayText").toString(), QStringLiteral("Automatisch (Deutsch)"));
        QCOMPARE(readProperty(env.find(QStringLiteral("shownText")), "text").toString(), QStringLiteral("Übersicht"));
        QCOMPARE(readProperty(hidden, "text").toString(), QStringLiteral("Kalender"));
        QCOMPARE(readProperty(field, "text").toString(), QStringLiteral("Sonnenhof"));
        // The field found by name is still the one typed into before both switches.
        QCOMPARE(env.find(QStringLiteral("nameField")), field.data());
    }
};

TILLORY_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
