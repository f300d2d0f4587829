#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/dev/keeper/save_provider.h"

namespace eggshelf {

class SaveSelectionScreen;

/// Takes labelled snapshots of the player's progress and puts them back.
class SaveKeeper : public Component {
 public:
  /// The world's keeper, and the template that the content supplies for it.
  struct Source {
    Template look;
    Ref<SaveKeeper> instance;
  };

  /// Made on first use, hidden; it outlives every reload.
  static SaveKeeper& Instance();

  Ref<SaveSelectionScreen> selectionScreen;

  void Show();
  void Hide();
  /// Fills the snapshot with the progress as it stands, and stores it.
  void CreateSave(SaveContainer snapshot);
  void RemoveSave(const SaveContainer& snapshot);
  /// False, with a logged error and nothing changed, when the snapshot is unusable.
  bool RestoreSave(const SaveContainer& snapshot);

 private:
  void List();

  ZandleSaveProvider provider_;
};

}  // namespace eggshelf
