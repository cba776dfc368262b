// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tillory

// A drop-down in the look of the program's text fields: an outline of radius 8, 2 pixels of the
// primary colour while focused, and its label on the outline. It shows nothing when no entry is
// chosen (currentIndex -1).
ComboBox {
    id: root

    /// The drop-down's name, shown on its outline and given to assistive technology.
    property string label

    topInset: 0
    bottomInset: 0
    implicitHeight: 56
    Material.elevation: 0
    Material.background: "transparent"
    Material.foreground: FarmTheme.text
    font.family: FarmTheme.fontFamily
    font.pixelSize: FarmTheme.bodyLarge
    Accessible.name: root.label

    // The rows show their labels as written; the text comes from the role named by textRole, or
    // is the row itself for a list of strings.
    delegate: FarmMenuItem {
        id: option

        required property var model
        required property int index

        width: ListView.view.width
        text: root.textRole.length === 0 ? option.model.modelData
            : Array.isArray(root.model) ? option.model.modelData[root.textRole]
            : option.model[root.textRole]
        highlighted: root.highlightedIndex === option.index
        hoverEnabled: root.hoverEnabled
        Material.foreground: root.currentIndex === option.index ? root.Material.accent : root.Material.foreground
    }

    background: Rectangle {
        implicitWidth: 200
        color: FarmTheme.surface
        radius: FarmTheme.fieldRadius
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? FarmTheme.primary : FarmTheme.border
    }

    // The label on the outline, with a break in the outline behind it.
    Rectangle {
        x: caption.x - 4
        y: 0
        width: caption.width + 8
        height: 2
        visible: caption.text.length > 0
        color: FarmTheme.surface
    }
    Text {
        id: caption
        textFormat: Text.PlainText
        x: 16
        y: -height / 2
        text: root.label
        font: FarmTheme.labelSmallFont
        color: root.activeFocus ? FarmTheme.primary : FarmTheme.mutedText
        elide: Text.ElideRight
        width: Math.min(implicitWidth, root.width - 32)
    }
}
