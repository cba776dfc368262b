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

    function _revealTab() {
        // Also called late, when the screen may already be going away.
        const list = tabBar ? tabBar.contentItem as ListView : null
        if (list)
            list.positionViewAtIndex(tabBar.currentIndex, ListView.Contain)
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

            // The chosen tab always comes wholly into sight. (The style's list would keep it away
            // from the ends and snap, and so cut the first or last label short.)
            onCurrentIndexChanged: root._revealTab()
            Component.onCompleted: {
                const list = tabBar.contentItem as ListView
                list.highlightRangeMode = ListView.NoHighlightRange
                list.snapMode = ListView.NoSnap
                list.widthChanged.connect(root._revealTab)
                list.contentWidthChanged.connect(root._revealTab)
                Qt.callLater(root._revealTab)
            }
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
            Component.onCompleted: {
                tabBar.currentIndexChanged.connect(() => swipe.setCurrentIndex(tabBar.currentIndex))
                // A chosen tab shows at once, ready for the next click; a swipe still slides.
                const pageList = swipe.contentItem as ListView
                pageList.highlightMoveDuration = 0
                // Only the shown page (and its neighbours while a swipe moves them) is visible, so
                // the keyboard's Tab never walks into a page off screen.
                for (let i = 0; i < swipe.count; ++i) {
                    const page = swipe.itemAt(i)
                    page.visible = Qt.binding(() => swipe.currentIndex === i || pageList.moving)
                }
            }
        }
    }
}
