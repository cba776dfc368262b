// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The top-level frame around the screens: a bottom bar on narrow windows, a navigation rail on
// wider ones (extended from 1200 pixels). Every screen of the active destination list stays alive
// in a stack of which only the selected one is shown. Screens opened from "More" go full screen
// on top, with a way back.
Item {
    id: root
    objectName: "mainShell"

    // The file of each destination's screen, by its key. Screens are loaded by file, so that a
    // screen's code is read and compiled only when the screen is first shown, not with the shell.
    readonly property var screens: ({
        "dashboard": "DashboardScreen.qml",
        "property": "PropertyScreen.qml",
        "animals": "AnimalsScreen.qml",
        "crops": "CropsScreen.qml",
        "calendar": "CalendarScreen.qml",
        "finances": "FinancesScreen.qml",
        "inventory": "InventoryScreen.qml",
        "learn": "LearnScreen.qml",
        "settings": "SettingsScreen.qml",
        "more": "MoreScreen.qml",
        // Screens that other screens open over the shell by key.
        "farmProfile": "PropertyProfileForm.qml",
        "about": "SettingsAboutLegalScreen.qml",
        "search": "SearchScreen.qml"
    })

    /// Opens a new instance of a destination's screen over the whole shell.
    function openFullScreen(key: string) {
        root.wire(stack.push(Qt.resolvedUrl(root.screens[key])))
        stack.forceActiveFocus()
    }

    /// Lets a screen that opens others by key (the More list, the settings) do so.
    function wire(screen: var) {
        const request = screen ? screen.openRequested : undefined
        if (request)
            request.connect(root.openFullScreen)
        const found = screen ? screen.recordRequested : undefined
        if (found)
            found.connect(root.openRecord)
    }

    /// Opens the search over whatever is showing; when it is already open, its field takes the keys.
    function openSearch() {
        if (stack.currentItem && stack.currentItem.objectName === "searchScreen")
            root.focusSearch(stack.currentItem)
        else
            root.openFullScreen("search")
    }

    function focusSearch(screen: var) {
        screen.focusField()
    }

    /// Shows a record the search found where it lives: the search and any screen opened over the
    /// frame close, the record's destination is selected (or, when the bar has no room for it,
    /// opened on top) and that screen opens the record (`opening` as SearchListModel.openingOf
    /// gives it).
    function openRecord(opening: var) {
        stack.pop(null)
        const key = opening.destination
        const position = shell.destinations.rowOf(key)
        let screen = null
        if (position >= 0) {
            shell.select(position)
            screen = (destinationScreens.itemAt(position) as Loader).item
        }
        if (!screen) {
            screen = stack.push(Qt.resolvedUrl(root.screens[key]))
            root.wire(screen)
        }
        root.showRecord(screen, opening)
    }

    /// Hands a found record to the screen that shows it.
    function showRecord(screen: var, opening: var) {
        if (screen && screen.openRecord)
            screen.openRecord(opening.kind, opening.id, opening.record)
    }

    MainShellModel {
        id: shell
        width: root.width
        localeController: LocaleController
        // The destination shown last is shown again at the next start.
        remembersDestination: true
    }

    StackView {
        id: stack
        objectName: "shellStack"
        anchors.fill: parent
        focus: true
        initialItem: frame

        Keys.onEscapePressed: event => stack.goBack(event)
        Keys.onBackPressed: event => stack.goBack(event)

        function goBack(event: KeyEvent) {
            if (stack.depth > 1)
                stack.pop()
            else
                event.accepted = false
        }
    }

    // The search opens from anywhere, wherever the keyboard focus is.
    Shortcut {
        sequences: ["Ctrl+F", "Ctrl+K"]
        context: Qt.ApplicationShortcut
        onActivated: root.openSearch()
    }

    // F5 reloads the list of the screen on top, wherever the keyboard focus is.
    RefreshShortcut {
        scope: stack.currentItem
    }

    Item {
        id: frame

        RowLayout {
            anchors.fill: parent
            spacing: 0

            // A repeater of at most one builds the rail and the bar: a Loader would build them in a
            // context of their own, which Qt 6.4 refuses for components bound to this file.
            Repeater {
                model: shell.layout !== MainShellModel.BottomBar ? 1 : 0
                delegate: rail
            }
            Rectangle {
                objectName: "navDivider"
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                visible: shell.layout !== MainShellModel.BottomBar
                color: FarmTheme.border
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                StackLayout {
                    objectName: "shellContent"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: shell.currentIndex

                    Repeater {
                        id: destinationScreens
                        model: shell.destinations
                        // A screen is built the first time it is shown and kept alive after.
                        delegate: Loader {
                            id: destinationScreen

                            required property string key
                            required property int index
                            readonly property bool current: destinationScreen.index === shell.currentIndex
                            property bool visited: false

                            objectName: "screen_" + destinationScreen.key
                            active: destinationScreen.visited || destinationScreen.current
                            source: root.screens[destinationScreen.key]
                            onLoaded: root.wire(destinationScreen.item)
                            onCurrentChanged: {
                                if (destinationScreen.current)
                                    destinationScreen.visited = true
                            }
                        }
                    }
                }
                Repeater {
                    model: shell.layout === MainShellModel.BottomBar ? 1 : 0
                    delegate: bottomBar
                }
            }
        }
    }

    // Every deletion is announced here with a way to take it back, whichever screen made it and
    // even when that screen has closed (a deleted animal's form).
    property int _shownUndoOffer: -1

    FarmSnackBar {
        id: undoBar
        objectName: "undoSnackBar"
        anchors.bottomMargin: shell.layout === MainShellModel.BottomBar && stack.depth === 1 ? 80 : 0
        onActionTriggered: DeletionUndo.undo()
        onActionExpired: DeletionUndo.dismiss(root._shownUndoOffer)
    }

    Connections {
        target: DeletionUndo

        function onOffered(message: string, offer: int) {
            // The message it replaces expires first, under its own number.
            undoBar.showWithAction(message, qsTr("Undo"))
            root._shownUndoOffer = offer
        }
        function onUndone(message: string) {
            undoBar.show(message)
        }
        function onFailed(message: string) {
            undoBar.show(message)
        }
        function onWithdrawn() {
            // The farm's data was replaced: an Undo still on screen would have nothing to go back to.
            if (undoBar.actionText !== "")
                undoBar.hide()
        }
    }

    // A failed automatic backup is told once, whichever screen is showing; it is tried again the
    // next day.
    Connections {
        target: AutoBackup

        function onFailed(message: string) {
            undoBar.show(message)
        }
    }

    // Ctrl+Z takes the announced deletion back; a focused text field keeps Ctrl+Z for its text.
    Shortcut {
        sequences: [StandardKey.Undo] // qmllint disable unqualified
        enabled: undoBar.actionText !== ""
        onActivated: undoBar.triggerAction()
    }

    Component {
        id: rail

        Rectangle {
            objectName: "navRail"
            Layout.fillHeight: true
            readonly property bool extended: shell.layout === MainShellModel.ExtendedRail
            implicitWidth: extended ? 220 : 88
            color: FarmTheme.card

            Flickable {
                anchors.fill: parent
                contentHeight: railColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: railColumn
                    width: parent.width
                    spacing: 4

                    // The farm emblem: 32 pixels with 16 above and below.
                    Item {
                        width: parent.width
                        height: 64
                        FarmIcon {
                            objectName: "navEmblem"
                            x: shell.layout === MainShellModel.ExtendedRail ? 28 : (parent.width - width) / 2
                            anchors.verticalCenter: parent.verticalCenter
                            name: "agriculture"
                            size: 32
                            color: FarmTheme.primary
                        }
                    }
                    SearchButton {
                        width: railColumn.width
                        mode: shell.layout
                    }
                    Repeater {
                        model: shell.destinations
                        delegate: NavButton {
                            id: railButton
                            width: railColumn.width
                            mode: shell.layout
                            checked: railButton.index === shell.currentIndex
                            onClicked: shell.select(railButton.index)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: bottomBar

        Rectangle {
            objectName: "bottomBar"
            Layout.fillWidth: true
            implicitHeight: 80
            color: FarmTheme.card

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Repeater {
                    model: shell.destinations
                    delegate: NavButton {
                        id: barButton
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        mode: MainShellModel.BottomBar
                        checked: barButton.index === shell.currentIndex
                        onClicked: shell.select(barButton.index)
                    }
                }
                SearchButton {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    mode: MainShellModel.BottomBar
                }
            }
        }
    }

    // The way into the search, in the bar or the rail beside the destinations.
    component SearchButton: NavButton {
        objectName: "navSearch"
        index: -1
        label: qsTr("Search")
        iconName: "search"
        selectedIconName: "search"
        checked: false
        Accessible.role: Accessible.Button
        onClicked: root.openSearch()
    }

    // One destination in the bar or the rail: the icon in a pill that marks the selection, and the
    // label under it (bar, collapsed rail) or beside it (extended rail).
    component NavButton: AbstractButton {
        id: navButton

        required property int index
        required property string label
        required property string iconName
        required property string selectedIconName
        property int mode: MainShellModel.BottomBar
        readonly property bool beside: navButton.mode === MainShellModel.ExtendedRail
        // The pill's top while the label is under it. The height below is computed from it, not
        // from the label's place, which follows the height while the label is beside the pill.
        readonly property real pillTop: navButton.mode === MainShellModel.BottomBar ? 12 : 6

        objectName: "nav_" + navButton.index
        text: navButton.label
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.PageTab
        Accessible.name: navButton.label
        Keys.onReturnPressed: navButton.clicked()
        Keys.onEnterPressed: navButton.clicked()
        // Room for a label that wraps onto a second line under the icon.
        implicitHeight: navButton.beside ? 56 : Math.max(navButton.mode === MainShellModel.BottomBar ? 80 : 72,
                                                           navButton.pillTop + 32 + 4 + caption.height + 6)

        background: null

        Rectangle {
            id: pill
            x: navButton.beside ? 12 : (navButton.width - width) / 2
            y: navButton.beside ? (navButton.height - height) / 2 : navButton.pillTop
            width: navButton.beside ? navButton.width - 24 : navButton.mode === MainShellModel.BottomBar ? 64 : 56
            height: navButton.beside ? 48 : 32
            radius: height / 2
            color: navButton.checked ? Qt.rgba(FarmTheme.primary.r, FarmTheme.primary.g, FarmTheme.primary.b, 0.18)
                 : navButton.hovered || navButton.visualFocus ? Qt.rgba(FarmTheme.text.r, FarmTheme.text.g, FarmTheme.text.b, 0.08)
                 : "transparent"

            FocusRing {
                shown: navButton.visualFocus
                innerRadius: pill.radius
            }
        }
        FarmIcon {
            id: glyph
            objectName: navButton.objectName + "_icon"
            x: navButton.beside ? pill.x + 16 : pill.x + (pill.width - width) / 2
            anchors.verticalCenter: pill.verticalCenter
            name: navButton.checked ? navButton.selectedIconName : navButton.iconName
            color: navButton.checked ? FarmTheme.primary : FarmTheme.text
        }
        Label {
            id: caption
            objectName: navButton.objectName + "_label"
            textFormat: Text.PlainText
            x: navButton.beside ? glyph.x + glyph.width + 12 : 4
            y: navButton.beside ? (navButton.height - height) / 2 : pill.y + pill.height + 4
            width: navButton.beside ? pill.x + pill.width - x - 12 : navButton.width - 8
            horizontalAlignment: navButton.beside ? Text.AlignLeft : Text.AlignHCenter
            text: navButton.label
            color: navButton.checked ? FarmTheme.primary : FarmTheme.mutedText
            font.pixelSize: navButton.beside ? FarmTheme.labelLarge : FarmTheme.labelSmall
            font.weight: navButton.checked ? Font.DemiBold : Font.Normal
            wrapMode: navButton.beside ? Text.NoWrap : Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
