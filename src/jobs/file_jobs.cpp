// info, convert and check over one file or many: each file is read into its own model on a
// worker thread, and what it gives is printed in the order the files were named.
#include "jobs/file_jobs.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "jobs/batch_names.h"
#include "jobs/cli.h"

namespace orvane {

namespace {

const std::set<std::string> kConvertValues{"--as", "--tga-size", "--text", "--to", "--out-dir", "-j"};
const std::set<std::string> kConvertFlags{"--program-axes", "--quads"};

// The row that writes OUT: by its extension, with --quads and --text choosing among the
// rows that share one.
const TModelFormat* OutputFormat(const QString& out, const TJobArgs& args, std::string* problem) {
  const std::vector<const TModelFormat*> rows = FormatsForWriting(out);
  if (rows.empty()) {
    *problem = "the output must end in .tga, .png, .obj or .txt";
    return nullptr;
  }
  std::string key(rows.front()->Key);
  if (args.Flags.contains("--quads")) {
    if (key != "obj") {
      *problem = "--quads needs an .obj output";
      return nullptr;
    }
    key = "obj-quads";
  }
  if (const auto it = args.Values.find("--text"); it != args.Values.end()) {
    const std::string kind = Lower(it->second);
    if (key != "lathe" || (kind != "lathe" && kind != "extrude" && kind != "bend")) {
      *problem = key != "lathe" ? "--text needs a .txt output" : "--text must be lathe, extrude or bend";
      return nullptr;
    }
    key = kind;
  }
  return FormatByKey(key);
}

// What every file of one convert run shares.
struct TConversion {
  const TJobKit* Kit = nullptr;
  const TModelFormat* Output = nullptr;
  int RequestedType = -1;  // --as: 0 .. 3, or -1 to detect
  TAppSettings Settings;
};

bool IsPictureRow(const TModelFormat& format) { return format.Read == FormatByKey("tga")->Read; }

TFileResult ConvertFile(const QString& in, const QString& out, const TConversion& c, bool defer) {
  const TModelFormat& input = FormatForReading(in);
  // A mesh or a mode text names its own sculpt type; only a picture can be read as another one.
  if (c.RequestedType >= 0 && !IsPictureRow(input))
    return FailedFile(in, QStringLiteral("--as needs a sculpt map input"));
  TWorkspace w;
  const TModelRead r = input.Read(in, TReadRequest{c.Settings, c.RequestedType, c.Kit->Decode}, *w.Model, w.Grid);
  if (!r.Ok) return FailedFile(in, r.Reason);
  return WriteJobModel(w, *c.Output, out, c.Settings, *c.Kit, defer);
}

// convert IN... --to FORMAT [--out-dir DIR]
int ConvertMany(const TJobArgs& args, TConversion c, int workers) {
  const std::string to = Lower(args.Values.at("--to"));
  if (to != "tga" && to != "png" && to != "obj" && to != "txt") return UsageError("--to must be tga, png, obj or txt");
  std::string problem;
  c.Output = OutputFormat(QString::fromStdString("out." + to), args, &problem);
  if (!c.Output) return UsageError(problem);
  if (args.Positional.empty()) return UsageError("convert --to needs at least one IN");

  QString outDir;
  if (const auto it = args.Values.find("--out-dir"); it != args.Values.end()) {
    const std::optional<QString> named = FileArgument(it->second);
    if (!named) return kExitBadInput;
    outDir = *named;
    if (!QDir().mkpath(outDir) || !QFileInfo(outDir).isDir())
      return FileError(outDir, QStringLiteral("the folder cannot be made"));
  }
  bool allUsable = true;
  const std::vector<QString> inputs = FileArguments(args.Positional, &allUsable);
  const std::vector<QString> outputs = BatchOutputNames(inputs, outDir, *c.Output);
  // Many outputs share their flushes to disk; one is flushed on its own, as a save always is.
  const bool defer = inputs.size() > 1;
  return RunFiles(inputs, allUsable, workers,
                  [&](std::size_t k) { return ConvertFile(inputs[k], outputs[k], c, defer); }, false);
}

TFileResult InfoFile(const QString& file, const TAppSettings& settings, const TJobKit& kit, bool named) {
  TWorkspace w;
  const TModelRead r = FormatForReading(file).Read(file, TReadRequest{settings, -1, kit.Decode}, *w.Model, w.Grid);
  if (!r.Ok) return FailedFile(file, r.Reason);
  TFileResult result;
  if (named) result.Out = FileHeader(file);
  for (const auto& [key, value] : r.Facts) result.Out += (named ? "  " : "") + key + ": " + value + "\n";
  return result;
}

}  // namespace

const std::set<std::string>& ConvertValueOptions() { return kConvertValues; }
const std::set<std::string>& ConvertFlagOptions() { return kConvertFlags; }

std::string FileHeader(const QString& file) { return QFile::encodeName(file).toStdString() + ":\n"; }

// The file arguments that can be used; each that cannot has printed its error line.
std::vector<QString> FileArguments(const std::vector<std::string>& words, bool* allUsable) {
  std::vector<QString> files;
  for (const std::string& word : words) {
    if (const std::optional<QString> named = FileArgument(word)) files.push_back(*named);
    else *allUsable = false;
  }
  return files;
}

// Runs the batch over the usable files; exit 1 as well when some name could not be used.
int RunFiles(const std::vector<QString>& files, bool allUsable, int workers,
             const std::function<TFileResult(std::size_t)>& work, bool blankLineBetween) {
  const int status = RunBatch(files.size(), workers, work, blankLineBetween);
  return allUsable ? status : kExitBadInput;
}

TFileResult WriteJobModel(const TWorkspace& w, const TModelFormat& format, const QString& out,
                          const TAppSettings& settings, const TJobKit& kit, bool defer) {
  // A mesh gets the default grid texture, as a new model has.
  TTexturePicture texture;
  if (format.WritesTexture && kit.DefaultTexture)
    texture = [&](const QString& imageName, QString* reason) { return kit.DefaultTexture(w.Grid, imageName, reason); };
  const TWarnFunction noWarning = [](const QString&) {};
  QString name = out;
  QString reason;
  TFileResult result;
  if (!WriteModel(format, TWriteSource{*w.Model, w.Grid, texture, settings, noWarning, defer ? &result.Save : nullptr},
                  name, &reason))
    return FailedFile(out, reason.isEmpty() ? QStringLiteral("cannot be written") : reason);
  result.SaveName = out;
  return result;
}

int RunInfo(int argc, char** argv, const TJobKit& kit) {
  const TJobArgs args = ParseJobArgs(argc, argv, {"-j"}, {});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.empty()) return UsageError("info needs at least one FILE");
  const std::optional<int> workers = ParseWorkerCount(args);
  if (!workers) return UsageError("-j must be 1 .. 256");
  bool allUsable = true;
  const std::vector<QString> files = FileArguments(args.Positional, &allUsable);
  const TAppSettings settings = JobSettings(args, 128);
  // One file prints its facts alone, as it always has; several print a block each.
  const bool named = args.Positional.size() > 1;
  return RunFiles(files, allUsable, *workers, [&](std::size_t k) { return InfoFile(files[k], settings, kit, named); },
                  true);
}

