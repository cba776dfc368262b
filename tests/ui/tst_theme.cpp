// SPDX-License-Identifier: GPL-3.0-or-later
// The two themes: the colour model and the roles generated from the seed, the fixed colours shown
// on real screens in light and dark, the 200 ms change between them, the stored mode at start, and
// the shared card, button and text field.

#include "support/qml_test_support.h"

#include "theme/farm_palette.h"
#include "theme/hct_color.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QSettings>
#include <QtTest>

#include <cmath>

namespace {

// Checks the colour model and the theme built on it, from the raw maths up to pixels on a grabbed
// window. The first tests convert known colours to hue, chroma and tone and back through
// hct::solve, and sweep the solver over a grid of requests. The next tests read the generated
// roles off FarmColorScheme and compare each with its palette's hue, chroma and tone. The screen
// tests load the QML scene held here in a QmlTestEnvironment, drive the ThemeController's mode,
// and read FarmTheme through the page's theme property and the controls found by objectName. The
// cleanup slot clears QSettings after every test, so a stored mode never carries into the next.
const QByteArray scene = R"(
import QtQuick
import Tillory

Rectangle {
    id: page
    objectName: "page"
    color: FarmTheme.surface

    property QtObject theme: FarmTheme
    property bool darkAtStart
    property color surfaceAtStart
    Component.onCompleted: {
        darkAtStart = FarmTheme.dark
        surfaceAtStart = FarmTheme.surface
    }

    Column {
        x: 40
        y: 40
        spacing: 16

        FarmCard { objectName: "card"; width: 240; height: 80 }
        Row {
            spacing: 16
            FarmButton { objectName: "filledButton"; text: "OK" }
            FarmButton { objectName: "outlinedButton"; text: "Cancel"; outlined: true }
            FarmButton { objectName: "destructiveButton"; text: "Delete"; destructive: true }
        }
        FarmTextField { objectName: "nameField"; width: 240; label: "Name" }
        FarmTextField { objectName: "notesField"; width: 240; label: "Notes" }
    }
}
)";

// The fixed colours of the two themes, as the program's colour table gives them.
QString tabled(const char *role, bool dark)
{
    // Keyed by role name, each value holds the light colour first and the dark colour second.
    static const QHash<QByteArray, std::pair<const char *, const char *>> table{
        {"primary", {"#2F6B45", "#D9A441"}},   {"secondary", {"#D9A441", "#7A8450"}},
        {"surface", {"#FCFAF5", "#15251C"}},   {"error", {"#B3452C", "#B3452C"}},
        {"text", {"#20261F", "#F3EFE3"}},      {"mutedText", {"#565C4F", "#C7C1AE"}},
        {"border", {"#DCD3B8", "#33473A"}},    {"card", {"#EDE3CC", "#1D3226"}},
    };
    // A role missing from the table yields a default-constructed pair of null pointers, so callers
    // pass one of the eight keys above.
    const auto colours = table.value(role);
    return QString::fromLatin1(dark ? colours.second : colours.first);
}

// Gives the upper-case #RRGGBB form, spelled like the table entries, so colours compare as plain
// strings; QColor::name in this form drops alpha.
QString hex(const QColor &colour)
{
    return colour.name().toUpper();
}

// Unwraps a colour held in a QVariant, as read from a QML property or the theme object, before
// formatting it.
QString hex(const QVariant &value)
{
    return hex(value.value<QColor>());
}

// Gives the shorter way round the hue circle, from 0 to 180 degrees: 350 and 10 give fmod(340,
// 360) = 340, then min(340, 20) = 20.
double hueDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// A colour some of whose channels sit at the end of their range lies on the edge of the sRGB gamut.
bool onGamutEdge(const QColor &colour)
{
    // Channels 0, 1, 254 and 255 all count as the edge, so a channel one step off a bound still
    // qualifies.
    for (int channel : {colour.red(), colour.green(), colour.blue()}) {
        if (channel <= 1 || channel >= 254)
            return true;
    }
    return false;
}

// 8-bit channels can only approach a hue so closely, the less so the lower the chroma.
double hueTolerance(double chroma)
{
    // The allowance never falls below 2 degrees and grows as 80 / chroma below chroma 40: chroma 8
    // allows 10 degrees, and chroma 36 allows about 2.2.
    return std::max(2.0, 80.0 / chroma);
}

