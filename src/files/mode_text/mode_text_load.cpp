// Mode text loading: one reader per marker, all committed the same way.
#include "files/mode_text/mode_text_load.h"

#include "files/file_reading.h"
#include "files/loaded_grid.h"
#include "files/mode_text/bend_text.h"
#include "files/mode_text/extrude_text.h"
#include "files/mode_text/lathe_text.h"
#include "grid/shape_presets.h"
#include "grid/types.h"

namespace orvane {

namespace {

// Column 0 is read first; only when that succeeds are its radius and height spread to every
// column.
bool BuildFromLatheText(QByteArrayView text, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason) {
  if (ReadLatheText(text, vertices, grid, reason) != kLatheTextOk) return false;
  SpreadColumnZero(vertices, grid);
  return true;
}

// The top cap and the wall come back from the bottom cap.
bool BuildFromExtrudeText(QByteArrayView text, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason) {
  if (ReadExtrudeText(text, vertices, grid, reason) != kExtrudeTextOk) return false;
  BuildFromCap(vertices, grid);
  return true;
}

// The rails come back with round sections, whatever section type the BEND tab has.
bool BuildFromBendText(QByteArrayView text, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason) {
  if (ReadBendText(text, vertices, grid, reason) != kBendTextOk) return false;
  RoundBendSections(vertices, grid);
  return true;
}

// A row of the kReaders table. ReaderOf finds a kind's row, and None has no row.
struct TModeTextReader {
  TModeTextKind Kind;
  const char* Name;
  TModeTextBuilder Build;  // null while the mode cannot read its text
  QByteArray (*Text)(const TVertexGrid&, const TGridGeometry&);  // the writer's text, or null
};

// One line per kind of mode text.
constexpr TModeTextReader kReaders[] = {
    {TModeTextKind::Lathe, "LATHE", BuildFromLatheText, LatheText},
    {TModeTextKind::Extrude, "EXTRUDE", BuildFromExtrudeText, ExtrudeText},
    {TModeTextKind::Bend, "BEND", BuildFromBendText, BendText},
};

// A linear search that returns nullptr for a kind not in kReaders, such as None.
const TModeTextReader* ReaderOf(TModeTextKind kind) {
  for (const TModeTextReader& r : kReaders)
    if (r.Kind == kind) return &r;
  return nullptr;
}

}  // namespace

const char* ModeTextName(TModeTextKind kind) {
  const TModeTextReader* r = ReaderOf(kind);
  return r ? r->Name : "";
}

// An empty array when the kind has no reader or its reader has no writer.
QByteArray ModeTextOf(TModeTextKind kind, const TVertexGrid& vertices, const TGridGeometry& grid) {
  const TModeTextReader* r = ReaderOf(kind);
  return r && r->Text ? r->Text(vertices, grid) : QByteArray();
}

bool ReadModeText(QByteArrayView text, TSculptData& model, TGridGeometry& grid, QString* reason,
                  TModeTextKind* kind) {
  auto fail = [&](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  const TModeTextKind found = DetectModeText(text);
  // *kind is set even when the text is then refused.
  if (kind) *kind = found;
  const TModeTextReader* reader = ReaderOf(found);
  if (!reader) return fail(QStringLiteral("It is not a LATHE, EXTRUDE or BEND text file."));
  if (!reader->Build) return fail(QStringLiteral("%1 text files cannot be read yet.").arg(reader->Name));
  // The reader works on copies, so model and grid change only in CommitLoadedGrid, after building
  // and fitting have succeeded.
  TGridGeometry scratchGrid = grid;
  ApplyAspect(scratchGrid, ar32x32);
  TVertexGrid scratch;
  // The default SPHERE gives values to whatever a reader leaves alone, such as Z under EXTRUDE
  // text.
  BuildDefaultShape(scratch, stSphere, scratchGrid);
  if (!reader->Build(text, scratch, scratchGrid, reason)) return false;
  FitToUnit(scratch, scratchGrid);
  CommitLoadedGrid(std::move(scratch), stSphere, ar32x32, model, grid);
  return true;
}

bool LoadModeTextFile(const QString& file, TSculptData& model, TGridGeometry& grid, QString* reason,
                      TModeTextKind* kind) {
  QByteArray text;
  // The kMaxModeTextBytes limit of 1 MiB applies here, not the 16 MiB of the per-mode Load
  // functions, since the bytes go straight to ReadModeText.
  if (!ReadWholeFile(file, kMaxModeTextBytes, text, reason)) return false;
  return ReadModeText(text, model, grid, reason, kind);
}

}  // namespace orvane
