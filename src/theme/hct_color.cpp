// SPDX-License-Identifier: GPL-3.0-or-later
#include "hct_color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace hct {

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

// Used for the degree/radian conversions and for the 200/pi factor in the adapting luminance.
constexpr double pi = std::numbers::pi;

// Linear sRGB (D65) to XYZ, and XYZ to the CAM16 cone space; the way back inverts them.
constexpr Mat3 rgbToXyz{{{0.41233895, 0.35762064, 0.18051042},
                         {0.2126, 0.7152, 0.0722},
                         {0.01932141, 0.11916382, 0.95034478}}};
// Maps XYZ to the CAM16 cone responses; cam16ToXyz holds its inverse for the way back to sRGB.
constexpr Mat3 xyzToCam16{{{0.401288, 0.650173, -0.051461},
                           {-0.250268, 1.204414, 0.045854},
                           {-0.002079, 0.048952, 0.953127}}};
// Reference white with Y scaled to 100, matching the 0..100 scale that linearized and yFromLstar
// use.
constexpr Vec3 whiteD65{95.047, 100.0, 108.883};

// Inverts by dividing the adjugate by the determinant; the determinant is expanded along the first
// row.
Mat3 inverse(const Mat3 &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                       - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                       + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Mat3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Cofactor of m[j][i], which is the (i, j) entry of the adjugate.
            const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            // Cyclic row and column indices build the cofactor's sign in, so no (-1)^(i+j) factor
            // is needed: for i=0, j=1 the rows are 2,0 and the columns 1,2, giving m[2][1]m[0][2]
            // - m[2][2]m[0][1], which is minus the minor of m[1][0].
            r[i][j] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
        }
    }
    return r;
}

const Mat3 &xyzToRgb()
{
    // A function-local static, so the inverse is computed once on first use, and C++ makes that
    // initialisation thread-safe.
    static const Mat3 m = inverse(rgbToXyz);
    return m;
}

const Mat3 &cam16ToXyz()
{
    static const Mat3 m = inverse(xyzToCam16);
    return m;
}

// Row-major matrix times column vector: result entry i is row i dotted with v.
Vec3 times(const Mat3 &m, const Vec3 &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The CIE Lab f: a cube root above e = (6/29)^3, about 0.008856, and a straight line below it so
// that very dark values keep a finite slope; f(1) = 1, so white gives L* 100.
double labF(double t)
{
    constexpr double e = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

// Inverse of labF; it tests ft cubed against the same threshold so the two branches meet at the
// same point.
double labInvF(double ft)
{
    constexpr double e = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    const double ft3 = ft * ft * ft;
    return ft3 > e ? ft3 : (116.0 * ft - 16.0) / kappa;
}

// std::fmod keeps the sign of its argument, so -30 stays -30 and becomes 330 here, while 725
// becomes 5.
double sanitizedDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// Returns 0 for 0, so a zero channel stays zero after the signed compression steps.
double signum(double x)
{
    return x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0);
}

// The fixed viewing conditions every colour role is computed under.
struct ViewingConditions
{
    // Standard CAM16 parameters: n is background over white luminance, z the base lightness
    // exponent, nbb and ncb the induction factors, nc and c the surround factors, fl the luminance
    // adaptation, aw the achromatic response of white, and rgbD the per-channel discounting of the
    // illuminant.
    double n, aw, nbb, ncb, c, nc, fl, z;
    Vec3 rgbD;

    static const ViewingConditions &standard()
    {
        // Built once on first use and shared by every conversion, so all colours are computed
        // under the same conditions.
        static const ViewingConditions vc = make();
        return vc;
    }

private:
    static ViewingConditions make()
    {
        // yFromLstar(50) is about 18.42, so the adapting luminance is 200/pi times 0.1842, about
        // 11.73.
        const double adaptingLuminance = 200.0 / pi * yFromLstar(50.0) / 100.0;
        const double backgroundLstar = 50.0;
        const double surround = 2.0;

        ViewingConditions vc{};
        const Vec3 rgbW = times(xyzToCam16, whiteD65);
        // With surround 2, f is 1.0, which makes c = 0.59 + 0.1 * 1.0 = 0.69 and nc = 1.0.
        const double f = 0.8 + surround / 10.0;
        vc.c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0) : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
        // Degree of adaptation; the clamp keeps it a valid fraction between no adaptation and full
        // adaptation.
        double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
        d = std::clamp(d, 0.0, 1.0);
        vc.nc = f;
        for (int i = 0; i < 3; ++i)
            vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
        const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
        const double k4 = k * k * k * k;
        const double k4F = 1.0 - k4;
        // The k4 term dominates at high luminance and the cube-root term at low luminance.
        vc.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
        // n is about 0.184 here, so z is about 1.48 + 0.43 = 1.91 and nbb about 0.725 / 0.713 =
        // 1.017.
        vc.n = yFromLstar(backgroundLstar) / whiteD65[1];
        vc.z = 1.48 + std::sqrt(vc.n);
        vc.nbb = 0.725 / std::pow(vc.n, 0.2);
        vc.ncb = vc.nbb;
        Vec3 rgbA;
        for (int i = 0; i < 3; ++i) {
            const double factor = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
            rgbA[i] = 400.0 * factor / (factor + 27.13);
        }
        // The achromatic response of white, the scale J is measured against: a colour with the
        // same response as white gets J 100.
        vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
        return vc;
    }
};

