// What every command-line job shares: its words, its settings and its one-line messages.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"
#include "grid/settings.h"

namespace orvane {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// Arguments of one job: positional words, options with a value, flags.
struct TJobArgs {
  std::vector<std::string> Positional;
  std::map<std::string, std::string> Values;
  std::set<std::string> Flags;
  std::string Error;  // set when the words do not fit the job
};

// Reads argv[2..]: "--name value", "--name=value", "-o value" for the valued names, the
// flags, and the rest as positional words.
TJobArgs ParseJobArgs(int argc, char** argv, const std::set<std::string>& valued, const std::set<std::string>& flags);

// Prints the problem and the usage text on stderr; returns the usage exit status.
int UsageError(const std::string& problem);

// "orvane: error: FILE: reason" with its newline, the reason on one line and the file
// named by the very bytes it was given as.
std::string FileErrorLine(const QString& file, QString reason);
// Prints FileErrorLine on stderr; returns the bad-input exit status.
int FileError(const QString& file, const QString& reason);

std::string Lower(std::string text);
// A sculpt type by name (any case): 0 .. 3.
std::optional<int> ParseType(const std::string& word);
// An aspect by name ("64x16"): its index.
std::optional<int> ParseAspect(const std::string& word);
// The save size from --tga-size, 128 by default; nullopt when not a map size.
std::optional<int> ParseTgaSize(const TJobArgs& args);

// The jobs never read the user's stored settings: defaults, overwrite on.
TAppSettings JobSettings(const TJobArgs& args, int tgaSize);

// The model a job reads into and writes from.
struct TWorkspace {
  std::unique_ptr<TSculptData> Model = std::make_unique<TSculptData>();
  TGridGeometry Grid;
};

}  // namespace orvane
