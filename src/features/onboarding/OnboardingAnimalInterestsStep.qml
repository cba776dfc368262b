// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The wizard's last page: the animals the family is interested in raising.
OnboardingPage {
    id: root

    heading: qsTr("Animal Interests")

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: qsTr("What animals are you interested in raising? You can browse full breed guidance and \"Help Me Choose\" anytime under the Animals tab.")
        font: FarmTheme.bodyLargeFont
        lineHeight: FarmTheme.bodyLineHeight
        color: FarmTheme.text
        wrapMode: Text.Wrap
    }
    ChoiceChipGroup {
        Layout.fillWidth: true
        Layout.topMargin: 4
        choices: root.wizard.animalInterests
        chipName: "animalChip_"
    }
}
