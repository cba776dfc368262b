// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The farm knowledge library: the built-in articles, narrowed by a search over their titles and
// bodies and by a row of category chips. Each article is a card that opens in place to show its
// text; any number may be open at once. Nothing is stored: the search and the chosen category last
// as long as the screen.
Page {
    id: root
    objectName: "learnScreen"

    /// The centred column of the search, the chips and the cards.
    readonly property real columnWidth: Math.min(root.width - 32, 880)
    readonly property real columnX: (root.width - root.columnWidth) / 2

    title: qsTr("Farm Knowledge Library")

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ScreenTitleBar {
        title: root.title
        // Only a screen pushed onto the shell's stack has somewhere to go back to.
        canGoBack: root.StackView.index > 0
        onBackClicked: root.StackView.view.pop()
    }

    /// Shows an article the search found: the library narrowed to its title, with its card open
    /// when it is the only one that title finds.
    function openRecord(kind: string, id: string, record: var) {
        articles.selectCategory("")
        search.text = qsTr(record.title)
        if (articles.count === 1)
            articles.setExpanded(0, true)
    }

    LearnArticleListModel {
        id: articles
        objectName: "learnArticles"
        localeController: LocaleController
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FarmTextField {
            id: search
            objectName: "learnSearchField"
            Layout.topMargin: 8
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: root.columnWidth
            leftPadding: 48
            // A hint inside the empty field, not a label that floats away.
            placeholderText: qsTr("Search articles")
            placeholderTextColor: FarmTheme.mutedText
            Accessible.name: qsTr("Search articles")
            onTextChanged: articles.searchText = search.text

            FarmIcon {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                color: FarmTheme.mutedText
            }
        }

        Flickable {
            id: chipRow
            objectName: "learnChipRow"
            Layout.topMargin: 12
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: root.columnWidth
            Layout.preferredHeight: chips.implicitHeight
            contentWidth: chips.implicitWidth
            contentHeight: chips.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            /// Scrolls the row so that `chip` is wholly in sight.
            function reveal(chip: Item) {
                if (chip.x < chipRow.contentX)
                    chipRow.contentX = chip.x
                else if (chip.x + chip.width > chipRow.contentX + chipRow.width)
                    chipRow.contentX = chip.x + chip.width - chipRow.width
            }

            Row {
                id: chips
                spacing: 8

                Repeater {
                    model: articles.categories

                    delegate: ChoiceChip {
                        id: chip

                        required property int index
                        required property string code
                        required property string label
                        required property bool selected

                        objectName: "learnChip_" + chip.index
                        text: chip.label
                        // The model decides: clicking the chosen chip keeps it chosen.
                        checkable: false
                        checked: chip.selected
                        onClicked: articles.selectCategory(chip.code)
                        // A chip reached with the keyboard comes into sight, also once its
                        // check mark has widened it.
                        onActiveFocusChanged: {
                            if (chip.activeFocus)
                                chipRow.reveal(chip)
                        }
                        onWidthChanged: {
                            if (chip.activeFocus)
                                chipRow.reveal(chip)
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8

            ListView {
                id: list
                objectName: "articleList"
                anchors.fill: parent
                clip: true
                visible: articles.count > 0
                model: articles
                spacing: 8
                topMargin: 8
                bottomMargin: 24
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: LearnArticleRow {
                    id: article
                    width: list.width
                    columnX: root.columnX
                    columnWidth: root.columnWidth
                    onToggled: articles.toggleExpanded(article.index)
                }
            }

            EmptyState {
                objectName: "learnEmptyState"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                visible: articles.count === 0
                icon: "search_off"
                title: qsTr("No articles found")
                message: qsTr("Try a different search or category.")
            }
        }
    }
}
