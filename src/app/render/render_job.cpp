// The render job: the 3D preview of a sculpt map drawn into a PNG, with no window.
#include "app/render/render_job.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include "app/render/headless_gl.h"
#include "app/render/offscreen_render.h"
#include "files/atomic_file.h"
#include "files/model_formats.h"
#include "jobs/batch_names.h"
#include "jobs/batch_run.h"
#include "jobs/cli.h"
#include "jobs/full_kit.h"
#include "jobs/job_args.h"
#include "pictures/sculpt_map_qimage.h"
#include "preview/camera.h"
#include "preview/camera_fit.h"
#include "preview/preview_texture.h"

namespace orvane {

namespace {

// The camera choices of a render run.
struct TRenderCamera {
  // Chooses the editor's start camera instead of the camera fitted to the map.
  bool Editor = false;
  // Degrees from --turn and --pitch, applied after the camera is placed.
  double Turn = 0.0, Pitch = 0.0;
  // Unset keeps the position the fit or the start camera gives.
  std::optional<double> Distance;
};

// What every picture of one render run shares.
struct TRenderOptions {
  QSize Size{512, 512};
  int Level = 1;
  bool Shaded = false;
  TRenderCamera View;
  std::optional<QString> Texture;
  bool Overlay = true;
  // Filled by JobSettings from the same arguments.
  TAppSettings Settings;
};

// A finite number and nothing else; nullopt otherwise.
std::optional<double> ParseNumber(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Rejects text with no number ("" or "x"), trailing characters ("12x"), and infinite or NaN
  // values such as "1e999".
  if (end == text.c_str() || *end != 0 || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Fills view from --camera, --turn, --pitch and --distance; the problem, or empty.
std::string ParseRenderCamera(const TJobArgs& args, TRenderCamera& view) {
  if (const auto it = args.Values.find("--camera"); it != args.Values.end()) {
    // Any value other than fit or editor is refused; an absent --camera leaves the fitted camera.
    if (it->second != "fit" && it->second != "editor") return "--camera must be fit or editor";
    view.Editor = it->second == "editor";
  }
  // Pairs each option with the field it fills, so one loop reads both angles.
  const std::pair<const char*, double*> angles[] = {{"--turn", &view.Turn}, {"--pitch", &view.Pitch}};
  for (const auto& [name, field] : angles) {
    const auto it = args.Values.find(name);
    if (it == args.Values.end()) continue;
    const std::optional<double> degrees = ParseNumber(it->second);
    // Returns at the first bad angle; an angle read before it is already stored in view.
    if (!degrees) return std::string(name) + " needs degrees";
    *field = *degrees;
  }
  if (const auto it = args.Values.find("--distance"); it != args.Values.end()) {
    view.Distance = ParseNumber(it->second);
    // A value that is not a number leaves Distance empty and fails the same test; 0.05 and 80
    // themselves are accepted.
    if (!view.Distance || *view.Distance < 0.05 || *view.Distance > 80) return "--distance must be 0.05 .. 80";
  }
  return {};
}

// The fitted camera for this map by default, or the editor's start camera.
TCamera RenderCamera(const TRenderCamera& view, const TBoundingSphere& bounds, QSize size) {
  TCamera camera;
  if (view.Editor) {
    // As the editor's preview shows it at the window's first size (about 630 pixels
    // high), whatever the picture size.
    camera.FocalLength = 100.0 * std::max(size.width(), size.height()) / 630.0;
  } else {
    FitCamera(camera, bounds, size.width(), size.height());
  }
  // Overrides the position the fit chose, on the z axis at that distance, while the focal length
  // from the fit or the editor stays.
  if (view.Distance) camera.Position = {0.0, 0.0, *view.Distance};
  // Turning comes last, so it works on the final position, whether fitted, editor or given by
  // --distance.
  TurnAroundTarget(camera, view.Pitch, view.Turn);
  return camera;
}

// Reads the options; the problem is set when they are not understood.
TRenderOptions ParseRenderOptions(const TJobArgs& args, std::string* problem) {
  // Parsing goes on after a problem; a later problem overwrites an earlier one, so the camera's
  // problem wins over --view-level's, and that one over --size's.
  TRenderOptions o;
  o.Settings = JobSettings(args, 128);
  o.Overlay = !args.Flags.contains("--no-overlay");
  o.Shaded = args.Flags.contains("--shaded");
  if (const auto it = args.Values.find("--size"); it != args.Values.end()) {
    int w = 0, h = 0;
    char tail = 0;
    // The %c catches anything after the height: "640x480" yields 2 and is accepted, while
    // "640x480px" yields 3 and "640" yields 1, both refused.
    if (std::sscanf(it->second.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192)
      *problem = "--size must be WxH, each 1 .. 8192";
    else
      o.Size = QSize(w, h);
  }
  if (const auto it = args.Values.find("--view-level"); it != args.Values.end()) {
    if (it->second != "1" && it->second != "2" && it->second != "4") *problem = "--view-level must be 1, 2 or 4";
    else o.Level = std::stoi(it->second);
  }
  if (std::string camera = ParseRenderCamera(args, o.View); !camera.empty()) *problem = camera;
  return o;
}

// Loads the map, prepares its texture set, renders it and writes the PNG; each failure names the
// file at fault: the map, the texture or the output.
TFileResult RenderFile(const QString& in, const QString& out, const TRenderOptions& o, TOffscreenRenderer& gl) {
  TWorkspace w;
  const TSculptMapLoad r = LoadSculptMap(in, kDetectSculptType, o.Settings, *w.Model, w.Grid);
  if (!r.Ok) return FailedFile(in, r.Reason);
  TTextureSet textures;
  // The texture set is reset against this map's grid before any texture picture is loaded into it,
  // so each map starts from its own reset set.
  ResetTexture(textures, w.Grid);
  QString reason;
  if (o.Texture && !LoadTexture(textures, w.Grid, *o.Texture, &reason)) return FailedFile(*o.Texture, reason);
  // The overlay choice has to be set before RefreshOverlay, which builds the overlay for this
  // model and grid.
  textures.ShowOverlay = o.Overlay;
  RefreshOverlay(textures, *w.Model, w.Grid);

  QImage picture;
  // The camera is made for each map, as the fit depends on that map's bounds.
  const TCamera camera = RenderCamera(o.View, PreviewBounds(*w.Model, w.Grid), o.Size);
  if (!gl.Render(*w.Model, w.Grid, textures, TPreviewLook{o.Level, o.Shaded}, camera, o.Size, picture, &reason))
    return FailedFile(out, reason);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Encodes into memory first, so a picture that cannot be encoded leaves the output file
  // untouched.
  if (!picture.save(&buffer, "PNG")) return FailedFile(out, QStringLiteral("the picture could not be encoded"));
  if (!WriteFileAtomically(out, png, &reason)) return FailedFile(out, reason);
  // An empty result stands for success.
  return {};
}

// render IN... --out-dir DIR: a picture each, named after its map, one after another with
// one OpenGL context for them all.
int RenderMany(const TJobArgs& args, const TRenderOptions& o) {
  // at() cannot throw here, since RunRender only comes here when --out-dir was given.
  const std::optional<QString> dir = FileArgument(args.Values.at("--out-dir"));
  if (!dir) return kExitBadInput;
  // mkpath may succeed on a path that exists as a file; the isDir test refuses that case.
  if (!QDir().mkpath(*dir) || !QFileInfo(*dir).isDir()) return FileError(*dir, QStringLiteral("the folder cannot be made"));
  std::vector<QString> inputs;
  bool allUsable = true;
  for (const std::string& word : args.Positional) {
    // An unusable name is skipped, but the other maps are still rendered and the run ends with
    // kExitBadInput.
    if (const std::optional<QString> named = FileArgument(word)) inputs.push_back(*named);
    else allUsable = false;
  }
  // The output names follow the inputs index by index, all as .png inside the folder.
  const std::vector<QString> outputs = BatchOutputNames(inputs, *dir, *FormatByKey("png"));
  // One renderer and its OpenGL context serve every map in turn through the reference in the
  // lambda.
  TOffscreenRenderer gl;
  const int status =
      RunBatch(inputs.size(), 1, [&](std::size_t k) { return RenderFile(inputs[k], outputs[k], o, gl); });
  return allUsable ? status : kExitBadInput;
}

int RunRender(int argc, char** argv) {
  // The first list names options that take a value, the second bare flags.
  const TJobArgs args = ParseJobArgs(
      argc, argv, {"-o", "--size", "--view-level", "--texture", "--turn", "--pitch", "--distance", "--camera", "--out-dir"},
      {"--no-overlay", "--program-axes", "--shaded"});
  if (!args.Error.empty()) return UsageError(args.Error);
  // A run renders either many maps into a folder or one map to -o, and the checks below enforce
  // the counts each mode needs.
  const bool many = args.Values.contains("--out-dir");
  if (many && args.Values.contains("-o")) return UsageError("render takes -o OUT.png or --out-dir DIR, not both");
  if (many && args.Positional.empty()) return UsageError("render --out-dir needs at least one IN");
  if (!many && args.Positional.size() != 1) return UsageError("render needs exactly one IN");
  if (!many && !args.Values.contains("-o")) return UsageError("render needs -o OUT.png");
  std::string problem;
  TRenderOptions o = ParseRenderOptions(args, &problem);
  if (!problem.empty()) return UsageError(problem);
  // The texture name is resolved once, before the modes split, so every map of a folder run gets
  // the same picture.
  if (const auto it = args.Values.find("--texture"); it != args.Values.end()) {
    o.Texture = FileArgument(it->second);
    if (!o.Texture) return kExitBadInput;
  }
  if (many) return RenderMany(args, o);

  const std::optional<QString> in = FileArgument(args.Positional[0]);
  // The output name is only resolved when the input was usable.
  const std::optional<QString> out = in ? FileArgument(args.Values.at("-o")) : std::nullopt;
  if (!in || !out) return kExitBadInput;
  if (!out->endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return UsageError("the output must end in .png");
  TOffscreenRenderer gl;
  return PrintResult(RenderFile(*in, *out, o, gl));
}

}  // namespace

int RunRenderJob(int argc, char** argv) {
  if (AsksForHelp(argc, argv)) {
    std::fputs(kCommandLineUsage, stdout);
    return kExitOk;
  }
  // The headless platform has to be chosen before JobApplication builds the application object.
  ChooseHeadlessPlatform();
  int appArgc = 1;  // must outlive the application object
  const auto app = JobApplication(true, appArgc, argv);
  return RunRender(argc, argv);
}

}  // namespace orvane
