// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tillory

// A drop-down in the look of the program's text fields: an outline of radius 8, 2 pixels of the
// primary colour while focused, its label on the outline and its value where a text field shows
// its text. Given an editor's choice field it shows and sets that field; otherwise the form
// gives the model, the index and what a pick does. It shows nothing when no entry is chosen
// (currentIndex -1), as for a stored code the options lack.
ComboBox {
    id: root

    /// The drop-down's name, shown on its outline and given to assistive technology.
    property string label
    /// The editor's choice field this drop-down shows, if any.
    property ChoiceField field: null

    model: root.field ? root.field.options : null
    textRole: root.field ? "label" : ""
    valueRole: root.field ? "code" : ""
    currentIndex: root.field ? root.field.currentIndex : -1
    onActivated: index => {
        if (root.field)
            root.field.currentIndex = index
    }

    topInset: 0
    bottomInset: 0
    implicitHeight: FarmTheme.fieldHeight
    topPadding: 8
    bottomPadding: 8
    leftPadding: 16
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

    // The chosen entry, placed and centred like a text field's text.
    contentItem: Text {
        objectName: "formComboBoxValue"
        textFormat: Text.PlainText
        text: root.displayText
        font: root.font
        color: root.enabled ? FarmTheme.text : FarmTheme.mutedText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 200
        color: FarmTheme.surface
        radius: FarmTheme.fieldRadius
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? FarmTheme.primary : FarmTheme.border
    }

    FieldOutlineLabel {
        text: root.label
        focused: root.activeFocus
    }
}
