// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// A wrapping group of selectable chips over a choice list; a chip shows whether its choice is
// selected, and clicking it selects or deselects the choice in the list.
Flow {
    id: root

    required property ChoiceListModel choices
    /// Each chip is named this followed by its row.
    property string chipName: "chip_"

    spacing: 8

    Repeater {
        model: root.choices

        delegate: ModelChoiceChip {
            id: chip

            objectName: root.chipName + chip.index
            onToggled: root.choices.setSelected(chip.code, chip.checked)
        }
    }
}
