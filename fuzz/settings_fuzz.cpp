// libFuzzer target: any bytes as the settings file load without a fault, and what was
// loaded saves and loads again as the same values.
#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <variant>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include "files/settings_store.h"
#include "fuzz_input_file.h"
#include "grid/settings.h"

using namespace orvane;

namespace {

// A folder in memory where there is one: a settings save syncs its file to disk twice,
// which would otherwise be most of the time of a run.
QDir ScratchFolder() {
  const QDir shm(QStringLiteral("/dev/shm"));
  return shm.exists() ? shm : QDir::temp();
}

// QSettings keeps one parsed copy per file name, and trusts it while the file's size and
// time are unchanged: every input goes through the same two names (one per process), and
// each write moves the file's time on so that it is always parsed again.
struct TFuzzFiles {
  QString Input = FuzzScratchPath("orvane_settings_fuzz", "ini", ScratchFolder());
  QString Saved = FuzzScratchPath("orvane_settings_fuzz_saved", "ini", ScratchFolder());
  long long Tick = 0;

  void Touch(const QString& path) {
    ++Tick;
    const timespec times[2] = {{Tick, 0}, {Tick, 0}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0) std::abort();
  }
};

bool SameValues(TAppSettings& a, TAppSettings& b) {
  for (const TSettingEntry& e : SettingsLoadOrder()) {
    const bool same = std::visit(
        [&](auto ref) {
          const auto& x = ref(a);
          const auto& y = ref(b);
          if constexpr (std::is_same_v<std::decay_t<decltype(x)>, double>)
            return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
          else
            return x == y;
        },
        e.Field);
    if (!same) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TFuzzFiles files;
  WriteFuzzInput(files.Input, data, size);
  files.Touch(files.Input);
  TAppSettings loaded;
  LoadSettings(loaded, files.Input);
  QString reason;
  if (!SaveSettings(loaded, loaded.MaximizedWindow, files.Saved, &reason)) std::abort();
  files.Touch(files.Saved);
  TAppSettings again;
  LoadSettings(again, files.Saved);
  if (!SameValues(loaded, again)) std::abort();
  return 0;
}
