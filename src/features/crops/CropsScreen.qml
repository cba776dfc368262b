// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// "Crops & Garden": the farm's crop plans, narrowed by a row of category chips. A crop opens its
// detail screen, where plantings and harvests are recorded; "Add Crop" opens the crop form. Both
// open over the list and return to it: the list reloads whenever the detail screen closes, and
// after the form saved.
Item {
    id: root
    objectName: "cropsScreen"

    /// Opens the crop form: for a new crop (`record` empty) or for the crop of `record`.
    function openForm(record) {
        if (record && Object.keys(record).length > 0)
            cropEditor.openCrop(record)
        else
            cropEditor.openNew()
        pages.push(formPage)
        // Keys go to the form now (Tab starts there; Escape leaves it).
        pages.currentItem.forceActiveFocus()
    }

    /// Closes the page on top; the keys go to the one below.
    function closeTop() {
        pages.pop()
        pages.currentItem.forceActiveFocus()
    }

    /// Opens the detail screen of the crop of `record`.
    function openDetail(record) {
        pages.push(detailPage, { crop: record })
        // Keys go to the detail screen now (Tab starts there; Escape leaves it).
        pages.currentItem.forceActiveFocus()
    }

    /// Shows a record the search found: a crop, or the crop of a planting or harvest, on its
    /// detail screen.
    function openRecord(kind: string, id: string, record: var) {
        pages.pop(null, StackView.Immediate)
        root.openDetail(record)
    }

    /// The form is done. A crop saved from the list shows there at once; one edited from its
    /// detail screen shows there (the detail screen follows the editor), and in the list once that
    /// screen closes.
    function formFinished(saved: bool) {
        root.closeTop()
        if (saved && pages.depth === 1)
            crops.load()
    }

    CropsListModel {
        id: crops
        objectName: "cropListModel"
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    CropsEditor {
        id: cropEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    StackView {
        id: pages
        objectName: "cropsPages"
        anchors.fill: parent
        initialItem: listPage

        // Escape leaves an open detail screen or form first; with none, the shell decides.
        Keys.onEscapePressed: event => {
            if (pages.depth > 1)
                root.closeTop()
            else
                event.accepted = false
        }
    }

    Page {
        id: listPage

        title: qsTr("Crops & Garden")

        background: Rectangle {
            color: FarmTheme.surface
        }

        // While the first load runs, only the progress indicator shows.
        header: ScreenTitleBar {
            visible: !crops.loading
            title: listPage.title
            // Only a screen pushed onto the shell's stack has somewhere to go back to.
            canGoBack: root.StackView.index > 0
            onBackClicked: root.StackView.view.pop()
        }

        RecordListPage {
            id: list
            anchors.fill: parent
            model: crops
            listName: "cropList"
            loadingName: "cropsLoading"
            emptyName: "cropsEmptyState"
            empty: crops.totalCount === 0
            bottomSpace: 88
            emptyIcon: "eco"
            emptyTitle: qsTr("No crops planned yet")
            emptyMessage: qsTr("Add vegetables, herbs, fruit or pasture crops to start planning your garden.")

            // Every category, whatever crops exist; a category without crops shows no cards.
            header: Flickable {
                objectName: "cropChipRow"
                visible: crops.totalCount > 0
                implicitHeight: visible ? chipRow.implicitHeight + 8 : 0
                height: implicitHeight
                contentWidth: chipRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: chipRow
                    spacing: 8

                    CropsFilterChip {
                        objectName: "cropChip_all"
                        text: qsTr("All")
                        code: ""
                    }
                    Repeater {
                        model: crops.categoryOptions

                        delegate: CropsFilterChip {
                            id: categoryChip

                            required property string label

                            objectName: "cropChip_" + categoryChip.code
                            text: categoryChip.label
                        }
                    }
                }
            }

            delegate: Item {
                id: crop

                required property int index
                required property string name
                required property string subtitle
                required property bool isSample

                width: list.width
                implicitHeight: card.implicitHeight

                AbstractButton {
                    id: card
                    objectName: "cropCard_" + crop.index
                    x: list.columnX
                    width: list.columnWidth
                    padding: 16
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    text: crop.name
                    Accessible.role: Accessible.Button
                    Accessible.name: crop.name
                    Accessible.description: crop.subtitle
                    Keys.onReturnPressed: card.clicked()
                    Keys.onEnterPressed: card.clicked()
                    onClicked: root.openDetail(crops.recordAt(crop.index))

                    background: Rectangle {
                        color: FarmTheme.card
                        radius: FarmTheme.cardRadius
                        border.width: card.visualFocus ? 2 : 1
                        border.color: card.visualFocus ? FarmTheme.primary : FarmTheme.border

                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: FarmTheme.text
                            opacity: card.down ? 0.08 : card.hovered ? 0.04 : 0
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 16

                        FarmIcon {
                            name: "eco"
                            size: 28
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            spacing: 2

                            TitleWithBadge {
                                Layout.fillWidth: true
                                titleName: "cropName"
                                badgeName: "cropSampleBadge"
                                text: crop.name
                                sample: crop.isSample
                            }
                            Text {
                                objectName: "cropSubtitle"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: crop.subtitle
                                font: FarmTheme.bodySmallFont
                                lineHeight: FarmTheme.bodySmallLineHeight
                                color: FarmTheme.mutedText
                                wrapMode: Text.Wrap
                            }
                        }
                        FarmIcon {
                            name: "chevron_right"
                            color: FarmTheme.mutedText
                        }
                    }
                }
            }
        }

        FloatingAddButton {
            objectName: "addCropButton"
            visible: !crops.loading
            text: qsTr("Add Crop")
            onClicked: root.openForm({})
        }
    }

    Component {
        id: detailPage

        CropsDetailScreen {
            id: detailScreen

            onEditRequested: record => root.openForm(record)
            onCloseRequested: root.closeTop()
            // However it was closed, the list shows what is stored now.
            StackView.onRemoved: crops.load()

            Connections {
                target: cropEditor

                function onSaved() {
                    detailScreen.cropEdited()
                }
            }
        }
    }

    Component {
        id: formPage

        CropsForm {
            editor: cropEditor
            onFinished: saved => root.formFinished(saved)
        }
    }

    FarmSnackBar {
        objectName: "cropsSnackBar"
    }

    // A category chip: selected while the list shows that category ("All": no category). Clicking
    // chooses it; clicking the chosen one keeps it chosen.
    component CropsFilterChip: ChoiceChip {
        id: chip

        required property string code

        checkable: false
        checked: crops.filter === chip.code
        onClicked: {
            crops.filter = chip.code
            // Enter toggles the chip itself; the filter decides what it shows.
            chip.checked = Qt.binding(() => crops.filter === chip.code)
        }
    }
}
