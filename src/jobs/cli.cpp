// Headless jobs: describe, create and convert sculpt maps and OBJ meshes without opening the editor.
#include "jobs/cli.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include "model/atomic_file.h"
#include "model/grid_geometry.h"
#include "model/image_files.h"
#include "jobs/job_args.h"
#include "model/preview_texture.h"
#include "model/sculpt_data.h"
#include "model/sculpt_map.h"
#include "model/settings.h"
#include "model/upload_checks.h"
#include "modes/model_formats.h"

namespace orvane {

const char* const kCommandLineUsage =
    "usage: orvane info FILE\n"
    "       orvane new --type TYPE --aspect ASPECT [--tga-size N] [--program-axes] -o OUT\n"
    "       orvane convert IN OUT [--as TYPE|auto] [--tga-size N] [--program-axes] [--quads]\n"
    "                      [--text lathe|extrude|bend]\n"
    "       orvane render IN -o OUT.png [--size WxH] [--view-level 1|2|4] [--texture FILE]\n"
    "                     [--turn DEGREES] [--no-overlay] [--program-axes]\n"
    "       orvane check MAP...\n"
    "  TYPE    sphere, torus, plane or cylinder\n"
    "  ASPECT  32x32, 64x16, 128x8, 256x4, 16x64, 8x128 or 4x256\n"
    "  N       64, 128, 256 or 512 (the side of a 32x32 map; default 128)\n"
    "  OUT     a .tga sculpt map, .png for the same map as PNG, or (convert) .obj for\n"
    "          a mesh of triangles (--quads: quadrangles) with its .mtl and texture .png,\n"
    "          or (convert) .txt for the mode text of a 32x32 grid (--text: LATHE by\n"
    "          default, EXTRUDE or BEND)\n"
    "  IN      a sculpt map picture, or (info, convert) an .obj mesh or a LATHE,\n"
    "          EXTRUDE or BEND .txt file\n"
    "  render  draws the 3D preview of a sculpt map (default 512x512, grid texture)\n"
    "  check   what Second Life makes of each map: faces per level of detail, collapsing\n"
    "          rows or columns, placeholder sphere, lossless storage, facing, sculpt type;\n"
    "          exits 1 when any check fails\n"
    "  --program-axes  write (and read unmarked maps) with the program's axes\n"
    "                  instead of Second Life's\n";

namespace {

bool IsMapFileName(const QString& name) {
  for (const TModelFormat* f : FormatsForWriting(name))
    if (f->Write && (f->Key == "tga" || f->Key == "png")) return true;
  return false;
}

// Writes the model through a format row; with overwrite on no renaming happens, so there
// is never a warning to show.
int Write(const TWorkspace& w, const TModelFormat& format, const QString& out, const TAppSettings& settings) {
  TTextureSet textures;
  if (format.WritesTexture) ResetTexture(textures, w.Grid);  // the default grid texture, as a new model has
  const TWarnFunction noWarning = [](const QString&) {};
  QString name = out;
  QString reason;
  if (!WriteModel(format, TWriteSource{*w.Model, w.Grid, textures, settings, noWarning}, name, &reason))
    return FileError(out, reason.isEmpty() ? QStringLiteral("cannot be written") : reason);
  return kExitOk;
}

int RunInfo(int argc, char** argv) {
  const TJobArgs args = ParseJobArgs(argc, argv, {}, {});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.size() != 1) return UsageError("info needs exactly one FILE");
  const std::optional<QString> named = FileArgument(args.Positional[0]);
  if (!named) return kExitBadInput;
  const QString file = *named;
  TWorkspace w;
  const TAppSettings settings = JobSettings(args, 128);
  const TModelRead r = FormatForReading(file).Read(file, TReadRequest{settings}, *w.Model, w.Grid);
  if (!r.Ok) return FileError(file, r.Reason);
  for (const auto& [key, value] : r.Facts) std::printf("%s: %s\n", key.c_str(), value.c_str());
  return kExitOk;
}

int RunNew(int argc, char** argv) {
  const TJobArgs args = ParseJobArgs(argc, argv, {"--type", "--aspect", "--tga-size", "-o"}, {"--program-axes"});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (!args.Positional.empty()) return UsageError("unexpected argument " + args.Positional[0]);
  for (const char* needed : {"--type", "--aspect", "-o"})
    if (!args.Values.contains(needed)) return UsageError(std::string("new needs ") + needed);
  const std::optional<int> type = ParseType(args.Values.at("--type"));
  if (!type) return UsageError("unknown sculpt type " + args.Values.at("--type"));
  const std::optional<int> aspect = ParseAspect(args.Values.at("--aspect"));
  if (!aspect) return UsageError("unknown aspect " + args.Values.at("--aspect"));
  const std::optional<int> tgaSize = ParseTgaSize(args);
  if (!tgaSize) return UsageError("--tga-size must be 64, 128, 256 or 512");
  const std::optional<QString> named = FileArgument(args.Values.at("-o"));
  if (!named) return kExitBadInput;
  const QString out = *named;
  if (!IsMapFileName(out)) return UsageError("the output must end in .tga or .png");

  TWorkspace w;
  ResetModel(*w.Model, w.Grid, *type, *aspect);
  CommitBase(*w.Model, w.Grid);
  return Write(w, *FormatsForWriting(out).front(), out, JobSettings(args, *tgaSize));
}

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

int RunConvert(int argc, char** argv) {
  const TJobArgs args =
      ParseJobArgs(argc, argv, {"--as", "--tga-size", "--text"}, {"--program-axes", "--quads"});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.size() != 2) return UsageError("convert needs IN and OUT");
  int requested = -1;
  if (const auto it = args.Values.find("--as"); it != args.Values.end() && Lower(it->second) != "auto") {
    const std::optional<int> type = ParseType(it->second);
    if (!type) return UsageError("unknown sculpt type " + it->second);
    requested = *type;
  }
  const std::optional<int> tgaSize = ParseTgaSize(args);
  if (!tgaSize) return UsageError("--tga-size must be 64, 128, 256 or 512");
  const std::optional<QString> namedIn = FileArgument(args.Positional[0]);
  const std::optional<QString> namedOut = namedIn ? FileArgument(args.Positional[1]) : std::nullopt;
  if (!namedIn || !namedOut) return kExitBadInput;
  const QString in = *namedIn;
  const QString out = *namedOut;
  std::string problem;
  const TModelFormat* output = OutputFormat(out, args, &problem);
  if (!output) return UsageError(problem);
  const TModelFormat& input = FormatForReading(in);
  // A mesh or a mode text names its own sculpt type; only a picture can be read as another one.
  if (requested >= 0 && input.Read != FormatByKey("tga")->Read) return UsageError("--as needs a sculpt map input");

