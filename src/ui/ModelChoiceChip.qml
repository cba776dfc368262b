// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The chip of one row of a choice list (a ChoiceListModel or any model with the same roles): it
// shows the row's label and is checked while the row is selected.
ChoiceChip {
    id: root

    required property int index
    required property string code
    required property string label
    required property bool selected

    text: root.label
    checked: root.selected
}