// toRgb converts a colour given in any Qt spec, such as HSV, to RGB first; each channel then lands
// on the 0..100 linear scale.
Vec3 linearRgbOf(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return {linearized(rgb.red()), linearized(rgb.green()), linearized(rgb.blue())};
}

// delinearized rounds and clamps each channel, so slightly out-of-gamut values become the nearest
// edge colour, and the QColor is opaque.
QColor colorFromLinear(const Vec3 &rgb)
{
    return QColor(delinearized(rgb[0]), delinearized(rgb[1]), delinearized(rgb[2]));
}

// Relative luminance of the CAM16 colour with these correlates.
double yOf(double j, double chroma, double hue)
{
    double rgb[3];
    linearRgbFromCam16(j, chroma, hue, rgb);
    // Uses only the Y row of rgbToXyz, which is all that luminance needs.
    return rgbToXyz[1][0] * rgb[0] + rgbToXyz[1][1] * rgb[1] + rgbToXyz[1][2] * rgb[2];
}

// The CAM16 lightness J whose colour at this hue and chroma has luminance y, found by the secant
// method from the lightness of a grey of that luminance. Near the answer luminance grows smoothly
// with J; far below it, at high chroma, the model folds over, so a search that strays there or
// does not settle gives no answer.
std::optional<double> jForY(double y, double chroma, double hue)
{
    // The tolerance grows with y, so bright targets get a proportionally loose check while y near
    // 0 still needs about 1e-7.
    const double tolerance = 1e-7 * (y + 1.0);
    // The floor keeps the first guess positive when y is 0, where sqrt alone would start the
    // search at J 0.
    double j0 = std::max(std::sqrt(y) * 11.0, 0.01);
    double f0 = yOf(j0, chroma, hue) - y;
    // A second point 2% plus 0.01 away, so the two samples always differ and the first secant step
    // is defined.
    double j1 = j0 * 1.02 + 0.01;
    double f1 = yOf(j1, chroma, hue) - y;
    for (int i = 0; i < 40; ++i) {
        if (std::abs(f1) <= tolerance)
            return j1;
        // Equal values would divide by zero in the secant step, and a non-finite value means the
        // model has broken down at this J.
        if (f1 == f0 || !std::isfinite(f1))
            return std::nullopt;
        double next = j1 - f1 * (j1 - j0) / (f1 - f0);
        // The negated test also catches NaN; halving keeps J positive instead of stepping into
        // negative lightness.
        if (!(next > 0.0))
            next = j1 / 2.0;
        next = std::min(next, 150.0);
        j0 = j1;
        f0 = f1;
        j1 = next;
        f1 = yOf(j1, chroma, hue) - y;
    }
    // Forty steps without meeting the tolerance count as no answer, which candidate reports as out
    // of gamut.
    return std::nullopt;
}

bool inGamut(const double rgb[3])
{
    // On the 0..100 scale the slack is 0.01%, so rounding noise at a gamut edge is accepted and
    // delinearized clamps it away.
    constexpr double slack = 0.01;
    return std::all_of(rgb, rgb + 3, [](double c) { return c >= -slack && c <= 100.0 + slack; });
}

// Linear sRGB of (hue, chroma) at the luminance y, and whether it lies inside the gamut.
bool candidate(double hue, double chroma, double y, double rgb[3])
{
    // When no lightness is found, rgb is left untouched and the chroma is treated as not fitting.
    const std::optional<double> j = jForY(y, chroma, hue);
    if (!j)
        return false;
    linearRgbFromCam16(*j, chroma, hue, rgb);
    return inGamut(rgb);
}

} // namespace

// Example: 128 gives 0.502, and ((0.502 + 0.055) / 1.055)^2.4 is about 0.216, so the result is
// about 21.6.
double linearized(int component)
{
    const double normalized = component / 255.0;
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

// Inverse of linearized; lround then clamp means any input below 0 gives 0 and any above 100 gives
// 255.
int delinearized(double linear)
{
    const double normalized = linear / 100.0;
    double delinear;
    if (normalized <= 0.0031308)
        delinear = normalized * 12.92;
    else
        delinear = 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::lround(delinear * 255.0)), 0, 255);
}

// Tone is this L*: Y 18.42 gives 50, and Y 100 gives 100.
double lstarFromY(double y)
{
    return 116.0 * labF(y / 100.0) - 16.0;
}

