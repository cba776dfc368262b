// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// "Add Health Record": the type, a description and an optional cost. "Save" (or Enter) stores
// the record and closes; an empty description closes without storing anything. A failed save
// keeps the dialog open with what was typed. "Cancel", Escape and a click outside store nothing.
Dialog {
    id: root

    required property HealthRecordEditor editor

    objectName: "healthDialog"
    title: qsTr("Add Health Record")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    width: Math.min(440, Overlay.overlay ? Overlay.overlay.width - 32 : 440)
    padding: 24
    topPadding: 20
    bottomPadding: 8

    function _save() {
        if (root.editor.save())
            root.close()
    }

    onOpened: typeBox.forceActiveFocus()

    background: Rectangle {
        color: FarmTheme.surface
        radius: FarmTheme.cardRadius
        border.width: 1
        border.color: FarmTheme.border
    }

    header: Label {
        objectName: "dialogTitle"
        text: root.title
        font: FarmTheme.titleLargeFont
        color: FarmTheme.text
        wrapMode: Text.Wrap
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Keys.onReturnPressed: root._save()
        Keys.onEnterPressed: root._save()

        FormComboBox {
            id: typeBox
            objectName: "healthTypeBox"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Type")
            model: root.editor.typeOptions
            textRole: "label"
            valueRole: "code"
            currentIndex: root.editor.typeOptions.indexOf(root.editor.type)
            onActivated: index => root.editor.type = root.editor.typeOptions.codeAt(index)
        }
        FarmTextField {
            objectName: "healthDescriptionField"
            Layout.fillWidth: true
            label: qsTr("Description")
            text: root.editor.descriptionText
            onTextEdited: root.editor.descriptionText = text
        }
        FarmTextField {
            id: costField
            objectName: "healthCostField"
            Layout.fillWidth: true
            label: qsTr("Cost (optional)")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.editor.costText
            onTextEdited: root.editor.costText = text
            // Typing replaces what the field shows.
            onActiveFocusChanged: {
                if (costField.activeFocus)
                    costField.selectAll()
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        implicitWidth: buttons.implicitWidth + 32

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            spacing: 8

            FarmTextButton {
                objectName: "dialogCancelButton"
                text: qsTr("Cancel")
                onClicked: root.close()
                Keys.onReturnPressed: root.close()
                Keys.onEnterPressed: root.close()
            }
            FarmButton {
                objectName: "dialogConfirmButton"
                text: qsTr("Save")
                onClicked: root._save()
                Keys.onReturnPressed: root._save()
                Keys.onEnterPressed: root._save()
            }
        }
    }
}
