#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/bundle.h"
#include "engine/assets/load_handle.h"
#include "engine/core/files.h"

namespace eggshelf {

class BundleReader;
struct BundleRead;

/// How much of the machine background loading may take.
enum class LoadingPriority { Low, Normal, High };

/// The service that brings bundles into memory, where they stay for as long as the world does.
class AssetLoader {
 public:
  AssetLoader();
  ~AssetLoader();

  /// Where the bake put the bundles: by default beside the folder of the running program.
  FilePath folder;
  /// Every load finishes at the start of the next frame, which waits for it, so that a run can be
  /// repeated. The window turns this off, and loads then take as many frames as they need.
  bool isRepeatable = true;

  /// Limits the bundle files that are being unpacked at one time.
  void SetMemoryBudget(size_t kilobytes);
  size_t memoryBudget() const { return budgetKilobytes_; }
  void SetPriority(LoadingPriority priority);
  LoadingPriority priority() const { return priority_; }

  /// Starts a load. It is done at once if all that it needs has been loaded before.
  template <class T>
  AssetHandle<T> Load(const AssetRef<T>& reference) {
    return AssetHandle<T>(Start(reference));
  }
  LoadHandle Start(const AssetAddress& address);
  /// A template's name is its key: an error when one with other code or other needs has borne it.
  void ClaimName(const AssetAddress& address);

  /// The bundle that a key lies in, loaded on the spot if need be. An error names its file.
  const Bundle& Fetch(std::string_view key);
  /// The keys of the bundles in and below a folder of assets/, sorted.
  std::vector<std::string> KeysUnder(std::string_view assetFolder) const;

 private:
  friend class LoadHandle;

  std::shared_ptr<BundleRead> Request(std::string_view key);
  void Finish(std::shared_ptr<AssetLoad> load);
  void FinishDueLoads();
  void ApplyLimits();

  size_t budgetKilobytes_ = 1024;
  LoadingPriority priority_ = LoadingPriority::Normal;
  std::unique_ptr<BundleReader> reader_;
  std::map<std::string, std::shared_ptr<BundleRead>, std::less<>> reads_;
  std::vector<std::shared_ptr<AssetLoad>> running_;
  std::map<std::string, AssetAddress> templates_;
};

}  // namespace eggshelf
