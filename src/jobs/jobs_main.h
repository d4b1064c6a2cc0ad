// The entry of the executables that run the file jobs: `orvane` with the lean kit and
// `orvane-jobs` with the whole one.
#pragma once

#include "jobs/job_kit.h"

namespace orvane {

// Runs the job argv[1] names when the kit can do all of it. A job it cannot do goes to
// fuller, and anything that is not a file job (the editor, its options, render) to
// `orvane-editor`: executables in the folder this one was started from.
int JobsMain(int argc, char** argv, const TJobKit& kit, const char* fuller);

}  // namespace orvane
