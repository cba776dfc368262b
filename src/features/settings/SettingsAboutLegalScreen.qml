// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// About & Legal: the product name, its version, licence and source, and four short texts —
// privacy, terms of use, support and a disclaimer. The links open in the desktop's browser.
FarmScreen {
    id: root
    objectName: "aboutLegalScreen"

    title: qsTr("About & Legal")

    SettingsAboutScreenModel {
        id: about
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        // The text starts where every screen's column does, in line with the title; its lines
        // stay short enough to read.
        ColumnLayout {
            id: column
            x: FarmTheme.columnX(flick.width, FarmTheme.columnMaxWidth)
            y: 16
            width: FarmTheme.columnWidth(flick.width, 720)
            spacing: 0

            Label {
                objectName: "aboutProductName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: "Tillory"
                color: FarmTheme.text
                font: FarmTheme.titleLargeFont
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Label {
                objectName: "aboutVersion"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTr("Version") + " " + about.version
                textFormat: Text.PlainText
                color: FarmTheme.mutedText
                font: FarmTheme.bodyMediumFont
            }
            Label {
                objectName: "aboutLicence"
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: qsTr("Tillory is free software: you may use, share and change it under the terms of the GNU General Public License, version 3 or any later version.")
                textFormat: Text.PlainText
                color: FarmTheme.text
                font: FarmTheme.bodyMediumFont
                lineHeight: FarmTheme.bodyLineHeight
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 24
                spacing: 8

                LinkButton {
                    objectName: "licenceLink"
                    text: qsTr("License")
                    url: about.licenceUrl
                }
                LinkButton {
                    objectName: "sourceLink"
                    text: qsTr("Source code")
                    url: about.sourceUrl
                }
            }
            AboutSection {
                objectName: "privacySection"
                heading: qsTr("Privacy Policy")
                body: qsTr("Tillory stores your farm data (property details, animals, crops, finances, inventory, chores and calendar entries) locally on your device. No account is required and this app does not require you to create a login.") + "\n\n"
                      + qsTr("Weather: if you enter a location, the app may request current weather from a third-party weather service (Open-Meteo) to show forecasts and farm alerts. Only your entered location text is sent for this lookup; no other farm data is transmitted.") + "\n\n"
                      + qsTr("This app does not include advertising, and does not use analytics or crash-reporting services in this version. Backup files you create are stored where you choose to save them and are under your control.")
            }
            AboutSection {
                objectName: "termsSection"
                heading: qsTr("Terms of Use")
                body: qsTr("Tillory is provided to help plan and record information about a small farm or homestead. Agronomy, livestock, financial and other guidance in the app is general educational information, not professional veterinary, agricultural, or financial advice, and is not a guarantee of results — always use your own judgment and consult qualified professionals for decisions specific to your property, animals or finances.")
            }
            AboutSection {
                objectName: "supportSection"
                heading: qsTr("Support")
                body: qsTr("Questions, ideas and problem reports are welcome on the issue tracker of Tillory's source repository.")
                linkName: "issuesLink"
                linkText: qsTr("Report a problem")
                linkUrl: about.issuesUrl
            }
            AboutSection {
                objectName: "disclaimerSection"
                heading: qsTr("Disclaimer")
                body: qsTr("Livestock, crop, soil and financial suggestions in this app explain general reasoning and typical ranges, but every property, climate, animal and market is different. Treat all recommendations as a starting point, not a guarantee of production, health outcomes, or profitability.")
            }
        }
    }

    // A heading in the medium title style, 8 points of space, the body, 24 points below.
    component AboutSection: ColumnLayout {
        id: section

        property string heading
        property string body
        /// A link under the body, shown when it has a text.
        property string linkName
        property string linkText
        property string linkUrl

        Layout.fillWidth: true
        Layout.bottomMargin: 24
        spacing: 8

        Label {
            objectName: section.objectName + "_heading"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: section.heading
            color: FarmTheme.text
            font: FarmTheme.titleMediumFont
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: section.heading
        }
        Label {
            objectName: section.objectName + "_body"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: section.body
            color: FarmTheme.text
            font: FarmTheme.bodyMediumFont
            lineHeight: FarmTheme.bodyLineHeight
            wrapMode: Text.Wrap
        }
        LinkButton {
            objectName: section.linkName
            visible: section.linkText.length > 0
            text: section.linkText
            url: section.linkUrl
        }
    }

    // A link: a text button that opens its address in the desktop's browser, the address shown
    // as its tooltip and read with its name.
    component LinkButton: FarmTextButton {
        id: link

        property string url

        small: true
        leftPadding: 0
        ToolTip.visible: link.hovered || link.visualFocus
        ToolTip.text: link.url
        ToolTip.delay: 500
        Accessible.role: Accessible.Link
        Accessible.name: link.text
        Accessible.description: link.url
        onClicked: Qt.openUrlExternally(link.url)
    }
}