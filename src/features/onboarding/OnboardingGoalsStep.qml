// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The wizard's goals page: what the family wants the farm to produce, and whether they plan to sell.
OnboardingPage {
    id: root

    heading: qsTr("Farm Goals")

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: qsTr("What would you like your family farm to produce? Select all that apply.")
        font: FarmTheme.bodyLargeFont
        lineHeight: FarmTheme.bodyLineHeight
        color: FarmTheme.text
        wrapMode: Text.Wrap
    }
    ChoiceChipGroup {
        Layout.fillWidth: true
        Layout.topMargin: 4
        choices: root.wizard.goals
        chipName: "goalChip_"
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 12

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: sellExcess.Accessible.name
            font: FarmTheme.bodyLargeFont
            color: FarmTheme.text
            wrapMode: Text.Wrap

            TapHandler {
                onTapped: root.wizard.sellExcess = !root.wizard.sellExcess
            }
        }
        Switch {
            id: sellExcess
            objectName: "sellExcessSwitch"
            checked: root.wizard.sellExcess
            onToggled: root.wizard.sellExcess = checked
            Accessible.name: qsTr("Are you planning to sell excess farm products?")
        }
    }
}
