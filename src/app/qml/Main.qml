// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window

    width: 1100
    height: 760
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: "Tillory"

    Material.theme: FarmTheme.dark ? Material.Dark : Material.Light
    Material.primary: FarmTheme.primary
    Material.accent: FarmTheme.primary
    Material.background: FarmTheme.surface
    Material.foreground: FarmTheme.text
    color: FarmTheme.surface
    font.family: FarmTheme.fontFamily
    // Buttons and tabs show their labels as written, not in capitals.
    font.capitalization: Font.MixedCase

    AppBootstrap {
        anchors.fill: parent
    }
}
