// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's two colour themes: roles generated from the green seed colour by the tonal-spot
// method on HCT, with the program's own fixed colours laid over the main ones.

#include "hct_color.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The tonal palettes the tonal-spot method derives from one seed colour.
struct TonalSpotPalettes
{
    // Each palette holds only a hue and a chroma; a colour comes from calling tone(t) on it, which
    // runs hct::solve, so the chroma actually produced can be lower than the stored one wherever
    // that pair does not fit the sRGB gamut at the requested tone.
    hct::TonalPalette primary;
    hct::TonalPalette secondary;
    hct::TonalPalette tertiary;
    hct::TonalPalette neutral;
    hct::TonalPalette neutralVariant;
    hct::TonalPalette error;

    // The seed colour is the only input; the six palettes it yields are independent values, copied
    // with the struct.
    static TonalSpotPalettes fromSeed(const QColor &seed);
};

/// The colour roles of one theme.
struct ColorRoles
{
    // A plain value struct; any role left unassigned stays a default-constructed QColor, which Qt
    // treats as invalid rather than black.
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor inversePrimary;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor background;
    QColor onBackground;
    QColor surface;
    QColor onSurface;
    QColor surfaceVariant;
    QColor onSurfaceVariant;
    QColor outline;
    QColor outlineVariant;
    QColor inverseSurface;
    QColor inverseOnSurface;
    QColor shadow;
    QColor scrim;

    /// The roles the tonal-spot method gives this seed in the light or the dark theme.
    static ColorRoles tonalSpot(const QColor &seed, bool dark);
};

/// One of the program's two themes as QML sees it: the generated roles with the fixed primary,
/// secondary, surface and error colours laid over them, plus the text, muted text, border and card
/// colours.
class FarmColorScheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through FarmPalette.light and FarmPalette.dark")
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor onPrimary READ onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary READ onSecondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary READ tertiary CONSTANT)
    Q_PROPERTY(QColor onTertiary READ onTertiary CONSTANT)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer CONSTANT)
    Q_PROPERTY(QColor onTertiaryContainer READ onTertiaryContainer CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor onError READ onError CONSTANT)
    Q_PROPERTY(QColor errorContainer READ errorContainer CONSTANT)
    Q_PROPERTY(QColor onErrorContainer READ onErrorContainer CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor onBackground READ onBackground CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT)
    Q_PROPERTY(QColor surfaceVariant READ surfaceVariant CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant CONSTANT)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface CONSTANT)
    Q_PROPERTY(QColor inverseOnSurface READ inverseOnSurface CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor mutedText READ mutedText CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor card READ card CONSTANT)

public:
    // The dark flag chooses which of the two themes this object holds. No member has a setter, so
    // every colour is fixed once construction ends, which is what lets each property be declared
    // CONSTANT with no change signal.
    explicit FarmColorScheme(bool dark, QObject *parent = nullptr);

    // Returns the whole role set by reference for C++ callers; the reference lives only as long as
    // this scheme object does.
    const ColorRoles &roles() const { return _roles; }
    // Each getter returns a copy of one role from _roles, so the values read by QML are exactly
    // the ones roles() hands to C++.
    QColor primary() const { return _roles.primary; }
    QColor onPrimary() const { return _roles.onPrimary; }
    QColor primaryContainer() const { return _roles.primaryContainer; }
    QColor onPrimaryContainer() const { return _roles.onPrimaryContainer; }
    QColor inversePrimary() const { return _roles.inversePrimary; }
    QColor secondary() const { return _roles.secondary; }
    QColor onSecondary() const { return _roles.onSecondary; }
    QColor secondaryContainer() const { return _roles.secondaryContainer; }
    QColor onSecondaryContainer() const { return _roles.onSecondaryContainer; }
    QColor tertiary() const { return _roles.tertiary; }
    QColor onTertiary() const { return _roles.onTertiary; }
    QColor tertiaryContainer() const { return _roles.tertiaryContainer; }
    QColor onTertiaryContainer() const { return _roles.onTertiaryContainer; }
    QColor error() const { return _roles.error; }
    QColor onError() const { return _roles.onError; }
    QColor errorContainer() const { return _roles.errorContainer; }
    QColor onErrorContainer() const { return _roles.onErrorContainer; }
    QColor background() const { return _roles.background; }
    QColor onBackground() const { return _roles.onBackground; }
    QColor surface() const { return _roles.surface; }
    QColor onSurface() const { return _roles.onSurface; }
    QColor surfaceVariant() const { return _roles.surfaceVariant; }
    QColor onSurfaceVariant() const { return _roles.onSurfaceVariant; }
    QColor outline() const { return _roles.outline; }
    QColor outlineVariant() const { return _roles.outlineVariant; }
    QColor inverseSurface() const { return _roles.inverseSurface; }
    QColor inverseOnSurface() const { return _roles.inverseOnSurface; }
    QColor shadow() const { return _roles.shadow; }
    QColor scrim() const { return _roles.scrim; }
    // These four are held outside ColorRoles, so roles() does not include them; C++ code that
    // needs them must call these getters.
    QColor text() const { return _text; }
    QColor mutedText() const { return _mutedText; }
    QColor border() const { return _border; }
    QColor card() const { return _card; }

private:
    // Holds the generated roles after the fixed colours have been laid over them, so roles() and
    // the role getters expose the overlaid values, not the raw tonal-spot output.
    ColorRoles _roles;
    // The extra colours QML reads as text, mutedText, border and card; they have no counterpart in
    // ColorRoles.
    QColor _text;
    QColor _mutedText;
    QColor _border;
    QColor _card;
};

/// The light and the dark theme, computed once per engine.
class FarmPalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor seed READ seed CONSTANT)
    Q_PROPERTY(FarmColorScheme *light READ light CONSTANT)
    Q_PROPERTY(FarmColorScheme *dark READ dark CONSTANT)

public:
    // Builds both schemes during its own construction, so the light and dark properties are usable
    // as soon as the singleton exists.
    explicit FarmPalette(QObject *parent = nullptr);

    /// The green both themes grow from.
    static QColor seed() { return QColor(0x2F, 0x6B, 0x45); }
    // Returns the address of a member, so the pointer stays valid exactly as long as this palette
    // object and must not be deleted by the caller.
    FarmColorScheme *light() { return &_light; }
    FarmColorScheme *dark() { return &_dark; }

private:
    // Both schemes are held by value and die with the palette. Members are constructed in
    // declaration order, so _light is built before _dark.
    FarmColorScheme _light;
    FarmColorScheme _dark;
};