// Each channel of the grabbed pixel may differ by at most 1 from the expected colour; alpha is not
// compared.
bool closeTo(QRgb pixel, const QColor &expected)
{
    return std::abs(qRed(pixel) - expected.red()) <= 1 && std::abs(qGreen(pixel) - expected.green()) <= 1
           && std::abs(qBlue(pixel) - expected.blue()) <= 1;
}

// The tests read a control's fill, border and radius from the item returned here; the result is
// null when nothing is set.
QQuickItem *background(QQuickItem *control)
{
    return QQmlProperty::read(control, QStringLiteral("background")).value<QQuickItem *>();
}

} // namespace

// Each *_data slot feeds rows to the test slot of the same name, and Qt Test runs that slot once
// per row.
class TestTheme : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, so a mode stored by one test, such as the dark
    // one written in storedDarkModeShowsFromTheFirstFrame, is gone before the next test starts.
    void cleanup() { QSettings().clear(); }

    void colourModelKnownValues_data();
    void colourModelKnownValues();
    void solverRoundTripsRealColours_data();
    void solverRoundTripsRealColours();
    void solverKeepsHueAndToneAndFindsTheGamutEdge();
    void generatedRolesTakeTheirPaletteAndTone_data();
    void generatedRolesTakeTheirPaletteAndTone();

    void switchingAnimatesToTheTabledColours_data();
    void switchingAnimatesToTheTabledColours();
    void storedDarkModeShowsFromTheFirstFrame();
    void buttonLooks_data();
    void buttonLooks();
    void textFieldOutlineAndFloatingLabel_data();
    void textFieldOutlineAndFloatingLabel();
};

void TestTheme::colourModelKnownValues_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<double>("hue"); // negative: no hue to speak of
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("tone");

    // Published CAM16 hue and chroma of the sRGB primaries and white under the default viewing
    // conditions, and the CIE L* of each.
    QTest::newRow("white") << "#FFFFFF" << 209.492 << 2.869 << 100.0;
    QTest::newRow("black") << "#000000" << -1.0 << 0.0 << 0.0;
    QTest::newRow("red") << "#FF0000" << 27.408 << 113.357 << 53.233;
    QTest::newRow("green") << "#00FF00" << 142.139 << 108.410 << 87.735;
    QTest::newRow("blue") << "#0000FF" << 282.788 << 87.230 << 32.303;
}

void TestTheme::colourModelKnownValues()
{
    QFETCH(QString, colour);
    QFETCH(double, hue);
    QFETCH(double, chroma);
    QFETCH(double, tone);

    const hct::Hct hct = hct::Hct::fromColor(QColor(colour));
    // Hue is compared by circular distance, so a result near 0 and an expected value near 360
    // count as close; all three checks allow 0.01.
    if (hue >= 0)
        QVERIFY2(hueDistance(hct.hue, hue) < 0.01, qPrintable(QString::number(hct.hue)));
    QVERIFY2(std::abs(hct.chroma - chroma) < 0.01, qPrintable(QString::number(hct.chroma)));
    QVERIFY2(std::abs(hct.tone - tone) < 0.01, qPrintable(QString::number(hct.tone)));
}

void TestTheme::solverRoundTripsRealColours_data()
{
    QTest::addColumn<QString>("colour");

    // The seed and the program's own colours, sRGB corners and a grey.
    for (const char *colour : {"#2F6B45", "#D9A441", "#B3452C", "#7A8450", "#15251C", "#FCFAF5", "#FF0000",
                               "#00FF00", "#0000FF", "#FFFF00", "#00FFFF", "#FF00FF", "#808080", "#0A1B2C"})
        QTest::newRow(colour) << QString::fromLatin1(colour);
}

void TestTheme::solverRoundTripsRealColours()
{
    QFETCH(QString, colour);

    const QColor original(colour);
    const hct::Hct hct = hct::Hct::fromColor(original);
    // Converting to hue, chroma and tone and back must land each channel within 1 of the input,
    // including the sRGB corners, where channels sit at 0 or 255.
    const QColor solved = hct::solve(hct.hue, hct.chroma, hct.tone);
    QVERIFY2(std::abs(solved.red() - original.red()) <= 1 && std::abs(solved.green() - original.green()) <= 1
                 && std::abs(solved.blue() - original.blue()) <= 1,
             qPrintable(hex(solved)));
}

