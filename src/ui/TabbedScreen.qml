// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// A screen of tabs: the title bar, a tab bar of FarmTabButtons under it and the tabs' pages, which
// the tab bar or a sideways swipe switches between. The tabs start in line with the title; when
// their labels need more than the width, the bar scrolls sideways and keeps the chosen tab in
// sight, so no label is ever cut short.
//
//     TabbedScreen {
//         tabs: [ FarmTabButton { text: qsTr("Chores") }, FarmTabButton { text: qsTr("Events") } ]
//         pages: [ ChoresPage {}, EventsPage {} ]
//         FarmSnackBar {}   // other children float over the screen as on any page
//     }
FarmScreen {
    id: root

    /// The tab buttons, one for each page, in the pages' order.
    property alias tabs: tabBar.contentData
    /// The pages, one for each tab.
    property alias pages: swipe.contentData
    /// The tab shown.
    readonly property int currentIndex: tabBar.currentIndex
    /// The page shown.
    readonly property Item currentPage: swipe.currentItem
    /// The object names of the tab bar and of the pages' view, for tests.
    property string tabBarName: "tabBar"
    property string pagesName: "tabPages"

    /// Shows the tab at `index`.
    function showTab(index: int) {
        tabBar.setCurrentIndex(index)
    }

    /// The page at `index`.
    function page(index: int): Item {
        return swipe.itemAt(index)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabBar
            objectName: root.tabBarName
            Layout.fillWidth: true
            // The first tab's label starts in line with the title and the cards; a tab's label
            // sits its button's padding inside it.
            leftPadding: Math.max(0, FarmTheme.columnX(tabBar.width, FarmTheme.columnMaxWidth) - FarmTheme.tabLabelInset)
            Material.background: FarmTheme.surface
            Material.accent: FarmTheme.primary
            Material.elevation: 0
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: FarmTheme.border
        }
        SwipeView {
            id: swipe
            objectName: root.pagesName
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // The tab bar and the pages follow each other, whichever the user moved: by handlers,
            // as a swipe or a tap sets the index from inside and would end a binding.
            onCurrentIndexChanged: tabBar.setCurrentIndex(swipe.currentIndex)
            Component.onCompleted: tabBar.currentIndexChanged.connect(() => swipe.setCurrentIndex(tabBar.currentIndex))
        }
    }
}
