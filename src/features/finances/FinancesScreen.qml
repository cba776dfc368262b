// SPDX-License-Identifier: GPL-3.0-or-later
// Not bound to the file: each tab's Loader builds its page in a context of its own.
import QtQuick
import Tillory

// "Finances": the year's overview, the income and expense ledgers, the egg log, feed and the price
// list, as six tabs chosen in the tab bar or by swiping. A tab is built, and reads its
// records, the first time it is shown.
TabbedScreen {
    id: root
    objectName: "financesScreen"

    title: qsTr("Finances")
    tabBarName: "financesTabs"
    pagesName: "financesPages"

    /// Shows a record the search found: an income or expense entry in its dialog on its tab, a
    /// feed on the feed tab.
    function openRecord(kind: string, id: string, record: var) {
        const tab = kind === "income" ? 1 : kind === "expense" ? 2 : 4
        root.showTab(tab)
        if (tab !== 4)
            root.openEntry((root.page(tab) as Loader).item, record)
    }

    function openEntry(ledgerTab: var, record: var) {
        if (ledgerTab)
            ledgerTab.openRecord(record)
    }

    tabs: [
        FarmTabButton {
            objectName: "financesOverviewTabButton"
            text: qsTr("Overview")
        },
        FarmTabButton {
            objectName: "financesIncomeTabButton"
            text: qsTr("Income")
        },
        FarmTabButton {
            objectName: "financesExpensesTabButton"
            text: qsTr("Expenses")
        },
        FarmTabButton {
            objectName: "financesEggsTabButton"
            text: qsTr("Eggs")
        },
        FarmTabButton {
            objectName: "financesFeedTabButton"
            text: qsTr("Feed")
        },
        FarmTabButton {
            objectName: "financesPricingTabButton"
            text: qsTr("Pricing")
        }
    ]

    pages: [
        FinancesTabPage {
            id: overviewPage
            sourceComponent: FinancesOverviewTab {}
        },
        FinancesTabPage {
            sourceComponent: FinancesLedgerTab {
                kind: "income"
            }
        },
        FinancesTabPage {
            sourceComponent: FinancesLedgerTab {
                kind: "expense"
            }
        },
        FinancesTabPage {
            sourceComponent: FinancesEggsTab {}
        },
        FinancesTabPage {
            sourceComponent: FinancesFeedTab {}
        },
        FinancesTabPage {
            sourceComponent: FinancesPricingTab {}
        }
    ]

    // The overview reads anew whenever it is shown again.
    Binding {
        target: overviewPage.item as FinancesOverviewTab
        property: "shown"
        value: overviewPage.current
    }

    FarmSnackBar {
        objectName: "financesSnackBar"
    }

    // One tab's page: built the first time it is shown, then kept.
    component FinancesTabPage: Loader {
        id: page

        // The pages stand in the swipe view's list, which marks the current one.
        readonly property bool current: page.ListView.isCurrentItem
        property bool visited: false

        active: page.visited || page.current
        onCurrentChanged: {
            if (page.current)
                page.visited = true
        }
        Component.onCompleted: page.visited = page.current
    }
}
