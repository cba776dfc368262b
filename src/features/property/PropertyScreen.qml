// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// "My Farm": the farm's land, soil and family in three tabs. The soil test form opens over the
// tabs and returns to them. Opened on top of the shell, the screen offers the way back.
Item {
    id: root
    objectName: "propertyScreen"

    ScreenPageStack {
        id: pages
        objectName: "propertyPages"
        anchors.fill: parent
        initialItem: tabsPage
    }

    /// Shows a record the search found on its tab; a land area opens in its dialog.
    function openRecord(kind: string, id: string, record: var) {
        pages.pop(null, StackView.Immediate)
        tabsPage.showTab(kind === "landArea" ? 0 : kind === "soilTest" ? 1 : 2)
        if (kind === "landArea")
            landTab.openArea(record)
    }

    TabbedScreen {
        id: tabsPage

        title: qsTr("My Farm")
        tabBarName: "propertyTabs"
        // Only a screen pushed onto the shell's stack has somewhere to go back to.
        canGoBack: root.StackView.index > 0
        backStack: root.StackView.view

        tabs: [
            FarmTabButton {
                objectName: "landTabButton"
                text: qsTr("Land & Acreage")
            },
            FarmTabButton {
                objectName: "soilTabButton"
                text: qsTr("Soil")
            },
            FarmTabButton {
                objectName: "familyTabButton"
                text: qsTr("Family & Profile")
            }
        ]

        pages: [
            PropertyLandTab {
                id: landTab
            },
            PropertySoilTab {
                id: soilTab
                onAddTestRequested: pages.open(soilTestForm)
            },
            PropertyFamilyTab {}
        ]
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
