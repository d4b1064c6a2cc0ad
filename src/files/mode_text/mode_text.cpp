// Recognising mode text files and fitting what they build into the unit cube.
#include "files/mode_text/mode_text.h"

#include <algorithm>
#include <iterator>

#include "files/mode_text/text_lines.h"
#include "grid/types.h"

namespace orvane {

TModeTextKind DetectModeText(QByteArrayView text) {
  const std::pair<const char*, TModeTextKind> markers[] = {{"--LATHE DATA V3", TModeTextKind::Lathe},
                                                           {"--EXTRUDE DATA V3", TModeTextKind::Extrude},
                                                           {"--BEND DATA V1", TModeTextKind::Bend}};
  // One pass over the lines (ended as the readers end them); the earliest kind found wins.
  int best = int(std::size(markers));
  TDataLines lines(text);
  QByteArrayView line;
  while (best > 0 && lines.Next(line)) {
    const QByteArrayView trimmed = line.trimmed();
    for (int k = 0; k < best; ++k)
      if (trimmed.compare(QByteArrayView(markers[k].first), Qt::CaseInsensitive) == 0) best = k;
  }
  return best < int(std::size(markers)) ? markers[best].second : TModeTextKind::None;
}

void FitToUnit(TVertexGrid& vertices, const TGridGeometry& grid) {
  double lo = 0.0, hi = 0.0;
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int j = 0; j < grid.RowCount; ++j)
      for (int axis = 0; axis < 3; ++axis) {
        lo = std::min(lo, vertices[i][j][axis]);
        hi = std::max(hi, vertices[i][j][axis]);
      }
  const double d = std::max(-lo, hi);
  if (!(d > 1.0)) return;
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int j = 0; j < grid.RowCount; ++j)
      for (int axis = 0; axis < 3; ++axis) vertices[i][j][axis] /= d;
}

}  // namespace orvane
