/*
 * Start queues a read, and Collect makes sure that it is done, either by waiting for the worker
 * that has it or by unpacking it on the calling thread. Workers sleep on one condition variable
 * until the limits let the front of the queue begin. The mutex guards the queue and the counters,
 * and is released while a file is unpacked.
 */
#include "engine/assets/bundle_reader.h"

#include <fmt/format.h>

#include <utility>

namespace eggshelf {
namespace {

// Turns an exception into text, since one that left a worker's thread would end the program.
void Unpack(BundleRead& read) {
  std::string bytes;
  try {
    bytes = ReadFile(read.file);
  } catch (const std::exception& error) {
    read.error = error.what();
    return;
  }
  try {
    read.bundle = Bundle::Read(bytes, read.file);
  } catch (const std::exception& error) {
    read.error = fmt::format("cannot use {}: {}", read.file.string(), error.what());
  }
}

}  // namespace

BundleReader::~BundleReader() {
  {
    const std::lock_guard lock(mutex_);
    isStopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void BundleReader::SetLimits(int threads, size_t budgetBytes) {
  const std::lock_guard lock(mutex_);
  threadLimit_ = threads;
  budgetBytes_ = budgetBytes;
  changed_.notify_all();
}

std::shared_ptr<BundleRead> BundleReader::Start(const FilePath& file) {
  auto read = std::make_shared<BundleRead>();
  read->file = file;
  std::error_code missing;  // Reading the file reports that.
  const auto size = std::filesystem::file_size(file, missing);
  read->fileSize = missing ? 0 : size;

  const std::lock_guard lock(mutex_);
  queue_.push_back(read);
  if (std::ssize(workers_) < threadLimit_) workers_.emplace_back(&BundleReader::Work, this);
  changed_.notify_all();
  return read;
}

void BundleReader::Collect(const std::shared_ptr<BundleRead>& read) {
  if (std::exchange(read->isCollected, true)) return;
  std::unique_lock lock(mutex_);
  // Taking it out of the queue under the lock settles who does the work: no worker can pick it
  // afterwards.
  if (std::erase(queue_, read) == 0) {
    changed_.wait(lock, [&] { return read->isFinished.load(); });
    return;
  }
  lock.unlock();
  // The read may have been blocking the front of the queue, and the next one may fit.
  changed_.notify_all();
  Unpack(*read);
  read->isFinished = true;
}

bool BundleReader::MayStartNext() const {
  if (queue_.empty() || running_ >= threadLimit_) return false;
  // With 700 of 1000 bytes in use, a file of 400 waits, and so do those behind it.
  return running_ == 0 || runningBytes_ + queue_.front()->fileSize <= budgetBytes_;
}

void BundleReader::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return isStopping_ || MayStartNext(); });
    // Reads that are still queued are dropped.
    if (isStopping_) return;
    const std::shared_ptr<BundleRead> read = queue_.front();
    queue_.pop_front();
    ++running_;
    runningBytes_ += read->fileSize;
    lock.unlock();
    Unpack(*read);
    lock.lock();
    --running_;
    runningBytes_ -= read->fileSize;
    read->isFinished = true;
    changed_.notify_all();
  }
}

}  // namespace eggshelf