double yFromLstar(double lstar)
{
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double yFromColor(const QColor &color)
{
    return times(rgbToXyz, linearRgbOf(color))[1];
}

// Runs the forward CAM16 path: linear RGB, XYZ, cone responses, illuminant discount, compression,
// then the opponent axes a and b, from which hue, J and chroma follow.
Cam16 cam16FromColor(const QColor &color)
{
    const ViewingConditions &vc = ViewingConditions::standard();
    const Vec3 xyz = times(rgbToXyz, linearRgbOf(color));
    const Vec3 cone = times(xyzToCam16, xyz);

    Vec3 adapted;
    for (int i = 0; i < 3; ++i) {
        const double discounted = vc.rgbD[i] * cone[i];
        const double factor = std::pow(vc.fl * std::abs(discounted) / 100.0, 0.42);
        // The compression acts on the magnitude and then restores the sign, so negative cone
        // responses stay negative instead of making pow return NaN.
        adapted[i] = signum(discounted) * 400.0 * factor / (factor + 27.13);
    }
    const auto [rA, gA, bA] = adapted;
    // Red-green axis a and yellow-blue axis b; u and p2 feed chroma and the achromatic response.
    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

    Cam16 cam;
    cam.hue = sanitizedDegrees(std::atan2(b, a) * 180.0 / pi);
    const double ac = p2 * vc.nbb;
    // The max stops a negative achromatic response from reaching pow with a fractional exponent,
    // which would give NaN.
    cam.j = 100.0 * std::pow(std::max(ac / vc.aw, 0.0), vc.c * vc.z);
    const double huePrime = cam.hue < 20.14 ? cam.hue + 360.0 : cam.hue;
    const double eHue = 0.25 * (std::cos(huePrime * pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    // Chroma is alpha scaled by the square root of J/100, the step linearRgbFromCam16 undoes
    // first.
    cam.chroma = alpha * std::sqrt(cam.j / 100.0);
    return cam;
}

// Runs cam16FromColor's path in reverse: J, chroma and hue give a and b, then the adapted
// responses, which are decompressed and mapped back through the inverted matrices.
void linearRgbFromCam16(double j, double chroma, double hue, double rgb[3])
{
    const ViewingConditions &vc = ViewingConditions::standard();
    // Chroma or J of 0 gives alpha 0 directly, which also avoids dividing by sqrt(0).
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double hueRadians = hue * pi / 180.0;
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hueSin = std::sin(hueRadians);
    const double hueCos = std::cos(hueRadians);
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hueCos + 108.0 * t * hueSin);
    const double a = gamma * hueCos;
    const double b = gamma * hueSin;
    const Vec3 adapted{(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                       (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                       (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    Vec3 cone;
    for (int i = 0; i < 3; ++i) {
        // The max keeps pow from getting a negative base, which would give NaN.
        const double base = std::max(0.0, 27.13 * std::abs(adapted[i]) / (400.0 - std::abs(adapted[i])));
        cone[i] = signum(adapted[i]) * (100.0 / vc.fl) * std::pow(base, 1.0 / 0.42) / vc.rgbD[i];
    }
    const Vec3 linear = times(xyzToRgb(), times(cam16ToXyz(), cone));
    std::copy(linear.begin(), linear.end(), rgb);
}

// Hue and chroma come from CAM16 but tone is L* from Y, not CAM16 J, which is what makes the
// result HCT.
Hct Hct::fromColor(const QColor &color)
{
    const Cam16 cam = cam16FromColor(color);
    return {cam.hue, cam.chroma, lstarFromY(yFromColor(color))};
}

QColor solve(double hue, double chroma, double tone)
{
    hue = sanitizedDegrees(hue);
    // Tone 0 and 100 return black and white at once, whatever the hue and chroma.
    if (tone <= 0.0)
        return QColor(0, 0, 0);
    if (tone >= 100.0)
        return QColor(255, 255, 255);
    const double y = yFromLstar(tone);
    // A grey needs all three linear channels equal to y, so one delinearized value serves for
    // every channel.
    const int grey = delinearized(y);
    if (chroma <= 0.0)
        return QColor(grey, grey, grey);

    Vec3 best;
    // The requested chroma is kept unchanged whenever it fits the gamut.
    if (candidate(hue, chroma, y, best.data()))
        return colorFromLinear(best);
    // Out of gamut: keep hue and tone and look for the highest chroma that fits. The grey of this
    // tone always fits, and at a fixed hue and tone the colours that fit form one interval of chroma.
    best = {y, y, y};
    double low = 0.0;
    double high = chroma;
    // Sixteen halvings narrow the interval to chroma / 65536; for a requested chroma of 48 that is
    // about 0.0007.
    for (int i = 0; i < 16; ++i) {
        const double mid = (low + high) / 2.0;
        Vec3 rgb;
        if (candidate(hue, mid, y, rgb.data())) {
            low = mid;
            // best only ever holds a candidate that fitted; if none does, it stays the grey set
            // above.
            best = rgb;
        } else {
            high = mid;
        }
    }
    return colorFromLinear(best);
}

} // namespace hct
