#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eggshelf {

/// Threads that stand by to share out a loop which a frame is waiting for.
class WorkCrew {
 public:
  /// The caller works too, so `size` threads make `size - 1` helpers.
  explicit WorkCrew(int size = std::thread::hardware_concurrency());
  ~WorkCrew();

  /// Calls `job` with 0 to `count - 1`, on any thread and in any order, and returns when all are
  /// done. A job must not throw or touch the world.
  void ForEach(int count, const std::function<void(int)>& job);

 private:
  void StandBy();
  void TakeJobs(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable called_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  int untaken_ = 0;
  int unfinished_ = 0;
  bool isStopping_ = false;
  std::vector<std::jthread> helpers_;
};

}  // namespace eggshelf
