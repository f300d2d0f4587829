#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "game/save/singleton.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class ChoicePhase;
class ShelfItem;
class TeamCombineScreen;
class TeamContainer;

/// Team building: a trip from the heap of eggs to the shelves, where the player picks the toys
/// that fight. Its node has a `TeamPicker`, and a `TeamContainer` below it.
class TeamCombiner : public Singleton<TeamCombiner> {
 public:
  Template shelfStarTemplate;  ///< Carries a `ShelfItemStar`.
  TutorialHint hint;

  /// Team building, or a fight begun from it, has not closed yet.
  static bool IsInProgress();
  /// It is the screen that the player works with now.
  static bool IsOnScreen();

  TeamContainer& container() const { return *container_; }
  Camera* ViewCamera() const;

  void InitializeChoicePhase(ChoicePhase* choicePhase);
  /// Puts a star on every owned toy of the shelves.
  void GenerateStars();

  void InitializeFightProgress();
  /// Steps on after `delay` seconds; a new row of fights is shown at once.
  void UpdateFightProgress(float delay);

  // Around a fight.
  void ShowTeamEnvironment();
  void HideTeamEnvironment();
  void ImmediateCloseAfterFight() { Close(true); }

 private:
  void Setup() override;
  void PrepareSave();

  void OnCombineTeamButtonClickHandler();
  void ShowShelves();
  /// Opens the shelves of the sets that the player's level has reached, and closes the others.
  void OpenCloseShelves();
  void OnPickShelfItemHandler(ShelfItem* toy);
  void OnChangeContainer(bool isFull);
  void OnFightButtonClickHandler();
  void OnCloseCombineTeamButtonClickHandler();
  void Close(bool immediate);
  void PutShelvesAway();

  bool AimHint();

  Ref<TeamContainer> container_;
  Ref<TeamCombineScreen> teamCombineScreen_;
  Ref<ChoicePhase> choicePhase_;
  bool isInitialized_ = false;  // The spots have their saved toys.
  /// How many levels this run had completed when the shelves were last brought up to date.
  std::optional<int> lastUpdatedSession_;
};

}  // namespace eggshelf
