// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A screen: its title bar over the surface colour, the title in line with the screen's column of
// cards at every width. Opened on top of the shell, the title bar offers the way back.
Page {
    id: root

    /// Whether there is a screen to go back to: by default, when this page was pushed onto a stack.
    property bool canGoBack: root.StackView.index > 0
    /// The stack that the back button pops; a screen that holds this page inside a stack of its
    /// own passes the shell's.
    property var backStack: root.StackView.view
    /// The title bar's actions (icon buttons) at its right end.
    property alias actions: titleBar.actions
    /// Whether the title bar shows (a screen may hide it while its first load runs).
    property alias titleBarVisible: titleBar.visible

    /// The back button was clicked (before `backStack`, if any, is popped).
    signal backClicked()

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ScreenTitleBar {
        id: titleBar
        title: root.title
        canGoBack: root.canGoBack
        onBackClicked: {
            root.backClicked()
            if (root.backStack)
                root.backStack.pop()
        }
    }
}
