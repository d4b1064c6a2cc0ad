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

// An executable in the folder this one was started from.
std::string SiblingPath(const char* name) {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return name;
  const std::string path(self, std::size_t(length));
  return path.substr(0, path.rfind('/') + 1) + name;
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
  const std::string next = SiblingPath(fits ? "orvane-editor" : fuller);
  execv(next.c_str(), argv);
  std::fprintf(stderr, "orvane: error: %s: cannot be started: %s\n", next.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace orvane
