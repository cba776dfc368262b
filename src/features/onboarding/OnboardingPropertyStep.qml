// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The wizard's property page: the farm's name, where it is, and its total acreage.
OnboardingPage {
    id: root

    heading: qsTr("Your Property")

    FarmTextField {
        objectName: "farmNameField"
        Layout.fillWidth: true
        Layout.topMargin: 8
        label: qsTr("Farm / Property Name")
        text: root.wizard.fields.name
        onTextEdited: root.wizard.fields.name = text
    }
    FarmTextField {
        objectName: "countryField"
        Layout.fillWidth: true
        Layout.topMargin: 4
        label: qsTr("Country")
        text: root.wizard.fields.country
        onTextEdited: root.wizard.fields.country = text
    }
    FarmTextField {
        objectName: "regionField"
        Layout.fillWidth: true
        Layout.topMargin: 4
        label: qsTr("Province / State / Region")
        text: root.wizard.fields.region
        onTextEdited: root.wizard.fields.region = text
    }
    FarmTextField {
        objectName: "locationField"
        Layout.fillWidth: true
        Layout.topMargin: 4
        label: qsTr("Postal / ZIP Code or Nearest Town")
        text: root.wizard.fields.location
        onTextEdited: root.wizard.fields.location = text
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.topMargin: -6
        text: qsTr("Used to show local weather")
        font: FarmTheme.labelSmallFont
        color: FarmTheme.mutedText
        wrapMode: Text.Wrap
    }
    FarmTextField {
        objectName: "totalAcreageField"
        Layout.fillWidth: true
        Layout.topMargin: 4
        label: qsTr("Total Acreage")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: root.wizard.fields.acreageText
        onTextEdited: root.wizard.fields.acreageText = text
    }
}
