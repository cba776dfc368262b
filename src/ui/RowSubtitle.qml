// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The smaller, muted line under a list row's title. It wraps by default; a row that must keep
// one line per record (`singleLine`) cuts it short instead.
Text {
    /// Keeps the text on one line, cut short at the right.
    property bool singleLine: false

    textFormat: Text.PlainText
    Layout.fillWidth: true
    font: FarmTheme.bodySmallFont
    lineHeight: FarmTheme.bodySmallLineHeight
    color: FarmTheme.mutedText
    wrapMode: singleLine ? Text.NoWrap : Text.Wrap
    elide: singleLine ? Text.ElideRight : Text.ElideNone
}
