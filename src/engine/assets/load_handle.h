#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace eggshelf {

struct AssetLoad;

/// One load, running or finished; `co_await` it in a sequence. An empty handle counts as done.
class LoadHandle {
 public:
  LoadHandle() = default;
  explicit LoadHandle(std::shared_ptr<AssetLoad> load) : load_(std::move(load)) {}
  bool operator==(const LoadHandle&) const = default;

  /// True also after a failure.
  bool IsDone() const;
  /// Why it failed, naming the asset and its file; empty unless it has.
  std::string error() const;
  /// Stalls the frame until it is done.
  void WaitForCompletion() const;
  /// Calls back when it is done, which may be at once.
  void WhenDone(Ref<const Object> owner, std::function<void(LoadHandle)> listener) const;

 protected:
  std::shared_ptr<const void> UntypedResult() const;

 private:
  std::shared_ptr<AssetLoad> load_;
};

template <class T>
class AssetHandle : public LoadHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(LoadHandle handle) : LoadHandle(std::move(handle)) {}

  /// Waits if need be. After a failure it raises `error()`.
  std::shared_ptr<const T> Result() const {
    return std::static_pointer_cast<const T>(UntypedResult());
  }
};

}  // namespace eggshelf
