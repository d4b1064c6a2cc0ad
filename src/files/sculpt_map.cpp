// Sculpt map encoding: levels and conventions, painting the map, sampling it back.
#include "files/sculpt_map.h"

#include "files/loaded_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include <QStringList>

#include "grid/rounding.h"
#include "grid/sculpt_data.h"

namespace orvane {

namespace {

// Cells across the image for each aspect code, and the width-to-height ratio.
struct TAspectShape {
  int Aspect;
  double Ratio;
  int CellsAcross;
};
// Each ratio is a power of two, so width / height computed in double equals the table entry
// exactly for any image whose sides have that ratio. CellsAcross times a sample step gives the
// widths allowed for that aspect.
constexpr std::array<TAspectShape, kAspectCount> kShapes{{
    {ar32x32, 1.0, 32},
    {ar64x16, 4.0, 64},
    {ar128x8, 16.0, 128},
    {ar256x4, 64.0, 256},
    {ar16x64, 0.25, 16},
    {ar8x128, 0.0625, 8},
    {ar4x256, 0.015625, 4},
}};
// The sample steps a map may have; one pixel per cell is too coarse to carry the seams.
constexpr std::array<int, 4> kSteps{2, 4, 8, 16};

// A coordinate that is not a number has no level; it reads as the centre, as
// the model's own clamp treats it.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// Builds the allowed widths for the refusal message: for 32 cells across it gives "64, 128, 256 or
// 512".
QString WidthList(int cellsAcross) {
  QStringList widths;
  for (int s : kSteps) widths << QString::number(s * cellsAcross);
  const QString last = widths.takeLast();
  return widths.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace

// Rising maps -1 to 0, 0 to 127 and 1 to 254. Falling maps -1 to 255, 0 to 128 and 1 to 1. The two
// directions meet the centre at different levels, so each has its own inverse.
int RisingLevel(double v) { return RoundToInt(127.0 * Finite(v) + 127.0, 0, 255); }
int FallingLevel(double v) { return RoundToInt(128.0 - 127.0 * Finite(v), 0, 255); }
double RisingValue(int level) { return (level - 127) / 127.0; }
double FallingValue(int level) { return (128 - level) / 127.0; }

// The conventions swap the axes on red and green. Under ProgramAxes, red carries Y and green
// carries X; under the alternate axes, red carries X and green carries Y. Blue's direction also
// flips between them.
TPackedColour EncodeVertex(const TDbl3D& v, TAxisConvention convention) {
  int r = 0;
  int g = 0;
  int b = 0;
  if (convention == TAxisConvention::SecondLifeAxes) {
    r = FallingLevel(v.X);
    g = RisingLevel(v.Y);
    b = FallingLevel(v.Z);
  } else {
    r = FallingLevel(v.Y);
    g = RisingLevel(v.X);
    b = RisingLevel(v.Z);
  }
  return static_cast<TPackedColour>(r) | (static_cast<TPackedColour>(g) << 8) |
         (static_cast<TPackedColour>(b) << 16);
}

// Undoes EncodeVertex channel by channel. A coordinate of 0 encodes to level 127 and
// RisingValue(127) gives back exactly 0. Other coordinates come back as the value of the nearest
// level.
TDbl3D DecodeColour(TPackedColour colour, TAxisConvention convention) {
  const int r = static_cast<int>(colour & 0xFFu);
  const int g = static_cast<int>((colour >> 8) & 0xFFu);
  const int b = static_cast<int>((colour >> 16) & 0xFFu);
  if (convention == TAxisConvention::SecondLifeAxes) return {FallingValue(r), RisingValue(g), FallingValue(b)};
  return {RisingValue(g), FallingValue(r), RisingValue(b)};
}

// Moves red from bits 0-7 to bits 16-23 and blue the other way, while green keeps bits 8-15. For
// example, packed 0x00332211 becomes 0xFF112233.
std::uint32_t PackedToArgb(TPackedColour colour) {
  return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

TPackedColour ArgbToPacked(std::uint32_t argb) {
  return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16);
}

TAxisConvention SaveConvention(const TAppSettings& settings) {
  return settings.SecondLifeCoordinateSystem ? TAxisConvention::SecondLifeAxes : TAxisConvention::ProgramAxes;
}

// The mark overrides the setting: only an unmarked file, read with the setting on, uses the
// alternate axes.
TAxisConvention LoadConvention(const TAppSettings& settings, bool marked) {
  return settings.SecondLifeCoordinateSystem && !marked ? TAxisConvention::SecondLifeAxes
                                                        : TAxisConvention::ProgramAxes;
}

// Only these four sizes give an even cell of 2 to 16 pixels. A zero return makes
// RenderSculptMapPixels produce a null image, and SaveSculptMap then fails.
int CellPixels(int tgaSize) {
  switch (tgaSize) {
    case 64: case 128: case 256: case 512: return tgaSize / 32;
    default: return 0;
  }
}

void PaintSculptMap(TPixels& canvas, int cellPixels, const TSculptData& model, const TGridGeometry& grid,
                    TAxisConvention convention) {
  // A null canvas or a non-positive cell size paints nothing.
  if (canvas.IsNull() || cellPixels <= 0) return;
  const int a = cellPixels;
  // Half a cell. Each block is centred on its vertex's position a k, so the first and last columns
  // and rows get half blocks clipped by the canvas edges. With a = 4, block 0 covers x 0..1 and
  // block 1 covers x 2..5.
  const int g = a / 2;
  const int C = grid.ColumnCount;
  const int W = canvas.Width;
  const int H = canvas.Height;
  // Blocks are filled straight into the scanlines: the same pixels as an
  // outline-free rectangle of a x a, without a painter.
  for (int j = 0; j < grid.RowCount; ++j) {
    const int y0 = std::max(0, a * j - g);
    const int y1 = std::min(H, a * j + g);  // exclusive
    for (int k = 0; k < C; ++k) {
      const int x0 = std::max(0, a * k - g);
      const int x1 = std::min(W, a * k + g);  // exclusive
      if (x0 >= x1 || y0 >= y1) continue;
      // The grid is mirrored horizontally: column C-1 is painted at the left edge and column 0 at
      // the right.
      const std::uint32_t rgb = PackedToArgb(EncodeVertex(model.Vertices[C - 1 - k][j], convention));
      for (int y = y0; y < y1; ++y) {
        std::uint32_t* line = canvas.Row(y);
        std::fill(line + x0, line + x1, rgb);
      }
    }
  }
}

TPixels RenderSculptMapPixels(const TSculptData& model, const TGridGeometry& grid, const TAppSettings& settings) {
  const int a = CellPixels(settings.TgaSize);
  if (a == 0) return {};
  TPixels colour;
  // The image has one cell fewer than vertices in each direction, because the edge vertices sit on
  // half blocks. With a = 4 and a grid of 33 columns, the width is 128.
  colour.Width = a * (grid.ColumnCount - 1);
  colour.Height = a * (grid.RowCount - 1);
  // The pixel count is taken in size_t. Every pixel starts opaque black before the blocks are
  // painted over it.
  colour.Argb.assign(std::size_t(colour.Width) * std::size_t(colour.Height), 0xFF000000u);
  PaintSculptMap(colour, a, model, grid, SaveConvention(settings));
  return colour;
}

TSculptMapShape SculptMapShape(int width, int height) {
  TSculptMapShape shape;
  const QString size = QStringLiteral("%1 x %2 pixels").arg(width).arg(height);
  if (width <= 0 || height <= 0) {
    shape.Reason = QStringLiteral("the image is empty");
    return shape;
  }
  const double ratio = static_cast<double>(width) / height;
  // Only exact matches with the table's ratios are accepted. For example, 200 x 100 gives 2.0 and
  // is refused.
  const auto it = std::find_if(kShapes.begin(), kShapes.end(), [&](const TAspectShape& s) { return s.Ratio == ratio; });
  if (it == kShapes.end()) {
    shape.Reason = size + QStringLiteral(" is not a sculpt map size: the width must be 1, 4, 16 or 64 times the "
                                         "height, or the height 4, 16 or 64 times the width");
    return shape;
  }
  // The step is found from the width alone, and the exact ratio then fixes the height. For 256 x
  // 64, the ratio 4.0 picks 64 cells across and step 4. For 96 x 96, the ratio 1.0 matches, but 96
  // is not 32 times 2, 4, 8 or 16, so it is refused.
  const auto step = std::find_if(kSteps.begin(), kSteps.end(), [&](int s) { return s * it->CellsAcross == width; });
  if (step == kSteps.end()) {
    shape.Reason = size + QStringLiteral(" is not a sculpt map size: a %1 map must be %2 pixels wide")
                              .arg(QString::fromLatin1(AspectName(it->Aspect).data(),
                                                       static_cast<qsizetype>(AspectName(it->Aspect).size())),
                                   WidthList(it->CellsAcross));
    return shape;
  }
  shape.Ok = true;
  shape.Aspect = it->Aspect;
  shape.Step = *step;
  // The column and row counts come from the aspect code, not from the pixel size.
  std::tie(shape.ColumnCount, shape.RowCount) = AspectToCounts(it->Aspect);
  return shape;
}

// An empty string means the size is acceptable.
QString SculptMapSizeProblem(int width, int height) { return SculptMapShape(width, height).Reason; }

void SampleSculptMap(TPixelView image, const TSculptMapShape& shape, const TGridGeometry& grid,
                     TAxisConvention convention, TVertexGrid& vertices) {
  const int C = grid.ColumnCount;
  const int R = grid.RowCount;
  const int s = shape.Step;
  const int H = image.Height;
  // Each row is read at its block's first line, each column at its block's
  // last pixel column (column C-1 at the left edge), the last row at the bottom line.
  auto sampleRow = [&](int j, int y) {
    const std::uint32_t* line = image.Row(y);
    // x = 0 lies in the left half block painted for column C-1. For k >= 1, x = k s - 1 is the
    // pixel just left of block k's centre, still inside that block. With s = 4 and C = 33, column
    // 0 is read at x = 127, the right edge.
    vertices[C - 1][j] = DecodeColour(ArgbToPacked(line[0]), convention);
    for (int k = 1; k <= C - 1; ++k)
      vertices[C - 1 - k][j] = DecodeColour(ArgbToPacked(line[k * s - 1]), convention);
  };
  // y = j s lies inside block j, which spans j s - s/2 .. j s + s/2 - 1.
  for (int j = 0; j <= R - 2; ++j) sampleRow(j, j * s);
  // The last row's block is clipped to its upper half by the image bottom, so it is read at the
  // bottom line H - 1, which lies in that half.
  sampleRow(R - 1, H - 1);
}

TSculptMapLoad DecodeSculptMap(TPixelView image, bool marked, int requestedType, const TAppSettings& settings,
                               TSculptData& model, TGridGeometry& grid) {
  TSculptMapLoad result;
  result.Marked = marked;
  // Width and Height are filled even on failure, so a refusal can report the size.
  result.Width = image.IsNull() ? 0 : image.Width;
  result.Height = image.IsNull() ? 0 : image.Height;
  if (image.IsNull()) {
    result.Reason = QStringLiteral("the image is empty");
    return result;
  }
  const TSculptMapShape shape = SculptMapShape(image.Width, image.Height);
  if (!shape.Ok) {
    result.Reason = shape.Reason;
    return result;
  }

  // Everything is worked out on scratch copies so that a refused image leaves
  // the current model exactly as it was.
  TGridGeometry scratchGrid = grid;
  ApplyAspect(scratchGrid, shape.Aspect);
  TVertexGrid scratch;
  SampleSculptMap(image, shape, scratchGrid, LoadConvention(settings, marked), scratch);
  // Detection runs on the freshly sampled scratch grid. A requested type 0..3 is kept as it is,
  // and anything else is worked out from the new vertices.
  const TSculptType type = DetectSculptType(scratch, scratchGrid, requestedType);

  // Only here are model and grid changed; every failure return comes before this call.
  CommitLoadedGrid(std::move(scratch), type, shape.Aspect, model, grid);

  result.Ok = true;
  result.Aspect = shape.Aspect;
  result.Step = shape.Step;
  result.SculptType = type;
  return result;
}

TSculptType DetectSculptType(const TVertexGrid& vertices, const TGridGeometry& grid, int requestedType) {
  // kDetectSculptType (4), or any negative value, falls through to detection.
  if (requestedType >= 0 && requestedType <= 3) return static_cast<TSculptType>(requestedType);
  const int C = grid.ColumnCount;
  const int R = grid.RowCount;
  bool columnsClosed = true;
  // The result is a plane unless every row's first and last vertices are equal.
  for (int j = 0; j < R && columnsClosed; ++j) columnsClosed = vertices[0][j] == vertices[C - 1][j];
  if (!columnsClosed) return stPlane;
  bool poles = true;
  // The result is a sphere when every column shares the first column's top vertex and its bottom
  // vertex, so each pole is a single point.
  for (int i = 1; i < C && poles; ++i)
    poles = vertices[i][0] == vertices[0][0] && vertices[i][R - 1] == vertices[0][R - 1];
  if (poles) return stSphere;
  bool rowsClosed = true;
  // The result is a torus when, in addition, each column's top and bottom vertices coincide;
  // otherwise it is a cylinder.
  for (int i = 0; i < C && rowsClosed; ++i) rowsClosed = vertices[i][0] == vertices[i][R - 1];
  return rowsClosed ? stTorus : stCylinder;
}

}  // namespace orvane
