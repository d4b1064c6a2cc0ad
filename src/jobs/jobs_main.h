// The entry of the executables that run the file jobs: `orvane` with the lean kit and
// `orvane-jobs` with the whole one.
#pragma once

#include "jobs/job_kit.h"

namespace orvane {

// Runs the job argv[1] names when the kit can do all of it. A job it cannot do goes to
// fuller, and anything that is not a file job (the editor, its options, a file to open,
// render) to `orvane-editor`: executables beside this one (the build tree), or in the
// installed helpers' folder (libexec/orvane/).
int JobsMain(int argc, char** argv, const TJobKit& kit, const char* fuller);

}  // namespace orvane
