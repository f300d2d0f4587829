/*
 * Pops the pieces of a shelf's decoration up and shrinks them away. Both ways end in a rest state
 * of full scale, with the node active or not.
 */
#include "game/shelves/shelf_environment.h"

namespace eggshelf {

void ShelfEnvironmentItemScale::Show(bool immediate) {
  // Stops a running Hide, whose end would deactivate the piece, and activates the node before it
  // grows from 0.
  Rest(true);
  if (immediate) return;
  node()->SetLocalScale(0);
  tween::Scale(node(), 1.1f, 0.2f).Delay(delayToShowUp).OnComplete(this, [this] {
    if (useSpawnFx && spawnFx) Instantiate(spawnFx, Pose{node()->position(), kNoRotation});
    tween::Scale(node(), 1, 0.1f);
  });
}

void ShelfEnvironmentItemScale::Hide(bool immediate) {
  if (immediate) return Rest(false);
  tween::KillAll(node());
  tween::Scale(node(), 0, 0.3f).OnComplete(this, [this] { Rest(false); });
}

void ShelfEnvironmentItemScale::Rest(bool isShown) {
  tween::KillAll(node());
  node()->SetLocalScale(1);
  node()->SetActive(isShown);
}

void ShelfEnvironment::Show(bool immediate) {
  for (IShelfEnvironmentItem* item : Items()) item->Show(immediate);
}

void ShelfEnvironment::Hide(bool immediate) {
  for (IShelfEnvironmentItem* item : Items()) item->Hide(immediate);
}

std::vector<IShelfEnvironmentItem*> ShelfEnvironment::Items() const {
  // Hidden pieces are inactive, and Show could not find them otherwise.
  return node()->GetAllInChildren<IShelfEnvironmentItem>(Inactive::Include);
}

}  // namespace eggshelf
