// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A text field: filled with the surface colour, 16 points of inner space, an outline of radius 8
// in the border colour that turns 2 pixels of the primary colour while focused. The label rests
// inside the empty field and floats onto the outline once the field has content or focus. A number
// field (inputMethodHints for numbers) selects its text when it takes the focus, so typing replaces
// a shown "0".
TextField {
    id: root

    /// The field's name, shown as its floating label and given to assistive technology.
    property string label

    readonly property bool labelFloating: root.activeFocus || root.length > 0 || root.preeditText.length > 0

    // One height with the drop-downs and date fields, the text centred on the same line.
    implicitHeight: FarmTheme.fieldHeight
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    verticalAlignment: TextInput.AlignVCenter
    color: root.enabled ? FarmTheme.text : FarmTheme.mutedText
    placeholderTextColor: root.labelFloating ? FarmTheme.mutedText : "transparent"
    font.family: FarmTheme.fontFamily
    font.pixelSize: FarmTheme.bodyLarge
    selectByMouse: true
    Accessible.name: root.label

    readonly property bool _numeric: (root.inputMethodHints & (Qt.ImhFormattedNumbersOnly | Qt.ImhDigitsOnly)) !== 0
    // A click that gives the focus also places the cursor, after the focus came: select on release.
    property bool _selectOnRelease: false

    onActiveFocusChanged: {
        if (!root.activeFocus || !root._numeric)
            return
        root.selectAll()
        root._selectOnRelease = root.focusReason === Qt.MouseFocusReason
    }
    onReleased: {
        if (root._selectOnRelease && root.selectedText.length === 0)
            root.selectAll()
        root._selectOnRelease = false
    }

    background: Rectangle {
        implicitWidth: 200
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
        objectName: "farmTextFieldLabel"
        textFormat: Text.PlainText
        x: root.leftPadding
        y: root.labelFloating ? -height / 2 : (root.height - height) / 2
        text: root.label
        font.family: FarmTheme.fontFamily
        font.pixelSize: root.labelFloating ? FarmTheme.labelSmall : root.font.pixelSize
        color: !root.enabled ? FarmTheme.mutedText : root.activeFocus ? FarmTheme.primary : FarmTheme.mutedText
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
