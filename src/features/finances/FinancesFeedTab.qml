// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Stands in for the tab until it is built.
Item {
    objectName: "financesFeedTab"
}
