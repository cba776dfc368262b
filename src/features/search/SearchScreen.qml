// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// The search over every kind of record, opened over the shell from any screen. The field keeps
// the keyboard: typing searches at once, Up and Down move through the results, Enter opens the
// chosen one (the first when none is chosen) and Escape closes the search. Results are grouped by
// kind under headings; a click opens a result too.
Page {
    id: root
    objectName: "searchScreen"

    /// A result was chosen: `opening` is what SearchListModel.openingOf gives.
    signal recordRequested(var opening)

    /// The results, for the shell and for tests.
    readonly property SearchListModel results: results

    /// Opens the result at `row`, if its record can still be read.
    function openRow(row: int) {
        const opening = results.openingOf(row)
        if (opening)
            root.recordRequested(opening)
    }

    /// Gives the keys to the search field, its text selected so that typing starts a new search.
    function focusField() {
        field.forceActiveFocus()
        field.selectAll()
    }

    title: qsTr("Search")

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ToolBar {
        objectName: "searchBar"
        Material.elevation: 0
        background: Rectangle {
            implicitHeight: 72
            color: FarmTheme.surface
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 12
            spacing: 8

            FarmIconButton {
                objectName: "searchBackButton"
                iconName: "arrow_back"
                iconColor: FarmTheme.text
                toolTip: qsTr("Close search")
                onClicked: root.StackView.view.pop()
            }
            // The clear button sits over the field's end, beside it in the tree, so that the
            // field's own pointer handling never takes its clicks.
            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: FarmTheme.columnMaxWidth
                Layout.maximumWidth: FarmTheme.columnMaxWidth
                // In line with the results' column once the window is wider than it.
                Layout.leftMargin: Math.max(0, FarmTheme.columnX(root.width, FarmTheme.columnMaxWidth) - 52)
                implicitHeight: field.implicitHeight

                FarmTextField {
                    id: field
                    objectName: "searchField"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 48
                    rightPadding: clearButton.visible ? 48 : 16
                    focus: true
                    // A hint inside the empty field, not a label that floats away.
                    placeholderText: qsTr("Search your farm records")
                    placeholderTextColor: FarmTheme.mutedText
                    Accessible.name: qsTr("Search your farm records")
                    Accessible.role: Accessible.EditableText
                    onTextChanged: {
                        results.query = field.text
                        list.currentIndex = -1
                    }

                    Keys.onDownPressed: list.currentIndex = Math.min(list.currentIndex + 1, list.count - 1)
                    Keys.onUpPressed: list.currentIndex = Math.max(list.currentIndex - 1, -1)
                    Keys.onReturnPressed: root.openRow(Math.max(list.currentIndex, 0))
                    Keys.onEnterPressed: root.openRow(Math.max(list.currentIndex, 0))

                    FarmIcon {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        name: "search"
                        color: FarmTheme.mutedText
                    }
                }

                FarmIconButton {
                    id: clearButton
                    objectName: "searchClearButton"
                    anchors.right: field.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: field.verticalCenter
                    visible: field.length > 0
                    focusPolicy: Qt.TabFocus
                    iconName: "close"
                    iconColor: FarmTheme.mutedText
                    toolTip: qsTr("Clear search")
                    onClicked: {
                        field.clear()
                        field.forceActiveFocus()
                    }
                }
            }
            // What a wide window has left beside the field.
            Item {
                Layout.fillWidth: true
                visible: root.width > FarmTheme.columnMaxWidth + 120
            }
        }
    }

    SearchListModel {
        id: results
        objectName: "searchResults"
        farmState: FarmState
        localeController: LocaleController
        highlightColor: FarmTheme.primary
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    // The list's delegates come from this file, whose components Qt 6.4 can instantiate only once
    // the file's object is complete: the list gets its model then.
    property bool _completed: false

    Component.onCompleted: {
        root._completed = true
        field.forceActiveFocus()
    }

    ListView {
        id: list
        objectName: "searchResultList"
        anchors.fill: parent
        clip: true
        visible: results.count > 0
        model: root._completed ? results : null
        currentIndex: -1
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        topMargin: 8
        bottomMargin: 24
        highlightMoveDuration: 0
        // The result chosen with the arrow keys stays in sight.
        onCurrentIndexChanged: {
            if (list.currentIndex >= 0)
                list.positionViewAtIndex(list.currentIndex, ListView.Contain)
        }
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Search results")

        section.property: "kindLabel"
        // The list builds its headings in a context of its own, which Qt 6.4 refuses for components
        // bound to this file: they come from their own file instead. The list owns the component,
        // so the garbage collector leaves it alone.
        section.delegate: Qt.createComponent("SearchSectionHeading.qml", Component.PreferSynchronous, list)

        delegate: SearchResultRow {
            id: result
            onClicked: root.openRow(result.index)
        }
    }

    // Before a word is typed: what the search covers.
    EmptyState {
        objectName: "searchHint"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 48
        visible: !results.searched
        icon: "search"
        title: qsTr("Search your farm")
        message: qsTr("Find animals, crops, money, supplies, chores, events and library articles by any word they contain.")
    }

    EmptyState {
        objectName: "searchEmptyState"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 48
        visible: results.searched && results.count === 0 && !results.loading
        icon: "search_off"
        title: results.noResultsText
        message: qsTr("Check the spelling or try fewer or shorter words.")
    }

    FarmSnackBar {
        objectName: "searchSnackBar"
    }
}
