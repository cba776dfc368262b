// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The program's colours, type scale and shapes. Every screen takes its look from here, so the light
// and the dark theme (and the 200 ms change between them) apply everywhere at once.
QtObject {
    id: theme

    readonly property bool dark: ThemeController.dark
    readonly property string fontFamily: "Roboto"

    /// How far the colours have travelled from the light theme (0) to the dark one (1). Every colour
    /// below follows it, so one animation moves them all together.
    property real darkness: theme.dark ? 1 : 0
    Behavior on darkness {
        NumberAnimation {
            duration: theme.transitionDuration
        }
    }
    readonly property int transitionDuration: 200

    /// The colour the fraction `t` of the way from `from` to `to`.
    function blend(from: color, to: color, t: real): color {
        if (t <= 0)
            return from;
        if (t >= 1)
            return to;
        return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1);
    }

    // Fixed roles of the two themes.
    readonly property color primary: blend(FarmPalette.light.primary, FarmPalette.dark.primary, darkness)
    readonly property color secondary: blend(FarmPalette.light.secondary, FarmPalette.dark.secondary, darkness)
    readonly property color surface: blend(FarmPalette.light.surface, FarmPalette.dark.surface, darkness)
    readonly property color error: blend(FarmPalette.light.error, FarmPalette.dark.error, darkness)
    readonly property color text: blend(FarmPalette.light.text, FarmPalette.dark.text, darkness)
    readonly property color mutedText: blend(FarmPalette.light.mutedText, FarmPalette.dark.mutedText, darkness)
    readonly property color border: blend(FarmPalette.light.border, FarmPalette.dark.border, darkness)
    readonly property color card: blend(FarmPalette.light.card, FarmPalette.dark.card, darkness)

    // Roles generated from the seed colour.
    readonly property color onPrimary: blend(FarmPalette.light.onPrimary, FarmPalette.dark.onPrimary, darkness)
    readonly property color primaryContainer: blend(FarmPalette.light.primaryContainer, FarmPalette.dark.primaryContainer, darkness)
    readonly property color onPrimaryContainer: blend(FarmPalette.light.onPrimaryContainer, FarmPalette.dark.onPrimaryContainer, darkness)
    readonly property color inversePrimary: blend(FarmPalette.light.inversePrimary, FarmPalette.dark.inversePrimary, darkness)
    readonly property color onSecondary: blend(FarmPalette.light.onSecondary, FarmPalette.dark.onSecondary, darkness)
    readonly property color secondaryContainer: blend(FarmPalette.light.secondaryContainer, FarmPalette.dark.secondaryContainer, darkness)
    readonly property color onSecondaryContainer: blend(FarmPalette.light.onSecondaryContainer, FarmPalette.dark.onSecondaryContainer, darkness)
    readonly property color tertiary: blend(FarmPalette.light.tertiary, FarmPalette.dark.tertiary, darkness)
    readonly property color onTertiary: blend(FarmPalette.light.onTertiary, FarmPalette.dark.onTertiary, darkness)
    readonly property color tertiaryContainer: blend(FarmPalette.light.tertiaryContainer, FarmPalette.dark.tertiaryContainer, darkness)
    readonly property color onTertiaryContainer: blend(FarmPalette.light.onTertiaryContainer, FarmPalette.dark.onTertiaryContainer, darkness)
    readonly property color onError: blend(FarmPalette.light.onError, FarmPalette.dark.onError, darkness)
    readonly property color errorContainer: blend(FarmPalette.light.errorContainer, FarmPalette.dark.errorContainer, darkness)
    readonly property color onErrorContainer: blend(FarmPalette.light.onErrorContainer, FarmPalette.dark.onErrorContainer, darkness)
    readonly property color background: blend(FarmPalette.light.background, FarmPalette.dark.background, darkness)
    readonly property color onBackground: blend(FarmPalette.light.onBackground, FarmPalette.dark.onBackground, darkness)
    readonly property color onSurface: blend(FarmPalette.light.onSurface, FarmPalette.dark.onSurface, darkness)
    readonly property color surfaceVariant: blend(FarmPalette.light.surfaceVariant, FarmPalette.dark.surfaceVariant, darkness)
    readonly property color onSurfaceVariant: blend(FarmPalette.light.onSurfaceVariant, FarmPalette.dark.onSurfaceVariant, darkness)
    readonly property color outline: blend(FarmPalette.light.outline, FarmPalette.dark.outline, darkness)
    readonly property color outlineVariant: blend(FarmPalette.light.outlineVariant, FarmPalette.dark.outlineVariant, darkness)
    readonly property color inverseSurface: blend(FarmPalette.light.inverseSurface, FarmPalette.dark.inverseSurface, darkness)
    readonly property color inverseOnSurface: blend(FarmPalette.light.inverseOnSurface, FarmPalette.dark.inverseOnSurface, darkness)

    /// Text on a filled button: white in the light theme, black in the dark one.
    readonly property color onFilledButton: blend("#FFFFFF", "#000000", darkness)

    /// The widest a screen's column of cards grows; a wider window centres it.
    readonly property real columnMaxWidth: 880
    /// Where that column starts in an area `areaWidth` wide: 16 pixels in, or centred once the
    /// area is wider than `maxWidth` and the margins. Titles and tabs start there too.
    function columnX(areaWidth: real, maxWidth: real): real {
        return (areaWidth - theme.columnWidth(areaWidth, maxWidth)) / 2
    }
    /// How wide that column is.
    function columnWidth(areaWidth: real, maxWidth: real): real {
        return Math.min(areaWidth - 32, maxWidth)
    }

    /// How far a tab's label sits inside its button; the tab bar starts this much before the
    /// column so that the first label lines up with the title.
    readonly property real tabLabelInset: 12

    /// The floating add button of a list: its height and its distance from the corner.
    readonly property real addButtonHeight: 56
    readonly property real addButtonMargin: 16
    /// The blank space a list keeps after its last card, so that the add button never covers it.
    readonly property real addButtonClearance: addButtonHeight + 2 * addButtonMargin

    /// The space between a row of chips and what stands above and below it (the tab bar, a search
    /// field, the first card).
    readonly property real chipRowSpacing: 12

    /// The veil over the page behind a modal dialog: it darkens the page in both themes.
    readonly property color scrim: Qt.rgba(0, 0, 0, dark ? 0.6 : 0.32)

    /// The accent that marks a figure needing attention: the tertiary colour. (The secondary colour
    /// would stand in for a scheme without one, but the generated scheme always has it.)
    readonly property color warning: tertiary

    // Type scale (pixel sizes).
    readonly property int headlineMedium: 28
    readonly property int headlineSmall: 22
    readonly property int titleLarge: 18
    readonly property int titleMedium: 16
    readonly property int bodyLarge: 15
    readonly property int bodyMedium: 14
    readonly property int bodySmall: 13
    readonly property int labelLarge: 14
    readonly property int labelSmall: 12
    readonly property int appBarTitle: 20
    readonly property int semiBold: Font.DemiBold
    readonly property real bodyLineHeight: 1.4
    readonly property real bodySmallLineHeight: 1.35

    // The same scale as fonts, for a Text's `font`; colours and line heights stay with the Text.
    readonly property font headlineMediumFont: Qt.font({ family: fontFamily, pixelSize: headlineMedium, weight: Font.Bold })
    readonly property font headlineSmallFont: Qt.font({ family: fontFamily, pixelSize: headlineSmall, weight: Font.Bold })
    readonly property font titleLargeFont: Qt.font({ family: fontFamily, pixelSize: titleLarge, weight: semiBold })
    readonly property font titleMediumFont: Qt.font({ family: fontFamily, pixelSize: titleMedium, weight: semiBold })
    readonly property font bodyLargeFont: Qt.font({ family: fontFamily, pixelSize: bodyLarge })
    readonly property font bodyMediumFont: Qt.font({ family: fontFamily, pixelSize: bodyMedium })
    readonly property font bodySmallFont: Qt.font({ family: fontFamily, pixelSize: bodySmall })
    readonly property font labelLargeFont: Qt.font({ family: fontFamily, pixelSize: labelLarge, weight: semiBold })
    readonly property font labelSmallFont: Qt.font({ family: fontFamily, pixelSize: labelSmall })
    readonly property font appBarTitleFont: Qt.font({ family: fontFamily, pixelSize: appBarTitle, weight: Font.Bold })

    // Shapes.
    readonly property int cardRadius: 12
    readonly property int fieldRadius: 8
    // Every form field (text, drop-down, date) is this high, its value centred on one line.
    readonly property int fieldHeight: 56
    readonly property int buttonRadius: 8
}
