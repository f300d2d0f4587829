/*
 * Joins the screens, the provider and the snapshot files. The provider collects or puts back the
 * values, the files hold them, and each creation or removal reads the whole folder again to
 * refresh the list.
 */
#include "game/dev/keeper/save_keeper.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/dev/keeper/keeper_screens.h"
#include "game/dev/keeper/snapshot_files.h"

namespace eggshelf {

SaveKeeper& SaveKeeper::Instance() {
  Source& source = Service<Source>();
  if (!source.instance) {
    // Tested only when there is no instance, so a keeper already made needs no template.
    if (!source.look) throw Error("the save keeper exists only in a development run");
    Node* root = Instantiate(source.look);
    root->SetActive(false);
    Scene::Current().KeepOnReload(root);
    source.instance = root->Get<SaveKeeper>();
  }
  return *source.instance;
}

void SaveKeeper::Show() {
  node()->SetActive(true);
  selectionScreen->Show();
  List();
}

void SaveKeeper::Hide() { node()->SetActive(false); }

void SaveKeeper::List() { selectionScreen->Recreate(ReadSnapshots()); }

void SaveKeeper::CreateSave(SaveContainer snapshot) {
  // Replaces whatever values the caller put in.
  snapshot.values = provider_.CreateSave();
  WriteSnapshot(snapshot);
  List();
}

void SaveKeeper::RemoveSave(const SaveContainer& snapshot) {
  RemoveSnapshot(snapshot);
  List();
}

// The handler covers the whole body but catches only `Error`; other exceptions reach the caller.
bool SaveKeeper::RestoreSave(const SaveContainer& snapshot) try {
  provider_.RestoreSave(snapshot.values);
  return true;
} catch (const Error& error) {
  LogError("The snapshot '{}' was not restored: {}", snapshot.label, error.what());
  return false;
}

}  // namespace eggshelf
