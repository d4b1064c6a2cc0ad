// EXTRUDE text data: the bottom cap written in levels, read back as the exact inverse into scratch
// points, and the whole grid built from the cap.
#include "files/mode_text/extrude_text.h"

#include <array>
#include <vector>

#include "files/atomic_file.h"
#include "files/file_names.h"
#include "files/file_reading.h"
#include "files/mode_text/text_lines.h"
#include "grid/types.h"

namespace orvane {

namespace {

// An EXTRUDE file is a few kilobytes; anything near this size is not one.
constexpr qint64 kMaxTextBytes = 16 * 1024 * 1024;

void SetReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

// A stored value p back to the coordinate (128 - p) / 127, the writer's form inverted; an
// unreadable field is the centre, 0.
double Coordinate(QByteArrayView field) {
  const std::optional<double> p = ReadDataNumber(field);
  // The writer stores 128 - 127 x, so x = 0.5 is stored as 64.5 and reads back as (128 - 64.5) /
  // 127 = 0.5.
  return p ? (128.0 - *p) / 127.0 : 0.0;
}

// Column C-1 is not stored because it repeats column 0, and the pole adds one line: C = 33 with
// CapRows 4 needs 32 x 4 + 1 = 129 lines.
int DataLineCount(const TGridGeometry& g) { return (g.ColumnCount - 1) * g.CapRows + 1; }

// The data lines between the markers: all are counted, the needed number kept.
struct TExtrudeFrame {
  bool HasStart = false;
  bool HasEnd = false;
  int StartLine = -1;
  int Count = 0;
  std::vector<QByteArrayView> Data;
};

// Lines before the start marker are skipped. Both markers must match the whole line exactly,
// untrimmed and in the same case. Without an end marker, every line after the start counts as
// data.
TExtrudeFrame FindFrame(QByteArrayView text, int needed) {
  TExtrudeFrame frame;
  TDataLines reader(text);
  QByteArrayView line;
  for (int index = 0; reader.Next(line); ++index) {
    if (!frame.HasStart) {
      if (line == QByteArrayView(kExtrudeTextStart)) {
        frame.HasStart = true;
        frame.StartLine = index;
      }
      continue;
    }
    if (line == QByteArrayView(kExtrudeTextEnd)) {
      frame.HasEnd = true;
      break;
    }
    // Count keeps rising past needed so that surplus lines show up as a wrong count, while Data
    // never holds more than needed views.
    if (frame.Count++ < needed) frame.Data.push_back(line);
  }
  return frame;
}

}  // namespace

QByteArray ExtrudeText(const TVertexGrid& vertices, const TGridGeometry& grid) {
  QByteArray out;
  out.append(kExtrudeTextStart).append("\r\n");
  const auto line = [&out](const TDbl3D& v) {
    AppendDataNumber(out, 128.0 - 127.0 * v.X);
    out.append('\t');
    AppendDataNumber(out, 128.0 - 127.0 * v.Y);
    out.append("\r\n");
  };
  // Column C-1 is left out; ReadExtrudeText copies column 0 into it.
  for (int k = grid.CapRows; k >= 1; --k)
    for (int i = 0; i <= grid.ColumnCount - 2; ++i) line(vertices[i][k]);
  // One pole line stands for all of row 0, and the reader gives it to every column.
  line(vertices[0][0]);
  out.append(kExtrudeTextEnd).append("\r\n");
  return out;
}

bool SaveExtrudeText(const TVertexGrid& vertices, const TGridGeometry& grid, QString& name,
                     const TAppSettings& settings, const TWarnFunction& warn, QString* reason,
                     TDeferredSave* deferred) {
  if (grid.ColumnCount != 33 || grid.RowCount != 33) {
    SetReason(reason, QStringLiteral("You can export only 32x32."));
    return false;
  }
  const QByteArray bytes = ExtrudeText(vertices, grid);
  // The name is split before its extension so that UniqueFileName can change the stem and keep the
  // extension.
  const qsizetype split = ExtensionStart(name);
  const QString target = UniqueFileName(name.left(split), name.mid(split), settings, warn);
  QString why;
  if (!WriteFileAtomically(target, bytes, &why, deferred)) {
    SetReason(reason, why);
    return false;
  }
  name = target;
  return true;
}

int ReadExtrudeText(QByteArrayView text, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason) {
  const int C = grid.ColumnCount, B = grid.CapRows;
  // C and B are checked before any indexing: C at most kGridCapacity bounds the columns, and B
  // below RowCount keeps the cap rows inside the grid.
  if (C < 2 || C > kGridCapacity || B < 1 || B >= grid.RowCount) {
    SetReason(reason, QStringLiteral("the grid has no cap to read into"));
    return kExtrudeTextBadCount;
  }
  const int needed = DataLineCount(grid);
  const TExtrudeFrame frame = FindFrame(text, needed);
  if (!frame.HasStart) {
    SetReason(reason, QStringLiteral("no line \"%1\"").arg(QLatin1String(kExtrudeTextStart)));
    return kExtrudeTextNoStart;
  }
  if (!frame.HasEnd) {
    SetReason(reason, QStringLiteral("no line \"%1\"").arg(QLatin1String(kExtrudeTextEnd)));
    return kExtrudeTextNoEnd;
  }
  if (frame.Count != needed) {
    SetReason(reason, QStringLiteral("%1 data lines where %2 are needed").arg(frame.Count).arg(needed));
    return kExtrudeTextBadCount;
  }

  // Read into scratch points; the grid changes only when every line was whole.
  std::vector<TDPoint> points(static_cast<std::size_t>(needed));
  int status = kExtrudeTextOk;
  // The loop does not stop at a short line, so status ends as the index of the last short line.
  for (int n = 0; n < needed; ++n) {
    std::array<QByteArrayView, 2> fields{};
    if (SplitDataFields(frame.Data[std::size_t(n)], fields.data(), 2) < 2) {
      status = frame.StartLine + 1 + n;
      continue;
    }
    points[std::size_t(n)] = {Coordinate(fields[0]), Coordinate(fields[1])};
  }
  if (status != kExtrudeTextOk) {
    SetReason(reason, QStringLiteral("line %1 has too few values").arg(status + 1));
    return status;
  }
  const auto place = [&](int column, int row, const TDPoint& p) {
    vertices[column][row].X = p.X;
    vertices[column][row].Y = p.Y;
  };
  // Data line n goes to column n mod (C - 1) of row B - n / (C - 1). With C = 33, n = 33 lands in
  // column 1, row B - 1. The pole, the last point, is left to the steps below.
  for (int n = 0; n + 1 < needed; ++n) place(n % (C - 1), B - n / (C - 1), points[std::size_t(n)]);
  // The closing column copies the whole vertex of column 0, Z included.
  for (int k = 1; k <= B; ++k) vertices[C - 1][k] = vertices[0][k];
  for (int i = 0; i < C; ++i) place(i, 0, points.back());
  return kExtrudeTextOk;
}

int LoadExtrudeText(const QString& name, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason) {
  QByteArray bytes;
  if (!ReadWholeFile(name, kMaxTextBytes, bytes, reason)) return kExtrudeTextUnreadable;
  return ReadExtrudeText(bytes, vertices, grid, reason);
}

void BuildFromCap(TVertexGrid& vertices, const TGridGeometry& grid) {
  const int C = grid.ColumnCount, R = grid.RowCount, B = grid.CapRows;
  // Rows 0 .. B are mirrored to rows R-1 .. R-1-B in X and Y; with R = 33 and B = 4, row 0 goes to
  // 32 and row 4 to 28.
  for (int i = 0; i <= B; ++i)
    for (int c = 0; c < C; ++c) {
      vertices[c][R - 1 - i].X = vertices[c][i].X;
      vertices[c][R - 1 - i].Y = vertices[c][i].Y;
    }
  // Wall rows B+1 .. R-B-2 (5 .. 27 in that example) take row B's X and Y. Column C-1 then copies
  // column 0 of the same row whole.
  for (int k = B + 1; k <= R - B - 2; ++k) {
    for (int c = 0; c <= C - 2; ++c) {
      vertices[c][k].X = vertices[c][B].X;
      vertices[c][k].Y = vertices[c][B].Y;
    }
    vertices[C - 1][k] = vertices[0][k];
  }
}

}  // namespace orvane
