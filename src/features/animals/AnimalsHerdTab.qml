// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// "My Animals": the farm's animals and groups by name, with species chips when there is more
// than one species, and the button that adds one. A card opens the animal form.
RecordListPage {
    id: root
    objectName: "herdTab"

    /// The list, for the screen that reloads it after the form saved or deleted.
    readonly property AnimalsListModel herd: herdModel

    /// The user asked for the form: an empty record for a new animal, else the animal's columns.
    signal formRequested(var record)

    model: herdModel
    listName: "animalList"
    loadingName: "herdLoading"
    emptyName: "herdEmptyState"
    bottomSpace: FarmTheme.addButtonClearance
    emptyIcon: "pets"
    emptyTitle: qsTr("No animals yet")
    emptyMessage: qsTr("Add your first animal or flock, or check the Breed Database and Help Me Choose tabs for guidance.")

    AnimalsListModel {
        id: herdModel
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    header: Item {
        implicitHeight: herdModel.showSpeciesChips ? chips.implicitHeight : 0
        visible: herdModel.showSpeciesChips

        ChoiceChipRow {
            id: chips
            objectName: "herdSpeciesChips"
            width: parent.width
            chipName: "herdSpeciesChip_"
            choices: herdModel.speciesChips
            current: herdModel.speciesFilter
            onChosen: code => herdModel.speciesFilter = code
        }
    }

    delegate: AnimalsHerdRow {
        id: row
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onOpened: root.formRequested(herdModel.recordAt(row.index))
    }

    FloatingAddButton {
        objectName: "addAnimalButton"
        visible: !herdModel.loading
        text: qsTr("Add Animal")
        onClicked: root.formRequested({})
    }
}
