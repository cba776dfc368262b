// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A ledger: every income record or every expense of the farm, newest first, read a page at a time
// as the list scrolls. A card opens its entry for editing; its delete button removes it at once.
// The floating button adds an entry; "My Categories" manages the farm's own categories.
RecordListPage {
    id: root

    /// "income" or "expense".
    required property string kind
    readonly property bool isIncome: root.kind === "income"

    objectName: root.isIncome ? "financesIncomeTab" : "financesExpensesTab"
    model: ledger
    listName: root.isIncome ? "incomeList" : "expenseList"
    loadingName: root.isIncome ? "incomeLoading" : "expenseLoading"
    emptyName: root.isIncome ? "incomeEmptyState" : "expenseEmptyState"
    bottomSpace: FarmTheme.addButtonClearance
    emptyIcon: root.isIncome ? "trending_up" : "trending_down"
    emptyTitle: root.isIncome ? qsTr("No income recorded") : qsTr("No expenses recorded")
    emptyMessage: qsTr("Click the button below to add your first entry.")

    FinancesLedgerListModel {
        id: ledger
        objectName: root.isIncome ? "incomeLedger" : "expenseLedger"
        kind: root.kind
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    FinancesLedgerEditor {
        id: entryEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: ledger.load()
    }

    /// Opens the dialog of a stored entry, given as its columns.
    function openRecord(record: var) {
        entryEditor.openEntry(root.isIncome, ledger.categories, record)
        entryDialog.open()
    }

    function editEntry(row: int) {
        entryEditor.openEntry(root.isIncome, ledger.categories, ledger.recordAt(row))
        entryDialog.open()
    }

    header: RowLayout {
        Item {
            Layout.fillWidth: true
        }
        FarmTextButton {
            objectName: "myCategoriesButton"
            small: true
            text: qsTr("My Categories")
            onClicked: categoryDialog.open()
        }
    }

    delegate: Item {
        id: entry

        required property int index
        required property string categoryLabel
        required property string subtitle
        required property string amountText
        required property bool isSample

        width: root.width
        implicitHeight: card.implicitHeight

        AbstractButton {
            id: card
            objectName: "entryCard_" + entry.index
            x: root.columnX
            width: root.columnWidth
            padding: 16
            rightPadding: 8
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: entry.categoryLabel + ", " + entry.subtitle + ", " + entry.amountText
            Keys.onReturnPressed: root.editEntry(entry.index)
            Keys.onEnterPressed: root.editEntry(entry.index)
            onClicked: root.editEntry(entry.index)

            background: Rectangle {
                color: FarmTheme.card
                radius: FarmTheme.cardRadius
                border.width: card.visualFocus ? 2 : 1
                border.color: card.visualFocus ? FarmTheme.primary : FarmTheme.border

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: FarmTheme.text
                    opacity: card.down ? 0.08 : card.hovered ? 0.04 : 0
                }
            }

            contentItem: RowLayout {
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2

                    TitleWithBadge {
                        Layout.fillWidth: true
                        titleName: "entryTitle"
                        badgeName: "entrySampleBadge"
                        text: entry.categoryLabel
                        sample: entry.isSample
                    }
                    Text {
                        objectName: "entrySubtitle"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: entry.subtitle
                        font: FarmTheme.bodySmallFont
                        lineHeight: FarmTheme.bodySmallLineHeight
                        color: FarmTheme.mutedText
                        elide: Text.ElideRight
                    }
                }
                Text {
                    objectName: "entryAmount"
                    textFormat: Text.PlainText
                    text: entry.amountText
                    font: FarmTheme.titleMediumFont
                    color: FarmTheme.text
                }
                FarmIconButton {
                    objectName: "deleteEntryButton"
                    iconName: "delete"
                    iconColor: FarmTheme.error
                    toolTip: qsTr("Delete")
                    onClicked: ledger.deleteEntry(entry.index)
                }
            }
        }
    }

    FloatingAddButton {
        objectName: "addEntryButton"
        visible: !ledger.loading
        text: root.isIncome ? qsTr("Add Income") : qsTr("Add Expense")
        onClicked: {
            entryEditor.openNew(root.isIncome, ledger.categories)
            entryDialog.open()
        }
    }

    FinancesLedgerDialog {
        id: entryDialog
        objectName: root.isIncome ? "incomeEntryDialog" : "expenseEntryDialog"
        editor: entryEditor
    }

    FinancesCategoryDialog {
        id: categoryDialog
        objectName: root.isIncome ? "incomeCategoryDialog" : "expenseCategoryDialog"
        kind: root.kind
        // The ledger reads its names and entries again, whatever happened in the dialog.
        onClosed: ledger.load()
    }
}
