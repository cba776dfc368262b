// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The feed tab: the farm's feed types with the amount on hand, what their purchases cost over the
// last 30 days and the purchases themselves. Feed types and purchases are entered and corrected
// through dialogs; a purchase raises the amount on hand, and correcting or deleting it moves the
// amount back. Deleting a feed type asks first; a purchase goes at once (both can be undone).
RecordListPage {
    id: root
    objectName: "financesFeedTab"

    model: feeds
    listName: "feedList"
    loadingName: "feedLoading"
    emptyName: "feedEmptyState"
    bottomSpace: FarmTheme.addButtonClearance
    emptyIcon: "grass"
    emptyTitle: qsTr("No feed types yet")
    emptyMessage: qsTr("Add a feed type to track purchases, inventory and cost.")

    FinancesFeedListModel {
        id: feeds
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    FinancesFeedEditor {
        id: feedEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: feeds.load()
    }

    FinancesFeedPurchaseEditor {
        id: purchaseEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: feeds.load()
    }

    delegate: FinancesFeedRow {
        id: feed
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onEditRequested: {
            feedEditor.openFeed(feeds.feedAt(feed.index))
            feedDialog.open()
        }
        onDeleteRequested: FarmDialogs.confirm(root, {
            title: qsTr("Delete Feed Type"),
            message: feeds.feedDeletionMessage(feed.index)
        }, confirmed => {
            if (confirmed)
                feeds.deleteFeed(feed.index)
        })
        onShowAllRequested: show => feeds.showAllPurchases(feed.index, show)
        onLogPurchaseRequested: {
            purchaseEditor.openFeed(feeds.feedAt(feed.index))
            purchaseDialog.open()
        }
        onEditPurchaseRequested: purchaseId => {
            purchaseEditor.openPurchase(feeds.feedAt(feed.index), feeds.purchaseAt(feed.index, purchaseId))
            purchaseDialog.open()
        }
        onDeletePurchaseRequested: purchaseId => feeds.deletePurchase(feed.index, purchaseId)
    }

    FloatingAddButton {
        objectName: "addFeedButton"
        text: qsTr("Add Feed Type")
        onClicked: {
            feedEditor.openNew()
            feedDialog.open()
        }
    }

    FinancesFeedDialog {
        id: feedDialog
        editor: feedEditor
    }

    FinancesFeedPurchaseDialog {
        id: purchaseDialog
        editor: purchaseEditor
    }
}
