// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// The first-run wizard: five pages under a progress bar, moved only by the buttons below them
// with a short slide. Finishing stores the farm (or the sample farm); the start-up gate then
// shows the shell. A failure is shown under the page with a way to try again.
Page {
    id: root
    objectName: "onboardingFlow"

    OnboardingScreenModel {
        id: wizard
        farmState: FarmState
        localeController: LocaleController
    }

    /// The page shown, following the wizard's step with a 250 ms ease-out slide.
    property real position: wizard.step
    Behavior on position {
        NumberAnimation {
            duration: 250
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }
    }

    background: Rectangle {
        color: FarmTheme.surface
    }

    BusyIndicator {
        objectName: "onboardingBusy"
        anchors.centerIn: parent
        visible: wizard.busy
        running: visible
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !wizard.busy
        spacing: 0

        ProgressBar {
            objectName: "onboardingProgress"
            Layout.fillWidth: true
            value: wizard.progress
        }

        // The pages side by side; only those on screen (one, two while sliding) are visible, so
        // Tab never reaches a page that is out of sight. (Not a Row: it would close the gaps of
        // the hidden pages.)
        Item {
            id: viewport
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Item {
                x: -root.position * viewport.width
                width: viewport.width * wizard.stepCount
                height: viewport.height

                OnboardingWelcomeStep {
                    x: 0 * viewport.width
                    objectName: "welcomeStep"
                    width: viewport.width
                    height: viewport.height
                    visible: Math.abs(root.position - 0) < 1
                    wizard: wizard
                }
                OnboardingPropertyStep {
                    x: 1 * viewport.width
                    objectName: "propertyStep"
                    width: viewport.width
                    height: viewport.height
                    visible: Math.abs(root.position - 1) < 1
                    wizard: wizard
                }
                OnboardingCharacteristicsStep {
                    x: 2 * viewport.width
                    objectName: "characteristicsStep"
                    width: viewport.width
                    height: viewport.height
                    visible: Math.abs(root.position - 2) < 1
                    wizard: wizard
                }
                OnboardingGoalsStep {
                    x: 3 * viewport.width
                    objectName: "goalsStep"
                    width: viewport.width
                    height: viewport.height
                    visible: Math.abs(root.position - 3) < 1
                    wizard: wizard
                }
                OnboardingAnimalInterestsStep {
                    x: 4 * viewport.width
                    objectName: "animalInterestsStep"
                    width: viewport.width
                    height: viewport.height
                    visible: Math.abs(root.position - 4) < 1
                    wizard: wizard
                }
            }
        }

        // Why the farm could not be stored, and the way to try again; or why an answer is refused.
        Rectangle {
            objectName: "onboardingError"
            Layout.fillWidth: true
            visible: wizard.errorText.length > 0
            implicitHeight: errorRow.implicitHeight + 16
            color: Qt.rgba(FarmTheme.error.r, FarmTheme.error.g, FarmTheme.error.b, 0.12)

            RowLayout {
                id: errorRow
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                spacing: 12

                FarmIcon {
                    name: "error_outline"
                    color: FarmTheme.error
                }
                Text {
                    objectName: "onboardingErrorText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: wizard.errorText
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
                FarmTextButton {
                    objectName: "onboardingRetryButton"
                    visible: wizard.canRetry
                    text: qsTr("Try again")
                    labelColor: FarmTheme.error
                    onClicked: wizard.retry()
                }
            }
        }

        // As wide as the pages' content, so the buttons line up with it at every width.
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            // The pages' column (OnboardingPage), so the buttons end where the content ends.
            Layout.preferredWidth: Math.min(root.width - 48, 640)
            Layout.topMargin: 8
            Layout.bottomMargin: 16
            visible: wizard.step > 0
            spacing: 8

            FarmTextButton {
                objectName: "onboardingBackButton"
                text: qsTr("Back")
                onClicked: wizard.back()
            }
            Item {
                Layout.fillWidth: true
            }
            FarmButton {
                objectName: "onboardingNextButton"
                text: wizard.step === wizard.stepCount - 1 ? qsTr("Finish Setup") : qsTr("Next")
                onClicked: wizard.next()
            }
        }
    }
}
