// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour science behind the generated colour roles: sRGB, CIE XYZ and L*, the CAM16 appearance
// model under fixed viewing conditions, and HCT (CAM16 hue and chroma with L* as tone).

#include <QColor>

namespace hct {

/// CAM16 correlates of one colour.
struct Cam16
{
    double hue = 0; ///< degrees, [0, 360)
    double chroma = 0;
    double j = 0; ///< lightness
};

/// sRGB component (0..255) to linear light on a 0..100 scale, and back (rounded, clamped).
double linearized(int component);
int delinearized(double linear);

/// CIE L* of a relative luminance Y (0..100), and the luminance of an L*.
double lstarFromY(double y);
double yFromLstar(double lstar);

/// Relative luminance Y (0..100) of an sRGB colour.
double yFromColor(const QColor &color);

/// CAM16 correlates of an sRGB colour: D65 white, adapting luminance of a grey at L* 50 under
/// 200 lux, grey world background at L* 50, average surround.
Cam16 cam16FromColor(const QColor &color);

/// Linear sRGB (0..100 per channel, unclamped) of the CAM16 colour with these correlates.
void linearRgbFromCam16(double j, double chroma, double hue, double rgb[3]);

/// One colour in HCT.
struct Hct
{
    double hue = 0;
    double chroma = 0;
    double tone = 0;

    static Hct fromColor(const QColor &color);
};

/// The sRGB colour with this hue and tone, and the given chroma or, when that lies outside the
/// sRGB gamut, the highest chroma inside it. Hue is normalised into [0, 360).
QColor solve(double hue, double chroma, double tone);

/// A hue and chroma held fixed while the tone varies.
struct TonalPalette
{
    double hue = 0;
    double chroma = 0;

    QColor tone(double t) const { return solve(hue, chroma, t); }
};

} // namespace hct
