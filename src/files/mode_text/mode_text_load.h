// Loading a mode text file into the model: recognised by its marker, built by its mode.
#pragma once

#include <QByteArrayView>
#include <QString>

#include "files/mode_text/mode_text.h"
#include "grid/grid_geometry.h"
#include "grid/heap_grid.h"
#include "grid/sculpt_data.h"

namespace orvane {

// A mode's reader: reads its text into a default SPHERE 32x32 grid and builds the whole
// grid from what it read. Returns false with the reason when the text is refused; the
// grid may then be partly written (it is discarded).
using TModeTextBuilder = bool (*)(QByteArrayView text, TVertexGrid& vertices, const TGridGeometry& grid,
                                  QString* reason);

// The largest mode text file read; the biggest real one is a few kilobytes.
inline constexpr qint64 kMaxModeTextBytes = 1024 * 1024;

// The name of a kind of mode text ("LATHE", "EXTRUDE", "BEND"), empty for None.
const char* ModeTextName(TModeTextKind kind);

// The text the kind's writer writes for a 32x32 grid; empty when the mode cannot write it.
QByteArray ModeTextOf(TModeTextKind kind, const TVertexGrid& vertices, const TGridGeometry& grid);

// Reads mode text into a scratch SPHERE 32x32, fits it into range and commits it to model
// and grid only when the text is usable; otherwise returns false with the reason and
// nothing changes. *kind (when given) says which mode's text it was.
bool ReadModeText(QByteArrayView text, TSculptData& model, TGridGeometry& grid, QString* reason,
                  TModeTextKind* kind = nullptr);

// The same from a file (a regular file of at most kMaxModeTextBytes).
bool LoadModeTextFile(const QString& file, TSculptData& model, TGridGeometry& grid, QString* reason,
                      TModeTextKind* kind = nullptr);

}  // namespace orvane
