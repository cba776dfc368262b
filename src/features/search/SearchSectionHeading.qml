// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The heading above one kind of search result ("Animals", "Crops", ...), in line with the results.
Item {
    id: heading

    required property string section

    width: ListView.view.width
    implicitHeight: headingText.implicitHeight + 20

    SectionHeader {
        id: headingText
        objectName: "searchSectionHeader"
        x: FarmTheme.columnX(heading.width, FarmTheme.columnMaxWidth)
        y: 14
        width: Math.min(heading.width - 32, FarmTheme.columnMaxWidth)
        title: heading.section
    }
}
