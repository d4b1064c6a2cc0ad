// HOOP mode: dragging in the view plane, the symmetry partners, the spread to the linked
// rows, the collapsed rungs, the frame and the snap.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/selection_frame.h"
#include "hoop_world.h"

#include <QImage>
#include <QTemporaryDir>

namespace orvane {
namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const TDbl3D& got, const TDbl3D& want, const char* what, double eps = 1e-9) {
  EXPECT_NEAR(got.X, want.X, eps) << what;
  EXPECT_NEAR(got.Y, want.Y, eps) << what;
  EXPECT_NEAR(got.Z, want.Z, eps) << what;
}

// A SPHERE 32x32 whose edited row 8 is a circle of radius 0.5 about (0, y, 0) with a level
// rung from X = -0.5 (column 0) to X = 0.5 (the middle column).
struct TLevelHoop : THoopWorld {
  explicit TLevelHoop(double y = 0.0, int type = stSphere) : THoopWorld(type) {
    settings.ViewLevel = 1;
    SetRing(Row(), 0, y, 0, 0.5, kPi);
    Activate();
  }
};

TEST(HoopDrag, MovesAlongTheRungAndUpwards) {
  struct Case {
    double Dx, Dy;
    TDbl3D Move;
  };
  const Case cases[] = {{10, 0, {10 / 127.0, 0, 0}}, {0, 10, {0, 10 / 127.0, 0}}, {-4, 7, {-4 / 127.0, 7 / 127.0, 0}}};
  for (const Case& c : cases) {
    TLevelHoop w;
    w.Select(8, w.Row());
    const TDbl3D before = w.m().Vertices[8][w.Row()];
    w.mode.DragMove(w.m(), c.Dx, c.Dy);
    ExpectNear(w.m().Vertices[8][w.Row()], {before.X + c.Move.X, before.Y + c.Move.Y, before.Z + c.Move.Z}, "drag");
  }
}

TEST(HoopDrag, OnADiagonalRungMovesAlongIt) {
  THoopWorld w;
  w.settings.ViewLevel = 1;
  w.SetRing(w.Row(), 0, 0, 0, 0.5, 5 * kPi / 4);  // column 0 towards (-X, -Z)
  w.Activate();
  EXPECT_NEAR(w.mode.Plane().Angle, kPi / 4, 1e-12);
  w.Select(8, w.Row());
  const TDbl3D before = w.m().Vertices[8][w.Row()];
  w.mode.DragMove(w.m(), 127 * std::sqrt(2.0) * 0.1, 0);
  ExpectNear(w.m().Vertices[8][w.Row()], {before.X + 0.1, before.Y, before.Z + 0.1}, "diagonal");
}

TEST(HoopSymmetry, PartnersOfEachMode) {
  struct Case {
    int Mode, Column;
    TDPoint To;
    std::vector<std::pair<int, TDPoint>> Partners;
    int Locked = -1;  // a partner that must stay
  };
  const double h = 0.0, m = 0.2;  // the rung's centre in the view
  const Case cases[] = {
      {1, 3, {0.1, 0.3}, {{13, {2 * h - 0.1, 0.3}}}},
      {1, 8, {0.1, 0.3}, {}},  // on the mirror line: its own partner
      {1, 24, {0.1, 0.3}, {}},
      {2, 3, {0.1, 0.3}, {{19, {-0.1, 2 * m - 0.3}}}},
      {3, 3, {0.1, 0.3}, {{19, {-0.1, 2 * m - 0.3}}, {13, {-0.1, 0.3}}, {29, {0.1, 2 * m - 0.3}}}},
      {4, 3, {0.5, 0.2}, {{11, {0, -0.3}}, {19, {-0.5, 0.2}}, {27, {0, 0.7}}}},
      {4, 3, {0.5, 0.2}, {{19, {-0.5, 0.2}}, {27, {0, 0.7}}}, 11},  // the chain goes on past it
      {0, 3, {0.5, 0.2}, {}},
  };
  for (const Case& c : cases) {
    TLevelHoop w(m);
    w.view.SymmetryMode = c.Mode;
    const int row = w.Row();
    if (c.Locked >= 0) w.m().Locked[c.Locked][row] = 1;
    w.m().Selected[c.Column][row] = 1;
    const auto before = w.world.Copy();
    w.m().Vertices[c.Column][row] = w.mode.Plane().From(c.To);
    w.mode.ApplyHoopSymmetry(w.m(), c.Column);
    std::vector<bool> written(w.C(), false);
    written[c.Column] = true;
    for (const auto& [column, p] : c.Partners) {
      written[column] = true;
      const TDPoint got = w.Plane(column, row);
      EXPECT_NEAR(got.X, p.X, 1e-9) << "mode " << c.Mode << " column " << column;
      EXPECT_NEAR(got.Y, p.Y, 1e-9) << "mode " << c.Mode << " column " << column;
      EXPECT_NEAR(w.m().Vertices[column][row].Z, 0.0, 1e-9);  // in the plane
    }
    for (int i = 0; i < w.C(); ++i)
      if (!written[i]) {
        EXPECT_EQ(w.m().Vertices[i][row], before->Vertices[i][row]) << "mode " << c.Mode << " " << i;
      }
  }
}

