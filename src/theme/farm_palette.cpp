// SPDX-License-Identifier: GPL-3.0-or-later
#include "farm_palette.h"

namespace {

// One row of the role table: a pointer to the ColorRoles member to fill, a pointer to the
// TonalSpotPalettes member it is taken from, and the tone used in the light and in the dark theme.
struct RoleTone
{
    QColor ColorRoles::*role;
    hct::TonalPalette TonalSpotPalettes::*palette;
    double lightTone;
    double darkTone;
};

// Which palette and tone each role takes in the light and in the dark theme.
constexpr RoleTone roleTones[] = {
    {&ColorRoles::primary, &TonalSpotPalettes::primary, 40, 80},
    {&ColorRoles::onPrimary, &TonalSpotPalettes::primary, 100, 20},
    {&ColorRoles::primaryContainer, &TonalSpotPalettes::primary, 90, 30},
    {&ColorRoles::onPrimaryContainer, &TonalSpotPalettes::primary, 10, 90},
    {&ColorRoles::inversePrimary, &TonalSpotPalettes::primary, 80, 40},
    {&ColorRoles::secondary, &TonalSpotPalettes::secondary, 40, 80},
    {&ColorRoles::onSecondary, &TonalSpotPalettes::secondary, 100, 20},
    {&ColorRoles::secondaryContainer, &TonalSpotPalettes::secondary, 90, 30},
    {&ColorRoles::onSecondaryContainer, &TonalSpotPalettes::secondary, 10, 90},
    {&ColorRoles::tertiary, &TonalSpotPalettes::tertiary, 40, 80},
    {&ColorRoles::onTertiary, &TonalSpotPalettes::tertiary, 100, 20},
    {&ColorRoles::tertiaryContainer, &TonalSpotPalettes::tertiary, 90, 30},
    {&ColorRoles::onTertiaryContainer, &TonalSpotPalettes::tertiary, 10, 90},
    {&ColorRoles::error, &TonalSpotPalettes::error, 40, 80},
    {&ColorRoles::onError, &TonalSpotPalettes::error, 100, 20},
    {&ColorRoles::errorContainer, &TonalSpotPalettes::error, 90, 30},
    {&ColorRoles::onErrorContainer, &TonalSpotPalettes::error, 10, 90},
    {&ColorRoles::background, &TonalSpotPalettes::neutral, 99, 10},
    {&ColorRoles::onBackground, &TonalSpotPalettes::neutral, 10, 90},
    {&ColorRoles::surface, &TonalSpotPalettes::neutral, 99, 10},
    {&ColorRoles::onSurface, &TonalSpotPalettes::neutral, 10, 90},
    {&ColorRoles::surfaceVariant, &TonalSpotPalettes::neutralVariant, 90, 30},
    {&ColorRoles::onSurfaceVariant, &TonalSpotPalettes::neutralVariant, 30, 80},
    {&ColorRoles::outline, &TonalSpotPalettes::neutralVariant, 50, 60},
    {&ColorRoles::outlineVariant, &TonalSpotPalettes::neutralVariant, 80, 30},
    {&ColorRoles::inverseSurface, &TonalSpotPalettes::neutral, 20, 90},
    {&ColorRoles::inverseOnSurface, &TonalSpotPalettes::neutral, 95, 20},
    {&ColorRoles::shadow, &TonalSpotPalettes::neutral, 0, 0},
    {&ColorRoles::scrim, &TonalSpotPalettes::neutral, 0, 0},
};

// The program's own colours, which replace the generated ones of the same role.
struct FixedColors
{
    // Eight colours per theme. Text, mutedText, border and card have no generated role and are
    // kept in the scheme's own fields.
    QColor primary, secondary, surface, error, text, mutedText, border, card;
};

// The same error colour serves both themes, and the colour that is secondary in the light theme is
// primary in the dark one.
FixedColors fixedColors(bool dark)
{
    if (dark)
        return {QColor(0xD9A441), QColor(0x7A8450), QColor(0x15251C), QColor(0xB3452C),
                QColor(0xF3EFE3), QColor(0xC7C1AE), QColor(0x33473A), QColor(0x1D3226)};
    return {QColor(0x2F6B45), QColor(0xD9A441), QColor(0xFCFAF5), QColor(0xB3452C),
            QColor(0x20261F), QColor(0x565C4F), QColor(0xDCD3B8), QColor(0xEDE3CC)};
}

} // namespace

TonalSpotPalettes TonalSpotPalettes::fromSeed(const QColor &seed)
{
    // Only the seed's hue is kept; each palette sets its own chroma, so the seed's chroma and tone
    // have no effect on the result.
    const double hue = hct::Hct::fromColor(seed).hue;
    // The six palettes fill TonalSpotPalettes' members in declaration order, so reordering that
    // struct would silently swap palettes. One takes hue + 60; another ignores the seed entirely,
    // with hue 25 and chroma 84.
    return {
        {hue, 36.0},
        {hue, 16.0},
        {hue + 60.0, 24.0},
        {hue, 6.0},
        {hue, 8.0},
        {25.0, 84.0},
    };
}

ColorRoles ColorRoles::tonalSpot(const QColor &seed, bool dark)
{
    const TonalSpotPalettes palettes = TonalSpotPalettes::fromSeed(seed);
    ColorRoles roles;
    // Each table row writes one member through its member pointer; a role missing from roleTones
    // keeps whatever a default ColorRoles holds. Example: in the dark theme, onPrimary takes the
    // primary palette at tone 20.
    for (const RoleTone &entry : roleTones)
        roles.*entry.role = (palettes.*entry.palette).tone(dark ? entry.darkTone : entry.lightTone);
    return roles;
}

FarmColorScheme::FarmColorScheme(bool dark, QObject *parent)
    : QObject(parent)
    , _roles(ColorRoles::tonalSpot(FarmPalette::seed(), dark))
{
    // The generated roles are computed first and then overwritten, so the table's tones for
    // primary, secondary, surface, background and error have no effect on this scheme. Background
    // takes the surface colour.
    const FixedColors fixed = fixedColors(dark);
    _roles.primary = fixed.primary;
    _roles.secondary = fixed.secondary;
    _roles.surface = fixed.surface;
    _roles.background = fixed.surface;
    _roles.error = fixed.error;
    _text = fixed.text;
    _mutedText = fixed.mutedText;
    _border = fixed.border;
    _card = fixed.card;
}

// Both schemes are built once, each with this palette as its QObject parent.
FarmPalette::FarmPalette(QObject *parent)
    : QObject(parent)
    , _light(false, this)
    , _dark(true, this)
{
}
