// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A form on a page of its own: the title bar (with a back button and the form's actions), and a
// scrolling column of at most 640 pixels, centred, holding the form's fields and then its save
// button. What follows the save button (a stored record's history) goes into `trailing`; what
// floats above the page (a snack bar) into `pageItems`.
//
//   FormPage {
//       title: qsTr("Add Soil Test"); saveText: qsTr("Save Soil Test")
//       onBackClicked: …; onSaveClicked: …
//       FarmTextField { Layout.fillWidth: true; … }
//   }
Page {
    id: root

    /// The form's fields, top to bottom (the default property).
    default property alias fields: fieldColumn.data
    /// Items below the save button.
    property alias trailing: trailingColumn.data
    /// Items over the whole page below the title bar, outside the scrolling column.
    property alias pageItems: pageLayer.data
    /// The title bar's actions (icon buttons), at its right end.
    property alias actions: titleBar.actions
    /// Whether the title bar shows a back button.
    property bool canGoBack: true
    /// The save button's text and object name.
    property string saveText
    property string saveName: "saveButton"

    /// The back button was clicked.
    signal backClicked()
    /// The save button was clicked.
    signal saveClicked()

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ScreenTitleBar {
        id: titleBar
        title: root.title
        canGoBack: root.canGoBack
        onBackClicked: root.backClicked()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: 24
            width: Math.min(flick.width - 32, 640)
            spacing: 16

            ColumnLayout {
                id: fieldColumn
                Layout.fillWidth: true
                spacing: 16
            }
            FarmButton {
                objectName: root.saveName
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: root.saveText
                onClicked: root.saveClicked()
            }
            ColumnLayout {
                id: trailingColumn
                Layout.fillWidth: true
                visible: trailingColumn.children.length > 0
                spacing: 16
            }
        }
    }

    Item {
        id: pageLayer
        anchors.fill: parent
    }
}
