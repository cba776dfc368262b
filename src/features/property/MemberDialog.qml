// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Tillory

// Adds a family member by name. An empty name adds nothing; a failed save keeps the dialog open
// with the name typed.
PropertyDialog {
    id: root

    required property FamilyModel family

    objectName: "memberDialog"
    title: qsTr("Add Family Member")
    confirmText: qsTr("Add")

    onOpened: nameField.forceActiveFocus()
    onConfirmRequested: {
        if (root.family.addMember())
            root.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Keys.onReturnPressed: root.confirmRequested()
        Keys.onEnterPressed: root.confirmRequested()

        FarmTextField {
            id: nameField
            objectName: "memberNameField"
            Layout.fillWidth: true
            label: qsTr("Name")
            text: root.family.memberName
            onTextEdited: root.family.memberName = text
        }
    }
}
