// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One feed of the feed tab: its name, species and stock on hand, what it has cost, and its latest
// purchases, each with edit and delete buttons. The card opens nothing itself.
RecordRow {
    id: root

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

    signal editRequested()
    signal deleteRequested()
    /// Show every purchase (`show`), or only the latest again.
    signal showAllRequested(bool show)
    signal logPurchaseRequested()
    signal editPurchaseRequested(string purchaseId)
    signal deletePurchaseRequested(string purchaseId)

    cardName: "feedCard_" + root.index
    openable: false
    readout: [root.name, root.species, root.onHandText, root.summaryText]
    sample: root.isSample
    bottomPadding: 8
    rightPadding: 8

    ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            RowTitleColumn {
                titleName: "feedName"
                badgeName: "feedSampleBadge"
                subtitleName: "feedSpecies"
                title: root.name
                subtitle: root.species
                sample: root.isSample
                hideEmptySubtitle: true
                singleLineSubtitle: true
                subtitleLineHeight: 1
            }
            Text {
                objectName: "feedOnHand"
                textFormat: Text.PlainText
                Layout.maximumWidth: root.availableWidth / 2
                Layout.rightMargin: 4
                text: root.onHandText
                font: FarmTheme.titleMediumFont
                color: FarmTheme.text
                elide: Text.ElideLeft
            }
            FarmIconButton {
                objectName: "editFeedButton"
                iconName: "edit"
                toolTip: qsTr("Edit")
                Accessible.name: root.editName
                onClicked: root.editRequested()
            }
            FarmIconButton {
                objectName: "deleteFeedButton"
                iconName: "delete"
                iconColor: FarmTheme.error
                toolTip: qsTr("Delete")
                Accessible.name: root.deleteName
                onClicked: root.deleteRequested()
            }
        }
        RowSubtitle {
            objectName: "feedCostSummary"
            Layout.rightMargin: 8
            text: root.summaryText
        }
        // The purchases, newest first, each with its own edit and delete buttons.
        Repeater {
            model: root.purchases

            delegate: RowLayout {
                id: purchase

                required property int index
                required property var modelData

                objectName: "feedPurchase_" + purchase.index
                Layout.fillWidth: true
                spacing: 0
                Accessible.role: Accessible.ListItem
                Accessible.name: purchase.modelData.isSample
                                 ? purchase.modelData.text + ", " + qsTr("sample data")
                                 : purchase.modelData.text

                Text {
                    objectName: "feedPurchaseText"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: purchase.modelData.text
                    textFormat: Text.PlainText
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    elide: Text.ElideRight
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
                    onClicked: root.editPurchaseRequested(purchase.modelData.purchaseId)
                }
                FarmIconButton {
                    objectName: "deletePurchaseButton"
                    iconName: "delete"
                    iconSize: 20
                    iconColor: FarmTheme.error
                    toolTip: qsTr("Delete")
                    Accessible.name: purchase.modelData.deleteName
                    onClicked: root.deletePurchaseRequested(purchase.modelData.purchaseId)
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            FarmTextButton {
                objectName: "showAllPurchasesButton"
                small: true
                visible: root.hiddenPurchases > 0 || root.allPurchasesShown
                text: root.allPurchasesShown ? qsTr("Show fewer") : root.showAllText
                onClicked: root.showAllRequested(!root.allPurchasesShown)
            }
            Item {
                Layout.fillWidth: true
            }
            FarmTextButton {
                objectName: "logPurchaseButton"
                small: true
                text: qsTr("Log Purchase")
                onClicked: root.logPurchaseRequested()
            }
        }
    }
}
