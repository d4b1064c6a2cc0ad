// CLAY mode slots: the three view planes, picking the nearest vertex, line flags, dragging
// within the plane, the lattice refill, the frame, the read-out and the background pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "clay_world.h"
#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"

namespace orvane {
namespace {

constexpr double kLevel = 1.0 / 127.0;

// Two vertices put on one spot of the plane, different only in depth: the nearer one wins
// the press in every plane, whichever of them is scanned first.
TEST(ClayPress, NearerOfTwoVerticesOnOnePixelWinsInEveryPlane) {
  struct Case {
    int Plane;
    double DepthA, DepthB;  // on the plane's depth axis
    bool WantA;
  };
  const Case cases[] = {
      {0, 0.2, -0.3, false}, {0, -0.5, 0.1, true},  // XZ: the smaller Y is nearer
      {1, 0.2, -0.3, false}, {1, -0.5, 0.1, true},  // YZ: the smaller X
      {2, 0.2, -0.3, false}, {2, -0.5, 0.1, true},  // XY: the smaller Z
      {0, 0.4, 0.4, true},                          // equally near: the first scanned
  };
  for (const Case& c : cases) {
    TClayWorld w(stPlane, ar32x32, c.Plane);
    const TClayView& view = ClayViews[c.Plane];
    // Everything else far behind, so only the two vertices compete.
    for (int i = 0; i < w.C(); ++i)
      for (int k = 0; k < w.R(); ++k) w.m().Vertices[i][k][view.DepthAxis] = 1.0;
    TDbl3D spot{0.3, 0.3, 0.3};
    spot[view.DepthAxis] = c.DepthA;
    w.m().Vertices[5][5] = spot;
    spot[view.DepthAxis] = c.DepthB;
    w.m().Vertices[6][7] = spot;
    const QPoint p = w.At(5, 5);
    ASSERT_EQ(p, w.At(6, 7));
    ASSERT_TRUE(w.mode.Press(w.m(), p.x() + 1, p.y() - 1, false));
    EXPECT_EQ(w.m().SelectedCount, 1);
    EXPECT_EQ(w.m().Selected[5][5], c.WantA ? 1 : 0) << c.Plane;
    EXPECT_EQ(w.m().Selected[6][7], c.WantA ? 0 : 1) << c.Plane;
  }
}

// Markers are painted farthest first, so where two overlap the nearer one shows.
TEST(ClayDraw, NearerMarkerIsPaintedOverTheFartherOne) {
  for (bool yellowNearer : {true, false}) {
    TClayWorld w(stPlane, ar32x32, 0);
    for (int i = 0; i < w.C(); ++i)
      for (int k = 0; k < w.R(); ++k) w.m().Vertices[i][k].Y = 1.0;
    // Scanned first: the cyan one (locked); second: the yellow one (locked and selected).
    w.m().Vertices[5][5] = {0.3, yellowNearer ? 0.2 : -0.3, 0.3};
    w.m().Vertices[6][7] = {0.3, yellowNearer ? -0.3 : 0.2, 0.3};
    w.m().Locked[5][5] = 1;
    w.m().Locked[6][7] = 1;
    w.m().Selected[6][7] = 1;
    UpdateSelection(w.m(), w.grid());
    QImage image;
    w.mode.Draw(w.m(), image);
    const QPoint p = w.At(5, 5);
    EXPECT_EQ(image.pixel(p.x() + 1, p.y() + 1) & 0xFFFFFF, yellowNearer ? 0xFFFF00u : 0x00FFFFu) << yellowNearer;
  }
}

TEST(ClayPress, SeamTwinsAreSelectedTogether) {
  struct Case {
    int Type, I, K, TwinI, TwinK;
  };
  const Case cases[] = {
      {stTorus, 7, 0, 7, 32},      // row R-1 is the master that stitching copies into row 0
      {stCylinder, 0, 9, 32, 9},
  };
  for (const Case& c : cases) {
    TClayWorld w(c.Type, ar32x32, 0);
    // The vertex and its twin alone on a spot in front of everything.
    for (auto [i, k] : {std::pair{c.I, c.K}, std::pair{c.TwinI, c.TwinK}}) w.m().Vertices[i][k] = {0.9, -1.0, 0.9};
    const QPoint p = w.At(c.I, c.K);
    ASSERT_TRUE(w.mode.Press(w.m(), p.x(), p.y(), false));
    EXPECT_EQ(w.m().Selected[c.I][c.K], 1) << c.Type;
    EXPECT_EQ(w.m().Selected[c.TwinI][c.TwinK], 1) << c.Type;
    EXPECT_EQ(w.m().SelectedCount, 1) << c.Type;
  }
}

TEST(ClayLines, OnlyFlaggedLinesShowMarkersAndTakePresses) {
  TClayWorld w;
  TClayLines& lines = w.mode.Lines();
  // A locked vertex on each of rows 5 and 6 shows a cyan marker while its lines are used.
  w.m().Locked[3][5] = 1;
  w.m().Locked[3][6] = 1;
  const auto cyanAt = [&](int i, int k) {
    QImage image;
    w.mode.Draw(w.m(), image);
    const QPoint p = w.At(i, k);
    return image.pixel(p.x() + 1, p.y() + 1) == qRgb(0, 255, 255);
  };
  ASSERT_TRUE(cyanAt(3, 5));
  ASSERT_TRUE(cyanAt(3, 6));
  QImage full;
  w.mode.Draw(w.m(), full);

  lines.ClayColumnLines.fill(0);
  lines.ClayRowLines.fill(0);
  lines.ClayRowLines[5] = 1;
  EXPECT_TRUE(cyanAt(3, 5));
  EXPECT_FALSE(cyanAt(3, 6));
  EXPECT_FALSE(w.mode.Press(w.m(), w.At(4, 6).x(), w.At(4, 6).y(), false));
  EXPECT_TRUE(w.mode.Press(w.m(), w.At(4, 5).x(), w.At(4, 5).y(), false));
  w.mode.SelectRect(w.m(), -5000, -5000, 5000, 5000, false);
  EXPECT_EQ(w.m().SelectedCount, w.C());
  for (int i = 0; i < w.C(); ++i) EXPECT_EQ(w.m().Selected[i][5], 1) << i;

  // The wire frame is drawn in full: the edge from row 6 to row 7 of column 10 is still there.
  QImage thinned;
  w.mode.Draw(w.m(), thinned);
  const QPoint a = w.At(10, 6), b = w.At(10, 7);
  const QPoint mid = (a + b) / 2;
  EXPECT_EQ(thinned.pixel(mid), full.pixel(mid));
  EXPECT_NE(thinned.pixel(mid), qRgb(255, 255, 255));

  ResetClayLines(lines);
  EXPECT_TRUE(cyanAt(3, 6));
}

TEST(ClayDrag, MovesThePlaneCoordinatesAndNeverTheDepth) {
  struct Case {
    int Plane;
    double Dx, Dy;                 // levels, y up
    TDbl3D Want;                   // change in levels
  };
  const Case cases[] = {
      {0, 10, 0, {-10, 0, 0}}, {1, 10, 0, {0, 10, 0}}, {2, 10, 0, {-10, 0, 0}},
      {0, 0, -5, {0, 0, 5}},   {1, 0, -5, {0, 0, 5}},  {2, 0, -5, {0, -5, 0}},
  };
  for (const Case& c : cases) {
    TClayWorld w(stPlane, ar32x32, c.Plane);
    w.m().Vertices[8][8] = {0.1, 0.2, 0.3};
    w.m().Locked[9][8] = 1;
    w.Select({{8, 8}, {9, 8}});
    w.Commit();
    const TDbl3D before = w.m().Vertices[8][8], locked = w.m().Vertices[9][8];
    w.mode.DragMove(w.m(), c.Dx, c.Dy);
    for (int a = 0; a < 3; ++a)
      EXPECT_NEAR(w.m().Vertices[8][8][a], before[a] + c.Want[a] * kLevel, 1e-12) << c.Plane << " axis " << a;
    EXPECT_EQ(w.m().Vertices[9][8], locked);
    // A later step starts again from the committed grid.
    w.mode.DragMove(w.m(), 0, 0);
    EXPECT_EQ(w.m().Vertices[8][8], before);
  }
}

TEST(ClayRebuild, MovedLatticeVertexCarriesItsCellsAlong) {
  TClayWorld w;
  w.settings.ViewLevel = 2;
  w.settings.RearrangeType = 1;
  w.Select({{4, 4}});
  w.Commit();
  w.mode.DragMove(w.m(), 0, -6);  // Z up by 6 levels in the XZ plane
  const auto& v = w.m().Vertices;
  const auto mid = [](const TDbl3D& a, const TDbl3D& b) { return TDbl3D{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; };
  const auto near = [](const TDbl3D& a, const TDbl3D& b) {
    return std::abs(a.X - b.X) < 1e-12 && std::abs(a.Y - b.Y) < 1e-12 && std::abs(a.Z - b.Z) < 1e-12;
  };
  ASSERT_NE(v[4][4], w.m().BaseVertices[4][4]);
  EXPECT_TRUE(near(v[5][4], mid(v[4][4], v[6][4])));
  EXPECT_TRUE(near(v[4][5], mid(v[4][4], v[4][6])));
  EXPECT_TRUE(near(v[5][5], mid(v[4][5], v[6][5])));
  EXPECT_NE(v[5][5], w.m().BaseVertices[5][5]);
  // Cells without a moved corner stay as they were.
  EXPECT_EQ(v[7][7], w.m().BaseVertices[7][7]);
  EXPECT_EQ(v[1][1], w.m().BaseVertices[1][1]);

  // With RearrangeType 0 only the dragged vertex moves.
  w.m().Vertices = w.m().BaseVertices;
  w.settings.RearrangeType = 0;
  w.mode.DragMove(w.m(), 0, -6);
  EXPECT_EQ(v[5][4], w.m().BaseVertices[5][4]);
}

TEST(ClayFrame, CornerZeroIsTheTopLeftOnTheScreenInEveryPlane) {
  for (int plane = 0; plane < 3; ++plane) {
    TClayWorld w(stPlane, ar32x32, plane);
    w.m().Vertices[2][2] = {-0.5, -0.4, -0.3};
    w.m().Vertices[3][3] = {0.5, 0.4, 0.3};
    w.Select({{2, 2}, {3, 3}});
    w.mode.UpdateFrame(w.m(), true);
    const TSelectionFrame& f = w.m().Frame;
    EXPECT_LT(w.mode.ClayToViewH(f.X[0]), w.mode.ClayToViewH(f.X[3])) << plane;
    EXPECT_LT(w.mode.ClayToViewV(f.Y[0]), w.mode.ClayToViewV(f.Y[3])) << plane;
    const TClayView& view = ClayViews[plane];
    // In XZ and XY X falls, so corner 0 holds the largest X.
    EXPECT_EQ(f.X[0], view.HDir < 0 ? 0.5 : w.m().Vertices[2][2][view.HAxis]) << plane;
  }
}

TEST(ClayHandle, ScalesWithinThePlaneAndKeepsTheDepth) {
  TClayWorld w(stPlane, ar32x32, 1);  // YZ
  w.m().Vertices[2][2] = {-0.5, -0.4, -0.3};
  w.m().Vertices[3][3] = {0.5, 0.4, 0.3};
  w.Select({{2, 2}, {3, 3}});
  w.mode.UpdateFrame(w.m(), true);
  w.Commit();
  // The right edge handle dragged further right: Y grows, X stays.
  const int x = w.mode.ClayToViewH(w.m().Frame.X[3]);
  const int y = w.mode.ClayToViewV((w.m().Frame.Y[0] + w.m().Frame.Y[3]) / 2);
  ASSERT_EQ(w.mode.HitTest(w.m(), x, y), fhEdgeRight);
  w.mode.DragHandle(w.m(), fhEdgeRight, x, y, x + 40, y);
  EXPECT_GT(w.m().Vertices[3][3].Y, 0.4 + 0.1);
  EXPECT_EQ(w.m().Vertices[3][3].X, 0.5);
  EXPECT_EQ(w.m().Vertices[3][3].Z, 0.3);
  EXPECT_EQ(w.m().Vertices[2][2].Y, -0.4);  // the far edge stays
}

TEST(ClayReadout, XAndZRiseAndYFallsInEveryPlane) {
  struct Case {
    int Plane, X, Y, WantH, WantV;
  };
  TAppSettings s;
  const int m = s.Margin, z = s.Zoom;
  const Case cases[] = {
      {2, m, m, 255, 0},
      {0, m, m, 255, 0},
      {1, m, m, 255, 0},  // Y rises to the right here, so its falling level starts high
      {2, m + 10 * z, m + 20 * z, 245, 20},
      {1, m + 10 * z, m + 20 * z, 245, 20},
      {0, m + 10 * z, m + 200 * z, 245, 200},
  };
  for (const Case& c : cases) {
    TClayWorld w(stPlane, ar32x32, c.Plane);
    const TReadout r = w.mode.Readout(w.m(), c.X, c.Y);
    EXPECT_EQ(r.Count, 2);
    EXPECT_EQ(r.Values[0], c.WantH) << c.Plane;
    EXPECT_EQ(r.Values[1], c.WantV) << c.Plane;
  }
  // The labels are coloured by the plane's axes.
  TClayWorld yz(stPlane, ar32x32, 1);
  EXPECT_EQ(yz.mode.ReadoutColours()[1], AxisColour(1, 1.0).rgb() & 0xFFFFFFu);
  EXPECT_EQ(yz.mode.ReadoutColours()[2], AxisColour(2, 1.0).rgb() & 0xFFFFFFu);
}

TEST(ClayBackground, AStripFillsAllThreePlanesAndAPictureOnlyTheCurrentOne) {
  QTemporaryDir dir;
  const auto write = [&](const char* name, int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    // Three bands of colour, one per third of the width.
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) picture.setPixel(x, y, x < w / 3 ? qRgb(255, 0, 0) : x < 2 * w / 3 ? qRgb(0, 0, 255) : qRgb(0, 0, 0));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
  };
  TClayWorld w(stPlane, ar32x32, 1);
  ASSERT_TRUE(w.mode.LoadBackgroundPicture(write("one.png", 600, 400), nullptr));
  EXPECT_TRUE(w.mode.HasBackground());
  EXPECT_TRUE(w.mode.Background(0).isNull());
  EXPECT_EQ(w.mode.Background(1).size(), QSize(513, 513));
  w.SetPlane(0);
  EXPECT_FALSE(w.mode.HasBackground());
  EXPECT_FALSE(w.mode.ShowBackground());

  ASSERT_TRUE(w.mode.LoadBackgroundPicture(write("strip.png", 300, 100), nullptr));
  // Every vertex in a corner, so the middle of the view shows the picture.
  for (int i = 0; i < w.C(); ++i)
    for (int k = 0; k < w.R(); ++k) w.m().Vertices[i][k] = {1.0, 1.0, 1.0};
  for (int plane = 0; plane < 3; ++plane) {
    w.SetPlane(plane);
    EXPECT_TRUE(w.mode.HasBackground()) << plane;
    EXPECT_TRUE(w.mode.ShowBackground()) << plane;
    // Each plane takes its own third, lightened: reddish, bluish, grey.
    const QRgb p = w.mode.Background(plane).pixel(256, 256);
    const QRgb want[] = {qRgb(255, 204, 204), qRgb(204, 204, 255), qRgb(204, 204, 204)};
    EXPECT_EQ(p, want[plane]) << plane;
    QImage view;
    w.mode.Draw(w.m(), view);
    EXPECT_EQ(view.pixel(view.width() / 2 + 3, view.height() / 2 + 7), want[plane]) << plane;
  }
  // A file that is no picture leaves the pictures as they were.
  QString reason;
  const QString junk = dir.filePath("junk.png");
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a picture");
  f.close();
  EXPECT_FALSE(w.mode.LoadBackgroundPicture(junk, &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(w.mode.Background(2).pixel(256, 256), qRgb(204, 204, 204));
}

}  // namespace
}  // namespace orvane
