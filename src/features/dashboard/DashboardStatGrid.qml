// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The five statistic tiles in rows, 134 pixels tall with 8 between them; the view-model decides
// how many fit a row. The tiles of a row share its width, so a last row with fewer tiles leaves no
// gap. The low-stock tile takes the warning accent when its row says so.
Item {
    id: root
    objectName: "statGrid"

    required property DashboardScreenModel dashboard
    /// The width the column breakpoints are measured against.
    property real availableWidth: root.width

    readonly property int columns: root.dashboard.statColumns(root.availableWidth)
    readonly property real spacing: 8
    readonly property real tileHeight: 134
    readonly property int rows: Math.ceil(tiles.count / root.columns)

    implicitHeight: Math.max(0, root.rows * (root.tileHeight + root.spacing) - root.spacing)

    Repeater {
        id: tiles
        model: root.dashboard.stats

        delegate: StatTile {
            id: tile

            required property int index
            required property string key
            required property string iconName
            required property bool warning
            // The tile's own label and value take the rows' roles of the same names.
            required label
            required value

            readonly property int rowLength: root.dashboard.statRowLength(tile.index, tiles.count, root.columns)

            objectName: "statTile_" + tile.key
            x: (tile.index % root.columns) * (tile.width + root.spacing)
            y: Math.floor(tile.index / root.columns) * (root.tileHeight + root.spacing)
            width: (root.width - (tile.rowLength - 1) * root.spacing) / tile.rowLength
            height: root.tileHeight
            icon: tile.iconName
            color: tile.warning ? FarmTheme.warning : "transparent"
        }
    }
}
