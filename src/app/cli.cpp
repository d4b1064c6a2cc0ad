// Headless jobs: describe, create and convert sculpt maps and OBJ meshes without opening the editor.
#include "app/cli.h"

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

#include "app/offscreen_render.h"
#include "model/atomic_file.h"
#include "model/camera.h"
#include "model/camera_fit.h"
#include "model/grid_geometry.h"
#include "model/image_files.h"
#include "modes/model_formats.h"
#include "model/preview_texture.h"
#include "model/sculpt_data.h"
#include "model/sculpt_map.h"
#include "model/settings.h"
#include "model/upload_checks.h"

namespace orvane {

// The text printed for --help and appended after every usage error.
const char* const kCommandLineUsage =
    "usage: orvane info FILE\n"
    "       orvane new --type TYPE --aspect ASPECT [--tga-size N] [--program-axes] -o OUT\n"
    "       orvane convert IN OUT [--as TYPE|auto] [--tga-size N] [--program-axes] [--quads]\n"
    "                      [--text lathe|extrude|bend]\n"
    "       orvane render IN -o OUT.png [--size WxH] [--view-level 1|2|4] [--texture FILE]\n"
    "                     [--camera fit|editor] [--turn DEG] [--pitch DEG] [--distance D]\n"
    "                     [--shaded] [--no-overlay] [--program-axes]\n"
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
    "  render  draws the 3D preview of a sculpt map (default 512x512, grid texture),\n"
    "          framing the whole object (--camera editor: the editor's start camera);\n"
    "          --turn and --pitch then turn the camera around the object, --distance\n"
    "          sets its distance from the object's centre, --shaded lights the mesh\n"
    "  check   what Second Life makes of each map: faces per level of detail, collapsing\n"
    "          rows or columns, placeholder sphere, lossless storage, facing, sculpt type;\n"
    "          exits 1 when any check fails\n"
    "  --program-axes  write (and read unmarked maps) with the program's axes\n"
    "                  instead of Second Life's\n";

namespace {

// Exit statuses: 0 for success, 1 for a file that cannot be read, written or checked, 2 for words
// that do not fit the job.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

// Arguments of one job: positional words, options with a value, flags.
struct TJobArgs {
  // Positional keeps the words in order. Values keeps one value per option, because a repeat is an
  // error. Flags keeps only presence.
  std::vector<std::string> Positional;
  std::map<std::string, std::string> Values;
  std::set<std::string> Flags;
  std::string Error;  // set when the words do not fit the job
};

// valued names the options that take a value and flags those that take none. Scanning starts at
// argv[2] because argv[1] is the job word, and it stops at the first error.
TJobArgs ParseJobArgs(int argc, char** argv, const std::set<std::string>& valued, const std::set<std::string>& flags) {
  TJobArgs args;
  for (int k = 2; k < argc && args.Error.empty(); ++k) {
    std::string word = argv[k];
    std::optional<std::string> inlineValue;
    // Only a word starting with -- is split at its first '='. For example, --size=64x64 gives the
    // option --size and the value 64x64, and -o=x stays one word.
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
        // The next word is consumed as the value even if it begins with a dash. For example, -o
        // --quads sets -o to "--quads".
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

// One line, whatever the reason holds, so that scripts can read it; the file is named by
// the very bytes it was given as.
int FileError(const QString& file, QString reason) {
  // Newlines in the reason become spaces, so each failure stays one line on stderr.
  reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
  std::fprintf(stderr, "orvane: error: %s: %s\n", QFile::encodeName(file).constData(), qPrintable(reason));
  return kExitBadInput;
}


std::string Lower(std::string text) {
  // Only ASCII letters are lowered, whatever the locale.
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

std::optional<int> ParseType(const std::string& word) {
  // Tries sculpt types 0 to 3 and compares both names lowered, so TORUS and Torus both match.
  for (int type = 0; type < 4; ++type)
    if (Lower(std::string(SculptTypeName(type))) == Lower(word)) return type;
  return std::nullopt;
}

std::optional<int> ParseAspect(const std::string& word) {
  for (int aspect = 0; aspect < kAspectCount; ++aspect)
    if (AspectName(aspect) == Lower(word)) return aspect;
  return std::nullopt;
}

// The save size from --tga-size, 128 by default; nullopt when not a map size.
std::optional<int> ParseTgaSize(const TJobArgs& args) {
  const auto it = args.Values.find("--tga-size");
  // With no --tga-size, the default comes from a fresh TAppSettings.
  if (it == args.Values.end()) return TAppSettings{}.TgaSize;
  // Compares the text, so "0128" or "128.0" is refused even though it has the same value.
  for (int size : {64, 128, 256, 512})
    if (it->second == std::to_string(size)) return size;
  return std::nullopt;
}

bool IsMapFileName(const QString& name) {
  // True when any writing row for the name's extension writes and has the key tga or png.
  for (const TModelFormat* f : FormatsForWriting(name))
    if (f->Write && (f->Key == "tga" || f->Key == "png")) return true;
  return false;
}

// The jobs never read the user's stored settings: defaults, overwrite on.
TAppSettings JobSettings(const TJobArgs& args, int tgaSize) {
  TAppSettings settings;
  // Overwrite is on so that WriteModel never renames, as Write relies on. The axes follow Second
  // Life's unless --program-axes is given.
  settings.FileOverWrite = true;
  settings.SecondLifeCoordinateSystem = !args.Flags.contains("--program-axes");
  settings.TgaSize = tgaSize;
  return settings;
}

struct TWorkspace {
  // The model sits on the heap, with its grid beside it, for the duration of one job.
  std::unique_ptr<TSculptData> Model = std::make_unique<TSculptData>();
  TGridGeometry Grid;
};

// Writes the model through a format row; with overwrite on no renaming happens, so there
// is never a warning to show.
int Write(const TWorkspace& w, const TModelFormat& format, const QString& out, const TAppSettings& settings) {
  TTextureSet textures;
  // Formats that write a texture get the default grid texture. For the others the set stays as
  // constructed.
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
  // FileArgument has already printed the error, so only the status is returned.
  if (!named) return kExitBadInput;
  const QString file = *named;
  TWorkspace w;
  // info takes no options, so --program-axes can never be set here and maps are read with Second
  // Life's axes.
  const TAppSettings settings = JobSettings(args, 128);
  // The reader is chosen from the file name, and its facts are printed in the order the read
  // returns them.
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
  // CommitBase runs before writing, after the reset model is built.
  CommitBase(*w.Model, w.Grid);
  // IsMapFileName has already made sure FormatsForWriting(out) is not empty, so front() is valid.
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
  // The extension's first row gives the base key, and the flags then replace it. For example,
  // x.obj with --quads gives obj-quads, and x.txt with --text Bend gives bend.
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
    // --text is accepted only when the extension's row is lathe, and the outputs it can name are
    // lathe, extrude and bend.
    if (key != "lathe" || (kind != "lathe" && kind != "extrude" && kind != "bend")) {
      *problem = key != "lathe" ? "--text needs a .txt output" : "--text must be lathe, extrude or bend";
      return nullptr;
    }
    key = kind;
  }
  // The result is whatever FormatByKey returns for the final key.
  return FormatByKey(key);
}

int RunConvert(int argc, char** argv) {
  const TJobArgs args =
      ParseJobArgs(argc, argv, {"--as", "--tga-size", "--text"}, {"--program-axes", "--quads"});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.size() != 2) return UsageError("convert needs IN and OUT");
  int requested = -1;
  // --as auto, in any case, counts as no request, and requested stays -1.
  if (const auto it = args.Values.find("--as"); it != args.Values.end() && Lower(it->second) != "auto") {
    const std::optional<int> type = ParseType(it->second);
    if (!type) return UsageError("unknown sculpt type " + it->second);
    requested = *type;
  }
  const std::optional<int> tgaSize = ParseTgaSize(args);
  if (!tgaSize) return UsageError("--tga-size must be 64, 128, 256 or 512");
  const std::optional<QString> namedIn = FileArgument(args.Positional[0]);
  // The output is not checked when the input name has already failed, so at most one name error is
  // printed.
  const std::optional<QString> namedOut = namedIn ? FileArgument(args.Positional[1]) : std::nullopt;
  if (!namedIn || !namedOut) return kExitBadInput;
  const QString in = *namedIn;
  const QString out = *namedOut;
  std::string problem;
  // Output problems are reported as usage errors before the input file is read.
  const TModelFormat* output = OutputFormat(out, args, &problem);
  if (!output) return UsageError(problem);
  const TModelFormat& input = FormatForReading(in);
  // A mesh or a mode text names its own sculpt type; only a picture can be read as another one.
  if (requested >= 0 && input.Read != FormatByKey("tga")->Read) return UsageError("--as needs a sculpt map input");

  const TAppSettings settings = JobSettings(args, *tgaSize);
  TWorkspace w;
  // The requested type, or -1, goes to the reader with the job settings.
  const TModelRead r = input.Read(in, TReadRequest{settings, requested}, *w.Model, w.Grid);
  if (!r.Ok) return FileError(in, r.Reason);
  return Write(w, *output, out, settings);
}

// The camera choices of a render job.
struct TRenderCamera {
  bool Editor = false;
  double Turn = 0.0, Pitch = 0.0;
  std::optional<double> Distance;
};

// A finite number and nothing else; nullopt otherwise.
std::optional<double> ParseNumber(const std::string& text) {
  char* end = nullptr;
  // strtod must consume the whole text and give a finite value. For example, "30" gives 30, while
  // "30deg", "" and "inf" are all refused.
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != 0 || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Fills view from --camera, --turn, --pitch and --distance; the problem, or empty.
std::string ParseRenderCamera(const TJobArgs& args, TRenderCamera& view) {
  if (const auto it = args.Values.find("--camera"); it != args.Values.end()) {
    const std::string kind = Lower(it->second);
    if (kind != "fit" && kind != "editor") return "--camera must be fit or editor";
    // Any accepted value other than editor, which can only be fit, leaves the fitted camera.
    view.Editor = kind == "editor";
  }
  // Turn and pitch go through the same parse by pointing at their fields, and both default to 0
  // degrees.
  const std::pair<const char*, double*> angles[] = {{"--turn", &view.Turn}, {"--pitch", &view.Pitch}};
  for (const auto& [name, field] : angles) {
    const auto it = args.Values.find(name);
    if (it == args.Values.end()) continue;
    const std::optional<double> degrees = ParseNumber(it->second);
    if (!degrees) return std::string(name) + " needs degrees";
    *field = *degrees;
  }
  if (const auto it = args.Values.find("--distance"); it != args.Values.end()) {
    // Here nullopt from ParseNumber and an out-of-range number get the same message.
    view.Distance = ParseNumber(it->second);
    if (!view.Distance || *view.Distance < 0.05 || *view.Distance > 80) return "--distance must be 0.05 .. 80";
  }
  return {};
}

TCamera RenderCamera(const TRenderCamera& view, const TBoundingSphere& bounds, QSize size) {
  TCamera camera;
  if (view.Editor) {
    // As the editor's preview shows it at the window's first size (about 630 pixels
    // high), whatever the picture size.
    camera.FocalLength = 100.0 * std::max(size.width(), size.height()) / 630.0;
  } else {
    FitCamera(camera, bounds, size.width(), size.height());
  }
  // --distance replaces the position set above, putting the camera on the z axis at that distance,
  // before the turn is applied.
  if (view.Distance) camera.Position = {0.0, 0.0, *view.Distance};
  // Pitch and turn are applied last, so they rotate about the target from whichever position was
  // chosen.
  TurnAroundTarget(camera, view.Pitch, view.Turn);
  return camera;
}

int RunRender(int argc, char** argv) {
  const TJobArgs args =
      ParseJobArgs(argc, argv, {"-o", "--size", "--view-level", "--texture", "--turn", "--pitch", "--distance", "--camera"},
                   {"--no-overlay", "--program-axes", "--shaded"});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.size() != 1) return UsageError("render needs exactly one IN");
  if (!args.Values.contains("-o")) return UsageError("render needs -o OUT.png");
  const std::optional<QString> namedIn = FileArgument(args.Positional[0]);
  const std::optional<QString> namedOut = namedIn ? FileArgument(args.Values.at("-o")) : std::nullopt;
  if (!namedIn || !namedOut) return kExitBadInput;
  const QString in = *namedIn;
  const QString out = *namedOut;
  // The extension test ignores case, so OUT.PNG is accepted.
  if (!out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return UsageError("the output must end in .png");
  QSize size(512, 512);
  if (const auto it = args.Values.find("--size"); it != args.Values.end()) {
    int w = 0, h = 0;
    char tail = 0;
    // The trailing %c makes any text after the height produce a count of 3, which is refused. For
    // example, "640x480" gives 2 and is accepted, while "640x480px" gives 3 and is refused.
    if (std::sscanf(it->second.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192)
      return UsageError("--size must be WxH, each 1 .. 8192");
    size = QSize(w, h);
  }
  int level = 1;
  if (const auto it = args.Values.find("--view-level"); it != args.Values.end()) {
    if (it->second != "1" && it->second != "2" && it->second != "4") return UsageError("--view-level must be 1, 2 or 4");
    // stoi cannot fail here because the text has already been checked.
    level = std::stoi(it->second);
  }
  TRenderCamera view;
  if (const std::string problem = ParseRenderCamera(args, view); !problem.empty()) return UsageError(problem);

  TWorkspace w;
  const TAppSettings settings = JobSettings(args, 128);
  // The sculpt type is detected from the map. Only maps are read here, not meshes or mode texts.
  const TSculptMapLoad r = LoadSculptMap(in, kDetectSculptType, settings, *w.Model, w.Grid);
  if (!r.Ok) return FileError(in, r.Reason);
  // The camera is fitted to the preview bounds of the model just loaded.
  const TCamera camera = RenderCamera(view, PreviewBounds(*w.Model, w.Grid), size);
  TTextureSet textures;
  ResetTexture(textures, w.Grid);
  if (const auto it = args.Values.find("--texture"); it != args.Values.end()) {
    const std::optional<QString> texture = FileArgument(it->second);
    if (!texture) return kExitBadInput;
    QString reason;
    // A texture that fails to load ends the job with that file's error, and no picture is written.
    if (!LoadTexture(textures, w.Grid, *texture, &reason)) return FileError(*texture, reason);
  }
  textures.ShowOverlay = !args.Flags.contains("--no-overlay");
  // The overlay is refreshed after ShowOverlay is set, so --no-overlay takes effect in the
  // picture.
  RefreshOverlay(textures, *w.Model, w.Grid);

  QImage picture;
  QString reason;
  const TPreviewLook look{level, args.Flags.contains("--shaded")};
  if (!RenderPreviewOffscreen(*w.Model, w.Grid, textures, look, camera, size, picture, &reason))
    return FileError(out, reason);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded in memory first, so a failed encoding leaves OUT untouched.
  if (!picture.save(&buffer, "PNG")) return FileError(out, QStringLiteral("the picture could not be encoded"));
  // The encoded bytes are then written in one atomic step.
  if (!WriteFileAtomically(out, png, &reason)) return FileError(out, reason);
  return kExitOk;
}

// One block per map, each checked as the sculpt type its stitching asks for; a file that
// cannot be read gets its error line and the others are still checked.
int RunCheck(int argc, char** argv) {
  const TJobArgs args = ParseJobArgs(argc, argv, {}, {});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.empty()) return UsageError("check needs at least one MAP");
  // Once any map fails, the status stays 1. A later good map does not reset it.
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
    // LoadImage reports failure with a negative result. A missing reason gets a fallback line.
    if (LoadImage(file, map, kSculptMapLimits, &reason) < 0) {
      FileError(file, reason.isEmpty() ? QStringLiteral("the file cannot be read as an image") : reason);
      status = kExitBadInput;
      continue;
    }
    const TUploadCheck check = CheckUpload(map, MapStitching(map));
    if (!check.Ok()) status = kExitBadInput;
    // A blank line separates the blocks, and none is printed before the first.
    std::printf("%s%s:\n", first ? "" : "\n", QFile::encodeName(file).constData());
    for (const QString& line : UploadCheckLines(check)) std::printf("  %s\n", qPrintable(line));
    first = false;
  }
  // stdout is flushed before the status is returned.
  std::fflush(stdout);
  return status;
}

// Whether a convert job's output is a mesh (its second positional word ends in .obj): the
// texture written beside it needs fonts, and so a GUI application.
bool WritesObj(int argc, char** argv) {
  // Uses the same option sets as RunConvert, so the second positional word is found in the same
  // way. An argument error simply makes this return false.
  const TJobArgs args = ParseJobArgs(argc, argv, {"--as", "--tga-size", "--text"}, {"--program-axes", "--quads"});
  if (args.Positional.size() != 2) return false;
  const auto rows = FormatsForWriting(QFile::decodeName(QByteArray::fromStdString(args.Positional[1])));
  // The test is for the first writing row of the extension having WritesTexture set.
  return !rows.empty() && rows.front()->WritesTexture;
}

}  // namespace

int RunCommandLine(int argc, char** argv, bool& handled) {
  // handled stays false when there is no job word or an unknown one, and the result is then 0.
  handled = false;
  if (argc < 2) return kExitOk;
  const std::string_view job = argv[1];
  int (*run)(int, char**) = nullptr;
  if (job == "info") run = RunInfo;
  else if (job == "new") run = RunNew;
  else if (job == "convert") run = RunConvert;
  else if (job == "render") run = RunRender;
  else if (job == "check") run = RunCheck;
  if (run == nullptr) return kExitOk;
  handled = true;

  for (int k = 2; k < argc; ++k) {
    const std::string_view word = argv[k];
    // --help or -h anywhere after the job prints the usage and exits 0 before any argument is
    // parsed.
    if (word == "--help" || word == "-h") {
      std::fputs(kCommandLineUsage, stdout);
      return kExitOk;
    }
  }
  // Image plugins (JPEG, GIF) are found through the application object; no
  // display is involved.
  int appArgc = 1;  // must outlive the application object
  std::unique_ptr<QCoreApplication> app;
  // An existing application instance is reused, and no second one is made.
  if (QCoreApplication::instance() == nullptr) {
    // Rendering needs OpenGL and the texture of an OBJ export needs fonts; both come
    // with a GUI application (no window is shown).
    if (run == RunRender || (run == RunConvert && WritesObj(argc, argv))) {
      // Without a display the xcb platform would abort; offscreen fails cleanly instead.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
          qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
      // Only argv[0] is passed on, so the job's options never reach Qt's own option parsing.
      app = std::make_unique<QGuiApplication>(appArgc, argv);
    }
    else app = std::make_unique<QCoreApplication>(appArgc, argv);
  }
  // app is destroyed when this function returns, after the job has run.
  return run(argc, argv);
}

std::optional<QString> FileArgument(const std::string& word) {
  // The name is decoded with the locale's file-name codec and kept only if encoding it again gives
  // back the same bytes. Otherwise the error is printed with the raw bytes and nullopt is
  // returned.
  const QString name = QFile::decodeName(QByteArray::fromStdString(word));
  if (QFile::encodeName(name) == QByteArray::fromStdString(word)) return name;
  std::fprintf(stderr, "orvane: error: %s: the file name is not valid UTF-8, so it cannot be used; rename the file\n",
               word.c_str());
  return std::nullopt;
}

}  // namespace orvane
