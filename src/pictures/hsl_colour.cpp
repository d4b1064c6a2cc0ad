// Whole-unit HSL for the colour picker.
#include "pictures/hsl_colour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "grid/rounding.h"

namespace orvane {

namespace {

// Double modulo keeps negative input in range: -30 gives 330.
int Modulo360(int degrees) { return ((degrees % 360) + 360) % 360; }

// t is wrapped into 0 .. 1 once. The result rises from p to q over the first sixth, holds at q up
// to one half, and falls back to p by two thirds.
double HueToChannel(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 1.0 / 2) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

// Truncates instead of rounding: 0.5 gives 127.
int Channel(double v) { return std::clamp(int(std::trunc(v * 255)), 0, 255); }

}  // namespace

THsl RgbToHsl(QRgb colour) {
  const double r = qRed(colour) / 255.0, g = qGreen(colour) / 255.0, b = qBlue(colour) / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  const double l = (hi + lo) / 2, d = hi - lo;
  double h = 0, s = 0;
  if (d >= 0.000001) {
    // The saturation divisor depends on which side of one half the lightness falls.
    s = l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
    if (hi == r) h = (g - b) / d;
    else if (hi == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h *= 60;
    // With red the largest and blue above green, h is negative and is brought into 0 .. 360.
    if (h < 0) h += 360;
  }
  return THsl{Modulo360(int(std::trunc(h))), int(std::trunc(s * 100)), int(std::trunc(l * 100))};
}

QRgb HslToRgb(const THsl& hsl) {
  const double h = Modulo360(hsl.H) / 360.0;
  const double s = std::clamp(hsl.S, 0, 100) / 100.0, l = std::clamp(hsl.L, 0, 100) / 100.0;
  if (s == 0) return qRgb(Channel(l), Channel(l), Channel(l));
  const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const double p = 2 * l - q;
  return qRgb(Channel(HueToChannel(p, q, h + 1.0 / 3)), Channel(HueToChannel(p, q, h)),
              Channel(HueToChannel(p, q, h - 1.0 / 3)));
}

// When b is 0, a > 0 gives 90 and anything else gives 270. Otherwise atan gives -90 .. 90, and the
// quadrant is fixed afterwards: a = 1, b = -1 gives -45 + 180 = 135.
int HueAngle(int a, int b) {
  if (b == 0) return a > 0 ? 90 : 270;
  int t = RoundToInt(std::atan(double(a) / b) * 180 / std::numbers::pi, -90, 90);
  if (b < 0) t += 180;
  else if (a < 0) t += 360;
  return Modulo360(t);
}

}  // namespace orvane
