// SPDX-License-Identifier: GPL-3.0-or-later
// Not bound to the file: the list builds the header and footer slots below in contexts of their own.
import QtQuick
import QtQuick.Controls
import Tillory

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
    /// Shown above the rows, in the column. An item, not a component: the list places it in a slot
    /// of its own, so the file that declares it keeps its ids.
    property Item header
    /// Shown below the rows (and below the empty state), in the column.
    property Item footer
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
    readonly property real columnWidth: FarmTheme.columnWidth(root.width, root.maxColumnWidth)
    readonly property real columnX: FarmTheme.columnX(root.width, root.maxColumnWidth)
    readonly property ListView list: list

    // The rows and the header and footer parts come from the file that uses this page, whose
    // components can be instantiated only once that file's object is complete (Qt 6.4 reports
    // them "not ready" before): the list gets its model, header and footer then.
    property bool _completed: false

    /// Scrolls back to the very top: the blank space above the header included, which the list's
    /// own positionViewAtBeginning() leaves out.
    function scrollToTop() {
        list.positionViewAtBeginning()
        list.contentY = list.originY - list.topMargin
    }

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

    // Qt 6.4 refuses to build a component bound to its file in a context other than its own, as
    // the list does for its header and footer; so this file is not bound, and each slot finds its
    // page through the list that holds it.
    Component {
        id: listHeader

        Item {
            id: headerSlot

            readonly property RecordListPage page: headerSlot.ListView.view?.parent as RecordListPage
            readonly property Item content: headerSlot.page?.header ?? null

            width: headerSlot.ListView.view?.width ?? 0
            implicitHeight: headerSlot.content?.implicitHeight ?? 0

            Item {
                id: headerHolder
                x: headerSlot.page?.columnX ?? 0
                width: headerSlot.page?.columnWidth ?? 0
                height: headerSlot.height
            }
            Binding {
                target: headerSlot.content
                property: "parent"
                value: headerHolder
            }
            Binding {
                target: headerSlot.content
                property: "width"
                value: headerHolder.width
            }
        }
    }

    Component {
        id: listFooter

        Column {
            id: footerSlot

            readonly property RecordListPage page: footerSlot.ListView.view?.parent as RecordListPage
            readonly property Item content: footerSlot.page?.footer ?? null

            width: footerSlot.ListView.view?.width ?? 0
            spacing: 16

            EmptyState {
                objectName: footerSlot.page?.emptyName ?? ""
                width: footerSlot.width
                visible: footerSlot.page?.empty ?? false
                icon: footerSlot.page?.emptyIcon ?? ""
                title: footerSlot.page?.emptyTitle ?? ""
                message: footerSlot.page?.emptyMessage ?? ""
            }
            Item {
                id: footerHolder
                x: footerSlot.page?.columnX ?? 0
                width: footerSlot.page?.columnWidth ?? 0
                implicitHeight: footerSlot.content?.implicitHeight ?? 0
            }
            Binding {
                target: footerSlot.content
                property: "parent"
                value: footerHolder
            }
            Binding {
                target: footerSlot.content
                property: "width"
                value: footerHolder.width
            }
        }
    }
}
