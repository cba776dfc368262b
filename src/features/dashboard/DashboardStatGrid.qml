// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The five statistic tiles in rows of equal tiles, 134 pixels tall with 8 between them; the
// view-model decides how many fit a row. The low-stock tile takes the warning accent when its
// row says so.
Grid {
    id: root
    objectName: "statGrid"

    required property DashboardScreenModel dashboard
    /// The width the column breakpoints are measured against.
    property real availableWidth: root.width

    readonly property real tileWidth: (root.width - (root.columns - 1) * root.spacing) / root.columns

    columns: root.dashboard.statColumns(root.availableWidth)
    spacing: 8

    Repeater {
        model: root.dashboard.stats

        delegate: StatTile {
            id: tile

            required property string key
            required property string iconName
            required property bool warning
            // The tile's own label and value take the rows' roles of the same names.
            required label
            required value

            objectName: "statTile_" + tile.key
            width: root.tileWidth
            height: 134
            icon: tile.iconName
            color: tile.warning ? FarmTheme.warning : "transparent"
        }
    }
}
