// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Tillory
import QtQuick.Controls

Page {
    objectName: "mainShell"
}
