// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Adds or edits one animal or group, and for a stored one shows its health log, to which records
// are added through a dialog (stored at once, whatever else is being edited). Saving or deleting
// closes the form with `changed`; going back stores nothing. A failed save keeps everything typed.
FormPage {
    id: root
    objectName: "animalForm"

    required property AnimalsEditor editor

    /// The form is done; `changed` when it saved or deleted the animal.
    signal closeRequested(bool changed)

    title: root.editor.title

    saveText: qsTr("Save Animal")
    saveName: "saveAnimalButton"
    onBackClicked: root.closeRequested(false)
    onSaveClicked: {
        if (root.editor.save())
            root.closeRequested(true)
    }
    actions: [
        FarmIconButton {
            objectName: "titleBarAction"
            visible: !root.editor.isNew
            iconName: "delete"
            iconColor: FarmTheme.error
            toolTip: qsTr("Delete")
            onClicked: FarmDialogs.confirm(root, {
                title: qsTr("Delete Animal"),
                message: root.editor.removalMessage
            }, confirmed => {
                if (confirmed && root.editor.remove())
                    root.closeRequested(true)
            })
        }
    ]

    AnimalsHealthListModel {
        id: healthLog
        farmState: FarmState
        localeController: LocaleController
        animalId: root.editor.animalId
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        Component.onCompleted: healthLog.loadSoon()
    }

    AnimalsHealthEditor {
        id: healthEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: healthLog.load()
    }

    FarmTextField {
        objectName: "animalNameField"
        Layout.fillWidth: true
        label: qsTr("Name / Flock Name")
        text: root.editor.name
        onTextEdited: root.editor.name = text
    }
    FormComboBox {
        objectName: "animalSpeciesBox"
        Layout.fillWidth: true
        label: qsTr("Species")
        field: root.editor.speciesField
    }
    FormComboBox {
        objectName: "animalBreedBox"
        Layout.fillWidth: true
        visible: root.editor.hasCatalogueBreeds
        label: qsTr("Breed (optional)")
        model: root.editor.breedOptions
        textRole: "label"
        currentIndex: root.editor.breedIndex
        onActivated: index => root.editor.breedIndex = index
    }
    FarmTextField {
        objectName: "animalBreedField"
        Layout.fillWidth: true
        visible: !root.editor.hasCatalogueBreeds
        label: qsTr("Breed (optional)")
        text: root.editor.breedOverride
        onTextEdited: root.editor.breedOverride = text
    }
    Switch {
        id: groupSwitch
        objectName: "animalGroupSwitch"
        Layout.fillWidth: true
        text: qsTr("This is a group / flock")
        checked: root.editor.isGroup
        onToggled: root.editor.isGroup = groupSwitch.checked
        Accessible.name: groupSwitch.text
        font.family: FarmTheme.fontFamily
        font.pixelSize: FarmTheme.bodyLarge
    }
    NumberField {
        objectName: "animalCountField"
        Layout.fillWidth: true
        visible: root.editor.isGroup
        label: qsTr("Number of animals")
        text: root.editor.groupCountText
        onTextEdited: root.editor.groupCountText = text
    }
    FormComboBox {
        objectName: "animalSexBox"
        Layout.fillWidth: true
        label: qsTr("Sex")
        field: root.editor.sexField
    }
    FarmDateField {
        objectName: "birthDateButton"
        Layout.fillWidth: true
        label: qsTr("Birth / Hatch Date")
        field: root.editor.birthDateField
        pickerName: "birthDatePicker"
    }
    FarmDateField {
        objectName: "acquisitionDateButton"
        Layout.fillWidth: true
        label: qsTr("Acquisition Date")
        field: root.editor.acquisitionDateField
        pickerName: "acquisitionDatePicker"
    }
    FarmTextField {
        objectName: "animalSourceField"
        Layout.fillWidth: true
        label: qsTr("Source")
        text: root.editor.sourceText
        onTextEdited: root.editor.sourceText = text
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        NumberField {
            objectName: "animalPriceField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTr("Purchase Price")
            text: root.editor.priceText
            onTextEdited: root.editor.priceText = text
        }
        NumberField {
            objectName: "animalWeightField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTr("Weight (kg)")
            text: root.editor.weightText
            onTextEdited: root.editor.weightText = text
        }
    }
    FormComboBox {
        objectName: "animalStatusBox"
        Layout.fillWidth: true
        label: qsTr("Status")
        field: root.editor.statusField
    }
    NotesArea {
        objectName: "animalNotesField"
        Layout.fillWidth: true
        label: qsTr("Notes")
        text: root.editor.notesText
        onTextChanged: root.editor.notesText = text
    }

    // The health log of a stored animal.
    trailing: ColumnLayout {
        Layout.fillWidth: true
        spacing: 16

            SectionHeader {
                objectName: "healthSectionHeader"
                Layout.fillWidth: true
                Layout.topMargin: 16
                visible: !root.editor.isNew
                title: qsTr("Health Records")
                actionText: qsTr("Add")
                onActionTriggered: {
                    if (healthEditor.openFor(root.editor.animalId, root.editor.farmId))
                        healthDialog.open()
                }
            }
            Text {
                objectName: "noHealthRecords"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: !root.editor.isNew && !healthLog.loading && healthLog.count === 0
                text: qsTr("No health records yet.")
                font: FarmTheme.bodyMediumFont
                color: FarmTheme.mutedText
                wrapMode: Text.Wrap
            }
            Repeater {
                model: root.editor.isNew ? null : healthLog

                delegate: AnimalsHealthRow {
                    id: record
                    Layout.fillWidth: true
                    onDeleteRequested: healthLog.deleteRecord(record.index)
                }
            }
    }

    AnimalsHealthDialog {
        id: healthDialog
        editor: healthEditor
    }

    // A text field for a number (the shared text field selects it on focus, so typing replaces it).
    component NumberField: FarmTextField {
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }

    // Three lines of notes in the look of the program's text fields, with a floating label.
    component NotesArea: TextArea {
        id: notes

        property string label

        readonly property bool labelFloating: notes.activeFocus || notes.length > 0 || notes.preeditText.length > 0

        padding: 16
        wrapMode: TextEdit.Wrap
        color: FarmTheme.text
        font.family: FarmTheme.fontFamily
        font.pixelSize: FarmTheme.bodyLarge
        selectByMouse: true
        // Tab moves on to the next control instead of being typed.
        Keys.onTabPressed: event => {
            notes.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            event.accepted = true
        }
        Keys.onBacktabPressed: event => {
            notes.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            event.accepted = true
        }
        Accessible.name: notes.label

        background: Rectangle {
            implicitWidth: 200
            implicitHeight: notes.topPadding + notes.bottomPadding + 3 * notes.font.pixelSize * 1.4
            color: FarmTheme.surface
            radius: FarmTheme.fieldRadius
            border.width: notes.activeFocus ? 2 : 1
            border.color: notes.activeFocus ? FarmTheme.primary : FarmTheme.border
        }

        // A break in the outline behind the floating label.
        Rectangle {
            x: notesLabel.x - 4
            y: 0
            width: notesLabel.width + 8
            height: 2
            visible: notes.labelFloating
            color: FarmTheme.surface
        }
        Text {
            id: notesLabel
            textFormat: Text.PlainText
            x: notes.leftPadding
            y: notes.labelFloating ? -height / 2 : notes.topPadding
            text: notes.label
            font.family: FarmTheme.fontFamily
            font.pixelSize: notes.labelFloating ? FarmTheme.labelSmall : notes.font.pixelSize
            color: notes.activeFocus ? FarmTheme.primary : FarmTheme.mutedText
            elide: Text.ElideRight
            width: Math.min(implicitWidth, notes.width - notes.leftPadding - notes.rightPadding)
        }
    }
}
