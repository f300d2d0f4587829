/*
 * Answers for a load through the shared `AssetLoad` record, so copies of a handle see the same
 * progress and result.
 */
#include "engine/assets/load_handle.h"

#include "engine/assets/asset_load.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace eggshelf {

bool LoadHandle::IsDone() const { return !load_ || load_->isDone; }

std::string LoadHandle::error() const { return load_ ? load_->error : std::string(); }

void LoadHandle::WaitForCompletion() const {
  if (!IsDone()) Service<AssetLoader>().Finish(load_);
}

void LoadHandle::WhenDone(Ref<const Object> owner, std::function<void(LoadHandle)> listener) const {
  // For a finished load the listener runs before this returns, and the owner plays no part.
  if (IsDone()) return listener(*this);
  load_->OnDone.Subscribe(owner, std::move(listener));
}

std::shared_ptr<const void> LoadHandle::UntypedResult() const {
  if (!load_) throw Error("an empty load handle has no result");
  WaitForCompletion();
  // `isDone` is set after a failure too, so the missing result tells the two apart.
  if (!load_->result) throw Error("{}", load_->error);
  return load_->result;
}

}  // namespace eggshelf
