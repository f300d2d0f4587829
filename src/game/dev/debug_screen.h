#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace eggshelf {

class Button;
class DebugCollectionToggle;
class TextInput;
class Toggle;
struct GameStash;

/// The cheat screen: the stash's switches, a choice of open sets, and a jump past whole shelves.
/// The last two restart the game.
class DebugScreen : public Component {
 public:
  /// A toggle, and the switch of the stash that it sets.
  struct Switch {
    Ref<Toggle> toggle;
    bool GameStash::*value = nullptr;
  };

  std::vector<Switch> switches;
  Template toggleTemplate;  ///< Its root holds a `DebugCollectionToggle`.
  Ref<Node> togglesSpot;
  Ref<Button> accepButton;
  Ref<Button> openShelvesAcceptButton;
  Ref<TextInput> shelvesCountToOpenField;

  void Show();
  void Hide();
  /// One toggle for each set of the collection, less those that further walls repeat.
  void InitializeToggles();
  void UpdateToggleState();
  void OpenSaveKeeper();

 private:
  void Created() override;
  void OnAcceptButtonClickHandler();
  void OnAcceptToOpenShelves();
  void Restart();

  std::vector<Ref<DebugCollectionToggle>> toggles_;
};

/// The button on its node opens the cheat screen or, with `hideButton`, closes it. It is there
/// only in a development run.
class DebugCallButton : public Component {
 public:
  Ref<DebugScreen> debugScreen;
  bool hideButton = false;

  void OnClickHandler();

 private:
  void Created() override;
};

}  // namespace eggshelf
