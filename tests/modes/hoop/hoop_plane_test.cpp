// The HOOP view plane: fitting it to a rung, and the mapping to the plane and back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modes/hoop/hoop_plane.h"

namespace orvane {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(HoopPlane, FitsLevelUprightAndDiagonalRungs) {
  struct Case {
    TDbl3D A, B;  // column 0 and the middle column
    double Angle, Width, Shift;
    int Levels;
  };
  const double square = 255.0 / 127.0;
  const Case cases[] = {
      {{-0.5, 0, 0}, {0.5, 0, 0}, 0.0, square, 0.0, 255},
      {{0, 0, -0.5}, {0, 0, 0.5}, kPi / 2, square, 0.0, 255},
      {{-0.5, 0, -0.5}, {0.5, 0, 0.5}, kPi / 4, std::sqrt(2.0) * square, 0.41584, 361},
      {{0.5, 0.3, 0}, {-0.5, -0.2, 0}, kPi, square, 0.0, 255},  // the heights play no part
      {{0, 0, 0.5}, {0, 0, -0.5}, 3 * kPi / 2, square, 0.0, 255},
      {{0.2, 0, 0.2}, {0.2, 0, 0.2}, 0.0, square, 0.0, 255},  // a collapsed rung
  };
  for (const Case& c : cases) {
    const THoopPlane p = FitHoopPlane(c.A, c.B);
    EXPECT_NEAR(p.Angle, c.Angle, 1e-12) << c.Angle;
    EXPECT_NEAR(p.Width, c.Width, 1e-12) << c.Angle;
    EXPECT_NEAR(p.Shift, c.Shift, 5e-6) << c.Angle;
    EXPECT_EQ(p.WidthLevels(), c.Levels) << c.Angle;
    // The rung's midpoint sits at u = Shift, column 0 to its left, the middle column to its right.
    const TDbl3D mid{(c.A.X + c.B.X) / 2, 0, (c.A.Z + c.B.Z) / 2};
    EXPECT_NEAR(p.To(mid).X, p.Shift, 1e-12);
    EXPECT_LE(p.To(c.A).X, p.To(c.B).X);
  }
}

TEST(HoopPlane, RungAngleOfTheAxisCases) {
  EXPECT_DOUBLE_EQ(RungAngle(0, 1), kPi / 2);
  EXPECT_DOUBLE_EQ(RungAngle(0, -1), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(RungAngle(0, 0), 0.0);
  EXPECT_DOUBLE_EQ(RungAngle(-1, 0), kPi);
  EXPECT_DOUBLE_EQ(RungAngle(1, -1), -kPi / 4);
}

TEST(HoopPlane, MappingRoundTripsAndDropsTheOffsetAcross) {
  const TDbl3D rungs[][2] = {
      {{-0.5, 0, 0}, {0.5, 0, 0}},
      {{0, 0, -0.5}, {0, 0, 0.5}},
      {{-0.5, 0, -0.5}, {0.5, 0, 0.5}},
      {{0.7, 0, 0.1}, {-0.3, 0, -0.6}},
      {{0.1, 0, 0.9}, {0.1, 0, -0.2}},
  };
  const TDPoint points[] = {{0, 0}, {0.3, -0.4}, {-0.9, 1.0}, {1.2, 0.01}};
  for (const auto& rung : rungs) {
    const THoopPlane p = FitHoopPlane(rung[0], rung[1]);
    for (const TDPoint& q : points) {
      const TDPoint back = p.To(p.From(q));
      EXPECT_NEAR(back.X, q.X, 1e-12);
      EXPECT_NEAR(back.Y, q.Y, 1e-12);
    }
    // A point off the plane is put back onto it: same u and height, no offset across.
    const TDbl3D off{0.4, 0.25, -0.7};
    const TDbl3D on = p.From(p.To(off));
    EXPECT_NEAR(p.To(on).X, p.To(off).X, 1e-12);
    EXPECT_DOUBLE_EQ(on.Y, off.Y);
    const double across = -std::sin(p.Angle) * (on.X - p.CentreX) + std::cos(p.Angle) * (on.Z - p.CentreZ);
    EXPECT_NEAR(across, 0.0, 1e-12);
  }
}

}  // namespace
}  // namespace orvane
