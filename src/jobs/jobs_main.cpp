#include "jobs/jobs_main.h"

#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "jobs/cli.h"

namespace orvane {

namespace {

// The folder of the running executable, with its trailing slash ("" when unknown).
std::string OwnFolder() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return {};
  const std::string path(self, std::size_t(length));
  return path.substr(0, path.rfind('/') + 1);
}

// Starts our executable name with argv: from the folder this one was started from (the
// build tree, and a helper starting another), else from the helpers' folder of an installed
// tree (ORVANE_HELPERS_FROM_BIN, relative to bin/). Returns only when neither starts.
int ExecHelper(const char* name, char** argv) {
  const std::string folder = OwnFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "orvane: error: %s cannot be started: /proc/self/exe does not say where orvane is\n", name);
    return 1;
  }
  const std::string beside = folder + name;
  const std::string installed = folder + ORVANE_HELPERS_FROM_BIN + "/" + name;
  execv(beside.c_str(), argv);
  int error = errno;
  if (error == ENOENT) {
    execv(installed.c_str(), argv);
    error = errno;
  }
  std::fprintf(stderr, "orvane: error: %s cannot be started (looked for %s and %s): %s\n", name, beside.c_str(),
               installed.c_str(), std::strerror(error));
  return 1;
}

}  // namespace

int JobsMain(int argc, char** argv, const TJobKit& kit, const char* fuller) {
  // Each file's model is several megabytes: freed blocks are kept for the next file instead
  // of going back to the system and being faulted in again, page by page.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  const bool fits = KitCanRun(kit, argc, argv);
  if (fits) {
    bool handled = false;
    const int status = RunCommandLine(argc, argv, handled, kit);
    if (handled) return status;
  }
  // Not a job (an option, a file to open, render): the editor's executable takes it whole.
  return ExecHelper(fits ? "orvane-editor" : fuller, argv);
}

}  // namespace orvane
