// SPDX-License-Identifier: GPL-3.0-or-later
// Not bound to the file: each tab's Loader builds its page in a context of its own.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// "Finances": the year's overview, the income and expense ledgers, the egg log, feed and the price
// list, as six tabs chosen in the scrollable tab bar or by swiping. A tab is built, and reads its
// records, the first time it is shown.
Page {
    id: root
    objectName: "financesScreen"

    title: qsTr("Finances")

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ScreenTitleBar {
        title: root.title
        // Only a screen pushed onto the shell's stack has somewhere to go back to.
        canGoBack: root.StackView.index > 0
        onBackClicked: root.StackView.view.pop()
    }

    /// Shows a record the search found: an income or expense entry in its dialog on its tab, a
    /// feed on the feed tab.
    function openRecord(kind: string, id: string, record: var) {
        const tab = kind === "income" ? 1 : kind === "expense" ? 2 : 4
        tabs.setCurrentIndex(tab)
        if (tab !== 4)
            root.openEntry((pages.itemAt(tab) as Loader).item, record)
    }

    function openEntry(ledgerTab: var, record: var) {
        if (ledgerTab)
            ledgerTab.openRecord(record)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabs
            objectName: "financesTabs"
            Layout.fillWidth: true
            Material.background: FarmTheme.surface
            Material.accent: FarmTheme.primary
            Material.elevation: 0

            FinancesTabButton {
                objectName: "financesOverviewTabButton"
                text: qsTr("Overview")
            }
            FinancesTabButton {
                objectName: "financesIncomeTabButton"
                text: qsTr("Income")
            }
            FinancesTabButton {
                objectName: "financesExpensesTabButton"
                text: qsTr("Expenses")
            }
            FinancesTabButton {
                objectName: "financesEggsTabButton"
                text: qsTr("Eggs")
            }
            FinancesTabButton {
                objectName: "financesFeedTabButton"
                text: qsTr("Feed")
            }
            FinancesTabButton {
                objectName: "financesPricingTabButton"
                text: qsTr("Pricing")
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: FarmTheme.border
        }
        SwipeView {
            id: pages
            objectName: "financesPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // The tab bar and the pages follow each other, whichever the user moved: by handlers,
            // as a swipe or a tap sets the index from inside and would end a binding.
            onCurrentIndexChanged: tabs.setCurrentIndex(pages.currentIndex)
            Component.onCompleted: tabs.currentIndexChanged.connect(() => pages.setCurrentIndex(tabs.currentIndex))

            FinancesTabPage {
                id: overviewPage
                sourceComponent: FinancesOverviewTab {}
            }
            FinancesTabPage {
                sourceComponent: FinancesLedgerTab {
                    kind: "income"
                }
            }
            FinancesTabPage {
                sourceComponent: FinancesLedgerTab {
                    kind: "expense"
                }
            }
            FinancesTabPage {
                sourceComponent: FinancesEggsTab {}
            }
            FinancesTabPage {
                sourceComponent: FinancesFeedTab {}
            }
            FinancesTabPage {
                sourceComponent: FinancesPricingTab {}
            }
        }
    }

    // The overview reads anew whenever it is shown again.
    Binding {
        target: overviewPage.item as FinancesOverviewTab
        property: "shown"
        value: overviewPage.current
    }

    FarmSnackBar {
        objectName: "financesSnackBar"
    }

    // A tab as wide as its label; the bar scrolls when the labels need more than the width.
    component FinancesTabButton: TabButton {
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

    // One tab's page: built the first time it is shown, then kept.
    component FinancesTabPage: Loader {
        id: page

        readonly property bool current: page.SwipeView.isCurrentItem
        property bool visited: false

        active: page.visited || page.current
        onCurrentChanged: {
            if (page.current)
                page.visited = true
        }
        Component.onCompleted: page.visited = page.current
    }
}
