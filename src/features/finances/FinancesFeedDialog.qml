// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Adds a feed type, or renames one: its name and what it is for. A save without a name, or one that fails,
// keeps the dialog open with what was typed.
FormDialog {
    id: root

    required property FinancesFeedEditor editor

    objectName: "feedDialog"
    title: root.editor.title
    confirmText: qsTr("Save")

    onOpened: nameField.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    DialogFields {
        dialog: root
        anchors.fill: parent

        FarmTextField {
            id: nameField
            objectName: "feedNameField"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Feed Name")
            text: root.editor.nameText
            onTextEdited: root.editor.nameText = text
        }
        FarmTextField {
            objectName: "feedForField"
            Layout.fillWidth: true
            label: qsTr("For (e.g. Chickens)")
            text: root.editor.forText
            onTextEdited: root.editor.forText = text
        }
        Text {
            objectName: "feedInputError"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: root.editor.inputError.length > 0
            text: root.editor.inputError
            font: FarmTheme.bodyMediumFont
            color: FarmTheme.error
            wrapMode: Text.Wrap
        }
    }
}
