// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Edits the farm's profile after the first run: name, location, acreage, soil type and water
// sources. Saving stores the farm through the farm state, which every screen showing the farm
// follows, and closes the form; a failed save keeps it open with what was typed.
FormPage {
    id: root
    objectName: "farmProfileForm"

    /// The form saved or was left; a form not pushed onto a StackView is closed by its owner.
    signal closed()

    function close() {
        if (root.StackView.view)
            root.StackView.view.pop()
        root.closed()
    }

    title: qsTr("Farm Profile")

    PropertyProfileEditor {
        id: profile
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => snackBar.show(message)
    }

    Component.onCompleted: profile.load()

    canGoBack: root.StackView.index > 0
    saveText: qsTr("Save Farm Profile")
    saveName: "saveProfileButton"
    onBackClicked: root.close()
    onSaveClicked: {
        if (profile.save())
            root.close()
    }

    FarmTextField {
        objectName: "profileNameField"
        Layout.fillWidth: true
        label: qsTr("Farm Name")
        text: profile.fields.name
        onTextEdited: profile.fields.name = text
    }
    FarmTextField {
        objectName: "profileCountryField"
        Layout.fillWidth: true
        label: qsTr("Country")
        text: profile.fields.country
        onTextEdited: profile.fields.country = text
    }
    FarmTextField {
        objectName: "profileRegionField"
        Layout.fillWidth: true
        label: qsTr("Province / State / Region")
        text: profile.fields.region
        onTextEdited: profile.fields.region = text
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        FarmTextField {
            objectName: "profileLocationField"
            Layout.fillWidth: true
            label: qsTr("Postal Code / Nearest Town")
            text: profile.fields.location
            onTextEdited: profile.fields.location = text
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: 16
            text: qsTr("Used for weather lookups")
            font: FarmTheme.labelSmallFont
            color: FarmTheme.mutedText
            wrapMode: Text.Wrap
        }
    }
    FarmTextField {
        objectName: "profileAcreageField"
        Layout.fillWidth: true
        label: qsTr("Total Acreage")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: profile.fields.acreageText
        onTextEdited: profile.fields.acreageText = text
    }
    FormComboBox {
        objectName: "profileSoilTypeBox"
        Layout.fillWidth: true
        label: qsTr("Soil Type")
        field: profile.fields.soilTypeField
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: qsTr("Water Sources")
        font.family: FarmTheme.fontFamily
        font.pixelSize: FarmTheme.bodyMedium
        font.weight: Font.Medium
        color: FarmTheme.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        CheckBox {
            objectName: "profileCreekBox"
            Layout.fillWidth: true
            text: qsTr("Creek / Stream")
            checked: profile.hasCreek
            onToggled: profile.hasCreek = checked
        }
        CheckBox {
            objectName: "profilePondBox"
            Layout.fillWidth: true
            text: qsTr("Pond")
            checked: profile.hasPond
            onToggled: profile.hasPond = checked
        }
        CheckBox {
            objectName: "profileWellBox"
            Layout.fillWidth: true
            text: qsTr("Well")
            checked: profile.hasWell
            onToggled: profile.hasWell = checked
        }
        CheckBox {
            objectName: "profileMunicipalWaterBox"
            Layout.fillWidth: true
            text: qsTr("Municipal Water")
            checked: profile.hasMunicipalWater
            onToggled: profile.hasMunicipalWater = checked
        }
        CheckBox {
            objectName: "profileIrrigationBox"
            Layout.fillWidth: true
            text: qsTr("Irrigation")
            checked: profile.hasIrrigation
            onToggled: profile.hasIrrigation = checked
        }
    }

    pageItems: FarmSnackBar {
        id: snackBar
        objectName: "profileSnackBar"
    }
}
