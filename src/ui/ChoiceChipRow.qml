// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// One scrolling row of single-choice chips. `choices` holds maps of code and label; the chip whose
// code is `current` is shown selected, and clicking a chip reports its code (clicking the selected
// one again keeps it selected).
ChipRow {
    id: root

    required property var choices
    property string current
    /// Each chip is named this followed by its position.
    property string chipName: "chip_"

    /// A chip was clicked.
    signal chosen(string code)

    Repeater {
        model: root.choices

        delegate: ChoiceChip {
            id: chip

            required property int index
            required property var modelData

            objectName: root.chipName + chip.index
            text: chip.modelData.label
            // The chip shows the choice; it does not toggle itself.
            checkable: false
            checked: chip.modelData.code === root.current
            onClicked: root.chosen(chip.modelData.code)
        }
    }
}
