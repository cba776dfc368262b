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
    onConfirmRequested: {
        if (root.editor.save())
            root.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Keys.onReturnPressed: root.confirm()
        Keys.onEnterPressed: root.confirm()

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
