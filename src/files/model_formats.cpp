// The format table and the readers and writers behind its rows.
#include "files/model_formats.h"

#include <QFile>
#include <QFileInfo>

#include "files/file_names.h"
#include "files/file_reading.h"
#include "files/mode_text/bend_text.h"
#include "files/mode_text/extrude_text.h"
#include "files/mode_text/lathe_text.h"
#include "files/mode_text/mode_text_load.h"
#include "files/obj_export.h"
#include "files/obj_import.h"
#include "files/sculpt_map.h"

namespace orvane {

namespace {

// These overloads give every fact value the same std::string form, so fact lists can mix names and
// counts; YesNo spells the boolean facts as words.
std::string Text(std::string_view s) { return std::string(s); }
std::string Text(int v) { return std::to_string(v); }
std::string YesNo(bool v) { return v ? "yes" : "no"; }

// Pictures are named by content; TGA is the one format we read that has no signature.
std::string PictureFormatName(const QString& path) {
  // Read again after the load: only ever a regular file, and only its first bytes.
  if (!RegularFileProblem(path).isEmpty()) return "unknown";
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "unknown";
  const QByteArray head = file.read(8);
  // Eight bytes cover the longest signature checked; a shorter or empty file fails every
  // startsWith and falls through to the last line.
  if (head.startsWith("\x89PNG\r\n\x1a\n")) return "PNG";
  if (head.startsWith("\xFF\xD8\xFF")) return "JPEG";
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "GIF";
  if (head.startsWith("BM")) return "BMP";
  if (head.startsWith("8BPS")) return "PSD";
  // Any head without one of the checked signatures is reported as TGA, since TGA is the only
  // format read here that carries no signature of its own.
  return "TGA";
}

// The four grid facts are read from the model and geometry only after a successful load has filled
// them.
void AddGridFacts(TModelRead& r, const TSculptData& model, const TGridGeometry& grid) {
  r.Facts.push_back({"aspect", Text(AspectName(model.Aspect))});
  r.Facts.push_back({"type", Text(SculptTypeName(model.SculptType))});
  r.Facts.push_back({"columns", Text(grid.ColumnCount)});
  r.Facts.push_back({"rows", Text(grid.RowCount)});
}

TModelRead ReadSculptMap(const QString& path, const TReadRequest& request, TSculptData& model,
                         TGridGeometry& grid) {
  // Only 0 to 3 force a type; the default -1, or any other value such as 7, becomes
  // kDetectSculptType so that the loader detects the type.
  const int type = request.SculptType >= 0 && request.SculptType <= 3 ? request.SculptType : kDetectSculptType;
  const TSculptMapLoad load = LoadSculptMapWith(request.Decode, path, type, request.Settings, model, grid);
  // Facts stay empty on failure, so only the reason is reported.
  TModelRead r{load.Ok, load.Reason, {}};
  if (!load.Ok) return r;
  // The format fact comes from the file's own first bytes, read again here, so it does not depend
  // on the extension that chose this reader.
  r.Facts.push_back({"format", PictureFormatName(path)});
  r.Facts.push_back({"width", Text(load.Width)});
  r.Facts.push_back({"height", Text(load.Height)});
  AddGridFacts(r, model, grid);
  r.Facts.push_back({"step", Text(load.Step)});
  r.Facts.push_back({"marked", YesNo(load.Marked)});
  return r;
}

// The request goes unused because OBJ import takes neither a forced sculpt type nor a picture
// decoder.
TModelRead ReadObj(const QString& path, const TReadRequest&, TSculptData& model, TGridGeometry& grid) {
  const TObjImport import = ImportObj(model, grid, path);
  TModelRead r{import.Ok, import.Reason, {}};
  if (!import.Ok) return r;
  r.Facts.push_back({"format", "OBJ"});
  AddGridFacts(r, model, grid);
  r.Facts.push_back({"vertices", Text(import.VertexLines)});
  r.Facts.push_back({"texcoords", Text(import.TexCoordLines)});
  r.Facts.push_back({"faces", Text(import.FaceLines)});
  // Tells whether the aspect came from the texture coordinates or, without usable ones, from a
  // sphere's vertex count.
  r.Facts.push_back({"grid size from", import.FromTexCoords ? "texture coordinates" : "vertex count"});
  r.Facts.push_back({"unmatched", Text(import.Unmatched)});
  r.Facts.push_back({"maximized", YesNo(import.Maximized)});
  return r;
}

TModelRead ReadModeText(const QString& path, const TReadRequest&, TSculptData& model, TGridGeometry& grid) {
  TModelRead r;
  TModeTextKind kind = TModeTextKind::None;
  // The loader reports through kind which of the mode text formats it found, and that kind names
  // the format fact.
  r.Ok = LoadModeTextFile(path, model, grid, &r.Reason, &kind);
  if (!r.Ok) return r;
  r.Facts.push_back({"format", std::string(ModeTextName(kind)) + " text"});
  AddGridFacts(r, model, grid);
  return r;
}

// Each writer adapts TWriteSource to its saver's own argument list, so every table row can hold
// the same TModelWriter signature.
bool WriteSculptMap(const TWriteSource& s, QString& name, QString* reason) {
  return SaveSculptMap(s.Model, s.Grid, name, s.Settings, s.Warn, reason, s.Deferred);
}

bool WriteObjTriangles(const TWriteSource& s, QString& name, QString* reason) {
  // The true argument asks for triangles; the null pointer means the caller gets back only the
  // mesh name through name, not all three file names.
  return ExportObj(s.Model, s.Grid, s.Texture, name, true, s.Settings, s.Warn, reason, nullptr, s.Deferred);
}

bool WriteObjQuadrangles(const TWriteSource& s, QString& name, QString* reason) {
  return ExportObj(s.Model, s.Grid, s.Texture, name, false, s.Settings, s.Warn, reason, nullptr, s.Deferred);
}

bool WriteLatheText(const TWriteSource& s, QString& name, QString* reason) {
  // The mode text savers take only the vertex grid; the 32x32 rule has already been applied by
  // WriteModel.
  return SaveLatheText(s.Model.Vertices, s.Grid, name, s.Settings, s.Warn, reason, s.Deferred);
}

bool WriteExtrudeText(const TWriteSource& s, QString& name, QString* reason) {
  return SaveExtrudeText(s.Model.Vertices, s.Grid, name, s.Settings, s.Warn, reason, s.Deferred);
}

bool WriteBendText(const TWriteSource& s, QString& name, QString* reason) {
  return SaveBendText(s.Model.Vertices, s.Grid, name, s.Settings, s.Warn, reason, s.Deferred);
}

// The Save dialog's rows first, in its order; then what only the command line writes or
// only Load reads.
const TModelFormat kFormats[] = {
    {"tga", "TGA File", ".tga", "", ReadSculptMap, WriteSculptMap},
    {"obj", "OBJ File(Mesh of Triangles)", ".obj", "", ReadObj, WriteObjTriangles, false, true},
    {"obj-quads", "OBJ File(Mesh of Quadrangles)", ".obj", "", ReadObj, WriteObjQuadrangles, false, true},
    {"lathe", "LATHE Text File", ".txt", "", ReadModeText, WriteLatheText, true},
    {"extrude", "EXTRUDE Text File", ".txt", "", ReadModeText, WriteExtrudeText, true},
    {"bend", "BEND Text File", ".txt", "", ReadModeText, WriteBendText, true},
    {"png", "", ".png", "", ReadSculptMap, WriteSculptMap},
    {"bmp", "", ".bmp", "", ReadSculptMap, nullptr},
    {"jpeg", "", ".jpg", ".jpeg", ReadSculptMap, nullptr},
};

bool HasExtension(const QString& path, std::string_view ext) {
  // An empty extension never matches, so a row without an OtherExtension is skipped, and case is
  // ignored, so "Model.OBJ" matches ".obj".
  return !ext.empty() && path.endsWith(QLatin1String(ext.data(), qsizetype(ext.size())), Qt::CaseInsensitive);
}

QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

}  // namespace

std::span<const TModelFormat> ModelFormats() { return kFormats; }

QString SaveModelFilter() {
  QStringList entries;
  for (const TModelFormat& f : kFormats)
    if (!f.SaveFilter.empty()) entries << Latin1(f.SaveFilter) + "|*" + Latin1(f.Extension);
  return entries.join('|');
}

QString LoadModelFilter() {
  // This filter is a fixed string, not built from the table, so adding a row does not change it.
  return QStringLiteral(
      "All File|*.tga;*.bmp;*.jpg;*.png;*.obj;*.txt|BMP File|*.bmp|TGA File|*.tga|JPEG File|*.jpg|PNG File|*.png|"
      "OBJ File|*.obj|Template File|*.txt|TGA File as Sphere|*.tga|TGA File as Torus|*.tga|TGA File as Plane|*.tga|"
      "TGA File as Cylinder|*.tga");
}

const TModelFormat* FormatBySaveIndex(int index) {
  int k = 0;
  for (const TModelFormat& f : kFormats)
    if (!f.SaveFilter.empty() && ++k == index) return &f;
  return nullptr;
}

int SaveIndexOf(const TModelFormat& format) {
  int k = 0;
  for (const TModelFormat& f : kFormats) {
    if (!f.SaveFilter.empty()) ++k;
    // Rows are matched by address, so format must be a row of the table itself; k already counts
    // this row when it is offered.
    if (&f == &format) return f.SaveFilter.empty() ? 0 : k;
  }
  return 0;
}

const TModelFormat* FormatByKey(std::string_view key) {
  for (const TModelFormat& f : kFormats)
    if (f.Key == key) return &f;
  return nullptr;
}

const TModelFormat& FormatForReading(const QString& path) {
  for (const TModelFormat& f : kFormats)
    if (f.Read && (HasExtension(path, f.Extension) || HasExtension(path, f.OtherExtension))) return f;
  // The tga row is always in the table, so this reference is never null, and ReadSculptMap
  // receives every unmatched file.
  return *FormatByKey("tga");
}

std::vector<const TModelFormat*> FormatsForWriting(const QString& path) {
  std::vector<const TModelFormat*> rows;
  for (const TModelFormat& f : kFormats)
    if (f.Write && HasExtension(path, f.Extension)) rows.push_back(&f);
  return rows;
}

QString WithFormatExtension(const QString& path, const TModelFormat& format) {
  return path.left(ExtensionStart(path)) + Latin1(format.Extension);
}

bool WriteModel(const TModelFormat& format, const TWriteSource& source, QString& name, QString* reason) {
  // The extension is forced before either check, so name carries the format's extension even when
  // the save is refused.
  name = WithFormatExtension(name, format);
  auto fail = [&](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  if (format.Only32x32 && source.Model.Aspect != ar32x32) return fail(QString::fromLatin1(kOnly32x32Message));
  // The refusal text is built from SaveFilter, with " File" replaced by " files".
  if (!format.Write) return fail(Latin1(format.SaveFilter).replace(" File", " files") + " cannot be written yet.");
  return format.Write(source, name, reason);
}

}  // namespace orvane
