// libFuzzer target: any bytes read as a mode text file (LATHE, EXTRUDE or BEND) must load
// or be refused, never crash; what loads is in range and reads back from its own text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QByteArrayView>
#include <QString>

#include "files/mode_text/mode_text_load.h"
#include "grid/sculpt_data.h"

using namespace orvane;

namespace {

struct TFuzzWorld {
  std::unique_ptr<TSculptData> Model = std::make_unique<TSculptData>();
  std::unique_ptr<TSculptData> Again = std::make_unique<TSculptData>();
  TGridGeometry Grid;
  TGridGeometry AgainGrid;
};

bool InRange(const TSculptData& model, const TGridGeometry& grid) {
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int j = 0; j < grid.RowCount; ++j)
      for (int axis = 0; axis < 3; ++axis) {
        const double v = model.Vertices[i][j][axis];
        if (!std::isfinite(v) || v < -1.0 || v > 128.0 / 127.0) return false;
      }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TFuzzWorld w;
  ResetModel(*w.Model, w.Grid, stCylinder, ar16x64);
  w.Model->Vertices[3][4] = {0.25, -0.5, 0.75};
  const TDbl3D marker = w.Model->Vertices[3][4];
  const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QString reason;
  TModeTextKind kind = TModeTextKind::None;
  if (!ReadModeText(text, *w.Model, w.Grid, &reason, &kind)) {
    // A refusal says why and leaves the model as it was.
    if (reason.isEmpty() || w.Model->SculptType != stCylinder || w.Model->Aspect != ar16x64 ||
        w.Grid.ColumnCount != 17 || !(w.Model->Vertices[3][4] == marker))
      std::abort();
    return 0;
  }
  if (w.Model->Aspect != ar32x32 || !InRange(*w.Model, w.Grid)) std::abort();
  // What was loaded is written and read again as the same grid.
  const QByteArray written = ModeTextOf(kind, w.Model->Vertices, w.Grid);
  if (written.isEmpty()) return 0;
  ResetModel(*w.Again, w.AgainGrid, stSphere, ar32x32);
  TModeTextKind againKind = TModeTextKind::None;
  if (!ReadModeText(written, *w.Again, w.AgainGrid, &reason, &againKind) || againKind != kind) std::abort();
  // EXTRUDE text keeps no heights: they come back as the default sphere's, unscaled. LATHE
  // text keeps each ring's radius and height: a negative radius read from a hand-made file
  // comes back positive, the same ring turned half a turn.
  const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-9; };
  for (int i = 0; i < w.Grid.ColumnCount; ++i)
    for (int j = 0; j < w.Grid.RowCount; ++j) {
      const TDbl3D& a = w.Again->Vertices[i][j];
      const TDbl3D& b = w.Model->Vertices[i][j];
      const bool kept = kind == TModeTextKind::Lathe
                            ? same(std::hypot(a.X, a.Y), std::hypot(b.X, b.Y)) && same(a.Z, b.Z)
                            : same(a.X, b.X) && same(a.Y, b.Y) && (kind == TModeTextKind::Extrude || same(a.Z, b.Z));
      if (!kept) std::abort();
    }
  return 0;
}
