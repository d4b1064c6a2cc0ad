// Many files per run: each file is worked on by one of several threads, and what each
// prints comes out in the order the files were given.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "files/atomic_file.h"
#include "jobs/job_args.h"

namespace orvane {

// What the work on one file gave: whether it went well and what it prints.
struct TFileResult {
  bool Ok = true;
  std::string Out;  // for stdout
  std::string Err;  // for stderr: "orvane: error: FILE: reason" lines
  TDeferredSave Save;  // written but not yet in place; RunBatch places it
  QString SaveName;    // what the error line names should placing it fail
};

// The result of a file that failed: its one error line.
TFileResult FailedFile(const QString& file, const QString& reason);

// The worker count from -j: the number of cores when not given; nullopt when not 1 .. 256.
std::optional<int> ParseWorkerCount(const TJobArgs& args);

// Runs work(k) for every k below count on up to workers threads. work must touch no state
// shared with another file. Each result is printed as soon as every file before it is done;
// a result holding a save waits until a few hundred such saves can be flushed to disk
// together and put into place, and a save that fails then prints its error line instead.
// While stderr is a terminal a progress line stands below them. Returns kExitOk when every
// file went well, kExitBadInput otherwise. blankLineBetween separates the printed blocks.
int RunBatch(std::size_t count, int workers, const std::function<TFileResult(std::size_t)>& work,
             bool blankLineBetween = false);

// Prints one result now.
int PrintResult(const TFileResult& result);

// How many held saves RunBatch flushes to disk at once.
inline constexpr std::size_t kSavesPerFlush = 256;

}  // namespace orvane
