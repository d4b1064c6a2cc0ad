// Headless jobs: info, new, convert and check of sculpt maps and OBJ meshes, with no
// widgets and no OpenGL (render lives with the editor, which has both).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "jobs/job_kit.h"

namespace orvane {

// A file name given on the command line, decoded as Qt decodes file names (UTF-8). A
// name whose bytes would not come back unchanged would reach another file: it is
// refused with an "orvane: error: NAME: reason" line on stderr and nullopt.
std::optional<QString> FileArgument(const std::string& word);

// Runs a job when argv[1] names one ("info", "new", "convert", "check") and sets handled;
// otherwise handled is false, nothing is printed and the caller goes on.
// The jobs use what kit brings (see KitCanRun).
// Call before any QApplication exists. Returns the process exit status:
// 0 done, 1 a file could not be used (one "orvane: error: FILE: reason" line
// on stderr), 2 the arguments are not understood (a usage text on stderr).
int RunCommandLine(int argc, char** argv, bool& handled, const TJobKit& kit);

// Whether a job's words (argv[2..]) ask for its usage text.
bool AsksForHelp(int argc, char** argv);

// The jobs' usage text, for the editor's --help as well.
extern const char* const kCommandLineUsage;

}  // namespace orvane
