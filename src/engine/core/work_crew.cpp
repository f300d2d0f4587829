#include "engine/core/work_crew.h"

namespace eggshelf {
namespace {

// Waking more would cost more than it saves. The edge filter's crew works while the renderer's
// threads wait for the next frame, so it may have as many as there are cores.
constexpr int kLargestCrew = 16;

}  // namespace

WorkCrew::WorkCrew(int size) {
  for (int i = 1; i < std::min(size, kLargestCrew); ++i) {
    helpers_.emplace_back(&WorkCrew::StandBy, this);
  }
}

WorkCrew::~WorkCrew() {
  const std::lock_guard lock(mutex_);
  isStopping_ = true;
  called_.notify_all();
}

void WorkCrew::ForEach(int count, const std::function<void(int)>& job) {
  std::unique_lock lock(mutex_);
  job_ = &job;
  untaken_ = unfinished_ = count;
  lock.unlock();
  called_.notify_all();
  lock.lock();
  // On a busy machine the helpers come late, and the caller simply does more of the jobs.
  TakeJobs(lock);
  done_.wait(lock, [this] { return unfinished_ == 0; });
}

void WorkCrew::StandBy() {
  std::unique_lock lock(mutex_);
  while (!isStopping_) {
    called_.wait(lock, [this] { return isStopping_ || untaken_ > 0; });
    TakeJobs(lock);
  }
}

void WorkCrew::TakeJobs(std::unique_lock<std::mutex>& lock) {
  while (untaken_ > 0) {
    const int index = --untaken_;
    lock.unlock();
    (*job_)(index);
    lock.lock();
    if (--unfinished_ == 0) done_.notify_one();
  }
}

}  // namespace eggshelf
