// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// A list delegate that shows its record on a card placed in the list's column (`columnX`,
// `columnWidth`), and is as tall as the card. What is declared inside the row is the card's
// content; the card's name, readout, sample mark, paddings and `clicked` are the row's own.
Item {
    id: root

    required property int index

    /// Where the list's column lies in the row.
    property real columnX
    property real columnWidth

    /// What the card shows.
    default property alias content: card.body
    /// The card's objectName.
    property alias cardName: card.objectName
    property alias readout: card.readout
    property alias sample: card.sample
    property alias openable: card.openable
    property alias padding: card.padding
    property alias topPadding: card.topPadding
    property alias bottomPadding: card.bottomPadding
    property alias leftPadding: card.leftPadding
    property alias rightPadding: card.rightPadding
    readonly property alias availableWidth: card.availableWidth

    /// The user opened the card.
    signal clicked()

    implicitHeight: card.implicitHeight

    ClickableCard {
        id: card
        x: root.columnX
        width: root.columnWidth
        onClicked: root.clicked()
    }
}
