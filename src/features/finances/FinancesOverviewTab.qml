// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Tillory

// The finance overview: this year's income, expenses and net result, then the expenses and the
// income by category. It only reads, after its first frame and again whenever it is shown anew
// or pulled down (F5).
Item {
    id: root
    objectName: "financesOverviewTab"

    /// Whether the tab is the one on screen; showing it again reads the figures afresh.
    property bool shown: true

    /// The green of a result that is not a loss.
    readonly property color gainColor: "#3E8E5A"

    onShownChanged: {
        if (root.shown && !overview.loading)
            overview.load()
    }
    Component.onCompleted: overview.loadSoon()

    FinancesOverviewScreenModel {
        id: overview
        objectName: "financesOverviewModel"
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    BusyIndicator {
        objectName: "financesOverviewLoading"
        anchors.centerIn: parent
        visible: overview.loading
        running: visible
    }

    // A failed read: its message and a way to read again, instead of figures that may be wrong.
    ErrorView {
        objectName: "financesOverviewError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 480)
        visible: !overview.loading && overview.errorText.length > 0
        message: overview.errorText
        retryName: "financesOverviewRetry"
        onRetryRequested: overview.load()
    }

    RefreshableListView {
        id: list
        objectName: "financesOverviewList"
        anchors.fill: parent
        clip: true
        visible: !overview.loading && overview.errorText.length === 0
        topMargin: 16
        bottomMargin: 24
        onRefresh: overview.load()

        // The whole overview is one item, in the list for its pull-to-refresh.
        model: ObjectModel {
            Item {
                width: list.width
                implicitHeight: content.implicitHeight

                ColumnLayout {
                    id: content
                    x: (parent.width - width) / 2
                    width: Math.min(parent.width - 32, 880)
                    spacing: 12

                    Text {
                        objectName: "yearToDateHeading"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: qsTr("Year to Date")
                        font: FarmTheme.titleLargeFont
                        color: FarmTheme.text
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        StatTile {
                            objectName: "incomeTile"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Income")
                            value: overview.incomeText
                            icon: "trending_up"
                        }
                        StatTile {
                            objectName: "expensesTile"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Expenses")
                            value: overview.expenseText
                            icon: "trending_down"
                        }
                    }
                    StatTile {
                        objectName: "netResultTile"
                        Layout.fillWidth: true
                        label: qsTr("Net Farm Result")
                        value: overview.netText
                        icon: overview.netPositive ? "check_circle" : "error"
                        color: overview.netPositive ? root.gainColor : FarmTheme.error
                    }

                    SectionHeader {
                        objectName: "expenseBreakdownHeader"
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        title: qsTr("Expenses by Category")
                    }
                    EmptyState {
                        objectName: "expenseBreakdownEmpty"
                        Layout.fillWidth: true
                        visible: overview.expenseBreakdown.count === 0
                        icon: "pie_chart"
                        title: qsTr("No expenses recorded yet")
                        message: qsTr("Add expenses to see a category breakdown.")
                    }
                    FinancesOverviewBreakdown {
                        objectName: "expenseBreakdown"
                        Layout.fillWidth: true
                        visible: overview.expenseBreakdown.count > 0
                        rows: overview.expenseBreakdown
                        rowName: "expenseRow_"
                    }

                    SectionHeader {
                        objectName: "incomeBreakdownHeader"
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        title: qsTr("Income by Category")
                    }
                    EmptyState {
                        objectName: "incomeBreakdownEmpty"
                        Layout.fillWidth: true
                        visible: overview.incomeBreakdown.count === 0
                        icon: "pie_chart"
                        title: qsTr("No income recorded yet")
                        message: qsTr("Add income to see a category breakdown.")
                    }
                    FinancesOverviewBreakdown {
                        objectName: "incomeBreakdown"
                        Layout.fillWidth: true
                        visible: overview.incomeBreakdown.count > 0
                        rows: overview.incomeBreakdown
                        rowName: "incomeRow_"
                    }

                    Text {
                        objectName: "financesOverviewNote"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        text: qsTr("Figures are calculated from records you enter and are estimates, not guaranteed profitability.")
                        font: FarmTheme.bodySmallFont
                        lineHeight: FarmTheme.bodySmallLineHeight
                        color: FarmTheme.mutedText
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
