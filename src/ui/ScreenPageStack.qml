// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The pages of a screen that opens forms and detail pages over its first page. A page opened with
// open() takes the keys (Tab starts there; Escape leaves it); Escape closes the page on top, and
// with only the first page left it is the shell's to handle.
StackView {
    id: root

    /// Pushes `page` (a component, built with `properties`) and gives it the keys.
    function open(page: var, properties: var) {
        root.push(page, properties ?? {})
        root.currentItem.forceActiveFocus()
    }

    /// Closes the page on top; the keys go to the one below.
    function closeTop() {
        root.pop()
        root.currentItem.forceActiveFocus()
    }

    Keys.onEscapePressed: event => {
        if (root.depth > 1)
            root.closeTop()
        else
            event.accepted = false
    }
}
