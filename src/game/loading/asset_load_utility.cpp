/*
 * Keeps one load handle for each asset key in a shared table. Preload fills the table, and the
 * other methods look their handle up in it through FindHandle. A failed load keeps its entry and
 * its error, so a further Preload returns that same handle until Forget has removed it.
 */
#include "game/loading/asset_load_utility.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/loading/asset_name_catalog.h"

namespace eggshelf {
namespace {

constexpr char kTag[] = "[Assets] ";
// Indexed by the value of LoadingStatus, so the order must follow that enum: Completed is 2 and
// picks the third name.
constexpr const char* kStatusNames[] = {"LoadingInProgress", "FailedToLoad", "Completed"};

// It is an Object so that it can be the owner of the listener that Preload attaches.
struct LoadingTable : Object {
  std::unordered_map<std::string, LoadHandle> handles;
};

// The pointer survives later insertions, because unordered_map does not move its elements, but not
// the removal of its key by Forget. Even a mere question such as IsLoaded passes the reference to
// ClaimName first.
const LoadHandle* FindHandle(const AssetAddress& reference) {
  Service<AssetLoader>().ClaimName(reference);
  const auto& handles = Service<LoadingTable>().handles;
  const auto found = handles.find(reference.key());
  return found == handles.end() ? nullptr : &found->second;
}

LoadHandle RequireHandle(const AssetAddress& reference) {
  if (const LoadHandle* handle = FindHandle(reference)) return *handle;
  throw Error("the asset \"{}\" was not preloaded", reference.key());
}

}  // namespace

LoadHandle AssetLoadUtility::Preload(const AssetAddress& reference) {
  if (const LoadHandle* handle = FindHandle(reference)) return *handle;
  Log("Loading asset: " + GetName(reference));
  LoadingTable& table = Service<LoadingTable>();
  // The right side of an assignment is evaluated first, so if LoadAsset throws, no empty entry
  // stays behind in the table. The entry exists before the listener is attached.
  const LoadHandle handle = table.handles[reference.key()] = LoadAsset(reference);
  handle.WhenDone(&table, [](LoadHandle done) {
    if (!done.error().empty()) LogError("{}{}", kTag, done.error());
  });
  return handle;
}

void AssetLoadUtility::Forget(const AssetAddress& reference) {
  // A key that is not in the table is no error. ReloadPreloadedAsset needs this step, since
  // Preload would otherwise hand back the earlier load.
  Service<LoadingTable>().handles.erase(reference.key());
}

LoadHandle AssetLoadUtility::HandleForFetching(const AssetAddress& reference) {
  const std::string name = GetName(reference);
  const LoadHandle* handle = FindHandle(reference);
  if (!handle) {
    LogWarning("{}Asset {} was not preloaded. Loading sync", kTag, name);
    // The new handle is returned as it is, finished or not; the wait comes when GetPreloadedAsset
    // asks it for the result.
    return Preload(reference);
  }
  // GetStatus cannot raise its error here, as the key has just been found.
  Log(fmt::format("Getting resources from asset: {}, loading status: {}", name,
                  kStatusNames[static_cast<int>(GetStatus(reference))]));
  if (!handle->IsDone()) LogWarning("{}Waiting for {}, guid: {}", kTag, name, reference.key());
  return *handle;
}

bool AssetLoadUtility::IsLoaded(const AssetAddress& reference) {
  const LoadHandle* handle = FindHandle(reference);
  return handle && handle->IsDone();
}

AssetLoadUtility::LoadingStatus AssetLoadUtility::GetStatus(const AssetAddress& reference) {
  const LoadHandle handle = RequireHandle(reference);
  // Must come before the look at the error: an empty error means success only once the load is
  // done.
  if (!handle.IsDone()) return LoadingStatus::LoadingInProgress;
  return handle.error().empty() ? LoadingStatus::Completed : LoadingStatus::FailedToLoad;
}

void AssetLoadUtility::AddOnCompleteAction(const AssetAddress& reference, Ref<const Object> owner,
                                           std::function<void(LoadHandle)> listener) {
  RequireHandle(reference).WhenDone(owner, std::move(listener));
}

std::string AssetLoadUtility::GetName(const AssetAddress& reference) {
  return AssetNameCatalog::GetNameFromGUID(reference.key());
}

// The qualified name is needed, since a plain Log would find this method itself. The message goes
// in as an argument, so braces in an asset's name are not read as a format.
void AssetLoadUtility::Log(std::string_view message) { eggshelf::Log("{}{}", kTag, message); }

}  // namespace eggshelf