TEST(HoopSymmetry, SelectedPartnerIsNotWritten) {
  TLevelHoop w;
  w.view.SymmetryMode = 1;
  w.Select(3, w.Row());
  w.Select(13, w.Row());
  const TDbl3D partner = w.m().Vertices[13][w.Row()];
  w.mode.DragMove(w.m(), 0, 20);
  // Both moved by the drag itself, not mirrored.
  ExpectNear(w.m().Vertices[13][w.Row()], {partner.X, partner.Y + 20 / 127.0, partner.Z}, "partner");
}

// The edited row 8 (radius 0.5, rung along X) with row 12 linked at half the rung length,
// its rung along Z, and row 20 free.
struct TSpreadHoop : TLevelHoop {
  TSpreadHoop() {
    SetRing(12, 0.1, 0.3, -0.2, 0.25, kPi / 2);
    SetRing(20, 0.2, -0.4, 0.1, 0.3, 0.0);
    mode.HoopSides()[20] = 0;
    Activate();
  }
};

TEST(HoopSpread, LinkedRowTakesTheShapeAtItsSizeAndDirection) {
  TSpreadHoop w;
  const auto before = w.world.Copy();
  w.Select(8, w.Row());
  w.mode.DragMove(w.m(), 0, 20);  // the top of the hoop 20 levels higher
  const double top = 0.5 + 20 / 127.0;
  // Row 12 is centred on its own rung midpoint, half as large, turned to its rung (along Z).
  ExpectNear(w.m().Vertices[0][12], {0.1, 0.3, -0.2 + 0.25}, "column 0");
  ExpectNear(w.m().Vertices[w.M()][12], {0.1, 0.3, -0.2 - 0.25}, "middle column");
  ExpectNear(w.m().Vertices[8][12], {0.1, 0.3 + top / 2, -0.2}, "top");
  const double d = 0.25 * std::cos(kPi / 4);
  ExpectNear(w.m().Vertices[4][12], {0.1, 0.3 + d, -0.2 + d}, "column 4");
  ExpectNear(w.m().Vertices[w.N()][12], w.m().Vertices[0][12], "seam");
  // The free row keeps its points.
  for (int i = 0; i < w.C(); ++i) EXPECT_EQ(w.m().Vertices[i][20], before->Vertices[i][20]) << i;
}

TEST(HoopSpread, LinkedRowsAreRebuiltFromTheCommittedRungs) {
  // A linked row whose own points were bent is rebuilt whole at every edit.
  TSpreadHoop w;
  w.m().Vertices[5][12].Y += 0.3;
  w.Activate();
  w.Select(8, w.Row());
  w.mode.DragMove(w.m(), 0, 0);
  ExpectNear(w.m().Vertices[5][12], {0.1, 0.3 + 0.25 * std::sin(2 * kPi * 5 / 32), -0.2 + 0.25 * std::cos(2 * kPi * 5 / 32)},
             "rebuilt");
}

