// The settings table stored through QSettings in INI format.
#include "files/settings_store.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "files/file_reading.h"

namespace orvane {

namespace {

// Builds "Section/Name". The slash places the entry in a QSettings group, which is an INI
// [Section].
QString KeyOf(const TSettingEntry& e) {
  return QString::fromLatin1(e.Section.data(), qsizetype(e.Section.size())) + '/' +
         QString::fromLatin1(e.Name.data(), qsizetype(e.Name.size()));
}

// INI values come back as strings; a value holding commas comes back as a list.
QString TextOf(const QVariant& value) {
  // The list is joined back with commas, so a text value containing commas reads back as it was
  // written.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',');
  return value.toString();
}

bool ParseInt(const QString& text, int& out) {
  bool ok = false;
  // Parses decimal only and ignores surrounding blanks. On failure, out keeps its value, so a bad
  // entry leaves the default in place.
  const int v = text.trimmed().toInt(&ok, 10);
  if (ok) out = v;
  return ok;
}

bool ParseDouble(const QString& text, double& out) {
  const QByteArray bytes = text.trimmed().toLatin1();
  double v = 0.0;
  // std::from_chars ignores the locale, and the end check refuses trailing characters, so "1.5x"
  // leaves the default in place.
  const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v);
  if (ec != std::errc() || end != bytes.constData() + bytes.size()) return false;
  out = v;
  return true;
}

QString FormatDouble(double v) {
  char buf[64];
  // Seventeen significant digits let any double read back through ParseDouble as the same value;
  // 64 bytes hold the longest such text.
  const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
  return QString::fromLatin1(buf, result.ptr - buf);
}

void ReadEntry(QSettings& store, const TSettingEntry& e, TAppSettings& s) {
  const QVariant stored = store.value(KeyOf(e));
  // An absent key leaves the field at its current value.
  if (!stored.isValid()) return;
  const QString text = TextOf(stored);
  std::visit(
      [&](auto ref) {
        using Ref = decltype(ref);
        if constexpr (std::is_same_v<Ref, TIntRef>) {
          ParseInt(text, ref(s));
        } else if constexpr (std::is_same_v<Ref, TBoolRef>) {
          int v = 0;
          // Booleans are stored as integers. Any nonzero number reads as true, and text that is
          // not a number keeps the default.
          if (ParseInt(text, v)) ref(s) = v != 0;
        } else if constexpr (std::is_same_v<Ref, TDoubleRef>) {
          ParseDouble(text, ref(s));
        } else {
          // Strings are taken whole, converted to UTF-8 by QString::toStdString.
          ref(s) = text.toStdString();
        }
      },
      e.Field);
}

void WriteEntry(QSettings& store, const TSettingEntry& e, TAppSettings& s) {
  std::visit(
      [&](auto ref) {
        using Ref = decltype(ref);
        QString text;
        // Every value is written as a string, with booleans as "1" and "0", so ReadEntry's parsers
        // read back exactly what is written here.
        if constexpr (std::is_same_v<Ref, TIntRef>) text = QString::number(ref(s));
        else if constexpr (std::is_same_v<Ref, TBoolRef>) text = ref(s) ? "1" : "0";
        else if constexpr (std::is_same_v<Ref, TDoubleRef>) text = FormatDouble(ref(s));
        else text = QString::fromStdString(ref(s));
        store.setValue(KeyOf(e), text);
      },
      e.Field);
}

}  // namespace

QString DefaultSettingsPath() {
  const QByteArray env = qgetenv("ORVANE_SETTINGS");
  // Decoded as file names are, so that the name reaches the file system unchanged.
  if (!env.isEmpty()) return QFile::decodeName(env);
  // This object is only asked for its platform file name; nothing is read through it.
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "PELORIN WORKS", "ORVANE").fileName();
}

QString SettingsFileProblem(const QString& path) {
  // A missing file is not a problem: reading it yields no keys, so every field keeps its default.
  if (!QFileInfo::exists(path)) return {};  // the first start: the defaults
  if (const QString problem = RegularFileProblem(path); !problem.isEmpty()) return problem;
  // Shifting by 10 reports the limit in KiB: 1 << 20 bytes shows as 1024 KiB.
  if (QFileInfo(path).size() > kMaxSettingsFileBytes)
    return QStringLiteral("it is larger than %1 KiB").arg(kMaxSettingsFileBytes >> 10);
  return {};
}

void LoadSettings(TAppSettings& settings, const QString& path, QString* warning) {
  // QSettings would block on a FIFO and read a device without end; such a file is
  // skipped as a whole and the defaults are used.
  if (const QString problem = SettingsFileProblem(path); !problem.isEmpty()) {
    if (warning) *warning = QStringLiteral("%1 is not read: %2").arg(path, problem);
    // The clamps run on the skipped path too, so the settings end up in range either way.
    ClampSettings(settings);
    return;
  }
  QSettings store(path, QSettings::IniFormat);
  for (const TSettingEntry& e : SettingsLoadOrder()) {
    // The last background picture defaults to the last texture just read.
    if (e.Name == "BkgdFile") settings.BkgdFile = settings.TxtrFile;
    ReadEntry(store, e, settings);
  }
  ClampSettings(settings);
}

bool SaveSettings(const TAppSettings& settings, bool maximized, const QString& path, QString* reason) {
  if (const QString problem = TargetProblem(path); !problem.isEmpty()) {
    if (reason) *reason = QStringLiteral("cannot write %1: %2").arg(path, problem);
    return false;
  }
  // A copy carries the window state, so the caller's settings stay unchanged.
  TAppSettings toWrite = settings;
  toWrite.MaximizedWindow = maximized;
  QSettings store(path, QSettings::IniFormat);
  for (const TSettingEntry& e : SettingsSaveOrder()) WriteEntry(store, e, toWrite);
  // sync writes the file now, so the status that follows reports this write's outcome.
  store.sync();
  if (store.status() == QSettings::NoError) return true;
  if (reason) {
    *reason = store.status() == QSettings::AccessError ? QString("cannot write %1").arg(path)
                                                       : QString("cannot store the settings in %1").arg(path);
  }
  return false;
}

}  // namespace orvane
