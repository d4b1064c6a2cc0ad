// libFuzzer target: any bytes read as a picture and checked for upload, as orvane check
// does, must give a report, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include "fuzz_input_file.h"
#include "pictures/image_files.h"
#include "viewer/upload_checks.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QString path = FuzzScratchPath("orvane_upload_check_fuzz", "img");
  WriteFuzzInput(path, data, size);
  QImage map;
  if (LoadImage(path, map, kSculptMapLimits) < 0) return 0;
  const TUploadCheck check = CheckUpload(map, MapStitching(map));
  for (const TLodCheck& level : check.Levels)
    if (level.Faces.Along < 0 || level.Faces.Across < 0 || !(level.Area >= 0.0)) std::abort();
  if (UploadCheckLines(check).size() != 8) std::abort();
  return 0;
}
