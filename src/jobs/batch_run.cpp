// The worker threads of a many-file job and the in-order printing of their results.
#include "jobs/batch_run.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace orvane {

TFileResult FailedFile(const QString& file, const QString& reason) {
  TFileResult result;
  result.Ok = false;
  result.Err = FileErrorLine(file, reason);
  return result;
}

std::optional<int> ParseWorkerCount(const TJobArgs& args) {
  const auto it = args.Values.find("-j");
  if (it == args.Values.end()) return std::max(1, int(std::thread::hardware_concurrency()));
  for (int n = 1; n <= 256; ++n)
    if (it->second == std::to_string(n)) return n;
  return std::nullopt;
}

int PrintResult(const TFileResult& result) {
  std::fputs(result.Out.c_str(), stdout);
  std::fflush(stdout);
  std::fputs(result.Err.c_str(), stderr);
  return result.Ok ? kExitOk : kExitBadInput;
}

namespace {

// The results as the workers finish them, taken in order by the printing thread.
class TResultQueue {
 public:
  explicit TResultQueue(std::size_t count) : FResults(count) {}

  void Put(std::size_t k, TFileResult result) {
    {
      const std::lock_guard lock(FMutex);
      FResults[k] = std::move(result);
    }
    FReady.notify_one();
  }

  TFileResult Take(std::size_t k) {
    std::unique_lock lock(FMutex);
    FReady.wait(lock, [&] { return FResults[k].has_value(); });
    TFileResult result = std::move(*FResults[k]);
    FResults[k].reset();
    return result;
  }

 private:
  std::mutex FMutex;
  std::condition_variable FReady;
  std::vector<std::optional<TFileResult>> FResults;
};

// "orvane: 12/1000 files" on one line that each update overwrites; only on a terminal.
class TProgressLine {
 public:
  explicit TProgressLine(std::size_t total) : FTotal(total), FShown(total > 1 && isatty(STDERR_FILENO)) {}
  void Clear() const {
    if (FShown) std::fputs("\r\033[K", stderr);
  }
  void Show(std::size_t done) const {
    if (!FShown) return;
    std::fprintf(stderr, "orvane: %zu/%zu files", done, FTotal);
    std::fflush(stderr);
  }

 private:
  std::size_t FTotal;
  bool FShown;
};

// Flushes and places the held results' saves; a save that fails turns its result into
// the error line.
void PlaceHeldSaves(std::vector<TFileResult>& held) {
  std::vector<TDeferredSave*> saves;
  for (TFileResult& result : held) saves.push_back(&result.Save);
  const std::vector<QString> reasons = PlaceDeferredSaves(saves);
  for (std::size_t k = 0; k < held.size(); ++k)
    if (!reasons[k].isEmpty()) held[k] = FailedFile(held[k].SaveName, reasons[k]);
}

}  // namespace

int RunBatch(std::size_t count, int workers, const std::function<TFileResult(std::size_t)>& work,
             bool blankLineBetween) {
  TResultQueue queue(count);
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t k = next++; k < count; k = next++) queue.Put(k, work(k));
  };
  std::vector<std::jthread> threads;
  const std::size_t wanted = std::min<std::size_t>(std::size_t(std::max(workers, 1)), count);
  // With one worker the files are done here first; with more, this thread only prints.
  if (wanted > 1)
    for (std::size_t t = 0; t < wanted; ++t) threads.emplace_back(worker);
  else
    worker();

  const TProgressLine progress(count);
  int status = kExitOk;
  bool printed = false;
  std::size_t shown = 0;
  auto print = [&](const TFileResult& result) {
    progress.Clear();
    if (blankLineBetween && printed && !result.Out.empty()) std::fputc('\n', stdout);
    printed = printed || !result.Out.empty();
    if (PrintResult(result) != kExitOk) status = kExitBadInput;
    progress.Show(++shown);
  };
  // Results in file order whose saves wait for one flush; whatever follows them waits too.
  std::vector<TFileResult> held;
  auto placeHeld = [&] {
    PlaceHeldSaves(held);
    for (const TFileResult& result : held) print(result);
    held.clear();
  };
  for (std::size_t k = 0; k < count; ++k) {
    TFileResult result = queue.Take(k);
    if (result.Save.Empty() && held.empty()) {
      print(result);
      continue;
    }
    held.push_back(std::move(result));
    if (held.size() == kSavesPerFlush) placeHeld();
  }
  placeHeld();
  progress.Clear();
  return status;
}

}  // namespace orvane
