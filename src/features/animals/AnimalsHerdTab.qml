// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// "My Animals": the farm's animals and groups by name, with species chips when there is more
// than one species, and the button that adds one. A card opens the animal form.
RecordListPage {
    id: root
    objectName: "herdTab"

    /// The list, for the screen that reloads it after the form saved or deleted.
    readonly property AnimalsListModel herd: herdModel

    /// The user asked for the form: an empty record for a new animal, else the animal's columns.
    signal formRequested(var record)

    model: herdModel
    listName: "animalList"
    loadingName: "herdLoading"
    emptyName: "herdEmptyState"
    emptyIcon: "pets"
    emptyTitle: qsTr("No animals yet")
    emptyMessage: qsTr("Add your first animal or flock, or check the Breed Database and Help Me Choose tabs for guidance.")

    AnimalsListModel {
        id: herdModel
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    header: Item {
        implicitHeight: herdModel.showSpeciesChips ? chips.implicitHeight + 8 : 0
        visible: herdModel.showSpeciesChips

        AnimalsChipRow {
            id: chips
            objectName: "herdSpeciesChips"
            width: parent.width
            chipName: "herdSpeciesChip_"
            chips: herdModel.speciesChips
            current: herdModel.speciesFilter
            onChosen: code => herdModel.speciesFilter = code
        }
    }

    delegate: Item {
        id: animal

        required property int index
        required property string name
        required property string subtitle
        required property string avatarIcon
        required property bool avatarOutlined
        required property bool isSample

        objectName: "animalCard_" + animal.index
        width: root.width
        implicitHeight: card.implicitHeight

        FarmCard {
            id: card
            x: root.columnX
            width: root.columnWidth
            topPadding: 12
            bottomPadding: 12

            RowLayout {
                spacing: 16

                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 20
                    color: Qt.rgba(FarmTheme.primary.r, FarmTheme.primary.g, FarmTheme.primary.b, 0.15)

                    FarmIcon {
                        objectName: "animalAvatar"
                        anchors.centerIn: parent
                        name: animal.avatarIcon
                        size: 22
                        // An outline symbol: only the glyph's edge is drawn.
                        color: animal.avatarOutlined ? "transparent" : FarmTheme.primary
                        style: animal.avatarOutlined ? Text.Outline : Text.Normal
                        styleColor: FarmTheme.primary
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2

                    TitleWithBadge {
                        Layout.fillWidth: true
                        titleName: "animalName"
                        badgeName: "animalSampleBadge"
                        text: animal.name
                        sample: animal.isSample
                    }
                    Text {
                        objectName: "animalSubtitle"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        visible: animal.subtitle.length > 0
                        text: animal.subtitle
                        font: FarmTheme.bodySmallFont
                        lineHeight: FarmTheme.bodySmallLineHeight
                        color: FarmTheme.mutedText
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        // The whole card opens the form, by mouse or from the keyboard.
        AbstractButton {
            id: openButton
            objectName: "animalOpenButton"
            x: card.x
            width: card.width
            height: card.height
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: animal.name
            onClicked: root.formRequested(herdModel.recordAt(animal.index))

            background: Rectangle {
                radius: FarmTheme.cardRadius
                color: "transparent"
                border.width: openButton.visualFocus ? 2 : 0
                border.color: FarmTheme.primary

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: FarmTheme.text
                    opacity: openButton.down ? 0.08 : openButton.hovered ? 0.04 : 0
                }
            }
        }
    }

    // Room below the last card for the add button.
    footer: Item {
        implicitHeight: 56
    }

    FarmButton {
        objectName: "addAnimalButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        z: 10
        visible: !herdModel.loading
        iconName: "add"
        text: qsTr("Add Animal")
        onClicked: root.formRequested({})
    }
}
