#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"

namespace eggshelf {

/// One bundle file on its way into memory.
struct BundleRead {
  FilePath file;
  size_t fileSize = 0;
  /// Set last, by whichever thread read the file.
  std::atomic<bool> isFinished = false;
  Bundle bundle;
  std::string error;
  /// The main thread has waited for it, which unlike `isFinished` does not depend on timing.
  bool isCollected = false;
};

/// Reads and unpacks bundle files on worker threads, in the order in which they were asked for.
class BundleReader {
 public:
  ~BundleReader();

  /// At most this many files, of this many bytes together, are worked on at once. A file larger
  /// than the budget is worked on alone.
  void SetLimits(int threads, size_t budgetBytes);
  std::shared_ptr<BundleRead> Start(const FilePath& file);
  /// Returns once it is finished. A read that no worker has begun is done here and now.
  void Collect(const std::shared_ptr<BundleRead>& read);

 private:
  bool MayStartNext() const;
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<BundleRead>> queue_;
  int threadLimit_ = 1;
  size_t budgetBytes_ = 0;
  int running_ = 0;
  size_t runningBytes_ = 0;
  bool isStopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace eggshelf
