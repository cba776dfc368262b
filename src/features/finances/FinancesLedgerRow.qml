// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One entry of a ledger: its category, what and when, its amount and its delete button. The card
// opens the entry for editing.
RecordRow {
    id: root

    required property string categoryLabel
    required property string subtitle
    required property string amountText
    required property bool isSample

    /// The user opened the entry.
    signal opened()
    /// The user asked to delete the entry.
    signal deleteRequested()

    cardName: "entryCard_" + root.index
    rightPadding: 8
    readout: [root.categoryLabel, root.subtitle, root.amountText]
    sample: root.isSample
    onClicked: root.opened()

    RowLayout {
        spacing: 8

        RowTitleColumn {
            titleName: "entryTitle"
            badgeName: "entrySampleBadge"
            subtitleName: "entrySubtitle"
            title: root.categoryLabel
            subtitle: root.subtitle
            sample: root.isSample
            singleLineSubtitle: true
        }
        Text {
            objectName: "entryAmount"
            textFormat: Text.PlainText
            text: root.amountText
            font: FarmTheme.titleMediumFont
            color: FarmTheme.text
        }
        FarmIconButton {
            objectName: "deleteEntryButton"
            iconName: "delete"
            iconColor: FarmTheme.error
            toolTip: qsTr("Delete")
            Accessible.name: qsTr("Delete {0}").split("{0}").join(root.categoryLabel + ", " + root.amountText)
            onClicked: root.deleteRequested()
        }
    }
}
