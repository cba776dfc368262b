// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The wizard's characteristics page: how the acreage divides into broad land uses, which water
// sources and buildings exist, and the soil. The sentences and the note come from the wizard.
OnboardingPage {
    id: root

    heading: qsTr("Property Characteristics")

    Text {
        objectName: "totalSentence"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.wizard.totalSentence
        font: FarmTheme.bodyLargeFont
        color: FarmTheme.text
        wrapMode: Text.Wrap
    }

    Repeater {
        model: root.wizard.landUses

        delegate: RowLayout {
            id: landUse

            required property int index
            required property string code
            required property string label
            required property string valueText

            Layout.fillWidth: true
            spacing: 12

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: landUse.label
                font: FarmTheme.bodyLargeFont
                color: FarmTheme.text
                elide: Text.ElideRight
            }
            FarmTextField {
                objectName: "acreageField_" + landUse.code
                Layout.preferredWidth: 90
                rightPadding: 16 + suffix.implicitWidth + 4
                topPadding: 12
                bottomPadding: 12
                horizontalAlignment: TextInput.AlignRight
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: landUse.valueText
                onTextEdited: root.wizard.landUses.setText(landUse.code, text)
                Accessible.name: landUse.label

                Text {
                    id: suffix
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("ac")
                    font: FarmTheme.bodyLargeFont
                    color: FarmTheme.mutedText
                }
            }
        }
    }

    Text {
        objectName: "allocatedSentence"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.wizard.allocatedSentence
        font: FarmTheme.titleMediumFont
        color: FarmTheme.text
        wrapMode: Text.Wrap
    }

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.topMargin: 12
        text: qsTr("Water & Infrastructure")
        font: FarmTheme.titleLargeFont
        color: FarmTheme.text
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: root.wizard.infrastructure

            delegate: CheckBox {
                id: flag

                required property string code
                required property string label
                required property bool selected

                objectName: "flag_" + flag.code
                Layout.fillWidth: true
                leftPadding: 0
                text: flag.label
                checked: flag.selected
                onToggled: root.wizard.infrastructure.setSelected(flag.code, flag.checked)
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.topMargin: 12
        text: qsTr("Soil Type")
        font: FarmTheme.titleLargeFont
        color: FarmTheme.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    FormComboBox {
        objectName: "soilTypeDropdown"
        Layout.fillWidth: true
        field: root.wizard.fields.soilTypeField
        Accessible.name: qsTr("Soil Type")
    }

    Text {
        objectName: "soilNote"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: root.wizard.soilNote.length > 0
        text: root.wizard.soilNote
        font: FarmTheme.bodySmallFont
        lineHeight: FarmTheme.bodySmallLineHeight
        color: FarmTheme.mutedText
        wrapMode: Text.Wrap
    }
}
