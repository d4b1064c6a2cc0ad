// The render job: the 3D preview of a sculpt map drawn into a PNG, with no window.
#include "app/render_job.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <QBuffer>
#include <QImage>
#include <QString>

#include "app/offscreen_render.h"
#include "jobs/cli.h"
#include "jobs/job_args.h"
#include "model/atomic_file.h"
#include "model/camera.h"
#include "model/preview_texture.h"
#include "model/sculpt_map.h"

namespace orvane {

namespace {

// Renders one map with the editor's start camera; each option is checked in turn and the first
// problem ends the run.
int RunRender(int argc, char** argv) {
  // The first list names options that take a value, the second bare flags.
  const TJobArgs args = ParseJobArgs(argc, argv, {"-o", "--size", "--view-level", "--texture", "--turn"},
                                     {"--no-overlay", "--program-axes"});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.size() != 1) return UsageError("render needs exactly one IN");
  if (!args.Values.contains("-o")) return UsageError("render needs -o OUT.png");
  // The output name is only resolved when the input name was usable.
  const std::optional<QString> namedIn = FileArgument(args.Positional[0]);
  const std::optional<QString> namedOut = namedIn ? FileArgument(args.Values.at("-o")) : std::nullopt;
  if (!namedIn || !namedOut) return kExitBadInput;
  const QString in = *namedIn;
  const QString out = *namedOut;
  if (!out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return UsageError("the output must end in .png");
  QSize size(512, 512);
  if (const auto it = args.Values.find("--size"); it != args.Values.end()) {
    int w = 0, h = 0;
    char tail = 0;
    // The %c catches anything after the height: "640x480" yields 2 and is accepted, while
    // "640x480px" yields 3 and "640" yields 1, both refused.
    if (std::sscanf(it->second.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192)
      return UsageError("--size must be WxH, each 1 .. 8192");
    size = QSize(w, h);
  }
  int level = 1;
  if (const auto it = args.Values.find("--view-level"); it != args.Values.end()) {
    if (it->second != "1" && it->second != "2" && it->second != "4") return UsageError("--view-level must be 1, 2 or 4");
    // std::stoi only ever sees "1", "2" or "4" here.
    level = std::stoi(it->second);
  }
  TCamera camera;
  // Framed as the editor's preview shows it at the window's first size (about 630
  // pixels high), whatever the picture size.
  camera.FocalLength = 100.0 * std::max(size.width(), size.height()) / 630.0;
  if (const auto it = args.Values.find("--turn"); it != args.Values.end()) {
    char* end = nullptr;
    const double degrees = std::strtod(it->second.c_str(), &end);
    // Rejects empty text, trailing characters ("30deg") and infinite or NaN values.
    if (end == it->second.c_str() || *end != 0 || !std::isfinite(degrees)) return UsageError("--turn needs degrees");
    // Only the second angle is set; the first stays at 0.
    TurnAroundTarget(camera, 0.0, degrees);
  }

  TWorkspace w;
  const TAppSettings settings = JobSettings(args, 128);
  // Problems with the map itself go out through FileError naming the input.
  const TSculptMapLoad r = LoadSculptMap(in, kDetectSculptType, settings, *w.Model, w.Grid);
  if (!r.Ok) return FileError(in, r.Reason);
  TTextureSet textures;
  ResetTexture(textures, w.Grid);
  // The texture option is only checked after the map has loaded, so a bad map is reported first.
  if (const auto it = args.Values.find("--texture"); it != args.Values.end()) {
    const std::optional<QString> texture = FileArgument(it->second);
    if (!texture) return kExitBadInput;
    QString reason;
    if (!LoadTexture(textures, w.Grid, *texture, &reason)) return FileError(*texture, reason);
  }
  // The overlay choice has to be set before RefreshOverlay builds it.
  textures.ShowOverlay = !args.Flags.contains("--no-overlay");
  RefreshOverlay(textures, *w.Model, w.Grid);

  QImage picture;
  QString reason;
  if (!RenderPreviewOffscreen(*w.Model, w.Grid, textures, level, camera, size, picture, &reason))
    return FileError(out, reason);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Encodes into memory first, so a picture that cannot be encoded leaves the output file
  // untouched.
  if (!picture.save(&buffer, "PNG")) return FileError(out, QStringLiteral("the picture could not be encoded"));
  if (!WriteFileAtomically(out, png, &reason)) return FileError(out, reason);
  return kExitOk;
}

}  // namespace

int RunRenderJob(int argc, char** argv) {
  if (AsksForHelp(argc, argv)) {
    std::fputs(kCommandLineUsage, stdout);
    return kExitOk;
  }
  int appArgc = 1;  // must outlive the application object
  const auto app = JobApplication(true, appArgc, argv);
  return RunRender(argc, argv);
}

}  // namespace orvane