void TestTheme::solverKeepsHueAndToneAndFindsTheGamutEdge()
{
    // Sweeps 24 hues, 18 tones from 10 to 95 and three chromas, 1296 requests in all; 150 is above
    // the chroma of every colour in colourModelKnownValues_data, so those requests lean on the
    // gamut-edge fallback below.
    for (int hue = 0; hue < 360; hue += 15) {
        for (int tone = 10; tone <= 95; tone += 5) {
            for (double chroma : {8.0, 36.0, 150.0}) {
                const QColor colour = hct::solve(hue, chroma, tone);
                const hct::Hct found = hct::Hct::fromColor(colour);
                const QString what = QStringLiteral("hue %1 chroma %2 tone %3 gave %4 (%5, %6, %7)")
                                         .arg(hue).arg(chroma).arg(tone).arg(hex(colour))
                                         .arg(found.hue).arg(found.chroma).arg(found.tone);
                // Tone must hold to within half a unit, while chroma may overshoot the request by
                // at most 1.5.
                QVERIFY2(std::abs(found.tone - tone) <= 0.5, qPrintable(what));
                QVERIFY2(found.chroma <= chroma + 1.5, qPrintable(what));
                // Below chroma 6 the hue is too loosely defined to check; above it, the allowance
                // comes from hueTolerance.
                if (found.chroma >= 6)
                    QVERIFY2(hueDistance(found.hue, hue) <= hueTolerance(found.chroma), qPrintable(what));
                // Either the chroma asked for, or as much as the gamut allows at this hue and tone.
                QVERIFY2(found.chroma >= chroma - 1.5 || onGamutEdge(colour), qPrintable(what));
            }
        }
    }
}

void TestTheme::generatedRolesTakeTheirPaletteAndTone_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("role");
    QTest::addColumn<double>("tone");
    QTest::addColumn<double>("hueFromSeed"); // NaN: a fixed hue of its own
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("chroma");

    // NaN marks rows whose hue does not follow the seed; the test spots it with std::isnan, since
    // NaN compares equal to nothing.
    const double none = std::nan("");
    // Palettes of the tonal-spot method: primary at the seed's hue with chroma 36, secondary 16,
    // tertiary 60 degrees on with 24, neutral 6, neutral variant 8; error hue 25 with chroma 84.
    const struct
    {
        const char *role;
        // hueFromSeed is an offset added to the seed's measured hue, and hue is an absolute value
        // used only when that offset is NaN.
        double lightTone, darkTone, hueFromSeed, hue, chroma;
    } rows[] = {
        {"onPrimary", 100, 20, 0, none, 36},
        {"primaryContainer", 90, 30, 0, none, 36},
        {"onPrimaryContainer", 10, 90, 0, none, 36},
        {"secondaryContainer", 90, 30, 0, none, 16},
        {"tertiary", 40, 80, 60, none, 24},
        {"tertiaryContainer", 90, 30, 60, none, 24},
        {"onTertiary", 100, 20, 60, none, 24},
        {"errorContainer", 90, 30, none, 25, 84},
        {"onSurface", 10, 90, 0, none, 6},
        {"surfaceVariant", 90, 30, 0, none, 8},
        {"onSurfaceVariant", 30, 80, 0, none, 8},
        {"outline", 50, 60, 0, none, 8},
        {"outlineVariant", 80, 30, 0, none, 8},
    };
    // Each role yields two rows, light and dark, each with its own tone, so the 13 roles give 26
    // rows.
    for (const auto &row : rows) {
        for (bool dark : {false, true}) {
            QTest::addRow("%s %s", dark ? "dark" : "light", row.role)
                << dark << QString::fromLatin1(row.role) << (dark ? row.darkTone : row.lightTone) << row.hueFromSeed
                << row.hue << row.chroma;
        }
    }
}

