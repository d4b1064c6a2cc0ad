// Whole-unit HSL of the colour picker: conversions both ways and the ring's hue angle.
#include <gtest/gtest.h>

#include "pictures/hsl_colour.h"

namespace orvane {
namespace {

// H, S and L are each cut to whole units, not rounded. For example, lightness 50.196 becomes 50.
// For qRgb(255, 0, 1), the small negative hue is first raised by 360, then truncated to 359.
TEST(HslColour, RgbToHslTruncatesEachPart) {
  struct Case {
    QRgb rgb;
    THsl hsl;
  };
  const Case cases[] = {
      {qRgb(255, 0, 0), {0, 100, 50}},     {qRgb(0, 255, 0), {120, 100, 50}},
      {qRgb(0, 0, 255), {240, 100, 50}},   {qRgb(255, 255, 255), {0, 0, 100}},
      {qRgb(0, 0, 0), {0, 0, 0}},          {qRgb(128, 128, 128), {0, 0, 50}},  // 50.196 cut to 50
      {qRgb(10, 20, 30), {210, 50, 7}},    {qRgb(255, 0, 1), {359, 100, 50}},  // -0.23 raised by 360
      {qRgb(255, 128, 0), {30, 100, 50}},  {qRgb(200, 150, 100), {30, 47, 58}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rgb);
    EXPECT_EQ(RgbToHsl(c.rgb), c.hsl);
  }
}

// Hues outside 0..359 wrap: 360 gives red and -120 gives blue. Lightness -3 gives black even with
// saturation 150. {60, 100, 25} gives 127, not 128, because channels are truncated.
TEST(HslColour, HslToRgbTruncatesEachChannel) {
  struct Case {
    THsl hsl;
    QRgb rgb;
  };
  const Case cases[] = {
      {{0, 100, 50}, qRgb(255, 0, 0)},   {{120, 100, 50}, qRgb(0, 255, 0)}, {{240, 100, 50}, qRgb(0, 0, 255)},
      {{0, 0, 100}, qRgb(255, 255, 255)}, {{77, 0, 0}, qRgb(0, 0, 0)},       {{60, 100, 25}, qRgb(127, 127, 0)},
      {{360, 100, 50}, qRgb(255, 0, 0)},  {{-120, 100, 50}, qRgb(0, 0, 255)}, {{0, 150, -3}, qRgb(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hsl.H);
    EXPECT_EQ(HslToRgb(c.hsl), c.rgb);
  }
  // the default pen colours come back unchanged
  for (QRgb pen : {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)})
    EXPECT_EQ(HslToRgb(RgbToHsl(pen)), pen);
}

// The expected angles put (0, 85) at 0 and (85, 0) at 90, with (0, -85) at 180 and (-85, 0) at
// 270. The diagonals fall at 45-degree steps, and the origin (0, 0) is expected to give 270.
TEST(HslColour, HueAngleGoesCounterClockwiseFromTheTop) {
  struct Case {
    int a, b, degrees;
  };
  const Case cases[] = {
      {0, 85, 0},    {85, 0, 90},    {0, -85, 180}, {-85, 0, 270}, {0, 0, 270},   {1, 1, 45},
      {1, -1, 135},  {-1, -1, 225},  {-1, 1, 315},  {30, 52, 30},  {-1, 300, 0},  // 359.8 rounds to 360: taken as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
    EXPECT_EQ(HueAngle(c.a, c.b), c.degrees);
  }
}

}  // namespace
}  // namespace orvane
