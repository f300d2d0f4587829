#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "game/flow/command.h"

namespace eggshelf {

class Camera;
class CollectionProgressScreen;
class FinishScreen;
class LinkModel;
class OpenShelfKeeperScreen;
class ParticleSystem;
class ShelfItem;
class ShelvesKeeper;
class ShelvesScreen;
class ShelvesTransitWidget;

/// The end of a level: shows the toy off, carries it to its shelf, saves it, shows how near the
/// next set is, and starts the next level.
class FinishGameCommand : public Component, public IFinishGameCommand {
 public:
  /// Goes to the toy's feet, wherever in its diorama it stands, and carries `finalView` along.
  Ref<Node> viewPivot;
  Ref<Camera> finalView;
  /// Draws the top layer over the interface, as the main camera sees it.
  Ref<Camera> topCamera;
  std::vector<SpritePtr> starSprites;  ///< By fight star.
  float scaleDownPercent = 0.82f;

  void Register() override;
  void Execute() override;
  void Stop() override;

  /// Turns the toy round and round, until told to stop.
  void LaunchRotationModel(bool local);
  void StopRotationModel() { rotateModelTweener_.Kill(); }

 private:
  void LateUpdate() override;

  void PresentToy();
  void LightShine();
  void SetToyOnTop(bool isOnTop);
  void OfferInterstitial(const char* placement, int enableValue, void (FinishGameCommand::*next)());

  void OnFinishScreenOk();
  void GoToShelves();
  Sequence Shelving();
  Sequence ChangingKeeper();
  Sequence UnlockingKeeper(Ref<ShelvesKeeper> keeper);
  void CarryToyToShelf();
  void CelebrateToy();

  void OnShelvesAccept();
  void ShowCollectionProgress();
  void OnCollectionProgressOk();
  void StartNextLevel();
  Sequence Leaving();

  Ref<FinishScreen> finishScreen_;
  Ref<ShelvesScreen> shelvesScreen_;
  Ref<ShelvesTransitWidget> shelvesTransitWidget_;
  Ref<CollectionProgressScreen> collectionProgressScreen_;
  Ref<OpenShelfKeeperScreen> openShelfKeeperScreen_;

  Ref<LinkModel> linkModel_;
  Ref<ShelfItem> targetShelfItem_;
  Ref<ParticleSystem> finalShineFx_;
  Tween rotateModelTweener_;
};

}  // namespace eggshelf
