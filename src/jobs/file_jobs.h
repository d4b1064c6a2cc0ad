// The jobs that read files, one or many per run: info and convert.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "files/model_formats.h"
#include "jobs/batch_run.h"
#include "jobs/job_args.h"
#include "jobs/job_kit.h"

namespace orvane {

// Writes the model through a format row; with overwrite on no renaming happens, so there
// is never a warning to show. With defer the save is left in the result for the batch to
// place (see RunBatch).
TFileResult WriteJobModel(const TWorkspace& w, const TModelFormat& format, const QString& out,
                          const TAppSettings& settings, const TJobKit& kit, bool defer = false);

// "FILE:" and its newline, the head of a file's block.
std::string FileHeader(const QString& file);
// The file arguments that can be used; each that cannot has printed its error line.
std::vector<QString> FileArguments(const std::vector<std::string>& words, bool* allUsable);
// Runs the batch over the usable files; exit 1 as well when some name could not be used.
int RunFiles(const std::vector<QString>& files, bool allUsable, int workers,
             const std::function<TFileResult(std::size_t)>& work, bool blankLineBetween);

// Each takes the whole command line (argv[1] is the job) and returns the exit status.
int RunInfo(int argc, char** argv, const TJobKit& kit);
int RunConvert(int argc, char** argv, const TJobKit& kit);

// The options of convert that take a value, and its flags.
const std::set<std::string>& ConvertValueOptions();
const std::set<std::string>& ConvertFlagOptions();

// Whether a convert job writes meshes, whose texture pictures need fonts.
bool ConvertWritesObj(int argc, char** argv);

}  // namespace orvane
