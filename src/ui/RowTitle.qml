// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// A list row's title where no sample badge follows it: it takes the row's free width and wraps.
Text {
    textFormat: Text.PlainText
    Layout.fillWidth: true
    font: FarmTheme.titleMediumFont
    color: FarmTheme.text
    wrapMode: Text.Wrap
}
