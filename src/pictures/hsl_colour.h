// Hue, saturation and lightness in whole units, as the colour picker shows and edits them.
#pragma once

#include <QRgb>

namespace orvane {

struct THsl {
  int H = 0;  // degrees, 0 .. 359
  int S = 0;  // percent, 0 .. 100
  int L = 0;  // percent, 0 .. 100
  bool operator==(const THsl&) const = default;
};

// The usual RGB-to-HSL rule; each part cut to a whole number (truncated), the hue taken
// modulo 360. A grey (spread below 0.000001) has hue and saturation 0.
THsl RgbToHsl(QRgb colour);

// The usual HSL-to-RGB rule; each channel is value x 255 truncated. Out-of-range parts
// are brought back into range first (the hue modulo 360).
QRgb HslToRgb(const THsl& hsl);

// The hue under a point of the picker's ring, (a, b) = (centre x - x, centre y - y):
// 0 straight up, growing counter-clockwise, in whole degrees 0 .. 359.
int HueAngle(int a, int b);

}  // namespace orvane
