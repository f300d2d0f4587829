#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_ref.h"
#include "engine/assets/load_handle.h"

namespace eggshelf {

/// The game's table of loads, by key: start one early, ask whether it has finished, and take the
/// asset later. Nothing is ever released.
///
///   co_await AssetLoadUtility::PreloadAssetAsync(set->eggTemplate);
///   Instantiate(*AssetLoadUtility::GetPreloadedAsset(set->eggTemplate), parent);
class AssetLoadUtility {
 public:
  enum class LoadingStatus { LoadingInProgress, FailedToLoad, Completed };

  /// Starts the load, unless its key is in the table already.
  template <class T>
  static AssetHandle<T> PreloadAssetAsync(const AssetRef<T>& reference) {
    return AssetHandle<T>(Preload(reference));
  }

  /// Forgets the earlier load and starts another.
  template <class T>
  static AssetHandle<T> ReloadPreloadedAsset(const AssetRef<T>& reference) {
    Forget(reference);
    return PreloadAssetAsync(reference);
  }

  /// Stalls the frame, with a warning, if the load is unfinished or was never started. After a
  /// failed load it raises an error that names the asset.
  template <class T>
  static std::shared_ptr<const T> GetPreloadedAsset(const AssetRef<T>& reference) {
    return AssetHandle<T>(HandleForFetching(reference)).Result();
  }

  /// True once the load has finished, even in failure, so that nobody waits for ever.
  static bool IsLoaded(const AssetAddress& reference);
  /// This and `AddOnCompleteAction` raise an error unless the key is in the table.
  static LoadingStatus GetStatus(const AssetAddress& reference);
  static void AddOnCompleteAction(const AssetAddress& reference, Ref<const Object> owner,
                                  std::function<void(LoadHandle)> listener);

  static std::string GetName(const AssetAddress& reference);
  static void Log(std::string_view message);

 private:
  static LoadHandle Preload(const AssetAddress& reference);
  static void Forget(const AssetAddress& reference);
  static LoadHandle HandleForFetching(const AssetAddress& reference);
};

}  // namespace eggshelf
