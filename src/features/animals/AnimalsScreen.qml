// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// "Animals": the farm's herd, the breed catalogue and the livestock advisor in three tabs. The
// animal form opens over the tabs; the herd reloads when the form saved or deleted something.
Item {
    id: root
    objectName: "animalsScreen"

    StackView {
        id: pages
        objectName: "animalsPages"
        anchors.fill: parent
        initialItem: tabsPage

        // Escape leaves an open form first; with none, the shell decides.
        Keys.onEscapePressed: event => {
            if (pages.depth > 1)
                pages.pop()
            else
                event.accepted = false
        }
    }

    Page {
        id: tabsPage

        title: qsTr("Animals")

        background: Rectangle {
            color: FarmTheme.surface
        }

        header: ScreenTitleBar {
            title: tabsPage.title
            // Only a screen pushed onto the shell's stack has somewhere to go back to.
            canGoBack: root.StackView.index > 0
            onBackClicked: root.StackView.view.pop()
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TabBar {
                id: tabs
                objectName: "animalsTabs"
                Layout.fillWidth: true
                Material.background: FarmTheme.surface
                Material.accent: FarmTheme.primary
                Material.elevation: 0

                AnimalsTabButton {
                    objectName: "herdTabButton"
                    text: qsTr("My Animals")
                }
                AnimalsTabButton {
                    objectName: "breedsTabButton"
                    text: qsTr("Breed Database")
                }
                AnimalsTabButton {
                    objectName: "adviceTabButton"
                    text: qsTr("Help Me Choose")
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: FarmTheme.border
            }
            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabs.currentIndex

                AnimalsHerdTab {
                    id: herdTab
                    onFormRequested: record => {
                        if (record.id === undefined)
                            animalEditor.openNew()
                        else
                            animalEditor.openAnimal(record)
                        pages.push(animalForm)
                        // Keys go to the form now (Tab starts there; Escape leaves it).
                        pages.currentItem.forceActiveFocus()
                    }
                }
                AnimalsBreedDatabaseTab {}
                AnimalsHelpMeChooseTab {}
            }
        }
    }

    /// Shows a record the search found: an animal, or the animal of a health record, in its form.
    function openRecord(kind: string, id: string, record: var) {
        pages.pop(null, StackView.Immediate)
        tabs.currentIndex = 0
        animalEditor.openAnimal(record)
        pages.push(animalForm)
        pages.currentItem.forceActiveFocus()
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

    // A tab as wide as its label.
    component AnimalsTabButton: TabButton {
        id: tab

        width: implicitWidth
        Accessible.name: tab.text

        contentItem: Text {
            textFormat: Text.PlainText
            text: tab.text
            font: FarmTheme.labelLargeFont
            color: tab.checked ? FarmTheme.primary : FarmTheme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
