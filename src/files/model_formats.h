// The formats a sculpted prim is read from and written to, one row each: File Load and
// Save, Save Last and the command line all take them from here.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "files/obj_export.h"
#include "files/picture_io.h"
#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"
#include "grid/settings.h"

namespace orvane {

// What a reader is told besides the file.
struct TReadRequest {
  const TAppSettings& Settings;
  int SculptType = -1;  // 0 .. 3 forces the type of a sculpt map picture; otherwise detected
  // What decodes a sculpt map picture: PNG and TGA alone unless the caller has more.
  TPictureDecoder Decode = DecodeCorePicture;
};

// What reading a file gave: success, or the reason it was refused; and what `orvane info`
// prints about it, in order.
struct TModelRead {
  bool Ok = false;
  QString Reason;
  std::vector<std::pair<std::string, std::string>> Facts;
};

// Reads the file into the model; on failure the model and the geometry are untouched.
using TModelReader = TModelRead (*)(const QString& path, const TReadRequest& request, TSculptData& model,
                                    TGridGeometry& grid);

// What a writer writes from.
struct TWriteSource {
  const TSculptData& Model;
  const TGridGeometry& Grid;
  const TTexturePicture& Texture;  // for the formats that write a texture picture
  const TAppSettings& Settings;
  const TWarnFunction& Warn;
  TDeferredSave* Deferred = nullptr;  // set by a batch that flushes many saves at once
};

// Writes the file; name comes back as written (the Auto Rename rule may change it). On
// failure returns false with the reason and every file on disk is as it was.
using TModelWriter = bool (*)(const TWriteSource& source, QString& name, QString* reason);

struct TModelFormat {
  std::string_view Key;         // the command line's name for it: "tga", "obj", "lathe", ...
  std::string_view SaveFilter;  // the Save dialog's entry; empty when the editor does not offer it
  std::string_view Extension;   // with its dot, lower case; the one a save forces
  std::string_view OtherExtension;  // a second extension it is read from, or empty
  TModelReader Read;            // null when the format is not read
  TModelWriter Write;           // null when the format is not written
  bool Only32x32 = false;       // the mode text formats hold a 32x32 grid only
  bool WritesTexture = false;   // the texture picture is written beside it (OBJ)
};

// Every row; the rows the Save dialog offers come first, in its order.
std::span<const TModelFormat> ModelFormats();

// The Save dialog's filter, built from the rows that have a SaveFilter.
QString SaveModelFilter();
// The Load dialog's filter.
QString LoadModelFilter();

// The row of a Save dialog filter index (1-based), or null.
const TModelFormat* FormatBySaveIndex(int index);
// The Save dialog filter index of a row (1-based), or 0 when the dialog does not offer it.
int SaveIndexOf(const TModelFormat& format);
// The row whose key is given, or null.
const TModelFormat* FormatByKey(std::string_view key);

// The row that reads a file: by its extension (any case); a picture of any other
// extension is read as a sculpt map.
const TModelFormat& FormatForReading(const QString& path);
// The rows that write a file with this extension (any case), the default one first.
std::vector<const TModelFormat*> FormatsForWriting(const QString& path);

// The file name with its extension replaced by (or given) the format's.
QString WithFormatExtension(const QString& path, const TModelFormat& format);

// Writes through the row: forces the extension, applies the 32x32-only rule ("You can
// export only 32x32.") and calls the writer. name comes back as written.
bool WriteModel(const TModelFormat& format, const TWriteSource& source, QString& name, QString* reason);

// The refusal of a mode text save of a grid that is not 32x32.
inline constexpr char kOnly32x32Message[] = "You can export only 32x32.";

}  // namespace orvane