TEST(HoopSpread, RearrangeKeepsTheHiddenPointsOnTheirSegments) {
  TLevelHoop w;
  w.settings.ViewLevel = 2;
  w.Select(4, w.Row());
  w.mode.DragMove(w.m(), 0, 30);
  const int row = w.Row();
  for (int c : {3, 5}) {
    const TDbl3D& a = w.m().Vertices[c - 1][row];
    const TDbl3D& b = w.m().Vertices[c + 1][row];
    ExpectNear(w.m().Vertices[c][row], {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}, "between");
  }
  // Segments whose ends stayed keep their points.
  const auto fresh = TLevelHoop();
  EXPECT_EQ(w.m().Vertices[7][row], fresh.world.model->Vertices[7][row]);
}

TEST(HoopSpread, CollapsedEditedRungStillClampsAndRecounts) {
  THoopWorld w;
  w.grid().HoopRow = 0;  // a sphere's pole: the rung has no length
  w.Activate();
  w.Select(0, 0);
  // A stray point outside the map and a selection the count does not know of yet.
  w.m().Vertices[5][10].X = w.m().BaseVertices[5][10].X = 3.0;
  w.m().Selected[5][10] = 1;
  const TDbl3D linked = w.m().Vertices[7][10];
  w.mode.DragMove(w.m(), 6, 0);
  EXPECT_DOUBLE_EQ(w.m().Vertices[5][10].X, 128.0 / 127.0);
  EXPECT_EQ(w.m().SelectedCount, 2);
  EXPECT_EQ(w.m().Vertices[7][10], linked);  // nothing spread
  EXPECT_EQ(w.m().Vertices[w.N()][0], w.m().Vertices[0][0]);  // the pole stitched
}

TEST(HoopSpread, CollapsedLinkedRowMovesWholeButSpherePolesStay) {
  struct Case {
    int Type, Row;
    bool Moves;
  };
  const Case cases[] = {{stCylinder, 5, true}, {stSphere, 5, true}, {stSphere, 0, false}, {stSphere, 32, false}};
  for (const Case& c : cases) {
    TLevelHoop w(0.0, c.Type);
    for (int i = 0; i < w.C(); ++i) w.m().Vertices[i][5] = {0.3, -0.6, 0.2};  // a row pinched to a point
    w.Activate();
    const TDbl3D point = w.m().Vertices[0][c.Row];
    w.Select(0, w.Row());
    w.mode.DragMove(w.m(), 10, 0);  // column 0 moves along X: the rung's mean move is half of it
    const TDbl3D want = c.Moves ? TDbl3D{point.X + 5 / 127.0, point.Y, point.Z} : point;
    for (int i = 0; i < w.C(); ++i) ExpectNear(w.m().Vertices[i][c.Row], want, c.Moves ? "moved" : "pole");
  }
}

TEST(HoopEqualIntervals, WholeHoopBecomesTheCircleThroughTheRung) {
  TLevelHoop w;
  const int row = w.Row();
  for (int i = 1; i < w.M(); ++i) w.m().Vertices[i][row].Y *= 1.6;  // an egg, rung unchanged
  w.Activate();
  for (int i = 0; i < w.C(); ++i) w.m().Selected[i][row] = 1;
  UpdateSelection(w.m(), w.grid());
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  ExpectNear(w.m().Vertices[8][row], {0, 0.5, 0}, "column 8 above the centre");
  ExpectNear(w.m().Vertices[16][row], {0.5, 0, 0}, "column 16 on the middle column's place");
  ExpectNear(w.m().Vertices[24][row], {0, -0.5, 0}, "column 24 below");
  EXPECT_EQ(w.m().Vertices[32][row], w.m().Vertices[0][row]);
  for (int i = 0; i < w.C(); ++i) {
    const TDbl3D& v = w.m().Vertices[i][row];
    EXPECT_NEAR(std::hypot(v.X, v.Y), 0.5, 1e-9) << i;
  }
}