void TestTheme::generatedRolesTakeTheirPaletteAndTone()
{
    QFETCH(bool, dark);
    QFETCH(QString, role);
    QFETCH(double, tone);
    QFETCH(double, hueFromSeed);
    QFETCH(double, hue);
    QFETCH(double, chroma);

    // The scheme is built straight from the dark flag, without the QML theme, and each role is
    // read by its property name.
    const FarmColorScheme scheme(dark);
    const QColor colour = scheme.property(role.toLatin1()).value<QColor>();
    // An unknown role name gives an invalid QVariant and so an invalid colour, which fails here
    // rather than further on in the maths.
    QVERIFY(colour.isValid());
    const hct::Hct found = hct::Hct::fromColor(colour);
    // For seed-based roles the expected hue is the seed's own hue plus the offset, so tertiary
    // expects the seed hue + 60; a sum over 360 is absorbed by the fmod in hueDistance.
    const double expectedHue = std::isnan(hueFromSeed) ? hue : hct::Hct::fromColor(FarmPalette::seed()).hue + hueFromSeed;
    const QString what = QStringLiteral("%1 (%2, %3, %4)").arg(hex(colour)).arg(found.hue).arg(found.chroma).arg(found.tone);

    QVERIFY2(std::abs(found.tone - tone) <= 0.5, qPrintable(what));
    // Tones 0 and 100 are black and white, which have no chroma or hue to keep, so only tone is
    // checked there, as for onPrimary's light tone of 100.
    if (tone > 0 && tone < 100) {
        QVERIFY2(found.chroma <= chroma + 1.5, qPrintable(what));
        QVERIFY2(found.chroma >= chroma - 1.5 || onGamutEdge(colour), qPrintable(what));
        if (found.chroma >= 6)
            QVERIFY2(hueDistance(found.hue, expectedHue) <= hueTolerance(found.chroma), qPrintable(what));
    }
}

void TestTheme::switchingAnimatesToTheTabledColours_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("dark");

    QTest::newRow("light to dark") << "light" << "dark" << true;
    QTest::newRow("dark to light") << "dark" << "light" << false;
    QTest::newRow("system (light here) to dark") << "system" << "dark" << true;
}

void TestTheme::switchingAnimatesToTheTabledColours()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, dark);

    QmlTestEnvironment env;
    ThemeController *controller = env.app->themeController();
    // System dark is forced off before the mode is set, so the "system" row starts from the light
    // theme.
    controller->setSystemDark(false);
    controller->setMode(from);
    QQuickWindow *window = env.load(scene);
    QVERIFY(window);
    // FarmTheme is reached through the page's theme property, so the test reads the same object
    // the QML binds to.
    QObject *theme = env.root->property("theme").value<QObject *>();
    QVERIFY(theme);
    // Before the switch, the theme must show the starting side's table colour.
    QCOMPARE(hex(theme->property("surface")), tabled("surface", !dark));

    // The change is not instant: the surface passes through shades between the two themes, for
    // the length of the transition.
    QList<QColor> shades;
    QElapsedTimer elapsed;
    elapsed.start();
    // The timer starts just before setMode, so the elapsed time covers the whole transition.
    controller->setMode(to);
    // Right after setMode the surface has not moved yet, so the change runs later on the event
    // loop rather than inside the call.
    QCOMPARE(hex(theme->property("surface")), tabled("surface", !dark));
    const QString target = tabled("surface", dark);
    // Polls every 5 ms and records each shade seen; the 3-second cap stops a stuck animation from
    // hanging the test.
    while (hex(theme->property("surface")) != target && elapsed.elapsed() < 3000) {
        QTest::qWait(5);
        shades.append(theme->property("surface").value<QColor>());
    }
    QCOMPARE(hex(theme->property("surface")), target);
    // Asking for 180 rather than 200 ms leaves room for timer granularity while still rejecting an
    // instant jump.
    QVERIFY2(elapsed.elapsed() >= 180, qPrintable(QString::number(elapsed.elapsed())));
    const QString start = tabled("surface", !dark);
    // At least one sampled shade must differ from both end colours, which shows that intermediate
    // colours appeared.
    QVERIFY(std::any_of(shades.cbegin(), shades.cend(),
                        [&](const QColor &c) { return hex(c) != start && hex(c) != target; }));

    // Once settled, all eight tabled roles must match the target theme exactly.
    for (const char *role : {"primary", "secondary", "surface", "error", "text", "mutedText", "border", "card"})
        QCOMPARE(hex(theme->property(role)), tabled(role, dark));
    QCOMPARE(theme->property("dark").toBool(), dark);
    // The accent for figures that need attention is the tertiary colour.
    QCOMPARE(hex(theme->property("warning")), hex(theme->property("tertiary")));
    // The QML tertiary must equal the generated scheme's tertiary, which ties the animated theme
    // to FarmColorScheme.
    QCOMPARE(hex(theme->property("tertiary")), hex(FarmColorScheme(dark).tertiary()));

    // What reaches the screen: the page, the inside of the card and the card's edge.
    env.settle();
    // Settling before grabWindow gives the scene time to render, so the grabbed frame shows the
    // final colours.
    const QImage image = window->grabWindow();
    QQuickItem *card = env.find(QStringLiteral("card"));
    QVERIFY(card);
    const QPoint cardCorner = card->mapToScene(QPointF(0, 0)).toPoint();
    // In scene coordinates the mid-left point lies on the card's border line and the centre inside
    // its fill, while (5, 5) is page background, outside the Column placed at 40, 40.
    const QPoint cardCentre = cardCorner + QPoint(card->width() / 2, card->height() / 2);
    const QPoint cardEdge = cardCorner + QPoint(0, card->height() / 2);
    QVERIFY(closeTo(image.pixel(5, 5), QColor(tabled("surface", dark))));
    QVERIFY(closeTo(image.pixel(cardCentre), QColor(tabled("card", dark))));
    QVERIFY2(closeTo(image.pixel(cardEdge), QColor(tabled("border", dark))), qPrintable(hex(QColor(image.pixel(cardEdge)))));
}

