// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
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

    delegate: FinancesLedgerRow {
        id: entry
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onOpened: root.editEntry(entry.index)
        onDeleteRequested: ledger.deleteEntry(entry.index)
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
