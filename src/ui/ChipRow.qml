// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// One row of chips that scrolls sideways when they do not fit, followed by the blank space that
// separates every chip row from the first card under it. A chip reached with the keyboard scrolls
// into sight.
//
//     ChipRow {
//         ChoiceChip { text: qsTr("All") }
//         Repeater { model: …; delegate: ChoiceChip { … } }
//     }
Flickable {
    id: root

    /// The chips, in order.
    default property alias chips: row.data
    /// The blank space under the chips; a second chip row straight under this one asks for less.
    property real bottomSpacing: FarmTheme.chipRowSpacing

    /// Scrolls the row so that `chip` is wholly in sight.
    function reveal(chip: Item) {
        if (chip.x < root.contentX)
            root.contentX = chip.x
        else if (chip.x + chip.width > root.contentX + root.width)
            root.contentX = Math.min(chip.x + chip.width - root.width, root.contentWidth - root.width)
    }

    // The chip that has the keyboard focus, when it is one of this row's.
    readonly property Item _focusedChip: {
        for (let item = root.Window.activeFocusItem; item; item = item.parent) {
            if (item.parent === row)
                return item
        }
        return null
    }

    // A hidden row takes no room.
    implicitHeight: root.visible ? row.implicitHeight + root.bottomSpacing : 0
    contentWidth: row.implicitWidth
    contentHeight: row.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    on_FocusedChipChanged: {
        if (root._focusedChip)
            root.reveal(root._focusedChip)
    }
    // A chip may widen once chosen (its check mark shows): it stays in sight.
    Connections {
        target: root._focusedChip
        function onWidthChanged() {
            root.reveal(root._focusedChip)
        }
    }

    Row {
        id: row
        spacing: 8
    }
}
