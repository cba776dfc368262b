// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The category manager of one ledger: the farm's own categories of the kind, each of which can
// be renamed or deleted (after a question that says how many entries move to "Other"), and a
// button for a new one. Built-in categories are not listed. Its messages show inside it.
FarmDialog {
    id: root

    /// "income" or "expense".
    required property string kind

    // The name dialog asks for a new category's name (row -1) or a new name for the row's.
    function _askName(row: int) {
        if (row < 0)
            categoryEditor.openNew()
        else
            categoryEditor.openCategory(categories.categoryAt(row))
        nameDialog.ask(categoryEditor.name)
    }

    function _delete(row: int) {
        const question = categories.deletionQuestion(row)
        // No question when counting failed; the message says why.
        if (question.length === 0)
            return
        FarmDialogs.confirm(content, {
            title: qsTr("Delete Category"),
            message: question,
            confirmLabel: qsTr("Delete"),
            destructive: true
        }, confirmed => {
            if (confirmed)
                categories.deleteCategory(row)
        })
    }

    title: categories.title
    width: Math.min(360 + 2 * 24, Overlay.overlay ? Overlay.overlay.width - 32 : 408)
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)
    padding: 24
    topPadding: 16
    bottomPadding: 8

    onAboutToShow: categories.load()

    FinancesCategoryListModel {
        id: categories
        kind: root.kind
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(content, message)
    }

    FinancesCategoryEditor {
        id: categoryEditor
        kind: root.kind
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(content, message)
        onSaved: categories.load()
    }

    header: DialogTitle {
        objectName: "categoryDialogTitle"
        text: root.title
    }

    Item {
        id: content
        anchors.fill: parent
        implicitWidth: 360
        implicitHeight: categories.loading ? 80 : column.implicitHeight

        BusyIndicator {
            objectName: "categoryDialogLoading"
            anchors.centerIn: parent
            visible: categories.loading
            running: visible
        }

        Flickable {
            id: flick
            anchors.fill: parent
            visible: !categories.loading
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                width: flick.width
                spacing: 8

                Text {
                    objectName: "categoryDialogNote"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    text: qsTr("Add your own categories, such as mortgage or clothing. They appear in the category list and in every total and export.")
                    font: FarmTheme.bodySmallFont
                    lineHeight: FarmTheme.bodySmallLineHeight
                    color: FarmTheme.mutedText
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "noCategoriesText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: categories.count === 0
                    text: qsTr("You have not added any categories yet.")
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: categories

                    delegate: FinancesCategoryRow {
                        id: category
                        Layout.fillWidth: true
                        onRenameRequested: root._askName(category.index)
                        onDeleteRequested: root._delete(category.index)
                    }
                }
                FarmTextButton {
                    objectName: "newCategoryButton"
                    Layout.topMargin: 4
                    text: qsTr("New Category")
                    onClicked: root._askName(-1)
                }
            }
        }

        FarmSnackBar {
            objectName: "categoryDialogSnackBar"
        }
    }

    footer: Item {
        implicitHeight: done.implicitHeight + 24
        implicitWidth: done.implicitWidth + 32

        FarmTextButton {
            id: done
            objectName: "categoryDialogDone"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            text: qsTr("Done")
            onClicked: root.close()
            Keys.onReturnPressed: root.close()
            Keys.onEnterPressed: root.close()
        }
    }

    FinancesCategoryNameDialog {
        id: nameDialog
        objectName: "categoryNameDialog"
        onNamed: name => {
            categoryEditor.name = name
            categoryEditor.save()
        }
    }
}
