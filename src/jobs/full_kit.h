// The whole kit of the file jobs: Qt's picture readers, mesh textures and the upload
// check. `orvane-jobs` and the editor's executable run the jobs with it.
#pragma once

#include <memory>

#include <QCoreApplication>

#include "jobs/job_kit.h"

namespace orvane {

TJobKit FullJobKit();

// One block per map, each checked as the sculpt type its stitching asks for or as --as
// names; a file that cannot be read gets its error line and the others are still checked.
int RunCheck(int argc, char** argv, const TJobKit& kit);

// The application object a job needs, or null when one exists already: a GUI one (never
// a window; offscreen when there is no display) for fonts or OpenGL, else a core one.
// appArgc is the application's argument count (set to 1): it must outlive the object.
std::unique_ptr<QCoreApplication> JobApplication(bool gui, int& appArgc, char** argv);

}  // namespace orvane
