#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/save/singleton.h"
#include "game/screens/tutorials/tutorial_hint.h"
#include "game/stickers/saved_stickers.h"

namespace eggshelf {

class ChoicePanel;
class DuplicateChoiceScreen;
class LinkModel;
class StickerModel;

/// The choice between a toy that has just been made and the one like it on the shelf. The kept one
/// goes on as the level's toy, with its stickers; the other turns into coins.
class DuplicateSystem : public Singleton<DuplicateSystem> {
 public:
  /// The id of the new toy's card.
  static constexpr int kNewToyPanel = 1;

  Event<> OnAfterRecycling;

  /// Carries a `BakedSticker`.
  Template stickerTemplate;
  Template recycleFx;
  // How the recycled toy dissolves.
  std::string dissolveShader = "Dissolve";
  TexturePtr noiseTex;  ///< Optional.
  float edge = 0.1f;
  Color edgeColour1 = kWhite;
  Color edgeColour2 = kWhite;
  float dissolveDuration = 0.4f;
  // From a toy to the marker, and to the sum that it earns.
  Vec3 selectPanelOffset = kUp * 0.3f;
  Vec3 recyclePanelOffset = kDown * 0.3f;
  int recycleMoney = 100;
  TutorialHint hint;

  /// Starts a choice. Gives a second copy of the level's toy, in the same place, that wears the
  /// stickers of the owned one.
  StickerModel* Duplicate(StickerModel* stickerModel);
  /// Drops a choice that has not run to its end.
  void Cancel();

  /// Forgets these records, and the files of their meshes.
  static void ClearStickers(const SavedStickers& stickersToClear);
  Sequence RecyclingModel(Ref<StickerModel> modelToRecycle);
  void Recycle(LinkModel* linkModel, bool spawanMoney);
  /// The point of the canvas at which the toy, moved by the offset, is seen.
  static Vec3 GetScreenPositionOf(const Node* modelTransform, Vec3 offset);

 private:
  void Setup() override;
  void Enabled() override;
  void Disabled() override;

  void OnPanelChooseHandler(ChoicePanel* panel);
  void OnOkButtonClickHandler();
  void KeepStickersOf(bool newToy);
  void PayFor(const Node* toy) const;

  Ref<DuplicateChoiceScreen> duplicateScreen_;
  Ref<StickerModel> pickedModel_, originalStickerModel_, duplicateStickerModel_;
  SavedStickers savedOriginalStickers_, savedDuplicateStickers_;
  SequenceHandle recycling_;
  bool isRecycled_ = false;
};

}  // namespace eggshelf
