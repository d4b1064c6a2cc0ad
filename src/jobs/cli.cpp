// Headless jobs: describe, create and convert sculpt maps and OBJ meshes without opening the editor.
#include "jobs/cli.h"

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

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "files/atomic_file.h"
#include "files/file_reading.h"
#include "files/model_formats.h"
#include "files/sculpt_map.h"
#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"
#include "grid/settings.h"
#include "jobs/batch_run.h"
#include "jobs/file_jobs.h"
#include "jobs/job_args.h"

namespace orvane {

const char* const kCommandLineUsage =
    "usage: orvane info FILE... [-j N]\n"
    "       orvane new --type TYPE --aspect ASPECT [--tga-size N] [--program-axes] -o OUT\n"
    "       orvane convert IN OUT [--as TYPE|auto] [--tga-size N] [--program-axes] [--quads]\n"
    "                      [--text lathe|extrude|bend]\n"
    "       orvane convert IN... --to tga|png|obj|txt [--out-dir DIR] [-j N] [options as above]\n"
    "       orvane render IN -o OUT.png [--size WxH] [--view-level 1|2|4] [--texture FILE]\n"
    "                     [--camera fit|editor] [--turn DEG] [--pitch DEG] [--distance D]\n"
    "                     [--shaded] [--no-overlay] [--program-axes]\n"
    "       orvane render IN... --out-dir DIR [options as above]   (DIR/IN's name.png each)\n"
    "       orvane check MAP... [--as TYPE|auto] [-j N]\n"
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
    "          sets its distance from the object's centre, --shaded lights the mesh;\n"
    "          with no display it uses Mesa's surfaceless EGL\n"
    "  check   what Second Life makes of each map: faces per level of detail, collapsing\n"
    "          rows or columns, placeholder sphere, lossless storage, facing, sculpt type\n"
    "          (--as: the type the viewer is told; auto: the one the stitching asks for);\n"
    "          exits 1 when any check fails\n"
    "  --to    many files at once: each IN is written as IN's name with that extension,\n"
    "          beside it or in DIR; a name already used in the run, or an input's, is\n"
    "          numbered (NAME_001)\n"
    "  -j N    files worked on at once (default: the number of cores); a file that fails\n"
    "          prints its error line, the others go on, and the exit status is 1\n"
    "  --program-axes  write (and read unmarked maps) with the program's axes\n"
    "                  instead of Second Life's\n";

namespace {

// True when any writing row for the name's extension is the TGA or PNG row and has a writer.
bool IsMapFileName(const QString& name) {
  for (const TModelFormat* f : FormatsForWriting(name))
    if (f->Write && (f->Key == "tga" || f->Key == "png")) return true;
  return false;
}

// The arguments are checked in the order of the tests below, and each failure returns at once. The
// model is then reset to the given type and aspect and written to out.
int RunNew(int argc, char** argv, const TJobKit& kit) {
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
  // This test also guarantees that FormatsForWriting(out) is not empty, so front() below has a
  // row.
  if (!IsMapFileName(out)) return UsageError("the output must end in .tga or .png");

  TWorkspace w;
  ResetModel(*w.Model, w.Grid, *type, *aspect);
  CommitBase(*w.Model, w.Grid);
  return PrintResult(WriteJobModel(w, *FormatsForWriting(out).front(), out, JobSettings(args, *tgaSize), kit));
}

}  // namespace

bool AsksForHelp(int argc, char** argv) {
  // The scan starts at argv[2], past the program and the job word, so a bare "orvane --help" is
  // not a job's help.
  for (int k = 2; k < argc; ++k) {
    const std::string_view word = argv[k];
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

int RunCommandLine(int argc, char** argv, bool& handled, const TJobKit& kit) {
  handled = false;
  if (argc < 2) return kExitOk;
  const std::string_view job = argv[1];
  int (*run)(int, char**, const TJobKit&) = nullptr;
  // "check" is run through the kit's function, which may be null; a null run leaves handled false
  // as for an unknown word.
  if (job == "info") run = RunInfo;
  else if (job == "new") run = RunNew;
  else if (job == "convert") run = RunConvert;
  else if (job == "check") run = kit.Check;
  if (run == nullptr) return kExitOk;
  handled = true;
  // Help is checked before any other argument is parsed, so "orvane convert --help --bogus" still
  // prints the usage and exits 0.
  if (AsksForHelp(argc, argv)) {
    std::fputs(kCommandLineUsage, stdout);
    return kExitOk;
  }
  // With the whole kit, image plugins (JPEG, GIF) are found through the application object,
  // and the texture of an OBJ export needs fonts, which come with a GUI application (no
  // window is shown).
  // The lean kit's codecs need no application object, and making one costs start-up time.
  int appArgc = 1;  // must outlive the application object
  // Only a convert that writes an OBJ needs the GUI application, for the fonts of its texture.
  const bool gui = run == RunConvert && ConvertWritesObj(argc, argv);
  // app is held until run returns, so the job runs while the application object exists.
  const auto app = kit.Application ? kit.Application(gui, appArgc, argv) : nullptr;
  return run(argc, argv, kit);
}

namespace {

// Whether the picture file is one the kit cannot decode. Files that cannot be opened are
// left to the job, which reports them.
bool UndecodablePicture(const TJobKit& kit, const std::string& word) {
  const QString name = QFile::decodeName(QByteArray::fromStdString(word));
  // Only inputs read through the picture row are looked at; meshes and mode texts never stop the
  // kit.
  if (FormatForReading(name).Read != FormatByKey("tga")->Read) return false;
  // Only a regular file is opened: a FIFO would block here.
  if (!RegularFileProblem(name).isEmpty()) return false;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The first 8 bytes are enough to tell the kind. PNG and TGA are always decodable; any other
  // kind fails only when kit.Decode is DecodeCorePicture.
  const TPictureKind kind = PictureKindOf(file.read(8));
  return kind != TPictureKind::Png && kind != TPictureKind::Tga && kit.Decode == DecodeCorePicture;
}

}  // namespace

// False when the job needs something the kit lacks: check needs kit.Check, convert to OBJ needs
// kit.DefaultTexture, and any other picture than PNG or TGA needs a decoder beyond the core one.
// Unknown jobs return true and are left to RunCommandLine.
bool KitCanRun(const TJobKit& kit, int argc, char** argv) {
  if (argc < 2) return true;
  const std::string_view job = argv[1];
  if (job == "check") return kit.Check != nullptr;
  if (job != "info" && job != "convert") return true;
  if (job == "convert" && !kit.DefaultTexture && ConvertWritesObj(argc, argv)) return false;
  const TJobArgs args = job == "info" ? ParseJobArgs(argc, argv, {"-j"}, {})
                                      : ParseJobArgs(argc, argv, ConvertValueOptions(), ConvertFlagOptions());
  // IN OUT names one input; otherwise every word is one.
  const bool pair = job == "convert" && !args.Values.contains("--to") && args.Positional.size() == 2;
  for (std::size_t k = 0; k < (pair ? 1 : args.Positional.size()); ++k)
    if (UndecodablePicture(kit, args.Positional[k])) return false;
  return true;
}

std::optional<QString> FileArgument(const std::string& word) {
  const QString name = QFile::decodeName(QByteArray::fromStdString(word));
  // Accepted only when re-encoding gives back the very same bytes: a name holding the byte 0xFF
  // decodes to U+FFFD, which encodes as EF BF BD, so it is refused.
  if (QFile::encodeName(name) == QByteArray::fromStdString(word)) return name;
  std::fprintf(stderr, "orvane: error: %s: the file name is not valid UTF-8, so it cannot be used; rename the file\n",
               word.c_str());
  return std::nullopt;
}

}  // namespace orvane