void TestTheme::storedDarkModeShowsFromTheFirstFrame()
{
    QmlTestEnvironment env;
    // A restart with "dark" stored: the root reads it as it is built.
    env.app.reset();
    // The setting is written after the old app is dropped and before the new one is built and
    // attached, so the new app reads "dark" when it is constructed.
    QSettings().setValue(ThemeController::settingsKey, QStringLiteral("dark"));
    env.app = std::make_unique<TilloryApp>(std::make_unique<LocaleController>(QStringLiteral("en")), env.database.db);
    env.app->attach(&env.engine);

    QQuickWindow *window = env.load(scene);
    QVERIFY(window);
    // darkAtStart and surfaceAtStart are captured in Component.onCompleted, so these values show
    // the theme was already dark when the root finished building.
    QVERIFY(env.root->property("darkAtStart").toBool());
    QCOMPARE(hex(env.root->property("surfaceAtStart")), tabled("surface", true));
    QVERIFY(closeTo(window->grabWindow().pixel(5, 5), QColor(tabled("surface", true))));
}

void TestTheme::buttonLooks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("fill"); // empty: none
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("outline"); // empty: none

    // Filled labels change with the theme, white on the light primary and black on the dark one,
    // while destructive labels are white in both.
    QTest::newRow("filled, light") << "filledButton" << false << tabled("primary", false) << "#FFFFFF" << "";
    QTest::newRow("filled, dark") << "filledButton" << true << tabled("primary", true) << "#000000" << "";
    QTest::newRow("outlined, light") << "outlinedButton" << false << "" << tabled("primary", false)
                                     << tabled("border", false);
    QTest::newRow("outlined, dark") << "outlinedButton" << true << "" << tabled("primary", true)
                                    << tabled("border", true);
    QTest::newRow("destructive, light") << "destructiveButton" << false << tabled("error", false) << "#FFFFFF" << "";
    QTest::newRow("destructive, dark") << "destructiveButton" << true << tabled("error", true) << "#FFFFFF" << "";
}

void TestTheme::buttonLooks()
{
    QFETCH(QString, button);
    QFETCH(bool, dark);
    QFETCH(QString, fill);
    QFETCH(QString, label);
    QFETCH(QString, outline);

    QmlTestEnvironment env;
    env.app->themeController()->setMode(dark ? QStringLiteral("dark") : QStringLiteral("light"));
    QVERIFY(env.load(scene));
    QQuickItem *item = env.find(button);
    QVERIFY(item);
    QQuickItem *back = background(item);
    QVERIFY(back);

    const QColor fillColour = QQmlProperty::read(back, QStringLiteral("color")).value<QColor>();
    // "No fill" is checked as full transparency rather than as a particular colour.
    if (fill.isEmpty())
        QCOMPARE(fillColour.alpha(), 0);
    else
        QCOMPARE(hex(fillColour), fill);
    // The border width doubles as the outline flag: 1 when an outline colour is given, 0
    // otherwise.
    QCOMPARE(QQmlProperty::read(back, QStringLiteral("border.width")).toInt(), outline.isEmpty() ? 0 : 1);
    if (!outline.isEmpty())
        QCOMPARE(hex(QQmlProperty::read(back, QStringLiteral("border.color"))), outline);
    QCOMPARE(QQmlProperty::read(back, QStringLiteral("radius")).toInt(), 8);

    // The label is found by objectName among the button's QObject children.
    auto *text = item->findChild<QQuickItem *>(QStringLiteral("farmButtonLabel"));
    QVERIFY(text);
    QCOMPARE(hex(QQmlProperty::read(text, QStringLiteral("color"))), label);
    const QFont font = QQmlProperty::read(text, QStringLiteral("font")).value<QFont>();
    // The label's font must be semi-bold, with no forced capitals.
    QCOMPARE(font.weight(), QFont::DemiBold);
    QCOMPARE(font.capitalization(), QFont::MixedCase);

    // Even a short label gets a button of at least 64 by 48.
    QVERIFY(item->width() >= 64);
    QVERIFY(item->height() >= 48);
}

