// EXTRUDE text data: the bottom cap of a 32x32 grid as X and Y values, and the grid built
// from it after reading.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "files/picture_io.h"
#include "grid/grid_geometry.h"
#include "grid/heap_grid.h"
#include "grid/settings.h"

namespace orvane {

class TDeferredSave;

inline constexpr char kExtrudeTextStart[] = "--EXTRUDE DATA V3";
inline constexpr char kExtrudeTextEnd[] = "--END OF EXTRUDE DATA V3";

// Reader statuses; a status of 0 or more is the file line index of the last data line
// with too few fields.
inline constexpr int kExtrudeTextOk = -1;
inline constexpr int kExtrudeTextNoStart = -2;     // no start marker
inline constexpr int kExtrudeTextNoEnd = -3;       // the end marker is missing
inline constexpr int kExtrudeTextBadCount = -4;    // not (C-1) x CapRows + 1 data lines
inline constexpr int kExtrudeTextUnreadable = -5;  // the file cannot be read (or is far too large)

// The text SaveExtrudeText writes, CR LF line ends: rows CapRows down to 1, columns 0 .. C-2,
// then the pole (0, 0); each line 128 - 127 x, a tab, 128 - 127 y.
QByteArray ExtrudeText(const TVertexGrid& vertices, const TGridGeometry& grid);

// Writes the EXTRUDE text of a 33 x 33 grid through a temporary file. The "Auto Rename" rule
// applies to name, which comes back as written. Returns false with the reason; the file on
// disk is then untouched.
bool SaveExtrudeText(const TVertexGrid& vertices, const TGridGeometry& grid, QString& name,
                     const TAppSettings& settings, const TWarnFunction& warn, QString* reason = nullptr,
                     TDeferredSave* deferred = nullptr);

// Reads X and Y of the bottom cap (rows 1 .. CapRows and the pole), exactly inverting
// ExtrudeText; Z keeps what the grid holds. The grid is written only when the status is
// kExtrudeTextOk; otherwise it is untouched and *reason says why.
int ReadExtrudeText(QByteArrayView text, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason = nullptr);
int LoadExtrudeText(const QString& name, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason = nullptr);

// The top cap repeats the bottom cap and every wall row takes the outline of row CapRows,
// in X and Y; Z stays.
void BuildFromCap(TVertexGrid& vertices, const TGridGeometry& grid);

}  // namespace orvane
