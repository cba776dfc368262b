// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick

// F5 anywhere in the window reloads the list the user is looking at: the first visible
// RefreshableListView under `scope` that lies within the window. Lists of screens kept alive but
// hidden, and tabs swiped out of view, are left alone, and where the keyboard focus is does not
// matter (a mouse user never gives the list the focus). Lists that are never refreshed are passed.
Shortcut {
    id: root

    /// Where to look for the list; the shell passes its whole content.
    required property Item scope

    sequence: "F5"
    context: Qt.WindowShortcut
    onActivated: {
        const list = root.showingList(root.scope)
        if (list)
            list.requestRefresh()
    }

    /// The refreshable list on screen under `item`, or null.
    function showingList(item: Item): Item {
        const window = item ? item.Window.window : null
        return window ? root._find(item, Qt.rect(0, 0, window.width, window.height)) : null
    }

    // Depth first through visible items; `view` is the part of the window left by the clipping
    // ancestors (a swiped-away tab lies outside its view's clip). Items that do not clip may have
    // children outside their own bounds, so only clipping items and the lists are measured.
    function _find(item: Item, view: rect): Item {
        if (!item.visible)
            return null
        const isList = item instanceof RefreshableListView && item.refreshEnabled
        let inner = view
        if (item.clip || isList) {
            const box = item.mapToItem(null, 0, 0, item.width, item.height)
            const left = Math.max(view.x, box.x)
            const top = Math.max(view.y, box.y)
            const right = Math.min(view.x + view.width, box.x + box.width)
            const bottom = Math.min(view.y + view.height, box.y + box.height)
            if (right <= left || bottom <= top)
                return null
            inner = Qt.rect(left, top, right - left, bottom - top)
        }
        if (isList)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = root._find(item.children[i], inner)
            if (found)
                return found
        }
        return null
    }
}
