// Replays the upload check fuzzer's seeds: maps of every size give a whole report.
#include <gtest/gtest.h>

#include <QDir>

#include "pictures/image_files.h"
#include "viewer/upload_checks.h"

namespace orvane {
namespace {

TEST(UploadCheckCorpus, EverySeedGivesAWholeReport) {
  const QDir dir(QStringLiteral(ORVANE_FUZZ_CORPUS "/upload_check"));
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(files.size(), 4) << "seed corpus missing at " << dir.absolutePath().toStdString();
  for (const QString& name : files) {
    QImage map;
    ASSERT_GE(LoadImage(dir.filePath(name), map, kSculptMapLimits), 0) << name.toStdString();
    for (TSculptType type : {stSphere, stTorus, stPlane, stCylinder}) {
      const TUploadCheck check = CheckUpload(map, type);
      EXPECT_EQ(check.Width, map.width());
      EXPECT_EQ(UploadCheckLines(check).size(), 8) << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace orvane
