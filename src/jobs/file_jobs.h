// The jobs that read files, one or many per run: info, convert and check.
#pragma once

#include <QString>

#include "jobs/batch_run.h"
#include "jobs/job_args.h"
#include "modes/model_formats.h"

namespace orvane {

// Writes the model through a format row; with overwrite on no renaming happens, so there
// is never a warning to show. With defer the save is left in the result for the batch to
// place (see RunBatch).
TFileResult WriteJobModel(const TWorkspace& w, const TModelFormat& format, const QString& out,
                          const TAppSettings& settings, bool defer = false);

// Each takes the whole command line (argv[1] is the job) and returns the exit status.
int RunInfo(int argc, char** argv);
int RunConvert(int argc, char** argv);
int RunCheck(int argc, char** argv);

// Whether a convert job writes meshes, whose texture pictures need fonts.
bool ConvertWritesObj(int argc, char** argv);

}  // namespace orvane