TEST(HoopEqualIntervals, OneRunIsSpacedTwoRunsMoveNothing) {
  struct Case {
    std::vector<int> Columns;
    bool Moves;
  };
  const Case cases[] = {{{2, 3, 4, 10, 11, 12}, false}, {{5, 6, 7, 8, 9}, true}, {{30, 31, 0, 1, 2}, true}};
  for (const Case& c : cases) {
    TLevelHoop w;
    const int row = w.Row();
    for (int i = 0; i < w.C(); ++i) w.m().Vertices[i][row].Y *= 1 + 0.01 * i;  // uneven
    w.Activate();
    for (int i : c.Columns) w.m().Selected[i][row] = 1;
    UpdateSelection(w.m(), w.grid());
    const auto before = w.world.Copy();
    ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
    if (!c.Moves) {
      for (int i = 0; i < w.C(); ++i) EXPECT_EQ(w.m().Vertices[i][row], before->Vertices[i][row]) << i;
      continue;
    }
    // The run from its first to its last point in equal steps; the last point stays.
    const int first = c.Columns.front(), last = c.Columns.back(), L = int(c.Columns.size()) - 1;
    const TDbl3D s = before->Vertices[first][row], e = before->Vertices[last][row];
    for (int t = 0; t <= L; ++t) {
      const int j = c.Columns[t];
      ExpectNear(w.m().Vertices[j][row], {s.X + (e.X - s.X) * t / L, s.Y + (e.Y - s.Y) * t / L, 0}, "run");
    }
  }
}

TEST(HoopCommands, RotateAndAlignAboutTheSelectionCentre) {
  struct Case {
    int Kind;  // 0 rotate by 90, 1 vertical align, 2 horizontal align
    TDPoint Want4, Want20;
  };
  // Columns 4 and 20 of the circle: (-q, q) and (q, -q) about the centre (0, 0).
  const double q = 0.5 * std::cos(kPi / 4);
  const Case cases[] = {
      {0, {-q, -q}, {q, q}},  // a quarter turn, counter-clockwise on the screen
      {1, {0, q}, {0, -q}},
      {2, {-q, 0}, {q, 0}},
  };
  for (const Case& c : cases) {
    TLevelHoop w;
    w.Select(4, w.Row());
    w.Select(20, w.Row());
    if (c.Kind == 0) w.mode.Rotate(w.m(), 90);
    else w.mode.Align(w.m(), c.Kind == 1);
    EXPECT_NEAR(w.Plane(4, w.Row()).X, c.Want4.X, 1e-9) << c.Kind;
    EXPECT_NEAR(w.Plane(4, w.Row()).Y, c.Want4.Y, 1e-9) << c.Kind;
    EXPECT_NEAR(w.Plane(20, w.Row()).X, c.Want20.X, 1e-9) << c.Kind;
    EXPECT_NEAR(w.Plane(20, w.Row()).Y, c.Want20.Y, 1e-9) << c.Kind;
  }
}

TEST(HoopFrame, OnePointGivesNoFrameAndTwoGiveTheirBox) {
  TLevelHoop w;
  w.Select(4, w.Row());
  const TSelectionFrame before = w.m().Frame;
  w.mode.UpdateFrame(w.m(), true);
  EXPECT_EQ(w.m().Frame, before);
  EXPECT_EQ(w.mode.HitTest(w.m(), w.PX(4), w.PY(4)), -1);
  w.Select(20, w.Row());
  w.mode.UpdateFrame(w.m(), true);
  const TDPoint a = w.Plane(4, w.Row()), b = w.Plane(20, w.Row());
  EXPECT_DOUBLE_EQ(w.m().Frame.X[0], std::min(a.X, b.X));
  EXPECT_DOUBLE_EQ(w.m().Frame.Y[0], std::max(a.Y, b.Y));
  EXPECT_DOUBLE_EQ(w.m().Frame.X[3], std::max(a.X, b.X));
  EXPECT_DOUBLE_EQ(w.m().Frame.Y[3], std::min(a.Y, b.Y));
  EXPECT_EQ(w.mode.HitTest(w.m(), w.mode.ViewX(w.m().Frame.CentreX), w.mode.ViewY(w.m().Frame.CentreY)), fhPivot);
}

