// Plain data text shared by the mode text formats: numbers written and read whatever the
// locale, lines split at any line end, fields split at tabs, spaces and double quotes.
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>

namespace orvane {

// Appends v in the general form with 15 significant digits, trailing zeros dropped and "."
// as the decimal point; a non-finite value is written as 0, and -0 as 0.
void AppendDataNumber(QByteArray& out, double v);

// A decimal number with "." as the separator, a leading "+" allowed; nothing for anything
// else, including inf, nan and values out of range.
std::optional<double> ReadDataNumber(QByteArrayView field);

// Walks the text line by line; CR LF, LF and a lone CR all end a line, and a line break at
// the very end does not start another line.
class TDataLines {
 public:
  explicit TDataLines(QByteArrayView text) : Text(text) {}
  bool Next(QByteArrayView& line);

 private:
  QByteArrayView Text;
  qsizetype Pos = 0;
};

// Up to max fields of a line into fields; returns how many there are (at most max). Tabs,
// spaces and double quotes separate fields, and a run of them counts as one.
int SplitDataFields(QByteArrayView line, QByteArrayView* fields, int max);

}  // namespace orvane
