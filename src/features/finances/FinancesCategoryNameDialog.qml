// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Asks for a category's name: "New Category" with an empty field, or "Rename Category" with the
// current name. Save (or Enter) hands back the name as typed (the category manager trims it and
// ignores an empty one); Cancel, Escape and a click outside hand back nothing.
FormDialog {
    id: root

    /// The name the field starts with; empty for a new category.
    property string initialName

    /// Save was chosen with this name.
    signal named(string name)

    /// Opens the dialog with `initial` in the field.
    function ask(initial: string) {
        root.initialName = initial
        nameField.text = initial
        root.open()
    }

    title: root.initialName.length > 0 ? qsTr("Rename Category") : qsTr("New Category")
    confirmText: qsTr("Save")

    onOpened: {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }
    onConfirmRequested: {
        root.close()
        root.named(nameField.text)
    }

    DialogFields {
        dialog: root
        anchors.fill: parent

        FarmTextField {
            id: nameField
            objectName: "categoryNameField"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Category name")
        }
    }
}
