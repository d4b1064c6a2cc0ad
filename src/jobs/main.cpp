// Entry point of `orvane`: the file jobs run here, with no widgets or OpenGL to load;
// anything else (the editor, its options, render) is the editor's executable beside this one.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "jobs/cli.h"

namespace {

// The editor's executable, in the folder this executable was started from.
std::string EditorPath() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return "orvane-editor";
  const std::string path(self, std::size_t(length));
  return path.substr(0, path.rfind('/') + 1) + "orvane-editor";
}

}  // namespace

int main(int argc, char** argv) {
  // Each file's model is several megabytes: freed blocks are kept for the next file instead
  // of going back to the system and being faulted in again, page by page.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  bool handled = false;
  const int status = orvane::RunCommandLine(argc, argv, handled);
  if (handled) return status;
  const std::string editor = EditorPath();
  execv(editor.c_str(), argv);
  std::fprintf(stderr, "orvane: error: %s: the editor cannot be started: %s\n", editor.c_str(), std::strerror(errno));
  return 1;
}
