// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The feed tab: the farm's feed types with the amount on hand and what their purchases cost over
// the last 30 days. New feed types and purchases are entered through dialogs; a purchase raises
// the amount on hand.
RecordListPage {
    id: root
    objectName: "financesFeedTab"

    model: feeds
    listName: "feedList"
    loadingName: "feedLoading"
    emptyName: "feedEmptyState"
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

        width: root.width
        implicitHeight: card.implicitHeight

        FarmCard {
            id: card
            objectName: "feedCard_" + feed.index
            x: root.columnX
            width: root.columnWidth
            bottomPadding: 8

            ColumnLayout {
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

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
                        text: feed.onHandText
                        font: FarmTheme.titleMediumFont
                        color: FarmTheme.text
                        elide: Text.ElideLeft
                    }
                }
                Text {
                    objectName: "feedCostSummary"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: feed.summaryText
                    font: FarmTheme.bodySmallFont
                    lineHeight: FarmTheme.bodySmallLineHeight
                    color: FarmTheme.mutedText
                    wrapMode: Text.Wrap
                }
                FarmTextButton {
                    objectName: "logPurchaseButton"
                    Layout.alignment: Qt.AlignRight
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

    // With the list's own bottom margin, 80 pixels of blank space end the list: room for the add
    // button.
    footer: Item {
        implicitHeight: 40
    }

    FarmButton {
        objectName: "addFeedButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        iconName: "add"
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