int RunConvert(int argc, char** argv, const TJobKit& kit) {
  const TJobArgs args = ParseJobArgs(argc, argv, kConvertValues, kConvertFlags);
  if (!args.Error.empty()) return UsageError(args.Error);
  const std::optional<int> workers = ParseWorkerCount(args);
  if (!workers) return UsageError("-j must be 1 .. 256");
  TConversion c;
  c.Kit = &kit;
  if (const auto it = args.Values.find("--as"); it != args.Values.end() && Lower(it->second) != "auto") {
    const std::optional<int> type = ParseType(it->second);
    if (!type) return UsageError("unknown sculpt type " + it->second);
    c.RequestedType = *type;
  }
  const std::optional<int> tgaSize = ParseTgaSize(args);
  if (!tgaSize) return UsageError("--tga-size must be 64, 128, 256 or 512");
  c.Settings = JobSettings(args, *tgaSize);
  if (args.Values.contains("--to")) return ConvertMany(args, c, *workers);
  if (args.Values.contains("--out-dir")) return UsageError("--out-dir needs --to");

  if (args.Positional.size() != 2) return UsageError("convert needs IN and OUT, or IN... --to FORMAT");
  const std::optional<QString> namedIn = FileArgument(args.Positional[0]);
  const std::optional<QString> namedOut = namedIn ? FileArgument(args.Positional[1]) : std::nullopt;
  if (!namedIn || !namedOut) return kExitBadInput;
  std::string problem;
  c.Output = OutputFormat(*namedOut, args, &problem);
  if (!c.Output) return UsageError(problem);
  if (c.RequestedType >= 0 && !IsPictureRow(FormatForReading(*namedIn)))
    return UsageError("--as needs a sculpt map input");
  // A mesh's texture picture is named after it: ring.png -> ring.obj would replace the map.
  for (const QString& companion : CompanionFiles(WithFormatExtension(*namedOut, *c.Output), *c.Output))
    if (SameFile(companion, *namedIn))
      return FileError(*namedIn, QStringLiteral("the texture picture written beside %1 would replace this file; "
                                                "name the output otherwise")
                                     .arg(QFileInfo(*namedOut).fileName()));
  return PrintResult(ConvertFile(*namedIn, *namedOut, c, false));
}

bool ConvertWritesObj(int argc, char** argv) {
  const TJobArgs args = ParseJobArgs(argc, argv, kConvertValues, kConvertFlags);
  if (const auto it = args.Values.find("--to"); it != args.Values.end()) return Lower(it->second) == "obj";
  if (args.Positional.size() != 2) return false;
  const auto rows = FormatsForWriting(QFile::decodeName(QByteArray::fromStdString(args.Positional[1])));
  return !rows.empty() && rows.front()->WritesTexture;
}

}  // namespace orvane
