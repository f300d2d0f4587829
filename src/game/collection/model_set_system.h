#pragma once

#include <memory>

#include "game/collection/model_set_data.h"
#include "game/phases/phase_links_data.h"
#include "game/save/singleton.h"
#include "game/stickers/stickers_collection_data.h"

namespace eggshelf {

/// Holds the collection for the whole run, and loads ahead what the coming levels need of it.
class ModelSetSystem : public Singleton<ModelSetSystem> {
 public:
  ModelSetData modelSetData;
  Template finalScreenShineTemplate;
  StickersCollectionData stickersCollection;
  std::shared_ptr<FoilPhaseLinksData> foilPhaseData;
  std::shared_ptr<CrashPhaseLinksData> crashPhaseData;
  std::shared_ptr<CapsulePhaseLinksData> capsulePhase;

  /// Orders the sets by the remote configuration and brings the save in line; once a run.
  void Initialize();
  void PrepareStickerSet() { stickersCollection.PrepareRawData(); }

  /// Raises an error when there is no such set.
  std::shared_ptr<ModelSet> GetModelSetByType(ModelSetType setType, int shelfId) const;

  /// The eggs and variants of the sets in play, and the progress eggs of the unlocked walls.
  Sequence PreloadEggs();
  Sequence PreloadRooms();
  Sequence PreloadBakedStickers();
  /// Starts on the egg and the variants of the set that the next level unlocks, if any.
  void PreloadNextEgg();
  /// Nothing is left to do: `PreloadNextEgg` has seen to it.
  void LoadNextEgg() const {}
  /// Draws this level's sticker packs into the stash and starts loading their pictures.
  void LoadStickers();

 private:
  void Setup() override;
  void StartLoadingLaterPhases(ModelSetType type);

  bool isSortedFromConfig_ = false;
};

}  // namespace eggshelf
