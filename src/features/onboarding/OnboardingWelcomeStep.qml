// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The wizard's first page: the greeting, the way into the questions, the sample farm instead, and
// the language, which switches the wizard at once.
Flickable {
    id: root

    required property OnboardingScreenModel wizard

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: (root.width - width) / 2
        y: (root.contentHeight - implicitHeight) / 2
        width: Math.min(root.width - 48, 480)
        spacing: 16

        FarmIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "agriculture"
            size: 72
            color: FarmTheme.primary
        }
        Text {
            objectName: "welcomeHeading"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Welcome to Tillory")
            font: FarmTheme.headlineSmallFont
            color: FarmTheme.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Let's build your farm profile so the app can give you useful, relevant guidance from day one. It only takes a couple of minutes.")
            font: FarmTheme.bodyLargeFont
            lineHeight: FarmTheme.bodyLineHeight
            color: FarmTheme.mutedText
        }
        FarmButton {
            objectName: "buildProfileButton"
            Layout.topMargin: 8
            Layout.fillWidth: true
            text: qsTr("Build Your Farm Profile")
            onClicked: root.wizard.next()
        }
        FarmTextButton {
            objectName: "exploreSampleFarmButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Explore with a sample farm first")
            onClicked: root.wizard.skipToDemo()
        }
        RowLayout {
            Layout.topMargin: 8
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            FarmIcon {
                name: "language"
                size: 20
                color: FarmTheme.mutedText
            }
            Text {
                textFormat: Text.PlainText
                text: qsTr("Language")
                font: FarmTheme.bodyMediumFont
                color: FarmTheme.text
            }
            LanguageDropdown {
                Layout.preferredWidth: 220
            }
        }
    }
}
