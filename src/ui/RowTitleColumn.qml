// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// A list row's text column: the title with its sample badge, then the subtitle. It takes the
// row's free width; whatever is declared inside it follows the subtitle.
ColumnLayout {
    id: root

    property string title
    property string subtitle
    property bool sample: false
    /// Draws a line through the title (a done chore).
    property bool struckThrough: false
    /// Keeps the subtitle on one line, cut short at the right.
    property bool singleLineSubtitle: false
    /// Leaves out the subtitle's line when there is no subtitle.
    property bool hideEmptySubtitle: false
    /// The subtitle's line height, as a share of its font's.
    property real subtitleLineHeight: FarmTheme.bodySmallLineHeight
    /// The objectNames of the title, the badge and the subtitle.
    property string titleName
    property string badgeName
    property string subtitleName

    Layout.fillWidth: true
    Layout.minimumWidth: 0
    spacing: 2

    TitleWithBadge {
        Layout.fillWidth: true
        titleName: root.titleName
        badgeName: root.badgeName
        text: root.title
        sample: root.sample
        struckThrough: root.struckThrough
    }
    RowSubtitle {
        objectName: root.subtitleName
        visible: !root.hideEmptySubtitle || root.subtitle.length > 0
        text: root.subtitle
        singleLine: root.singleLineSubtitle
        lineHeight: root.subtitleLineHeight
    }
}
