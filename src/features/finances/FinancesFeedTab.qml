// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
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

    delegate: Item {
        id: feed

        required property int index
        required property string name
        required property string species
        required property string onHandText
        required property string summaryText
        required property bool isSample
        required property var purchases
        required property int hiddenPurchases
        required property bool allPurchasesShown
        required property string showAllText
        required property string editName
        required property string deleteName

        width: root.width
        implicitHeight: card.implicitHeight

        FarmCard {
            id: card
            objectName: "feedCard_" + feed.index
            x: root.columnX
            width: root.columnWidth
            bottomPadding: 8
            rightPadding: 8

            ColumnLayout {
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 2

                        TitleWithBadge {
                            Layout.fillWidth: true
                            titleName: "feedName"
                            badgeName: "feedSampleBadge"
                            text: feed.name
                            sample: feed.isSample
                        }
                        Text {
                            objectName: "feedSpecies"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            visible: feed.species.length > 0
                            text: feed.species
                            font: FarmTheme.bodySmallFont
                            color: FarmTheme.mutedText
                            elide: Text.ElideRight
                        }
                    }
                    Text {
                        objectName: "feedOnHand"
                        textFormat: Text.PlainText
                        Layout.maximumWidth: card.availableWidth / 2
                        Layout.rightMargin: 4
                        text: feed.onHandText
                        font: FarmTheme.titleMediumFont
                        color: FarmTheme.text
                        elide: Text.ElideLeft
                    }
                    FarmIconButton {
                        objectName: "editFeedButton"
                        iconName: "edit"
                        toolTip: qsTr("Edit")
                        Accessible.name: feed.editName
                        onClicked: {
                            feedEditor.openFeed(feeds.feedAt(feed.index))
                            feedDialog.open()
                        }
                    }
                    FarmIconButton {
                        objectName: "deleteFeedButton"
                        iconName: "delete"
                        iconColor: FarmTheme.error
                        toolTip: qsTr("Delete")
                        Accessible.name: feed.deleteName
                        onClicked: FarmDialogs.confirm(root, {
                            title: qsTr("Delete Feed Type"),
                            message: feeds.feedDeletionMessage(feed.index)
                        }, confirmed => {
                            if (confirmed)
                                feeds.deleteFeed(feed.index)
                        })
                    }
                }
                Text {
                    objectName: "feedCostSummary"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.rightMargin: 8
                    text: feed.summaryText
                    font: FarmTheme.bodySmallFont
                    lineHeight: FarmTheme.bodySmallLineHeight
                    color: FarmTheme.mutedText
                    wrapMode: Text.Wrap
                }
                // The purchases, newest first, each with its own edit and delete buttons.
                Repeater {
                    model: feed.purchases

                    delegate: RowLayout {
                        id: purchase

                        required property int index
                        required property var modelData

                        objectName: "feedPurchase_" + purchase.index
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            objectName: "feedPurchaseText"
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            text: purchase.modelData.text
                            textFormat: Text.PlainText
                            font: FarmTheme.bodyMediumFont
                            color: FarmTheme.text
                            elide: Text.ElideRight
                            Accessible.role: Accessible.StaticText
                            Accessible.name: purchase.modelData.text
                        }
                        SampleBadge {
                            visible: purchase.modelData.isSample
                            Layout.leftMargin: 8
                        }
                        FarmIconButton {
                            objectName: "editPurchaseButton"
                            iconName: "edit"
                            iconSize: 20
                            toolTip: qsTr("Edit")
                            Accessible.name: purchase.modelData.editName
                            onClicked: {
                                purchaseEditor.openPurchase(feeds.feedAt(feed.index),
                                                            feeds.purchaseAt(feed.index, purchase.modelData.purchaseId))
                                purchaseDialog.open()
                            }
                        }
                        FarmIconButton {
                            objectName: "deletePurchaseButton"
                            iconName: "delete"
                            iconSize: 20
                            iconColor: FarmTheme.error
                            toolTip: qsTr("Delete")
                            Accessible.name: purchase.modelData.deleteName
                            onClicked: feeds.deletePurchase(feed.index, purchase.modelData.purchaseId)
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    FarmTextButton {
                        objectName: "showAllPurchasesButton"
                        small: true
                        visible: feed.hiddenPurchases > 0 || feed.allPurchasesShown
                        text: feed.allPurchasesShown ? qsTr("Show fewer") : feed.showAllText
                        onClicked: feeds.showAllPurchases(feed.index, !feed.allPurchasesShown)
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    FarmTextButton {
                        objectName: "logPurchaseButton"
                        small: true
                        text: qsTr("Log Purchase")
                        onClicked: {
                            purchaseEditor.openFeed(feeds.feedAt(feed.index))
                            purchaseDialog.open()
                        }
                    }
                }
            }
        }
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
