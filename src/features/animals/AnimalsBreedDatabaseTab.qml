// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// "Breed Database": the breed catalogue one species at a time, chickens with their quick
// filters, each breed on a card that expands to its characteristics. Nothing here is stored.
RecordListPage {
    id: root
    objectName: "breedsTab"

    model: breeds
    listName: "breedList"
    loadingName: "breedsLoading"
    emptyName: "breedsEmptyState"
    emptyIcon: "search_off"
    emptyTitle: qsTr("No breeds match this filter")
    emptyMessage: qsTr("Try a different filter.")

    AnimalsBreedListModel {
        id: breeds
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    // The header's height settles only once its texts are laid out at the list's width; the list
    // then starts at its top again instead of keeping the first card in place.
    Connections {
        target: breeds
        function onLoadingChanged() {
            toTop.restart()
        }
    }
    // Once the current events are handled, as the header's layout needs them.
    Timer {
        id: toTop
        interval: 0
        onTriggered: root.scrollToTop()
    }

    header: ColumnLayout {
        spacing: 0

        ChoiceChipRow {
            objectName: "breedSpeciesChips"
            Layout.fillWidth: true
            // The filter chips follow as closely as chips in one row.
            bottomSpacing: breeds.showFilters ? 8 : FarmTheme.chipRowSpacing
            chipName: "breedSpeciesChip_"
            choices: breeds.speciesChips
            current: breeds.species
            onChosen: code => breeds.species = code
        }
        ChoiceChipRow {
            objectName: "breedFilterChips"
            Layout.fillWidth: true
            visible: breeds.showFilters
            chipName: "breedFilterChip_"
            choices: breeds.filterChips
            current: breeds.filter
            onChosen: code => breeds.filter = code
        }
    }

    delegate: AnimalsBreedRow {
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
    }
}
