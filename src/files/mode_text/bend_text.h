// BEND text data: the two rails of a 32x32 grid as X and Z values, the path's ends first
// and last, and the round sections built after reading them.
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

inline constexpr char kBendTextStart[] = "--BEND DATA V1";
inline constexpr char kBendTextEnd[] = "--END OF BEND DATA V1";

// Reader statuses; a status of 0 or more is the file line index of the last data line
// with too few fields.
inline constexpr int kBendTextOk = -1;
inline constexpr int kBendTextNoEnd = -3;       // the end marker is missing
inline constexpr int kBendTextBadFrame = -4;    // no start marker, or not RowCount data lines
inline constexpr int kBendTextUnreadable = -5;  // the file cannot be read (or is far too large)

// The text SaveBendText writes, CR LF line ends: rows R-1 down to 0, rail A's X and Z
// (and rail B's between the ends), each coordinate c as 128 + 127 c.
QByteArray BendText(const TVertexGrid& vertices, const TGridGeometry& grid);

// Writes the BEND text of a 33 x 33 grid through a temporary file. The "Auto Rename" rule
// applies to name, which comes back as written. Returns false with the reason; the file on
// disk is then untouched.
bool SaveBendText(const TVertexGrid& vertices, const TGridGeometry& grid, QString& name,
                  const TAppSettings& settings, const TWarnFunction& warn, QString* reason = nullptr,
                  TDeferredSave* deferred = nullptr);

// Reads the rail points (Y 0) into column 0 and MidColumn, exactly inverting BendText.
// The grid is written only when the status is kBendTextOk; otherwise it is untouched and
// *reason says why.
int ReadBendText(QByteArrayView text, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason = nullptr);
int LoadBendText(const QString& name, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason = nullptr);

}  // namespace orvane
