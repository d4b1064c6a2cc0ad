/*
 * Converts between a grid's bend rails and the BEND text format, where column 0 and the middle
 * column are stored row by row as X and Z values p = 128 + 127 × c. BendText writes the rows top
 * first between the start and end markers, and SaveBendText writes that text to the name
 * UniqueFileName gives for the one passed in. LoadBendText reads a file of bounded size and hands
 * it to ReadBendText. That frames the data lines with FindFrame, parses them into scratch rails,
 * and touches the grid only when the frame and every line are whole.
 */
#include "files/mode_text/bend_text.h"

#include <array>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "files/atomic_file.h"
#include "files/file_reading.h"
#include "files/mode_text/text_lines.h"
#include "grid/types.h"

namespace orvane {

namespace {

// A BEND file is about a kilobyte; anything near this size is not one.
constexpr qint64 kMaxTextBytes = 16 * 1024 * 1024;

void SetReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

// A stored value p back to the coordinate (p - 128) / 127; anything unreadable is 0.
double Coordinate(QByteArrayView field) {
  // The inverse of BendText's 128 + 127 × c: a stored 255 reads as 1, 128 as 0 and 1 as -1.
  const std::optional<double> p = ReadDataNumber(field);
  return p ? (*p - 128.0) / 127.0 : 0.0;
}

// The data lines between the markers: up to R + 1 are kept, one too many settles the count.
struct TBendFrame {
  bool HasStart = false;
  bool HasEnd = false;
  int StartLine = -1;
  int DataCount = 0;
  std::array<QByteArrayView, kGridCapacity + 1> Data{};
};

// Lines before the start marker are skipped, and index counts every line the reader yields. With
// rows = 33, a 34th data line is still stored, so DataCount 34 tells the caller there were too
// many, whether or not the end marker follows.
TBendFrame FindFrame(QByteArrayView text, int rows) {
  TBendFrame frame;
  TDataLines reader(text);
  QByteArrayView line;
  for (int index = 0; reader.Next(line); ++index) {
    if (!frame.HasStart) {
      if (line == QByteArrayView(kBendTextStart)) {
        frame.HasStart = true;
        frame.StartLine = index;
      }
      continue;
    }
    if (line == QByteArrayView(kBendTextEnd)) {
      frame.HasEnd = true;
      break;
    }
    if (frame.DataCount > rows) break;
    frame.Data[frame.DataCount++] = line;
  }
  return frame;
}

// The first and last rows carry only column 0's pair of values; every other row also carries the
// middle column's pair.
bool IsEndRow(int k, int rows) { return k == 0 || k == rows - 1; }

}  // namespace

QByteArray BendText(const TVertexGrid& vertices, const TGridGeometry& grid) {
  QByteArray out;
  out.append(kBendTextStart).append("\r\n");
  const int rows = grid.RowCount;
  const auto field = [&out](double c) { AppendDataNumber(out, 128.0 + 127.0 * c); };
  // The first data line is the top row, k = rows - 1; ReadBendText maps line n back to k = rows -
  // 1 - n. Y is never written.
  for (int k = rows - 1; k >= 0; --k) {
    const TDbl3D& a = vertices[0][k];
    field(a.X);
    out.append('\t');
    field(a.Z);
    if (!IsEndRow(k, rows)) {
      const TDbl3D& b = vertices[grid.MidColumn][k];
      out.append('\t');
      field(b.X);
      out.append('\t');
      field(b.Z);
    }
    out.append("\r\n");
  }
  out.append(kBendTextEnd).append("\r\n");
  return out;
}

bool SaveBendText(const TVertexGrid& vertices, const TGridGeometry& grid, QString& name,
                  const TAppSettings& settings, const TWarnFunction& warn, QString* reason,
                  TDeferredSave* deferred) {
  // The size check comes before any text is built or written.
  if (grid.ColumnCount != 33 || grid.RowCount != 33) {
    SetReason(reason, QStringLiteral("You can export only 32x32."));
    return false;
  }
  const QByteArray bytes = BendText(vertices, grid);
  // The extension is what follows the last dot of the file name itself, not of a folder.
  const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const qsizetype split = dot > slash ? dot : name.size();
  // The target may differ from name; name takes it only after the write succeeded or was held in
  // deferred.
  const QString target = UniqueFileName(name.left(split), name.mid(split), settings, warn);
  QString why;
  if (!WriteFileAtomically(target, bytes, &why, deferred)) {
    SetReason(reason, why);
    return false;
  }
  name = target;
  return true;
}

int ReadBendText(QByteArrayView text, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason) {
  const int rows = grid.RowCount;
  // This bound also keeps FindFrame's kGridCapacity + 1 slots enough for the rows + 1 lines it may
  // store.
  if (rows < 2 || rows > kGridCapacity) {
    SetReason(reason, QStringLiteral("the grid has no rows to read into"));
    return kBendTextBadFrame;
  }
  const TBendFrame frame = FindFrame(text, rows);
  if (!frame.HasStart) {
    SetReason(reason, QStringLiteral("no line \"%1\"").arg(QLatin1String(kBendTextStart)));
    return kBendTextBadFrame;
  }
  if (frame.DataCount != rows) {
    SetReason(reason, frame.DataCount > rows
                          ? QStringLiteral("more than %1 data lines").arg(rows)
                          : QStringLiteral("%1 data lines where %2 are needed").arg(frame.DataCount).arg(rows));
    return kBendTextBadFrame;
  }

  // Read into a scratch copy of the rails; the grid changes only when every line was whole.
  std::vector<std::array<TDbl3D, 2>> rails(static_cast<std::size_t>(rows));
  int status = kBendTextOk;
  for (int n = 0; n < rows; ++n) {
    const int k = rows - 1 - n;
    const int need = IsEndRow(k, rows) ? 2 : 4;
    std::array<QByteArrayView, 4> fields{};
    // A short line only records its position and the loop goes on, so the last short line is the
    // one reported. A missing end marker is reported before any short line.
    if (SplitDataFields(frame.Data[n], fields.data(), need) < need) {
      // The line's position among the reader's lines, counted from 0; the message shows status +
      // 1.
      status = frame.StartLine + 1 + n;
      continue;
    }
    // Y is always 0, since the file carries only X and Z.
    rails[k][0] = {Coordinate(fields[0]), 0.0, Coordinate(fields[1])};
    if (need == 4) rails[k][1] = {Coordinate(fields[2]), 0.0, Coordinate(fields[3])};
  }
  if (!frame.HasEnd) {
    SetReason(reason, QStringLiteral("no line \"%1\"").arg(QLatin1String(kBendTextEnd)));
    return kBendTextNoEnd;
  }
  if (status != kBendTextOk) {
    SetReason(reason, QStringLiteral("line %1 has too few values").arg(status + 1));
    return status;
  }
  // Column 0 is set on every row, the middle column only between the end rows, whose middle
  // vertices keep their values.
  for (int k = 0; k < rows; ++k) {
    vertices[0][k] = rails[k][0];
    if (!IsEndRow(k, rows)) vertices[grid.MidColumn][k] = rails[k][1];
  }
  return kBendTextOk;
}

int LoadBendText(const QString& name, TVertexGrid& vertices, const TGridGeometry& grid, QString* reason) {
  QByteArray bytes;
  QString why;
  if (!ReadWholeFile(name, kMaxTextBytes, bytes, &why)) {
    SetReason(reason, why);
    return kBendTextUnreadable;
  }
  return ReadBendText(bytes, vertices, grid, reason);
}

}  // namespace orvane
