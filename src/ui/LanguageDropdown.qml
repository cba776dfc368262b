// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory
import QtQuick.Controls
import QtQuick.Controls.Material

// The language choice: "Automatic (<system language>)" and the five languages by their own names.
// Choosing switches every screen at once.
ComboBox {
    id: root
    objectName: "languageDropdown"

    LanguageOptions {
        id: options
        localeController: LocaleController
    }

    model: options
    textRole: "label"
    valueRole: "code"
    currentIndex: options.currentIndex
    displayText: options.currentLabel
    Accessible.name: qsTr("Language")
    // The same size as the drop-downs and texts beside it.
    font: FarmTheme.bodyMediumFont

    onActivated: index => options.choose(index)

    delegate: FarmMenuItem {
        id: option

        required property int index
        required property string code
        required property string label

        objectName: "languageOption_" + option.code
        width: ListView.view.width
        text: option.label
        highlighted: root.highlightedIndex === option.index
        hoverEnabled: root.hoverEnabled
        Material.foreground: root.currentIndex === option.index ? FarmTheme.primary : FarmTheme.text
    }
}
