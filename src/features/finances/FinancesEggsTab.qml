// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtCharts
import Tillory

// The egg log: the last 30 days of collections as three figures, a trend line and the records
// themselves, oldest first. The add button records a day's collection; a record opens for
// correcting on a click, and its bin deletes it at once (the snack bar offers to undo that).
RecordListPage {
    id: root
    objectName: "financesEggsTab"

    model: eggs
    listName: "eggList"
    loadingName: "eggsLoading"
    emptyName: "eggsEmptyState"
    bottomSpace: FarmTheme.addButtonClearance
    emptyIcon: "egg"
    emptyTitle: qsTr("No egg records yet")
    emptyMessage: qsTr("Log daily egg collection to track production and sales.")

    FinancesEggsListModel {
        id: eggs
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    FinancesEggsEditor {
        id: eggEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: eggs.load()
    }

    /// Opens the dialog on the record at `row`, to correct it.
    function editRecord(row: int) {
        eggEditor.openRecord(eggs.recordAt(row))
        eggDialog.open()
    }

    header: ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            StatTile {
                objectName: "eggsTotalTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("30-Day Total")
                value: eggs.totalText
                icon: "egg"
            }
            StatTile {
                objectName: "eggsAverageTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Avg / Day")
                value: eggs.averageText
                icon: "show_chart"
            }
        }
        StatTile {
            objectName: "eggsRevenueTile"
            Layout.fillWidth: true
            label: qsTr("30-Day Egg Revenue")
            value: eggs.revenueText
            icon: "attach_money"
        }
        SectionHeader {
            objectName: "eggsTrendHeader"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: eggs.showChart
            title: qsTr("Production Trend")
        }
        ChartView {
            id: chart
            objectName: "eggsChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            visible: eggs.showChart
            antialiasing: true
            legend.visible: false
            backgroundColor: "transparent"
            backgroundRoundness: 0
            plotAreaColor: "transparent"
            margins.left: 0
            margins.right: 0
            margins.top: 4
            margins.bottom: 0
            animationOptions: ChartView.SeriesAnimations
            animationDuration: 150
            animationEasingCurve.type: Easing.Linear
            Accessible.role: Accessible.Chart
            Accessible.name: qsTr("Production Trend")

            // ValuesAxis is the value axis under its other registered name: Qt 6.4 describes the
            // type twice to the linter, which then knows only this one.
            // The position of each record in time order, so days without one leave no gap.
            ValuesAxis {
                id: positionAxis
                min: 0
                max: Math.max(1, eggs.chartLastIndex)
                visible: false
                gridVisible: false
            }
            ValuesAxis {
                id: countAxis
                min: eggs.chartMinimum
                max: eggs.chartMaximum
                tickType: ValuesAxis.TicksDynamic
                tickAnchor: 0
                tickInterval: eggs.chartTickInterval
                labelFormat: "%.0f"
                labelsColor: FarmTheme.mutedText
                labelsFont: FarmTheme.labelSmallFont
                gridLineColor: FarmTheme.border
                lineVisible: false
                minorGridVisible: false
            }
            LineSeries {
                id: trend
                objectName: "eggsTrendLine"
                axisX: positionAxis
                axisY: countAxis
                color: FarmTheme.primary
                width: 2
                pointsVisible: false
            }
            VXYModelMapper {
                model: eggs.chartPoints
                series: trend
                xColumn: 0
                yColumn: 1
            }
        }
        SectionHeader {
            objectName: "eggsRecordsHeader"
            Layout.fillWidth: true
            Layout.topMargin: 8
            title: qsTr("Recent Records")
        }
    }

    delegate: FinancesEggsRow {
        id: record
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onOpened: root.editRecord(record.index)
        onDeleteRequested: eggs.deleteRecord(record.index)
    }

    FloatingAddButton {
        objectName: "recordEggsButton"
        text: qsTr("Record Eggs")
        onClicked: {
            eggEditor.openNew()
            eggDialog.open()
        }
    }

    FinancesEggsDialog {
        id: eggDialog
        editor: eggEditor
    }
}
