// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Tillory

// The program's colours, type scale and shapes. Every screen takes its look from here, so the light
// and the dark theme (and the 200 ms change between them) apply everywhere at once.
QtObject {
    id: theme

    readonly property bool dark: ThemeController.dark
    readonly property string fontFamily: "Roboto"

    // Fixed roles of the two themes.
    property color primary: dark ? "#D9A441" : "#2F6B45"
    property color secondary: dark ? "#7A8450" : "#D9A441"
    property color surface: dark ? "#15251C" : "#FCFAF5"
    property color error: "#B3452C"
    property color text: dark ? "#F3EFE3" : "#20261F"
    property color mutedText: dark ? "#C7C1AE" : "#565C4F"
    property color border: dark ? "#33473A" : "#DCD3B8"
    property color card: dark ? "#1D3226" : "#EDE3CC"

    // Roles derived from the seed colour.
    property color onPrimary: dark ? "#000000" : "#FFFFFF"
    property color primaryContainer: dark ? "#3A5A45" : "#B4F1C2"
    property color onPrimaryContainer: dark ? "#D0F5DA" : "#00210F"
    property color onSecondary: dark ? "#1A1F05" : "#261A00"
    property color secondaryContainer: dark ? "#374E3F" : "#D0E8D4"
    property color tertiary: dark ? "#A3CDDB" : "#3C6472"
    property color onTertiary: dark ? "#03363F" : "#FFFFFF"
    property color tertiaryContainer: dark ? "#234C5A" : "#BFE9F8"
    property color onError: "#FFFFFF"
    property color errorContainer: dark ? "#93000A" : "#FFDAD6"
    property color outline: dark ? "#8A938A" : "#717971"
    property color outlineVariant: dark ? "#414942" : "#C0C9C0"

    /// The accent that marks a figure needing attention (the tertiary colour).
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

    // Shapes.
    readonly property int cardRadius: 12
    readonly property int fieldRadius: 8
    readonly property int buttonRadius: 8
}