  const TAppSettings settings = JobSettings(args, *tgaSize);
  TWorkspace w;
  const TModelRead r = input.Read(in, TReadRequest{settings, requested}, *w.Model, w.Grid);
  if (!r.Ok) return FileError(in, r.Reason);
  return Write(w, *output, out, settings);
}

// One block per map, each checked as the sculpt type its stitching asks for; a file that
// cannot be read gets its error line and the others are still checked.
int RunCheck(int argc, char** argv) {
  const TJobArgs args = ParseJobArgs(argc, argv, {}, {});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.empty()) return UsageError("check needs at least one MAP");
  int status = kExitOk;
  bool first = true;
  for (const std::string& word : args.Positional) {
    const std::optional<QString> named = FileArgument(word);
    if (!named) {
      status = kExitBadInput;
      continue;
    }
    const QString file = *named;
    QImage map;
    QString reason;
    if (LoadImage(file, map, kSculptMapLimits, &reason) < 0) {
      FileError(file, reason.isEmpty() ? QStringLiteral("the file cannot be read as an image") : reason);
      status = kExitBadInput;
      continue;
    }
    const TUploadCheck check = CheckUpload(map, MapStitching(map));
    if (!check.Ok()) status = kExitBadInput;
    std::printf("%s%s:\n", first ? "" : "\n", QFile::encodeName(file).constData());
    for (const QString& line : UploadCheckLines(check)) std::printf("  %s\n", qPrintable(line));
    first = false;
  }
  std::fflush(stdout);
  return status;
}

// Whether a convert job's output is a mesh (its second positional word ends in .obj).
bool WritesObj(int argc, char** argv) {
  const TJobArgs args = ParseJobArgs(argc, argv, {"--as", "--tga-size", "--text"}, {"--program-axes", "--quads"});
  if (args.Positional.size() != 2) return false;
  const auto rows = FormatsForWriting(QFile::decodeName(QByteArray::fromStdString(args.Positional[1])));
  return !rows.empty() && rows.front()->WritesTexture;
}

}  // namespace

bool AsksForHelp(int argc, char** argv) {
  for (int k = 2; k < argc; ++k) {
    const std::string_view word = argv[k];
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

std::unique_ptr<QCoreApplication> JobApplication(bool gui, int& appArgc, char** argv) {
  appArgc = 1;
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (!gui) return std::make_unique<QCoreApplication>(appArgc, argv);
  // Without a display the xcb platform would abort; offscreen fails cleanly instead.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(appArgc, argv);
}

int RunCommandLine(int argc, char** argv, bool& handled) {
  handled = false;
  if (argc < 2) return kExitOk;
  const std::string_view job = argv[1];
  int (*run)(int, char**) = nullptr;
  if (job == "info") run = RunInfo;
  else if (job == "new") run = RunNew;
  else if (job == "convert") run = RunConvert;
  else if (job == "check") run = RunCheck;
  if (run == nullptr) return kExitOk;
  handled = true;
  if (AsksForHelp(argc, argv)) {
    std::fputs(kCommandLineUsage, stdout);
    return kExitOk;
  }
  // Image plugins (JPEG, GIF) are found through the application object, and the texture
  // of an OBJ export needs fonts, which come with a GUI application (no window is shown).
  int appArgc = 1;  // must outlive the application object
  const auto app = JobApplication(run == RunConvert && WritesObj(argc, argv), appArgc, argv);
  return run(argc, argv);
}

std::optional<QString> FileArgument(const std::string& word) {
  const QString name = QFile::decodeName(QByteArray::fromStdString(word));
  if (QFile::encodeName(name) == QByteArray::fromStdString(word)) return name;
  std::fprintf(stderr, "orvane: error: %s: the file name is not valid UTF-8, so it cannot be used; rename the file\n",
               word.c_str());
  return std::nullopt;
}

}  // namespace orvane
