// The shared parts of the command-line jobs.
#include "jobs/job_args.h"

#include <cstdio>

#include <QFile>

#include "jobs/cli.h"

namespace orvane {

// Parsing stops at the first error. A valued option takes the next word whatever it is, so "--out
// --x" gives --out the value "--x".
TJobArgs ParseJobArgs(int argc, char** argv, const std::set<std::string>& valued, const std::set<std::string>& flags) {
  TJobArgs args;
  for (int k = 2; k < argc && args.Error.empty(); ++k) {
    std::string word = argv[k];
    std::optional<std::string> inlineValue;
    // Only words starting with "--" split at the first '=', so "--tga-size=256" gives the name
    // "--tga-size" and the value "256". "-o=x" stays whole.
    if (word.starts_with("--") && word.find('=') != std::string::npos) {
      inlineValue = word.substr(word.find('=') + 1);
      word = word.substr(0, word.find('='));
    }
    if (valued.contains(word)) {
      if (args.Values.contains(word)) {
        args.Error = word + " is given twice";
      } else if (inlineValue) {
        args.Values[word] = *inlineValue;
      } else if (k + 1 < argc) {
        args.Values[word] = argv[++k];
      } else {
        args.Error = word + " needs a value";
      }
    } else if (flags.contains(word) && !inlineValue) {
      args.Flags.insert(word);
    } else if (word.size() > 1 && word[0] == '-') {
      args.Error = "unknown option " + word;
    } else {
      args.Positional.push_back(word);
    }
  }
  return args;
}

int UsageError(const std::string& problem) {
  std::fprintf(stderr, "orvane: %s\n%s", problem.c_str(), kCommandLineUsage);
  return kExitUsage;
}

std::string FileErrorLine(const QString& file, QString reason) {
  // This keeps each file error to exactly one line on stderr.
  reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return "orvane: error: " + QFile::encodeName(file).toStdString() + ": " + reason.toStdString() + "\n";
}

int FileError(const QString& file, const QString& reason) {
  std::fputs(FileErrorLine(file, reason).c_str(), stderr);
  return kExitBadInput;
}

std::string Lower(std::string text) {
  // Only ASCII letters change. Other bytes, including those of UTF-8 characters, stay as they are.
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

std::optional<int> ParseType(const std::string& word) {
  for (int type = 0; type < 4; ++type)
    if (Lower(std::string(SculptTypeName(type))) == Lower(word)) return type;
  return std::nullopt;
}

std::optional<int> ParseAspect(const std::string& word) {
  for (int aspect = 0; aspect < kAspectCount; ++aspect)
    if (AspectName(aspect) == Lower(word)) return aspect;
  return std::nullopt;
}

std::optional<int> ParseTgaSize(const TJobArgs& args) {
  const auto it = args.Values.find("--tga-size");
  if (it == args.Values.end()) return TAppSettings{}.TgaSize;
  // The value is matched as text, so "0256" or "256 " is refused with nullopt.
  for (int size : {64, 128, 256, 512})
    if (it->second == std::to_string(size)) return size;
  return std::nullopt;
}

TAppSettings JobSettings(const TJobArgs& args, int tgaSize) {
  TAppSettings settings;
  settings.FileOverWrite = true;
  settings.SecondLifeCoordinateSystem = !args.Flags.contains("--program-axes");
  settings.TgaSize = tgaSize;
  return settings;
}

}  // namespace orvane
