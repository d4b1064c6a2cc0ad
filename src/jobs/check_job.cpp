// `orvane check`: what Second Life makes of each map.
#include "jobs/full_kit.h"

#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "jobs/batch_run.h"
#include "jobs/file_jobs.h"
#include "pictures/image_files.h"
#include "viewer/upload_checks.h"

namespace orvane {

namespace {

// type: the sculpt type the viewer is told, or nullopt for the one the stitching asks for.
TFileResult CheckFile(const QString& file, std::optional<TSculptType> type) {
  QImage map;
  QString reason;
  if (LoadImage(file, map, kSculptMapLimits, &reason) < 0)
    return FailedFile(file, reason.isEmpty() ? QStringLiteral("the file cannot be read as an image") : reason);
  const TUploadCheck check = CheckUpload(map, type ? *type : MapStitching(map));
  TFileResult result;
  result.Ok = check.Ok();
  result.Out = FileHeader(file);
  for (const QString& line : UploadCheckLines(check)) result.Out += "  " + line.toStdString() + "\n";
  return result;
}

}  // namespace

// One block per map, each checked as the sculpt type its stitching asks for; a file that
// cannot be read gets its error line and the others are still checked.
int RunCheck(int argc, char** argv, const TJobKit&) {
  const TJobArgs args = ParseJobArgs(argc, argv, {"-j", "--as"}, {});
  if (!args.Error.empty()) return UsageError(args.Error);
  if (args.Positional.empty()) return UsageError("check needs at least one MAP");
  std::optional<TSculptType> type;
  if (const auto it = args.Values.find("--as"); it != args.Values.end() && Lower(it->second) != "auto") {
    const std::optional<int> named = ParseType(it->second);
    if (!named) return UsageError("unknown sculpt type " + it->second);
    type = static_cast<TSculptType>(*named);
  }
  const std::optional<int> workers = ParseWorkerCount(args);
  if (!workers) return UsageError("-j must be 1 .. 256");
  bool allUsable = true;
  const std::vector<QString> files = FileArguments(args.Positional, &allUsable);
  return RunFiles(files, allUsable, *workers, [&](std::size_t k) { return CheckFile(files[k], type); }, true);
}

}  // namespace orvane
