/*
 * Shared number and line handling for the mode text files. Writers append values with
 * AppendDataNumber, while readers walk the text with TDataLines, cut each line with
 * SplitDataFields and turn fields back into values with ReadDataNumber.
 */
#include "files/mode_text/text_lines.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace orvane {

void AppendDataNumber(QByteArray& out, double v) {
  if (!std::isfinite(v)) v = 0.0;
  v += 0.0;  // no "-0"
  char buffer[64];
  // General format, 15 significant digits, and "." in any locale: 64.5 is written as "64.5".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
  out.append(buffer, result.ptr - buffer);
}

std::optional<double> ReadDataNumber(QByteArrayView field) {
  const char* first = field.data();
  const char* last = first + field.size();
  // from_chars takes no plus sign; one in front of a digit or point is still a number.
  if (first != last && *first == '+') {
    ++first;
    if (first == last || *first == '-') return std::nullopt;
  }
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // An empty field, a lone "+" or a "+-" gives no value.
  if (first == last || ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A break at the very end starts no new line, and CR LF counts once: "a\r\n\r\nb" gives "a", "",
// "b".
bool TDataLines::Next(QByteArrayView& line) {
  if (Pos >= Text.size()) return false;
  qsizetype end = Pos;
  while (end < Text.size() && Text[end] != '\n' && Text[end] != '\r') ++end;
  line = Text.sliced(Pos, end - Pos);
  Pos = end;
  if (Pos < Text.size()) {
    if (Text[Pos] == '\r' && Pos + 1 < Text.size() && Text[Pos + 1] == '\n') ++Pos;
    ++Pos;
  }
  return true;
}

namespace {
bool IsSeparator(char c) { return c == '\t' || c == ' ' || c == '"'; }
}  // namespace

// Leading separators are skipped and a run of them splits once; fields past max are ignored.
int SplitDataFields(QByteArrayView line, QByteArrayView* fields, int max) {
  int count = 0;
  qsizetype i = 0;
  while (i < line.size() && count < max) {
    while (i < line.size() && IsSeparator(line[i])) ++i;
    if (i >= line.size()) break;
    const qsizetype start = i;
    while (i < line.size() && !IsSeparator(line[i])) ++i;
    fields[count++] = line.sliced(start, i - start);
  }
  return count;
}

}  // namespace orvane
