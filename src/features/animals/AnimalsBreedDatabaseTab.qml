// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// "Breed Database": the breed catalogue one species at a time, chickens with their quick
// filters, each breed on a card that expands to its characteristics. Nothing here is stored.
RecordListPage {
    id: root
    objectName: "breedsTab"

    model: breeds
    listName: "breedList"
    loadingName: "breedsLoading"
    emptyName: "breedsEmptyState"
    emptyIcon: "search_off"
    emptyTitle: qsTr("No breeds match this filter")
    emptyMessage: qsTr("Try a different filter.")

    AnimalsBreedListModel {
        id: breeds
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    // The header's height settles only once its texts are laid out at the list's width; the list
    // then starts at its top again instead of keeping the first card in place.
    Connections {
        target: breeds
        function onLoadingChanged() {
            toTop.restart()
        }
    }
    // Once the current events are handled, as the header's layout needs them.
    Timer {
        id: toTop
        interval: 0
        onTriggered: root.list.positionViewAtBeginning()
    }

    header: ColumnLayout {
        spacing: 8

        AnimalsChipRow {
            objectName: "breedSpeciesChips"
            Layout.fillWidth: true
            chipName: "breedSpeciesChip_"
            chips: breeds.speciesChips
            current: breeds.species
            onChosen: code => breeds.species = code
        }
        AnimalsChipRow {
            objectName: "breedFilterChips"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            visible: breeds.showFilters
            chipName: "breedFilterChip_"
            chips: breeds.filterChips
            current: breeds.filter
            onChosen: code => breeds.filter = code
        }
    }

    delegate: Item {
        id: breed

        required property int index
        required property string name
        required property string summary
        required property var detailRows

        property bool expanded: false

        width: root.width
        implicitHeight: card.implicitHeight

        FarmCard {
            id: card
            objectName: "breedCard_" + breed.index
            x: root.columnX
            width: root.columnWidth
            padding: 0

            ColumnLayout {
                spacing: 0

                AbstractButton {
                    id: toggle
                    objectName: "breedCardToggle"
                    Layout.fillWidth: true
                    padding: 16
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: breed.name
                    Accessible.description: breed.summary
                    onClicked: breed.expanded = !breed.expanded

                    background: Rectangle {
                        radius: FarmTheme.cardRadius
                        color: "transparent"
                        border.width: toggle.visualFocus ? 2 : 0
                        border.color: FarmTheme.primary

                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: FarmTheme.text
                            opacity: toggle.down ? 0.08 : toggle.hovered ? 0.04 : 0
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 12

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Text {
                                objectName: "breedName"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: breed.name
                                font: FarmTheme.titleMediumFont
                                color: FarmTheme.text
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: "breedSummary"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                visible: breed.summary.length > 0
                                text: breed.summary
                                font: FarmTheme.bodySmallFont
                                lineHeight: FarmTheme.bodySmallLineHeight
                                color: FarmTheme.mutedText
                                wrapMode: Text.Wrap
                            }
                        }
                        FarmIcon {
                            name: breed.expanded ? "expand_less" : "expand_more"
                            color: FarmTheme.mutedText
                        }
                    }
                }

                ColumnLayout {
                    objectName: "breedDetails"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 16
                    visible: breed.expanded
                    spacing: 6

                    Repeater {
                        model: breed.expanded ? breed.detailRows : []

                        delegate: Item {
                            id: detail

                            required property int index
                            required property var modelData

                            objectName: "breedRow_" + detail.index
                            Layout.fillWidth: true
                            implicitHeight: detail.modelData.isRating ? ratingRow.implicitHeight : textRow.implicitHeight

                            Text {
                                id: textRow
                                objectName: "breedRowText"
                                width: parent.width
                                visible: !detail.modelData.isRating
                                text: detail.modelData.styledText
                                textFormat: Text.StyledText
                                font: FarmTheme.bodyMediumFont
                                lineHeight: FarmTheme.bodyLineHeight
                                color: FarmTheme.text
                                wrapMode: Text.Wrap
                            }
                            RowLayout {
                                id: ratingRow
                                width: parent.width
                                visible: detail.modelData.isRating
                                spacing: 8
                                Accessible.role: Accessible.StaticText
                                Accessible.name: detail.modelData.label + ": " + detail.modelData.rating + "/5"

                                Text {
                                    objectName: "breedRatingLabel"
                                    textFormat: Text.PlainText
                                    Layout.preferredWidth: 180
                                    text: detail.modelData.label
                                    font.family: FarmTheme.fontFamily
                                    font.pixelSize: FarmTheme.bodyMedium
                                    font.bold: true
                                    color: FarmTheme.text
                                    elide: Text.ElideRight
                                }
                                Row {
                                    objectName: "breedRatingDots"
                                    spacing: 4

                                    Repeater {
                                        model: 5

                                        delegate: Rectangle {
                                            id: dot

                                            required property int index

                                            // Filled up to the rating, hollow after it.
                                            readonly property bool filled: detail.modelData.rating >= dot.index + 1

                                            width: 12
                                            height: 12
                                            radius: 6
                                            color: dot.filled ? FarmTheme.primary : "transparent"
                                            border.width: 1.5
                                            border.color: FarmTheme.primary
                                        }
                                    }
                                }
                                Item {
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "breedSmallPrint"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        text: qsTr("Typical range based on general breed characteristics — actual results vary with nutrition, health, climate and management.")
                        font: FarmTheme.bodySmallFont
                        color: FarmTheme.mutedText
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
