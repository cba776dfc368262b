// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Adds or edits a ledger entry: its category (with a name for a new one under "Other"), amount,
// description and date, all held by the entry editor. An amount that is not a number greater than
// zero keeps the dialog open with the error under the field; so does a failed save, with
// everything typed.
FormDialog {
    id: root

    required property FinancesLedgerEditor editor

    title: root.editor.title
    confirmText: qsTr("Save")
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)

    onOpened: {
        flick.contentY = 0
        categoryBox.forceActiveFocus()
    }
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    ScrollingDialogFields {
        id: flick
        dialog: root
        anchors.fill: parent
        topSpace: 8

        FormComboBox {
            id: categoryBox
            objectName: "entryCategoryBox"
            Layout.fillWidth: true
            label: qsTr("Category")
            field: root.editor.categoryField
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: root.editor.otherChosen
            spacing: 4

            FarmTextField {
                objectName: "entryNewCategoryField"
                Layout.fillWidth: true
                label: qsTr("Name this category (optional)")
                placeholderText: root.editor.newCategoryHint
                text: root.editor.newCategoryName
                onTextEdited: root.editor.newCategoryName = text
            }
            Text {
                objectName: "entryNewCategoryHelp"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.leftMargin: 16
                text: qsTr("Saved to your category list for next time.")
                font: FarmTheme.bodySmallFont
                color: FarmTheme.mutedText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            FarmTextField {
                id: amountField
                objectName: "entryAmountField"
                Layout.fillWidth: true
                label: qsTr("Amount")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: root.editor.amountText
                onTextEdited: root.editor.amountText = text
            }
            Text {
                objectName: "entryAmountError"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.leftMargin: 16
                visible: root.editor.amountError.length > 0
                text: root.editor.amountError
                font: FarmTheme.bodySmallFont
                color: FarmTheme.error
                wrapMode: Text.Wrap
            }
        }
        FarmTextField {
            objectName: "entryDescriptionField"
            Layout.fillWidth: true
            label: qsTr("Description (optional)")
            text: root.editor.descriptionText
            onTextEdited: root.editor.descriptionText = text
        }
        FarmDateField {
            objectName: "entryDateButton"
            Layout.fillWidth: true
            label: qsTr("Date")
            field: root.editor.dateField
            valueName: "entryDateText"
            pickerName: "entryDatePicker"
        }
    }
}
