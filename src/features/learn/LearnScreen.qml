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
FarmScreen {
    id: root
    objectName: "learnScreen"

    /// The centred column of the search, the chips and the cards.
    readonly property real columnWidth: FarmTheme.columnWidth(root.width, FarmTheme.columnMaxWidth)
    readonly property real columnX: FarmTheme.columnX(root.width, FarmTheme.columnMaxWidth)

    title: qsTr("Farm Knowledge Library")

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

        ChipRow {
            objectName: "learnChipRow"
            Layout.topMargin: FarmTheme.chipRowSpacing
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: root.columnWidth

            Repeater {
                model: articles.categories

                delegate: ModelChoiceChip {
                    id: chip

                    objectName: "learnChip_" + chip.index
                    // The model decides: clicking the chosen chip keeps it chosen.
                    checkable: false
                    onClicked: articles.selectCategory(chip.code)
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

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
