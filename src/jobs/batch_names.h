// The names a many-file conversion writes to.
#pragma once

#include <vector>

#include <QString>

#include "files/model_formats.h"

namespace orvane {

// The output of each input: its base name with the format's extension, in outDir (or, when
// outDir is empty, beside the input). No two outputs share a name, and none lands on an
// input; such a name, or one whose companion file (the texture and material of an OBJ) would
// collide, is numbered by the "Auto Rename" rule. Names are compared as absolute paths.
// The files writing name through the format creates besides name itself: an OBJ mesh's
// material and texture picture; none for the other formats.
QStringList CompanionFiles(const QString& name, const TModelFormat& format);

// Whether two names reach the same file (through links too, when it exists).
bool SameFile(const QString& a, const QString& b);

std::vector<QString> BatchOutputNames(const std::vector<QString>& inputs, const QString& outDir,
                                      const TModelFormat& format);

}  // namespace orvane
