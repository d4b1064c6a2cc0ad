// Output names of a many-file conversion, chosen before any file is written.
#include "jobs/batch_names.h"

#include <set>

#include <QDir>
#include <QFileInfo>

#include "files/file_names.h"
#include "files/picture_io.h"

namespace orvane {

namespace {

// Relative names are resolved against the current directory, and "." and ".." parts and doubled
// separators are dropped, so two spellings of one path compare equal; links are not followed.
QString Absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The extensions one output occupies: an OBJ mesh brings its material and texture picture.
QStringList OccupiedExtensions(const TModelFormat& format) {
  // The format's own extension always comes first: CompanionFiles skips it with mid(1), and
  // BatchOutputNames takes it as front().
  QStringList extensions{QString::fromLatin1(format.Extension.data(), qsizetype(format.Extension.size()))};
  if (format.WritesTexture) extensions << QStringLiteral(".mtl") << QStringLiteral(".png");
  return extensions;
}

}  // namespace

// The stem is everything before ExtensionStart, so "ring.obj" written as OBJ gives "ring.mtl" and
// "ring.png"; a format that writes no texture gives an empty list.
QStringList CompanionFiles(const QString& name, const TModelFormat& format) {
  QStringList files;
  const QString stem = name.left(ExtensionStart(name));
  for (const QString& e : OccupiedExtensions(format).mid(1)) files << stem + e;
  return files;
}

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo x(a), y(b);
  // canonicalFilePath is empty for a missing file, so links are resolved only when both names
  // exist; otherwise the two absolute paths are compared as text.
  if (x.exists() && y.exists()) return x.canonicalFilePath() == y.canonicalFilePath();
  return Absolute(a) == Absolute(b);
}

std::vector<QString> BatchOutputNames(const std::vector<QString>& inputs, const QString& outDir,
                                      const TModelFormat& format) {
  const QStringList extensions = OccupiedExtensions(format);
  const QString& ext = extensions.front();
  std::set<QString> claimed;
  // Every input is claimed before any name is chosen, so an output cannot land on an input that
  // comes later in the list.
  for (const QString& in : inputs) claimed.insert(Absolute(in));

  std::vector<QString> names;
  names.reserve(inputs.size());
  for (const QString& in : inputs) {
    const QFileInfo info(in);
    const QString folder = outDir.isEmpty() ? info.path() : outDir;
    const QString file = info.fileName();
    const QString base = QDir(folder).filePath(file.left(ExtensionStart(file)));
    // A candidate is taken when any file it would occupy is claimed: converting "ring.png" to OBJ
    // is refused "ring.obj", because its texture "ring.png" is an input.
    const auto taken = [&](const QString& name) {
      // Relies on every candidate ending in ext.
      const QString stem = name.chopped(ext.size());
      for (const QString& e : extensions)
        if (claimed.contains(Absolute(stem + e))) return true;
      return false;
    };
    const QString name = NumberedFileName(base, ext, taken);
    const QString stem = name.chopped(ext.size());
    // All files of the chosen output are claimed, so later inputs are numbered away from its
    // companions as well.
    for (const QString& e : extensions) claimed.insert(Absolute(stem + e));
    names.push_back(name);
  }
  return names;
}

}  // namespace orvane
