// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Adds a family member by name. An empty name adds nothing; a failed save keeps the dialog open
// with the name typed.
FormDialog {
    id: root

    required property PropertyMemberEditor editor

    objectName: "memberDialog"
    title: qsTr("Add Family Member")
    confirmText: qsTr("Add")

    onOpened: nameField.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    DialogFields {
        dialog: root
        anchors.fill: parent

        FarmTextField {
            id: nameField
            objectName: "memberNameField"
            Layout.fillWidth: true
            label: qsTr("Name")
            text: root.editor.name
            onTextEdited: root.editor.name = text
        }
    }
}
