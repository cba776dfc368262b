// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// "My Farm": the farm's land, soil and family in three tabs. The soil test form opens over the
// tabs and returns to them. Opened on top of the shell, the screen offers the way back.
Item {
    id: root
    objectName: "propertyScreen"

    StackView {
        id: pages
        objectName: "propertyPages"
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

    /// Shows a record the search found on its tab; a land area opens in its dialog.
    function openRecord(kind: string, id: string, record: var) {
        pages.pop(null, StackView.Immediate)
        tabs.currentIndex = kind === "landArea" ? 0 : kind === "soilTest" ? 1 : 2
        if (kind === "landArea")
            landTab.openArea(record)
    }

    Page {
        id: tabsPage

        title: qsTr("My Farm")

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
                objectName: "propertyTabs"
                Layout.fillWidth: true
                // The first tab's label starts in line with the title and the cards.
                leftPadding: Math.max(0, FarmTheme.columnX(width, FarmTheme.columnMaxWidth) - 12)
                Material.background: FarmTheme.surface
                Material.accent: FarmTheme.primary
                Material.elevation: 0

                FarmTabButton {
                    objectName: "landTabButton"
                    text: qsTr("Land & Acreage")
                }
                FarmTabButton {
                    objectName: "soilTabButton"
                    text: qsTr("Soil")
                }
                FarmTabButton {
                    objectName: "familyTabButton"
                    text: qsTr("Family & Profile")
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

                PropertyLandTab {
                    id: landTab
                }
                PropertySoilTab {
                    id: soilTab
                    onAddTestRequested: {
                        pages.push(soilTestForm)
                        // Keys go to the form now (Tab starts there; Escape leaves it).
                        pages.currentItem.forceActiveFocus()
                    }
                }
                PropertyFamilyTab {}
            }
        }
    }

    Component {
        id: soilTestForm

        PropertySoilTestForm {
            editor: soilTab.testEditor
            onCloseRequested: pages.pop()
        }
    }

    FarmSnackBar {
        objectName: "propertySnackBar"
    }
}
