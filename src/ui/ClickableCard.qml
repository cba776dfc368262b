// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// A list row's card. It carries one accessible name for the whole row, read from `readout` (the
// row's visible texts in reading order: title, subtitle, figures, status) followed by "sample
// data" when `sample` is set, so a screen reader hears the record and not only its buttons.
// An openable card (the default) also takes the keyboard focus with Tab, shows the focus mark,
// and emits `clicked` on a click, Enter, Return or Space; with `openable` false it opens nothing
// and leaves the focus to the buttons inside it.
//
// A plain Item around the card rather than a control: Qt Quick reports the role given below to
// assistive technology only for plain items (a control reports its own built-in role).
Item {
    id: root

    /// What the card shows.
    default property alias body: card.body
    property alias padding: card.padding
    property alias topPadding: card.topPadding
    property alias bottomPadding: card.bottomPadding
    property alias leftPadding: card.leftPadding
    property alias rightPadding: card.rightPadding
    readonly property alias availableWidth: card.availableWidth
    /// The card's colour, corners and border; a row may draw its own.
    property alias background: card.background

    /// The row's visible texts in reading order; empty entries are skipped.
    property list<string> readout
    /// The record is sample data: the name ends with "sample data", as the badge shows.
    property bool sample: false
    /// Whether the card opens something.
    property bool openable: true
    /// The name a screen reader reads for the row.
    readonly property string readoutText: {
        const parts = root.readout.filter(part => part.length > 0)
        if (root.sample)
            parts.push(qsTr("sample data"))
        return parts.join(", ")
    }
    readonly property bool pressed: tap.pressed
    readonly property bool hovered: hover.hovered
    /// The card has the keyboard focus (a click does not give it).
    readonly property bool visualFocus: root.activeFocus

    /// The user opened the card: a click, or Enter, Return or Space while it has the focus.
    signal clicked()

    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight
    activeFocusOnTab: root.openable

    Accessible.role: root.openable ? Accessible.Button : Accessible.ListItem
    Accessible.name: root.readoutText
    Accessible.focusable: root.openable
    Accessible.onPressAction: {
        if (root.openable)
            root.clicked()
    }

    Keys.onPressed: event => {
        if (!root.openable || event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            if (!event.isAutoRepeat)
                root.clicked()
        }
    }

    // Beside the card's content (`body`), which takes whatever else is declared inside it.
    data: [
        FarmCard {
            id: card
            anchors.fill: parent
        },
        TapHandler {
            id: tap
            enabled: root.openable
            onTapped: root.clicked()
        },
        HoverHandler {
            id: hover
            enabled: root.openable
        },
        // The hover and press shade.
        Rectangle {
            anchors.fill: parent
            radius: FarmTheme.cardRadius
            color: FarmTheme.text
            opacity: !root.openable ? 0 : root.pressed ? 0.08 : root.hovered ? 0.04 : 0
        },
        FocusRing {
            shown: root.visualFocus
            innerRadius: FarmTheme.cardRadius
        }
    ]
}
