// libFuzzer target: an OBJ file read from disk gives exactly what its bytes give when read
// from memory, after the file checks; never a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include "files/obj_import.h"
#include "fuzz_input_file.h"
#include "grid/sculpt_data.h"

using namespace orvane;

namespace {

// Kept static by the target, so both models and both grids are reused from input to input.
struct TFuzzWorld {
  std::unique_ptr<TSculptData> FromFile = std::make_unique<TSculptData>();
  std::unique_ptr<TSculptData> FromText = std::make_unique<TSculptData>();
  TGridGeometry FileGrid;
  TGridGeometry TextGrid;
  // The process id is in the name, so fuzzing processes running side by side each write their own
  // file.
  QString Path = FuzzScratchPath("orvane_obj_file_fuzz", "obj");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TFuzzWorld w;
  // The file is rewritten before either read, so both readers see the same bytes.
  WriteFuzzInput(w.Path, data, size);
  // Both models start as the same 64x16 torus, so any difference can come only from the two
  // imports.
  ResetModel(*w.FromFile, w.FileGrid, stTorus, ar64x16);
  ResetModel(*w.FromText, w.TextGrid, stTorus, ar64x16);
  const TObjImport fromFile = ImportObj(*w.FromFile, w.FileGrid, w.Path);
  const TObjImport fromText =
      ImportObjText(*w.FromText, w.TextGrid, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
  // Success and the reason text must agree exactly.
  if (fromFile.Ok != fromText.Ok || fromFile.Reason != fromText.Reason) std::abort();
  if (!fromFile.Ok) {
    if (fromFile.Reason.isEmpty()) std::abort();  // a refusal always says why
    return 0;
  }
  // Shape and sculpt type are compared first, so the vertex loop reads only cells both grids have.
  if (w.FileGrid.ColumnCount != w.TextGrid.ColumnCount || w.FileGrid.RowCount != w.TextGrid.RowCount ||
      w.FromFile->SculptType != w.FromText->SculptType)
    std::abort();
  for (int i = 0; i < w.FileGrid.ColumnCount; ++i)
    for (int j = 0; j < w.FileGrid.RowCount; ++j)
      if (!(w.FromFile->Vertices[i][j] == w.FromText->Vertices[i][j])) std::abort();
  return 0;
}
