// Loads and saves the settings in the per-user INI store.
#pragma once

#include <QString>

#include "grid/settings.h"

namespace orvane {

// The store's file: the ORVANE_SETTINGS environment variable when set, else the
// per-user INI file of "PELORIN WORKS" / "ORVANE".
QString DefaultSettingsPath();

// A settings file larger than this is not ours: it is skipped.
inline constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

// Why the file at path is not read as settings (not a regular file, or too large), or
// an empty string when it is read (a missing file is a first start, not a problem).
QString SettingsFileProblem(const QString& path);

// Reads every value in load order (a missing or unreadable value keeps its
// default), then applies the clamps. Never fails: a file that is not a regular file
// or is too large is skipped whole, with the reason in *warning.
void LoadSettings(TAppSettings& settings, const QString& path, QString* warning = nullptr);

// Writes every value in save order, "Maximized Window" from the argument.
// Returns false with the reason in *reason when the store could not be written; a
// target that is there and is not a regular file is never replaced.
bool SaveSettings(const TAppSettings& settings, bool maximized, const QString& path, QString* reason = nullptr);

}  // namespace orvane