TEST(HoopFrame, HandleDragSnapsAndStaysOnTheMap) {
  // A hoop touching the map's edge at X = -1; an 8-level grid rounds -1 to -128/127.
  THoopWorld w;
  w.settings.ViewLevel = 1;
  w.settings.Grid = 8;
  w.SetRing(w.Row(), 0, 0, 0, 1.0, kPi);
  w.Activate();
  for (int i = 0; i < w.C(); ++i) w.m().Selected[i][w.Row()] = 1;
  UpdateSelection(w.m(), w.grid());
  w.mode.UpdateFrame(w.m(), true);
  w.Commit();
  const int x = w.mode.ViewX(w.m().Frame.X[3]), y = w.mode.ViewY(w.m().Frame.CentreY);
  w.mode.DragHandle(w.m(), fhEdgeRight, x, y, x, y);  // no scale: the snap alone
  for (int i = 0; i < w.C(); ++i)
    for (int k = 0; k < w.grid().RowCount; ++k)
      for (int axis = 0; axis < 3; ++axis) ASSERT_GE(w.m().Vertices[i][k][axis], -1.0) << i << " " << k;
  EXPECT_DOUBLE_EQ(w.m().Vertices[0][w.Row()].X, -1.0);
  // Off the edge the snap did its work: multiples of 8 levels.
  const double y8 = w.m().Vertices[8][w.Row()].Y * 127 / 8;
  EXPECT_NEAR(y8, std::round(y8), 1e-9);
}

TEST(HoopFrame, HandleDragScalesTheRowInThePlane) {
  TLevelHoop w;
  for (int i = 0; i < w.C(); ++i) w.m().Selected[i][w.Row()] = 1;
  UpdateSelection(w.m(), w.grid());
  w.mode.UpdateFrame(w.m(), true);
  w.Commit();
  // The right edge dragged from u = 0.5 to u = 0: the box halves towards its left edge.
  const int x0 = w.mode.ViewX(0.5), y = w.mode.ViewY(0), x = w.mode.ViewX(0.0);
  w.mode.DragHandle(w.m(), fhEdgeRight, x0, y, x, y);
  // The box is 1 wide: the middle column lands where the edge was dropped.
  EXPECT_NEAR(w.m().Vertices[w.M()][w.Row()].X, w.mode.UAt(x), 1e-9);
  EXPECT_NEAR(w.m().Vertices[8][w.Row()].X, -0.5 + 0.5 * (w.mode.UAt(x) + 0.5), 1e-9);
  EXPECT_NEAR(w.m().Vertices[0][w.Row()].X, -0.5, 1e-9);
}

