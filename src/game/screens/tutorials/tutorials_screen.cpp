/*
 * Finds the hint overlays below its node by their class and shows or hides them. The list is
 * gathered once and shared by the lookups, which fill it on first use. HideTutorials walks the
 * list as it stands, so before it is filled there is nothing to hide.
 */
#include "game/screens/tutorials/tutorials_screen.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "game/save/game_stash.h"

namespace eggshelf {

void TutorialsScreen::Hide(bool immediately) {
  if (!immediately) HideTutorials(false);
  FadingScreen::Hide(immediately);
}

void TutorialsScreen::HideTutorials(bool immediately) {
  for (const auto& overlay : tutorialScreens_) overlay->Hide(immediately);
}

void TutorialsScreen::InitializeTutorialScreens() {
  // An empty result is not remembered: with no overlays below the node, each lookup searches the
  // children again.
  if (!tutorialScreens_.empty()) return;
  const auto found = node()->GetAllInChildren<ITutorialScreen>(Inactive::Include);
  tutorialScreens_.assign(found.begin(), found.end());
}

void TutorialsScreen::ShowTutorial(const std::type_info& type, bool immediately) {
  // Comes before the lookup, so with the interface switched off a missing overlay raises no error
  // here. HideTutorial makes no such exception.
  if (GameStash::Get().disableUI) return;
  ITutorialScreen& overlay = Require(type);
  // Also while the host is still fading out, or the new hint would vanish with it.
  Show(true);
  overlay.Show(immediately);
}

void TutorialsScreen::HideTutorial(const std::type_info& type, bool immediately) {
  Require(type).Hide(immediately);
}

ITutorialScreen* TutorialsScreen::GetTutorialScreen(const std::type_info& type) {
  ITutorialScreen* overlay = Find(type);
  if (!overlay) LogError("No such a tutorial in tutorial list");
  return overlay;
}

ITutorialScreen* TutorialsScreen::Find(const std::type_info& type) {
  InitializeTutorialScreens();
  for (ITutorialScreen* overlay : tutorialScreens_) {
    // Compares the exact class, so asking for GestureTutorialScreen does not find a
    // FoilTutorialScreen. This is why hints with no code of their own still need a class each.
    if (overlay && typeid(*overlay) == type) return overlay;
  }
  return nullptr;
}

ITutorialScreen& TutorialsScreen::Require(const std::type_info& type) {
  ITutorialScreen* overlay = Find(type);
  if (!overlay) throw Error("Couldn't find tutorial of this type {}", TypeName(type));
  return *overlay;
}

}  // namespace eggshelf
