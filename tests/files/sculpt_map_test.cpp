// Sculpt map encoding: levels, conventions, block layout, sampling, type detection, decoding.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "grid/rounding.h"
#include "grid/sculpt_data.h"
#include "pictures/sculpt_map_qimage.h"
#include "support/test_world.h"

namespace orvane {
namespace {

using enum TAxisConvention;

using World = TTestWorld;

// A packed colour keeps red in the low byte, green in the next and blue in the third. The tests
// expect the top byte to stay zero.
int Red(TPackedColour c) { return static_cast<int>(c & 0xFF); }
int Green(TPackedColour c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(TPackedColour c) { return static_cast<int>((c >> 16) & 0xFF); }

// Only the axis setting and TGA size are set, since every test in this file works in memory.
TAppSettings SettingsWith(bool secondLife, int tgaSize = 128) {
  TAppSettings s;
  s.SecondLifeCoordinateSystem = secondLife;
  s.TgaSize = tgaSize;
  return s;
}

// ---- level arithmetic -------------------------------------------------------

TEST(Levels, RisingAndFallingAtTheRangeEnds) {
  // The rising level is 127 v + 127 and the falling level is 128 - 127 v. So v = 1/127 gives 128
  // and 127, and v = 128/127 gives the end levels 255 and 0.
  struct Case { double v; int rising; int falling; };
  const Case cases[] = {
      {-1.0, 0, 255}, {0.0, 127, 128}, {1.0, 254, 1}, {128.0 / 127.0, 255, 0},
      {1.0 / 127.0, 128, 127}, {-1.0 / 127.0, 126, 129},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RisingLevel(c.v), c.rising) << c.v;
    EXPECT_EQ(FallingLevel(c.v), c.falling) << c.v;
  }
}

TEST(Levels, HalvesGoToTheEvenNeighbour) {
  // 127 v + 127 = 63.5 and 64.5 both give 64; 128 - 127 v = 64.5 gives 64.
  EXPECT_EQ(RisingLevel((63.5 - 127.0) / 127.0), 64);
  EXPECT_EQ(RisingLevel((64.5 - 127.0) / 127.0), 64);
  // 127 v + 127 = 65.5 here, which goes to the even 66.
  EXPECT_EQ(RisingLevel((65.5 - 127.0) / 127.0), 66);
  // 128 - 127 * 0.5 = 64.5, which goes to the even 64.
  EXPECT_EQ(FallingLevel(0.5), 64);
  // 128 - 127 v = 63.5 here, which also goes to 64.
  EXPECT_EQ(FallingLevel((128.0 - 63.5) / 127.0), 64);
  // The value goes through a 32-bit float first: just under a half still ties.
  EXPECT_EQ(RisingLevel((63.5 - 1e-9 - 127.0) / 127.0), 64);
}

TEST(Levels, OutOfRangeLevelsClampInsteadOfWrapping) {
  // One level beyond either end must stay on its own face, not jump to the other.
  const double below = -1.0 - 1.0 / 127.0;  // rising -1, falling 256
  const double above = 129.0 / 127.0;        // rising 256, falling -1
  EXPECT_EQ(RisingLevel(below), 0);
  EXPECT_EQ(FallingLevel(below), 255);
  EXPECT_EQ(RisingLevel(above), 255);
  EXPECT_EQ(FallingLevel(above), 0);
  // Values far outside the range clamp just as the one-step cases do.
  EXPECT_EQ(RisingLevel(-50.0), 0);
  EXPECT_EQ(FallingLevel(50.0), 0);
  // Second Life axes put X in falling red, Y in rising green and Z in falling blue. So below,
  // above, below all give level 256, each clamped to 255.
  const TPackedColour c = EncodeVertex({below, above, below}, SecondLifeAxes);
  EXPECT_EQ(Red(c), 255);
  EXPECT_EQ(Green(c), 255);
  EXPECT_EQ(Blue(c), 255);
  EXPECT_EQ(c >> 24, 0u);
  // Not a number reads as the centre rather than an arbitrary level.
  EXPECT_EQ(RisingLevel(std::nan("")), 127);
  EXPECT_EQ(FallingLevel(std::nan("")), 128);
}

// RisingValue(l) is (l - 127) / 127 and FallingValue(l) is (128 - l) / 127, as the end values
// below show. Every level must map back to itself, so a map read and written again does not drift.
TEST(Levels, InversesAreExactForEveryLevel) {
  for (int level = 0; level <= 255; ++level) {
    EXPECT_EQ(RisingLevel(RisingValue(level)), level);
    EXPECT_EQ(FallingLevel(FallingValue(level)), level);
  }
  EXPECT_EQ(RisingValue(0), -1.0);
  EXPECT_EQ(RisingValue(255), 128.0 / 127.0);
  EXPECT_EQ(FallingValue(0), 128.0 / 127.0);
  EXPECT_EQ(FallingValue(255), -1.0);
}

// ---- conventions ------------------------------------------------------------

TEST(Conventions, EncodeKnownVertices) {
  // Program axes carry X in rising green, Y in falling red and Z in rising blue; Second Life axes
  // carry X in falling red, Y in rising green and Z in falling blue. For example, the program
  // origin is red 128 - 0 = 128, with green and blue at 0 + 127 = 127.
  struct Case { TDbl3D v; TAxisConvention conv; int r, g, b; };
  const Case cases[] = {
      {{0, 0, 0}, ProgramAxes, 128, 127, 127},
      {{1, 1, 1}, ProgramAxes, 1, 254, 254},
      {{-1, -1, -1}, ProgramAxes, 255, 0, 0},
      {{0.5, 0, 0}, SecondLifeAxes, 64, 127, 128},
      // Which channel carries which axis: only one coordinate non-zero at a time.
      {{1, 0, 0}, ProgramAxes, 128, 254, 127},
      {{0, 1, 0}, ProgramAxes, 1, 127, 127},
      {{0, 0, 1}, ProgramAxes, 128, 127, 254},
      {{1, 0, 0}, SecondLifeAxes, 1, 127, 128},
      {{0, 1, 0}, SecondLifeAxes, 128, 254, 128},
      {{0, 0, 1}, SecondLifeAxes, 128, 127, 1},
  };
  for (const Case& c : cases) {
    const TPackedColour p = EncodeVertex(c.v, c.conv);
    EXPECT_EQ(Red(p), c.r) << c.v.X << "," << c.v.Y << "," << c.v.Z;
    EXPECT_EQ(Green(p), c.g) << c.v.X << "," << c.v.Y << "," << c.v.Z;
    EXPECT_EQ(Blue(p), c.b) << c.v.X << "," << c.v.Y << "," << c.v.Z;
    // The top byte never carries data.
    EXPECT_EQ(p >> 24, 0u);
  }
}

TEST(Conventions, DecodeInvertsEncodeOnWholeSteps) {
  for (TAxisConvention conv : {ProgramAxes, SecondLifeAxes}) {
    for (int l = 0; l <= 255; l += 3) {
      // Every coordinate is a whole number of steps inside -1 to 128/127. X runs -127/127 to
      // 128/127, Y runs from 128/127 down to -1, and Z runs -90/127 to 109/127, so decoding the
      // encoding must give v back exactly.
      const TDbl3D v{(l - 127) / 127.0, (128 - l) / 127.0, (l % 200 - 90) / 127.0};
      EXPECT_EQ(DecodeColour(EncodeVertex(v, conv), conv), v) << l;
    }
    // Any colour with a zero top byte survives decoding and re-encoding unchanged in either
    // convention.
    for (TPackedColour c : {0x000000u, 0xFFFFFFu, 0x7F807Fu, 0x12AB34u}) EXPECT_EQ(EncodeVertex(DecodeColour(c, conv), conv), c);
  }
  // Off-step values come back rounded to the nearest whole step.
  const TDbl3D v{0.3, -0.71, 0.05};
  const TDbl3D back = DecodeColour(EncodeVertex(v, ProgramAxes), ProgramAxes);
  // For example 0.3 in rising green is level 165.1 → 165, which reads back as 38/127, the nearest
  // whole step.
  for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(back[axis], QuantiseToLevel(v[axis])) << axis;
}

TEST(Conventions, ProgramMapReadAsSecondLifeSwapsXYAndMirrorsZ) {
  const TDbl3D v{10 / 127.0, -40 / 127.0, 77 / 127.0};
  // Program X in rising green and Y in falling red are read by Second Life decoding as Y and X.
  // Program Z in rising blue, at level 127 z + 127, is read as falling: (128 - 127 z - 127) / 127
  // = 1/127 - z.
  const TDbl3D read = DecodeColour(EncodeVertex(v, ProgramAxes), SecondLifeAxes);
  EXPECT_DOUBLE_EQ(read.X, v.Y);
  EXPECT_DOUBLE_EQ(read.Y, v.X);
  EXPECT_DOUBLE_EQ(read.Z, 1 / 127.0 - v.Z);
}

// Saving follows the setting alone. Loading follows the setting unless the author mark is present,
// which forces program axes.
TEST(Conventions, ChosenFromTheSettingAndTheAuthorMark) {
  EXPECT_EQ(SaveConvention(SettingsWith(true)), SecondLifeAxes);
  EXPECT_EQ(SaveConvention(SettingsWith(false)), ProgramAxes);
  EXPECT_EQ(LoadConvention(SettingsWith(true), false), SecondLifeAxes);
  EXPECT_EQ(LoadConvention(SettingsWith(true), true), ProgramAxes);
  EXPECT_EQ(LoadConvention(SettingsWith(false), false), ProgramAxes);
  EXPECT_EQ(LoadConvention(SettingsWith(false), true), ProgramAxes);
}

// ---- painting ---------------------------------------------------------------

// Grid column and row painted at a pixel, by the block rule of the map.
int BlockOf(int pos, int a) { return (pos + a / 2) / a; }

struct LayoutCase { int aspect; int tgaSize; };

// Each pixel must hold the vertex of grid column C - 1 - BlockOf(x, a), since the map is mirrored
// left to right, and of grid row BlockOf(y, a). With a = 2, pixels 0 to 4 fall in blocks 0, 1, 1,
// 2, 2, and pixel 63 in block 32.
TEST(Painting, EveryPixelBelongsToItsBlock) {
  const LayoutCase cases[] = {{ar32x32, 64}, {ar32x32, 128}, {ar64x16, 128}, {ar4x256, 512}, {ar256x4, 64}};
  for (const LayoutCase& c : cases) {
    World w(stPlane, c.aspect);  // every vertex of a plane differs from its neighbours
    const TAppSettings settings = SettingsWith(false, c.tgaSize);
    const QImage map = RenderSculptMap(*w.model, w.grid, settings);
    const int a = c.tgaSize / 32;
    const int C = w.grid.ColumnCount;
    // The image spans C - 1 cells of a pixels each, e.g. 2 * 32 = 64 for 32x32 at size 64.
    ASSERT_EQ(map.width(), a * (C - 1));
    ASSERT_EQ(map.height(), a * (w.grid.RowCount - 1));
    int wrong = 0;
    for (int y = 0; y < map.height(); ++y) {
      for (int x = 0; x < map.width(); ++x) {
        const TDbl3D& v = w.model->Vertices[C - 1 - BlockOf(x, a)][BlockOf(y, a)];
        if (RgbToPacked(map.pixel(x, y)) != EncodeVertex(v, ProgramAxes)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << AspectName(c.aspect) << " at " << c.tgaSize;
  }
}

TEST(Painting, EdgeBlocksAreHalfWidth) {
  // 32x32 at 64: grid column 32 alone in image column 0, column 0 alone in 63,
  // every other column in two image columns; the same for rows.
  World w(stPlane, ar32x32);
  const QImage map = RenderSculptMap(*w.model, w.grid, SettingsWith(false, 64));
  ASSERT_EQ(map.size(), QSize(64, 64));
  // Widths are counted along image row 20 against grid row 10, and heights down image column 20
  // against grid column 22. A plane keeps these vertices distinct, so each pixel counts once.
  std::vector<int> columnWidth(33, 0);
  std::vector<int> rowHeight(33, 0);
  for (int x = 0; x < 64; ++x)
    for (int i = 0; i < 33; ++i)
      if (RgbToPacked(map.pixel(x, 20)) == EncodeVertex(w.model->Vertices[i][10], ProgramAxes)) ++columnWidth[i];
  for (int y = 0; y < 64; ++y)
    for (int j = 0; j < 33; ++j)
      if (RgbToPacked(map.pixel(20, y)) == EncodeVertex(w.model->Vertices[22][j], ProgramAxes)) ++rowHeight[j];
  EXPECT_EQ(columnWidth[32], 1);
  EXPECT_EQ(columnWidth[0], 1);
  EXPECT_EQ(rowHeight[0], 1);
  EXPECT_EQ(rowHeight[32], 1);
  for (int k = 1; k < 32; ++k) {
    EXPECT_EQ(columnWidth[k], 2) << k;
    EXPECT_EQ(rowHeight[k], 2) << k;
  }
  // Top left holds the last grid column and first row; bottom right holds the first column and
  // last row.
  EXPECT_EQ(RgbToPacked(map.pixel(0, 0)), EncodeVertex(w.model->Vertices[32][0], ProgramAxes));
  EXPECT_EQ(RgbToPacked(map.pixel(63, 63)), EncodeVertex(w.model->Vertices[0][32], ProgramAxes));
}

TEST(Painting, UnsupportedSaveSizeGivesNoImage) {
  World w;
  // 0, 32, 100 and 1024 are not supported sizes, so no image is made.
  for (int size : {0, 32, 100, 1024}) EXPECT_TRUE(RenderSculptMap(*w.model, w.grid, SettingsWith(true, size)).isNull()) << size;
  // CellPixels is the TGA size over 32: 64 gives 2, and 512 gives 16.
  EXPECT_EQ(CellPixels(64), 2);
  EXPECT_EQ(CellPixels(512), 16);
}

// ---- shapes and sampling ----------------------------------------------------

TEST(Shapes, RatioAndWidthTables) {
  // Step is the image width over the cells across. For example 512 x 128 is 64x16 with 512 / 64 =
  // 8, 4096 x 64 is 256x4 with 16, and 8 x 512 is 4x256 with 2.
  struct Case { int w, h; int aspect; int step; };
  const Case accepted[] = {
      {64, 64, ar32x32, 2},    {128, 128, ar32x32, 4},  {512, 512, ar32x32, 16}, {512, 128, ar64x16, 8},
      {256, 64, ar64x16, 4},
      {1024, 64, ar128x8, 8},  {4096, 64, ar256x4, 16}, {512, 8, ar256x4, 2},    {64, 256, ar16x64, 4},
      {16, 256, ar8x128, 2},   {64, 4096, ar4x256, 16}, {8, 512, ar4x256, 2},
  };
  for (const Case& c : accepted) {
    const TSculptMapShape s = SculptMapShape(c.w, c.h);
    EXPECT_TRUE(s.Ok) << c.w << "x" << c.h << ": " << s.Reason.toStdString();
    EXPECT_EQ(s.Aspect, c.aspect) << c.w << "x" << c.h;
    EXPECT_EQ(s.Step, c.step) << c.w << "x" << c.h;
  }
  struct Refused { int w, h; const char* why; };
  // Refused are a step of 1 (32 x 32 and 4 x 256), widths outside the four allowed for the aspect,
  // shapes such as 64 x 48 and 256 x 128 that fit no aspect, and an empty size.
  const Refused refused[] = {
      {32, 32, "32x32 map must be 64, 128, 256 or 512 pixels wide"},  // one pixel per cell
      {100, 100, "must be 64, 128, 256 or 512"},
      {1024, 1024, "must be 64, 128, 256 or 512"},
      {64, 48, "width must be 1, 4, 16 or 64 times"},
      {256, 128, "width must be 1, 4, 16 or 64 times"},
      {4, 256, "4x256 map must be 8, 16, 32 or 64 pixels wide"},
      {0, 0, "empty"},
  };
  for (const Refused& r : refused) {
    const TSculptMapShape s = SculptMapShape(r.w, r.h);
    EXPECT_FALSE(s.Ok) << r.w << "x" << r.h;
    EXPECT_TRUE(s.Reason.contains(QLatin1String(r.why))) << s.Reason.toStdString();
  }
}

// An image whose every pixel names its own position; read back through a
// program-axes decode and re-encode, a sampled vertex tells where it was read.
QImage PositionImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  // The colour x | y << 12 puts x in the low 12 bits, enough for 4096 wide, and y in the next 12.
  // Because decode then encode returns any such colour unchanged, a sampled vertex re-encodes to
  // the pixel it was read from.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, PackedToRgb(static_cast<TPackedColour>(x | (y << 12))));
  return image;
}

TEST(Sampling, ReadsTheExactPixelPositions) {
  const QSize sizes[] = {{64, 64}, {512, 128}, {64, 256}, {4096, 64}, {8, 512}, {512, 512}};
  for (const QSize& size : sizes) {
    const TSculptMapShape shape = SculptMapShape(size.width(), size.height());
    ASSERT_TRUE(shape.Ok);
    TGridGeometry grid;
    ApplyAspect(grid, shape.Aspect);
    TVertexGrid v;
    SampleSculptMap(PositionImage(size.width(), size.height()), shape, grid, ProgramAxes, v);
    const int C = grid.ColumnCount;
    const int R = grid.RowCount;
    const int s = shape.Step;
    int wrong = 0;
    for (int i = 0; i < C; ++i) {
      for (int j = 0; j < R; ++j) {
        const TPackedColour c = EncodeVertex(v[i][j], ProgramAxes);
        const int x = static_cast<int>(c & 0xFFF);
        const int y = static_cast<int>(c >> 12);
        // k mirrors the grid column into image order. Image cell 0 is read at pixel 0 and cell k
        // at k * s - 1; row j is read at j * s, and the last row at the bottom pixel. For 64 x 64
        // with s = 2, grid column 32 reads x = 0, column 0 reads x = 63, and row 32 reads y = 63.
        const int k = C - 1 - i;
        const int wantX = k == 0 ? 0 : k * s - 1;
        const int wantY = j == R - 1 ? size.height() - 1 : j * s;
        if (x != wantX || y != wantY) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << size.width() << "x" << size.height();
  }
}

TEST(Sampling, AlphaOfTheImageIsIgnored) {
  QImage image(64, 64, QImage::Format_ARGB32);
  // Fully transparent pixels whose colour is the program-axes origin; the vertex must still come
  // out as the origin.
  image.fill(qRgba(128, 127, 127, 0));
  const TSculptMapShape shape = SculptMapShape(64, 64);
  TGridGeometry grid;
  TVertexGrid v;
  SampleSculptMap(image, shape, grid, ProgramAxes, v);
  EXPECT_EQ(v[5][7], (TDbl3D{0, 0, 0}));
}

// ---- type detection ---------------------------------------------------------

TEST(Detection, DefaultShapesAreRecognised) {
  for (int type : {stSphere, stTorus, stPlane, stCylinder}) {
    for (int aspect : {ar32x32, ar256x4, ar4x256}) {
      World w(type, aspect);
      EXPECT_EQ(DetectSculptType(w.model->Vertices, w.grid, kDetectSculptType), type)
          << SculptTypeName(type) << " " << AspectName(aspect);
      // 99 is none of the four types and must act like a detection request.
      EXPECT_EQ(DetectSculptType(w.model->Vertices, w.grid, 99), type);
    }
  }
}

// The three edits below each break one seam or pole. Differing first and last grid columns make a
// plane, even from a sphere. Equal columns but first and last rows differing in one column make a
// cylinder. A pole row that is no longer one point also makes a cylinder.
TEST(Detection, OpenColumnsMeanPlaneWhateverThePoles) {
  World w(stSphere);
  w.model->Vertices[0][16].X += 1.0 / 127.0;  // left and right image columns now differ
  EXPECT_EQ(DetectSculptType(w.model->Vertices, w.grid, kDetectSculptType), stPlane);
  World t(stTorus);
  t.model->Vertices[4][0].Z += 1.0 / 127.0;  // first and last rows differ in one column
  EXPECT_EQ(DetectSculptType(t.model->Vertices, t.grid, kDetectSculptType), stCylinder);
  World s(stSphere);
  s.model->Vertices[7][32].Y += 1.0 / 127.0;  // the top pole is no longer one point
  EXPECT_EQ(DetectSculptType(s.model->Vertices, s.grid, kDetectSculptType), stCylinder);
}

// A requested type is returned as is, even for a plane that fits none of the closed shapes.
TEST(Detection, RequestedTypeWins) {
  World w(stPlane);
  for (int type : {stSphere, stTorus, stPlane, stCylinder})
    EXPECT_EQ(DetectSculptType(w.model->Vertices, w.grid, type), type);
}

// ---- decoding into the model ------------------------------------------------

// Every vertex of the loaded grid must be the saved vertex on a whole map step:
// the nearest step, or at an exact half step one of the two neighbours (the
// level rounds halves to even, and the rising level is offset by an odd 127).
void ExpectQuantisedCopy(const TSculptData& loaded, const TSculptData& saved, const TGridGeometry& grid,
                         const std::string& what) {
  int wrong = 0;
  for (int i = 0; i < grid.ColumnCount; ++i) {
    for (int j = 0; j < grid.RowCount; ++j) {
      for (int axis = 0; axis < 3; ++axis) {
        const double got = loaded.Vertices[i][j][axis];
        const double want = saved.Vertices[i][j][axis];
        // The loaded value measured in steps of 1/127; the 1e-9 tolerance absorbs floating error
        // from the division.
        const double steps = 127.0 * got;
        const bool wholeStep = std::round(steps) == steps || std::abs(std::round(steps) - steps) < 1e-9;
        // A tie is a saved value exactly half a step off a whole step. For example 0.5 is 63.5
        // steps: rising green gives 190.5 → 190 → 63/127, and falling red gives 64.5 → 64 →
        // 64/127, so either neighbour is accepted.
        const bool tie = std::abs(std::abs(RoundHalfEven(127.0 * want) - 127.0 * want) - 0.5) < 1e-6;
        // Away from ties, the loaded value must equal QuantiseToLevel of the saved value exactly.
        const bool ok = wholeStep && (tie ? std::abs(got - want) <= 0.5 / 127.0 + 1e-9 : got == QuantiseToLevel(want));
        if (!ok) ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << what;
}

TEST(Decoding, RoundTripOfEveryAspectTypeAndConvention) {
  struct Size { int tgaSize; std::vector<int> aspects; };
  // All seven aspects at size 128, and one aspect each at sizes 64 and 512.
  const Size sizes[] = {
      {128, {ar32x32, ar64x16, ar128x8, ar256x4, ar16x64, ar8x128, ar4x256}},
      {64, {ar64x16}},
      {512, {ar8x128}},
  };
  for (const Size& size : sizes) {
    for (int aspect : size.aspects) {
      for (int type : {stSphere, stTorus, stPlane, stCylinder}) {
        for (bool secondLife : {false, true}) {
          const std::string what = std::string(AspectName(aspect)) + " " + std::string(SculptTypeName(type)) +
                                   (secondLife ? " SL " : " program ") + std::to_string(size.tgaSize);
          World saved(type, aspect);
          const TAppSettings settings = SettingsWith(secondLife, size.tgaSize);
          const QImage map = RenderSculptMap(*saved.model, saved.grid, settings);
          // Starting from a 32x32 sphere means the decode must overwrite aspect, type and grid
          // size.
          World loaded(stSphere, ar32x32);
          const TSculptMapLoad r =
              DecodeSculptMap(map, false, kDetectSculptType, settings, *loaded.model, loaded.grid);
          ASSERT_TRUE(r.Ok) << what << ": " << r.Reason.toStdString();
          EXPECT_EQ(r.Aspect, aspect) << what;
          // Step is pixels per cell, the TGA size over 32.
          EXPECT_EQ(r.Step, size.tgaSize / 32) << what;
          EXPECT_EQ(loaded.model->Aspect, aspect) << what;
          EXPECT_EQ(loaded.model->SculptType, type) << what;
          EXPECT_EQ(loaded.grid.ColumnCount, saved.grid.ColumnCount) << what;
          ExpectQuantisedCopy(*loaded.model, *saved.model, loaded.grid, what);
        }
      }
    }
  }
}

TEST(Decoding, MarkedImageIsReadWithProgramAxes) {
  World saved(stTorus, ar16x64);
  const TAppSettings program = SettingsWith(false);
  const QImage map = RenderSculptMap(*saved.model, saved.grid, program);
  World loaded;
  // The Second Life setting is on, but the mark says the map was written with program axes.
  ASSERT_TRUE(DecodeSculptMap(map, true, kDetectSculptType, SettingsWith(true), *loaded.model, loaded.grid).Ok);
  ExpectQuantisedCopy(*loaded.model, *saved.model, loaded.grid, "marked");
  World unmarked;
  ASSERT_TRUE(DecodeSculptMap(map, false, kDetectSculptType, SettingsWith(true), *unmarked.model, unmarked.grid).Ok);
  // Without the mark, the program map is read with Second Life axes, so X and Y come back swapped.
  const TDbl3D& w = saved.model->Vertices[3][20];
  const TDbl3D& r = unmarked.model->Vertices[3][20];
  EXPECT_DOUBLE_EQ(r.X, QuantiseToLevel(w.Y));
  EXPECT_DOUBLE_EQ(r.Y, QuantiseToLevel(w.X));
}

TEST(Decoding, SuccessClearsFlagsRecountsAndCommits) {
  World saved(stCylinder, ar64x16);
  const QImage map = RenderSculptMap(*saved.model, saved.grid, SettingsWith(true));

  World w(stPlane, ar32x32);
  TSculptData& m = *w.model;
  // Every cell is selected and locked, plus one flag at column 200, outside both grids. The count
  // below runs over the whole capacity, so stray flags are caught too.
  FillFlags(m.Selected, 1, w.grid);
  FillFlags(m.Locked, 1, w.grid);
  UpdateSelection(m, w.grid);
  ASSERT_EQ(m.SelectedCount, 33 * 33);
  m.Selected[200][3] = 1;  // outside the new grid as well
  w.grid.LatheColumn = 3;

  const TSculptMapLoad r = DecodeSculptMap(map, false, kDetectSculptType, SettingsWith(true), m, w.grid);
  ASSERT_TRUE(r.Ok) << r.Reason.toStdString();
  EXPECT_EQ(r.SculptType, stCylinder);
  EXPECT_EQ(m.SelectedCount, 0);
  EXPECT_EQ(m.SelectionCentre, (TDbl3D{}));
  int flagged = 0;
  for (int i = 0; i < kGridCapacity; ++i)
    for (int j = 0; j < kGridCapacity; ++j) flagged += m.Selected[i][j] + m.Locked[i][j];
  EXPECT_EQ(flagged, 0);
  // A 64x16 map gives 65 columns and 17 rows, and the decode resets the lathe column, extrude row
  // and hoop row to the values checked here.
  EXPECT_EQ(w.grid.ColumnCount, 65);
  EXPECT_EQ(w.grid.RowCount, 17);
  EXPECT_EQ(w.grid.LatheColumn, 32);
  EXPECT_EQ(w.grid.ExtrudeRow, 6);
  EXPECT_EQ(w.grid.HoopRow, 6);
  int uncommitted = 0;
  int unstitched = 0;
  int stalePreview = 0;
  for (int i = 0; i < 65; ++i) {
    for (int j = 0; j < 17; ++j) {
      // No vertex may count as moved, and the preview must match the vertices, so the load leaves
      // nothing pending.
      uncommitted += VertexMoved(m, i, j) ? 1 : 0;
      stalePreview += m.PreviewVertices[i][j] == m.Vertices[i][j] ? 0 : 1;
    }
  }
  // For a cylinder the last grid column must equal the first, closing the seam.
  for (int j = 0; j < 17; ++j) unstitched += m.Vertices[64][j] == m.Vertices[0][j] ? 0 : 1;
  EXPECT_EQ(uncommitted, 0);
  EXPECT_EQ(stalePreview, 0);
  EXPECT_EQ(unstitched, 0);
}

TEST(Decoding, RequestedTypeIsStitchedIn) {
  // A torus map loaded as SPHERE: the poles are made single points.
  World saved(stTorus);
  const QImage map = RenderSculptMap(*saved.model, saved.grid, SettingsWith(true));
  World w;
  ASSERT_TRUE(DecodeSculptMap(map, false, stSphere, SettingsWith(true), *w.model, w.grid).Ok);
  EXPECT_EQ(w.model->SculptType, stSphere);
  // Every vertex of row 0 must be the same point as [0][0], a single pole.
  for (int i = 1; i < 33; ++i) EXPECT_EQ(w.model->Vertices[i][0], w.model->Vertices[0][0]) << i;
}

// A snapshot of everything a refused load must leave alone.
struct Snapshot {
  // A heap copy of the whole model, taken before the load.
  std::unique_ptr<TSculptData> model;
  TGridGeometry grid;
  explicit Snapshot(const World& w) : model(std::make_unique<TSculptData>(*w.model)), grid(w.grid) {}
};

// Checks header fields, selection state and grid settings, then requires GridDifferences to find
// nothing.
void ExpectUntouched(const World& w, const Snapshot& before, const std::string& what) {
  const TSculptData& a = *w.model;
  const TSculptData& b = *before.model;
  EXPECT_EQ(a.Aspect, b.Aspect) << what;
  EXPECT_EQ(a.SculptType, b.SculptType) << what;
  EXPECT_EQ(a.SelectedCount, b.SelectedCount) << what;
  EXPECT_EQ(a.SelectionCentre, b.SelectionCentre) << what;
  EXPECT_EQ(w.grid.ColumnCount, before.grid.ColumnCount) << what;
  EXPECT_EQ(w.grid.RowCount, before.grid.RowCount) << what;
  EXPECT_EQ(w.grid.LatheColumn, before.grid.LatheColumn) << what;
  EXPECT_EQ(w.grid.BendSections, before.grid.BendSections) << what;
  EXPECT_EQ(GridDifferences(a, b), 0) << what;
}

// A non-default model with selection, locks and moved cursors.
World EditedWorld() {
  World w(stTorus, ar8x128);
  // The snapshot is taken after these edits, so a refused decode must keep the selection, lock,
  // moved vertex, lathe column and bend sections.
  w.model->Selected[2][5] = 1;
  w.model->Locked[3][9] = 1;
  w.model->Vertices[1][1].X = 0.123;
  UpdateSelection(*w.model, w.grid);
  CommitBase(*w.model, w.grid);
  w.grid.LatheColumn = 2;
  w.grid.BendSections = {1, 3};
  return w;
}

TEST(Decoding, RefusedImagesLeaveTheModelUntouched) {
  struct Case { QSize size; const char* why; };
  const Case cases[] = {
      {{32, 32}, "32 x 32 pixels is not a sculpt map size"},
      {{100, 100}, "100 x 100 pixels is not a sculpt map size"},
      {{64, 48}, "64 x 48 pixels is not a sculpt map size"},
      {{8192, 8192}, "8192 x 8192 pixels is not a sculpt map size"},
      {{0, 0}, "empty"},
  };
  for (const Case& c : cases) {
    World w = EditedWorld();
    const Snapshot before(w);
    QImage image;
    // A zero size leaves the image null, which is the empty case.
    if (!c.size.isEmpty()) {
      image = QImage(c.size, QImage::Format_RGB32);
      if (c.size.width() < 1000) image.fill(Qt::gray);  // a refused size is never read
    }
    // The expected reasons quote the size as width x height.
    const TSculptMapLoad r = DecodeSculptMap(image, false, kDetectSculptType, SettingsWith(true), *w.model, w.grid);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Reason.contains(QLatin1String(c.why))) << r.Reason.toStdString();
    ExpectUntouched(w, before, c.why);
  }
}

}  // namespace
}  // namespace orvane
