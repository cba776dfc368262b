// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Tillory

// Components of this file are instantiated by a Loader, a StackView or a list of another file,
// which Qt 6.4 refuses for components bound to their file ("pragma ComponentBehavior: Bound"), so
// they reach the file's ids unbound, and the linter is told so.
// qmllint disable unqualified

// A screen or tab that lists records: a centred progress indicator until the first load has
// ended, then the rows in a centred column with pull-to-refresh and F5, an optional header and
// footer in the same column, and the empty state while there are no rows. The page asks its
// model to load after its first frame.
Item {
    id: root

    /// The rows, with their loading flag and count.
    required property FarmListModel model
    /// One row; it gets the page's width (`root.width`) and places its card at `columnX` with
    /// the width `columnWidth`.
    property Component delegate
    /// Shown above the rows, in the column.
    property Component header
    /// Shown below the rows (and below the empty state), in the column.
    property Component footer
    /// Whether the empty state shows: by default while there are no rows.
    property bool empty: root.model.count === 0
    /// Blank space after the last row, so that a floating button does not cover it.
    property real bottomSpace: 24
    property string emptyIcon
    property string emptyTitle
    property string emptyMessage
    /// The object names of the list, its progress indicator and its empty state, for tests.
    property string listName: "recordList"
    property string loadingName: "recordListLoading"
    property string emptyName: "recordListEmptyState"
    /// False for a list that is never reloaded by pull-to-refresh or F5.
    property bool refreshable: true
    /// The widest the column grows on a wide window.
    property real maxColumnWidth: FarmTheme.columnMaxWidth
    readonly property real columnWidth: Math.min(root.width - 32, root.maxColumnWidth)
    readonly property real columnX: FarmTheme.columnX(root.width, root.maxColumnWidth)
    readonly property ListView list: list

    // The rows and the header and footer parts come from the file that uses this page, whose
    // components can be instantiated only once that file's object is complete (Qt 6.4 reports
    // them "not ready" before): the list gets its model, header and footer then.
    property bool _completed: false

    Component.onCompleted: {
        root._completed = true
        root.model.loadSoon()
    }

    BusyIndicator {
        objectName: root.loadingName
        anchors.centerIn: parent
        visible: root.model.loading
        running: visible
    }

    RefreshableListView {
        id: list
        objectName: root.listName
        anchors.fill: parent
        clip: true
        refreshEnabled: root.refreshable
        visible: !root.model.loading
        model: root._completed ? root.model : null
        delegate: root.delegate
        spacing: 8
        topMargin: 16
        bottomMargin: root.bottomSpace
        onRefresh: root.model.load()

        header: root._completed ? listHeader : null
        footer: root._completed ? listFooter : null
    }

    Component {
        id: listHeader

        Item {
            width: list.width
            implicitHeight: headerLoader.implicitHeight

            Loader {
                id: headerLoader
                x: root.columnX
                width: root.columnWidth
                sourceComponent: root.header
            }
        }
    }

    Component {
        id: listFooter

        Column {
            width: list.width
            spacing: 16

            EmptyState {
                objectName: root.emptyName
                width: parent.width
                visible: root.empty
                icon: root.emptyIcon
                title: root.emptyTitle
                message: root.emptyMessage
            }
            Loader {
                x: root.columnX
                width: root.columnWidth
                sourceComponent: root.footer
            }
        }
    }
}
