// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// "Animals": the farm's herd, the breed catalogue and the livestock advisor in three tabs. The
// animal form opens over the tabs; the herd reloads when the form saved or deleted something.
Item {
    id: root
    objectName: "animalsScreen"

    ScreenPageStack {
        id: pages
        objectName: "animalsPages"
        anchors.fill: parent
        initialItem: tabsPage
    }

    TabbedScreen {
        id: tabsPage

        title: qsTr("Animals")
        tabBarName: "animalsTabs"
        // Only a screen pushed onto the shell's stack has somewhere to go back to.
        canGoBack: root.StackView.index > 0
        backStack: root.StackView.view

        tabs: [
            FarmTabButton {
                objectName: "herdTabButton"
                text: qsTr("My Animals")
            },
            FarmTabButton {
                objectName: "breedsTabButton"
                text: qsTr("Breed Database")
            },
            FarmTabButton {
                objectName: "adviceTabButton"
                text: qsTr("Help Me Choose")
            }
        ]

        pages: [
            AnimalsHerdTab {
                id: herdTab
                onFormRequested: record => {
                    if (record.id === undefined)
                        animalEditor.openNew()
                    else
                        animalEditor.openAnimal(record)
                    pages.open(animalForm)
                }
            },
            AnimalsBreedDatabaseTab {},
            AnimalsHelpMeChooseTab {}
        ]
    }

    /// Shows a record the search found: an animal, or the animal of a health record, in its form.
    function openRecord(kind: string, id: string, record: var) {
        pages.pop(null, StackView.Immediate)
        tabsPage.showTab(0)
        animalEditor.openAnimal(record)
        pages.open(animalForm)
    }

    AnimalsEditor {
        id: animalEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    Component {
        id: animalForm

        AnimalForm {
            editor: animalEditor
            onCloseRequested: changed => {
                pages.pop()
                if (changed)
                    herdTab.herd.load()
            }
        }
    }

    FarmSnackBar {
        objectName: "animalsSnackBar"
    }
}