TEST(HoopPress, PicksTheFirstColumnUnderTheMouse) {
  TLevelHoop w;
  const int row = w.Row();
  w.m().Vertices[20][row] = w.m().Vertices[6][row];  // two points on one spot: the lower column wins
  w.Activate();
  ASSERT_TRUE(w.mode.Press(w.m(), w.PX(6) + 1, w.PY(6) - 1, false));
  EXPECT_EQ(w.m().Selected[6][row], 1);
  EXPECT_EQ(w.m().Selected[20][row], 0);
  EXPECT_FALSE(w.mode.Press(w.m(), 0, 0, false));
  EXPECT_EQ(w.m().SelectedCount, 1);
  w.mode.SelectRect(w.m(), -5000, -5000, 5000, 5000, false);
  EXPECT_EQ(w.m().SelectedCount, w.N());  // the whole row, seam counted once; no other row
  EXPECT_EQ(w.m().Selected[4][row + 1], 0);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST(HoopDraw, SizesTheViewToTheRungAndMarksTheRows) {
  struct Case {
    double Psi;  // direction of column 0 from the rung's centre
    int Levels;
  };
  const Case cases[] = {{kPi, 255}, {5 * kPi / 4, 361}, {kPi / 2, 255}};
  for (const Case& c : cases) {
    THoopWorld w;
    w.settings.Zoom = 3;
    w.settings.Margin = 7;
    w.SetRing(w.Row(), 0.1, 0.2, -0.1, 0.5, c.Psi);
    w.mode.HoopSides()[5] = 0;
    w.Activate();
    w.Select(4, w.Row());
    QImage image;
    w.mode.Draw(w.m(), image);
    EXPECT_EQ(image.width(), c.Levels * 3 + 14) << c.Psi;
    EXPECT_EQ(image.height(), 255 * 3 + 14);
    EXPECT_EQ(w.m().RowMarks[w.Row()], 2);
    EXPECT_EQ(w.m().RowMarks[5], 0);
    EXPECT_EQ(w.m().RowMarks[6], 1);
    EXPECT_EQ(w.m().ColumnMarks[5], 1);
    // The selected marker is filled with its pen colour (column 4 of row 8: blue).
    EXPECT_EQ(image.pixel(w.PX(4), w.PY(4)), qRgb(0, 0, 255)) << c.Psi;
    // Inside the hoop the outline's grey shows; outside it is white.
    const int cx = w.mode.ViewX(w.mode.Plane().Shift), cy = w.mode.ViewY(0.2);
    EXPECT_EQ(image.pixel(cx + 20, cy + 20), qRgb(204, 204, 204));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
  }
}

TEST(HoopDraw, BackgroundFollowsTheOutlineFromDrawToDraw) {
  QTemporaryDir dir;
  QImage picture(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) picture.setPixel(x, y, qRgb(x % 256, y, 90));
  const QString path = dir.filePath("back.png");
  ASSERT_TRUE(picture.save(path));
  // Each step draws the diagonal view after a drag; a mode drawing that state for the first
  // time must give the same pixels.
  THoopWorld w;
  w.SetRing(w.Row(), 0, 0, 0, 0.5, 5 * kPi / 4);
  w.Activate();
  ASSERT_TRUE(w.mode.LoadBackgroundPicture(path, nullptr));
  w.Select(8, w.Row());
  const double lifts[] = {0.0, 20.0, 45.0, 10.0, 30.0};
  std::vector<QImage> steps;
  QImage image;
  for (double lift : lifts) {
    w.mode.DragMove(w.m(), 0, lift);
    w.mode.Draw(w.m(), image);
    steps.push_back(image.copy());
  }
  THoopMode fresh{TModeContext{w.grid(), w.settings, &w.view}};
  fresh.Activate(w.m());
  for (std::size_t n = 0; n < steps.size(); ++n) {
    // A new picture each time: nothing is kept from the draw before.
    ASSERT_TRUE(fresh.LoadBackgroundPicture(path, nullptr));
    w.mode.DragMove(w.m(), 0, lifts[n]);
    QImage once;
    fresh.Draw(w.m(), once);
    EXPECT_EQ(steps[n], once) << lifts[n];
  }
  // The picture shows: the view is not plain white and grey.
  int coloured = 0;
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) coloured += qBlue(image.pixel(x, y)) != qRed(image.pixel(x, y)) ? 1 : 0;
  EXPECT_GT(coloured, 1000);
}

TEST(HoopDraw, ARowCursorOutsideTheGridIsKeptInside) {
  THoopWorld w;
  w.grid().HoopRow = 300;
  w.Activate();
  QImage image;
  w.mode.Draw(w.m(), image);
  EXPECT_EQ(w.mode.Row(), 32);
  EXPECT_EQ(w.m().RowMarks[32], 2);
}

}  // namespace
}  // namespace orvane
