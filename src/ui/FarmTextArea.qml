// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A text area of three lines in the look of the program's text fields: the outline, and the
// label that floats onto it once the area has content or focus.
TextArea {
    id: root

    /// The area's name, shown as its floating label and given to assistive technology.
    property string label

    readonly property bool labelFloating: root.activeFocus || root.length > 0 || root.preeditText.length > 0

    padding: 16
    wrapMode: TextEdit.Wrap
    color: root.enabled ? FarmTheme.text : FarmTheme.mutedText
    font.family: FarmTheme.fontFamily
    font.pixelSize: FarmTheme.bodyLarge
    selectByMouse: true
    // Tab moves on to the next control instead of being typed.
    Keys.onTabPressed: event => {
        root.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        event.accepted = true
    }
    Keys.onBacktabPressed: event => {
        root.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        event.accepted = true
    }
    Accessible.name: root.label

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: root.topPadding + root.bottomPadding + 3 * root.font.pixelSize * 1.4
        color: FarmTheme.surface
        radius: FarmTheme.fieldRadius
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? FarmTheme.primary : FarmTheme.border
    }

    // A break in the outline behind the floating label.
    Rectangle {
        x: floatingLabel.x - 4
        y: 0
        width: floatingLabel.width + 8
        height: 2
        visible: root.labelFloating && floatingLabel.text.length > 0
        color: FarmTheme.surface
    }

    Text {
        id: floatingLabel
        textFormat: Text.PlainText
        x: root.leftPadding
        y: root.labelFloating ? -height / 2 : root.topPadding
        text: root.label
        font.family: FarmTheme.fontFamily
        font.pixelSize: root.labelFloating ? FarmTheme.labelSmall : root.font.pixelSize
        color: root.activeFocus ? FarmTheme.primary : FarmTheme.mutedText
        elide: Text.ElideRight
        width: Math.min(implicitWidth, root.width - root.leftPadding - root.rightPadding)

        Behavior on y {
            NumberAnimation { duration: 150 }
        }
        Behavior on font.pixelSize {
            NumberAnimation { duration: 150 }
        }
    }
}