void TestTheme::textFieldOutlineAndFloatingLabel_data()
{
    QTest::addColumn<bool>("dark");

    QTest::newRow("light") << false;
    QTest::newRow("dark, outlined in gold when focused") << true;
}

void TestTheme::textFieldOutlineAndFloatingLabel()
{
    QFETCH(bool, dark);

    QmlTestEnvironment env;
    env.app->themeController()->setMode(dark ? QStringLiteral("dark") : QStringLiteral("light"));
    QQuickWindow *window = env.load(scene);
    QVERIFY(window);
    QQuickItem *name = env.find(QStringLiteral("nameField"));
    QQuickItem *notes = env.find(QStringLiteral("notesField"));
    QVERIFY(name && notes);
    QQuickItem *outline = background(name);
    QVERIFY(outline);
    auto *label = name->findChild<QQuickItem *>(QStringLiteral("farmTextFieldLabel"));
    QVERIFY(label);
    // Gives the label's vertical centre relative to its parent: near 0 means it sits on the
    // outline's top edge, and near half the field's height means it rests inside.
    const auto labelCentre = [label] { return label->y() + label->height() / 2; };
    // Passes only when both colour and width match, so a colour change without the width change
    // still fails.
    const auto outlineIs = [outline](const QString &colour, int width) {
        return hex(QQmlProperty::read(outline, QStringLiteral("border.color"))) == colour
               && QQmlProperty::read(outline, QStringLiteral("border.width")).toInt() == width;
    };

    QCOMPARE(hex(QQmlProperty::read(outline, QStringLiteral("color"))), tabled("surface", dark));
    QCOMPARE(QQmlProperty::read(outline, QStringLiteral("radius")).toInt(), 8);
    QVERIFY(outlineIs(tabled("border", dark), 1));
    // Empty and unfocused: the label rests inside the field.
    QVERIFY(std::abs(labelCentre() - name->height() / 2) < 1);
    // Accessible.name is an attached property, so it is read through QQmlProperty with the field's
    // QML context.
    QCOMPARE(QQmlProperty(name, QStringLiteral("Accessible.name"), qmlContext(name)).read().toString(), QStringLiteral("Name"));

    // Focused: 2 pixels of the primary colour, the label on the outline.
    env.click(name);
    QVERIFY(name->hasActiveFocus());
    QVERIFY(outlineIs(tabled("primary", dark), 2));
    // QTRY_VERIFY polls because the label moves by animation, while the outline checked just above
    // has already changed.
    QTRY_VERIFY(std::abs(labelCentre()) < 1);

    // Focus elsewhere: the outline returns, the label stays up while there is text.
    for (char c : QByteArrayLiteral("Bessie"))
        QTest::keyClick(window, c);
    env.click(notes);
    QVERIFY(!name->hasActiveFocus());
    QCOMPARE(QQmlProperty::read(name, QStringLiteral("text")).toString(), QStringLiteral("Bessie"));
    QVERIFY(outlineIs(tabled("border", dark), 1));
    // Waits 250 ms so any label animation has finished before checking that the text keeps the
    // label up.
    env.settle(250);
    QVERIFY(std::abs(labelCentre()) < 1);

    // Emptied and unfocused: back inside.
    QQmlProperty::write(name, QStringLiteral("text"), QString());
    // Clearing the text while the field is unfocused lets the label drop back, again through an
    // animation, hence the polling.
    QTRY_VERIFY(std::abs(labelCentre() - name->height() / 2) < 1);
}

TILLORY_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
