// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Records a day's eggs, or corrects a stored record: the date, eggs collected, broken and kept for
// the family, dozens sold and the price per dozen. One opening stores one record. A refused or failed save keeps the dialog
// open with what was typed and says why.
FormDialog {
    id: root

    required property FinancesEggsEditor editor

    objectName: "eggDialog"
    title: root.editor.title
    confirmText: qsTr("Save")
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)

    onOpened: collectedField.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        DialogFields {
            dialog: root
            width: scroller.availableWidth

            FarmDateField {
                objectName: "eggDateButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: qsTr("Date")
                field: root.editor.dateField
                valueName: "eggDateText"
                pickerName: "eggDatePicker"
            }
            NumberField {
                id: collectedField
                objectName: "eggCollectedField"
                label: qsTr("Eggs Collected")
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.editor.collectedText
                onTextEdited: root.editor.collectedText = text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                NumberField {
                    objectName: "eggBrokenField"
                    Layout.preferredWidth: 1
                    label: qsTr("Broken")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.editor.brokenText
                    onTextEdited: root.editor.brokenText = text
                }
                NumberField {
                    objectName: "eggFamilyField"
                    Layout.preferredWidth: 1
                    label: qsTr("Family Use")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.editor.familyUseText
                    onTextEdited: root.editor.familyUseText = text
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                NumberField {
                    objectName: "eggSoldField"
                    Layout.preferredWidth: 1
                    label: qsTr("Dozens Sold")
                    text: root.editor.soldDozensText
                    onTextEdited: root.editor.soldDozensText = text
                }
                NumberField {
                    objectName: "eggPriceField"
                    Layout.preferredWidth: 1
                    label: qsTr("Price per Dozen")
                    text: root.editor.pricePerDozenText
                    onTextEdited: root.editor.pricePerDozenText = text
                }
            }
            Text {
                objectName: "eggInputError"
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


    // A field for a number (the shared text field selects it on focus, so typing replaces it).
    component NumberField: FarmTextField {
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
}
