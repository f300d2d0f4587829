#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "game/flow/level_phase.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class LinkModel;
class ParticleSystem;
class Sticker;
class StickerContainerWidget;
class StickerModel;
class StickerPhaseScreen;
class UIStickerImage;

/// The step in which the player drags stickers from the tray onto the assembled toy. It ends with
/// the tray's last sticker, or with the button that the first one brings.
class StickerPhase : public Component, public ILevelPhase {
 public:
  Ref<Camera> phaseView;
  Template stickerTemplate;                      ///< Carries a `Sticker`.
  LayerMask layerMask = MaskOf(Layer::Default);  ///< Where a release sticks.
  /// How far a sticker turns from the surface to the player, from 0 to 1. A small bump under its
  /// middle would otherwise stand it on edge.
  float facing = 0.6f;
  Ref<ParticleSystem> stickedFx;
  std::vector<Ref<ParticleSystem>> completeFxes;
  int stickersToOpenButton = 1;
  TutorialHint hint;

  /// Without a stashed toy it takes the one among its own children.
  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

  void ShowDelayTutorial() { hint.ShowDelayTutorial(); }
  void StopShakeScroll();

  StickerModel* stickerModel() const { return stickerModel_; }
  bool IsCompleted() const { return isCompleted_; }

 private:
  void Enabled() override;
  void Disabled() override;

  void TakeToy();
  void FillTray();
  void CreateSticker();

  void OnPick(UIStickerImage* picture);
  void OnHold();
  void OnRelease();
  void Stick(Vec3 point);
  void LetGoOfPicture();

  void ShakeScroll(float delay);
  Sequence ShakingScroll(float delay);

  void Complete();
  void ReportLockedSticker() const;
  void ClearHandlers();
  Sequence Celebrating();

  Ref<StickerContainerWidget> tray_;
  Ref<StickerPhaseScreen> phaseScreen_;
  Ref<LinkModel> linkModel_;
  Ref<StickerModel> stickerModel_;
  Ref<Sticker> activeSticker_;
  Ref<UIStickerImage> activeUIStickerImage_;
  Ray ray_;  // The last one under the dragged picture.
  SequenceHandle shake_;
  int stickerId_ = 0;
  bool isUiStickerShow_ = false;  // The dragged picture is beside the toy.
  bool isButtonOpened_ = false;
  bool isShakeScrollShowed_ = false;
  bool isDuplicate_ = false;
  bool isCompleted_ = false;
};

}  // namespace eggshelf
