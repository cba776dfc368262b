// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A dialog's title, for its `header`: large, wrapping, lined up with the dialog's content.
Label {
    textFormat: Text.PlainText
    font: FarmTheme.titleLargeFont
    color: FarmTheme.text
    wrapMode: Text.Wrap
    leftPadding: 24
    rightPadding: 24
    topPadding: 24
}
