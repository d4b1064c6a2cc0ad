// The preview texture: the grid picture, loaded pictures and their alpha, and the overlay.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "grid/sculpt_data.h"
#include "preview/preview_texture.h"
#include "support/test_world.h"

namespace orvane {
namespace {

// This builds on the common world and adds a texture set that ResetTexture fills for the grid when
// the world is constructed, so each test starts from the grid picture.
struct World : TTestWorld {
  TTextureSet textures;
  World(int type, int aspect) : TTestWorld(type, aspect) { ResetTexture(textures, grid); }
};

// White needs an exact match with pure white. Alpha reads the raw greyscale byte.
bool White(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }
int Alpha(const QImage& alpha, int x, int y) { return alpha.constScanLine(y)[x]; }

// The 512-pixel picture over 32 columns makes each square 16 pixels wide. Pixels 15 and 16 are
// both dark, one on each side of a border, while the middles 8 and 505 stay white.
TEST(PreviewTexture, GridPictureHasDoubleInnerLinesAndLabels) {
  World w(stSphere, ar32x32);
  const QImage& base = w.textures.BaseColour;
  ASSERT_EQ(base.size(), QSize(512, 512));
  const int y = 28;  // below the labels of the first squares
  EXPECT_FALSE(White(base, 0, y));
  EXPECT_FALSE(White(base, 15, y));
  EXPECT_FALSE(White(base, 16, y));
  EXPECT_TRUE(White(base, 8, y));
  EXPECT_FALSE(White(base, 495, y));
  EXPECT_FALSE(White(base, 496, y));
  EXPECT_FALSE(White(base, 511, y));
  EXPECT_TRUE(White(base, 505, y));
  // More than 10 pixels darker than grey 100 in the corner region counts as a drawn label.
  int dark = 0;  // the label of the first 32 x 32 square
  for (int yy = 2; yy < 24; ++yy)
    for (int xx = 2; xx < 30; ++xx) dark += qGray(base.pixel(xx, yy)) < 100;
  EXPECT_GT(dark, 10);
  EXPECT_EQ(Alpha(w.textures.BaseAlpha, 100, 100), 255);
  // Right after the reset, the painted colour equals the grid picture.
  EXPECT_EQ(w.textures.PaintedColour, base);
}

TEST(PreviewTexture, EveryAspectGetsItsTextureSize) {
  // 4 × 16 by 256 × 16 pixels gives 64 × 4096, so 16 pixels per grid step here too.
  World w(stTorus, ar4x256);
  EXPECT_EQ(w.textures.BaseColour.size(), QSize(64, 4096));
  RefreshOverlay(w.textures, *w.model, w.grid);
  EXPECT_EQ(w.textures.PreviewAlpha.size(), QSize(64, 4096));
}

TEST(PreviewTexture, OverlayOffShowsThePaintedTexture) {
  World w(stSphere, ar32x32);
  // With the overlay off, even a selected vertex leaves the preview an exact copy of the painted
  // texture. Switching the overlay on makes the preview differ.
  w.textures.ShowOverlay = false;
  w.model->Selected[3][3] = 1;
  RefreshOverlay(w.textures, *w.model, w.grid);
  EXPECT_EQ(w.textures.PreviewColour, w.textures.PaintedColour);
  EXPECT_EQ(w.textures.PreviewAlpha, w.textures.PaintedAlpha);
  w.textures.ShowOverlay = true;
  RefreshOverlay(w.textures, *w.model, w.grid);
  EXPECT_NE(w.textures.PreviewColour, w.textures.PaintedColour);
}

TEST(PreviewTexture, LockedAndSelectedVertexShowsARedDotInACyanRing) {
  World w(stPlane, ar32x32);
  w.model->Selected[10][12] = 1;
  w.model->Locked[10][12] = 1;
  RefreshOverlay(w.textures, *w.model, w.grid);
  // For vertex (10, 12) the position works out to x = 22 × 16 = 352 and y = 192.
  const int x = (32 - 10) * 16, y = 12 * 16;  // column 10 stands mirrored
  const QImage& p = w.textures.PreviewColour;
  EXPECT_EQ(p.pixel(x + 2, y + 2), qRgb(255, 0, 0));
  EXPECT_EQ(p.pixel(x - 6, y), qRgb(0, 255, 255));
  EXPECT_EQ(p.pixel(x - 5, y), qRgb(255, 0, 0));
  // The points (x + 7, y + 7) lie about 9.9 from the centre and (x − 8, y + 3) about 8.5, both
  // past the ring.
  for (QRgb outside : {p.pixel(x + 7, y + 7), p.pixel(x - 8, y + 3)}) {  // the ring ends at radius 6
    EXPECT_NE(outside, qRgb(255, 0, 0));
    EXPECT_NE(outside, qRgb(0, 255, 255));
  }
}

TEST(PreviewTexture, OverlayLinesFollowTheMirroredColumnsAndAreOpaque) {
  World w(stPlane, ar32x32);
  FillFlags(w.model->Selected, 0, w.grid);
  // The selection, the painted alpha and every column mark are cleared, so only the line drawing
  // can make a pixel opaque.
  w.textures.PaintedAlpha.fill(0);  // a fully transparent painted texture
  w.model->ColumnMarks.fill(0);
  w.model->ColumnMarks[0] = 2;  // column 0 emphasised: at the right edge
  RefreshOverlay(w.textures, *w.model, w.grid);
  const QImage& c = w.textures.PreviewColour;
  // Mirrored column 0 falls at x = 512, so its line lies just left of the edge. Row 314 lies
  // between grid rows, since 314 / 16 ≈ 19.6.
  EXPECT_EQ(c.pixel(511 - 3, 314), qRgb(239, 129, 15));  // the double line left of x = 512
  EXPECT_EQ(c.pixel(100, 314), qRgb(255, 255, 255));
  EXPECT_EQ(c.pixel(16 * 5, 314), qRgb(192, 192, 192));  // unmarked lines are silver
  // Line pixels are opaque over a painted alpha of 0, while the square's middle, 8 pixels on,
  // stays transparent.
  EXPECT_EQ(Alpha(w.textures.PreviewAlpha, 16 * 5, 314), 255);
  EXPECT_EQ(Alpha(w.textures.PreviewAlpha, 16 * 5 + 8, 314), 0);
}

TEST(PreviewTexture, LoadedPictureWithoutAlphaKeepsTheOldTransparency) {
  // The test writes one fully transparent PNG and one opaque BMP into a temporary directory.
  QTemporaryDir dir;
  QImage withAlpha(40, 40, QImage::Format_ARGB32);
  withAlpha.fill(qRgba(0, 0, 255, 0));
  ASSERT_TRUE(withAlpha.save(dir.filePath("clear.png")));
  QImage solid(40, 40, QImage::Format_RGB32);
  solid.fill(qRgb(0, 200, 0));
  ASSERT_TRUE(solid.save(dir.filePath("green.bmp")));

  World w(stSphere, ar32x32);
  ASSERT_TRUE(LoadTexture(w.textures, w.grid, dir.filePath("clear.png")));
  EXPECT_EQ(Alpha(w.textures.PaintedAlpha, 200, 200), 0);
  ASSERT_TRUE(LoadTexture(w.textures, w.grid, dir.filePath("green.bmp")));
  // The BMP has no alpha, so its green replaces the colour while the PNG's alpha of 0 stays in
  // place.
  EXPECT_EQ(qGreen(w.textures.PaintedColour.pixel(200, 200)), 200);
  EXPECT_EQ(Alpha(w.textures.PaintedAlpha, 200, 200), 0);

  QString reason;
  const QImage before = w.textures.BaseColour;
  // A missing file returns false, fills in the reason and leaves the base picture unchanged.
  EXPECT_FALSE(LoadTexture(w.textures, w.grid, dir.filePath("missing.png"), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(w.textures.BaseColour, before);
}

}  // namespace
}  // namespace orvane
