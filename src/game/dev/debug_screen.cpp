/*
 * Lets a developer change switches in GameStash, choose which sets are open, or jump ahead by a
 * number of completed shelves. Both accept handlers check their input first, change the
 * collection, and end in Restart, which unlocks the walls and reloads the scene. The set toggles
 * are built anew on each Show.
 */
#include "game/dev/debug_screen.h"

#include <charconv>
#include <ranges>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "game/collection/model_set_system.h"
#include "game/collection/save_mender.h"
#include "game/dev/debug_collection_toggle.h"
#include "game/dev/keeper/save_keeper.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"

namespace eggshelf {
namespace {

ModelSetData& Collection() { return ModelSetSystem::Instance().modelSetData; }

}  // namespace

void DebugScreen::Created() {
  accepButton->OnClick.Subscribe(this, &DebugScreen::OnAcceptButtonClickHandler);
  openShelvesAcceptButton->OnClick.Subscribe(this, &DebugScreen::OnAcceptToOpenShelves);
  for (const Switch& bound : switches) {
    // The handler captures the member pointer by value, so it doesn't depend on the loop's `bound`
    // reference later.
    bound.toggle->OnValueChanged.Subscribe(
        this, [value = bound.value](bool on) { GameStash::Get().*value = on; });
  }
}

void DebugScreen::Show() {
  node()->SetActive(true);
  UpdateToggleState();
  InitializeToggles();
}

void DebugScreen::Hide() { node()->SetActive(false); }

void DebugScreen::OpenSaveKeeper() { SaveKeeper::Instance().Show(); }

void DebugScreen::UpdateToggleState() {
  for (const Switch& bound : switches) bound.toggle->SetOn(GameStash::Get().*bound.value);
}

void DebugScreen::InitializeToggles() {
  for (DebugCollectionToggle* old : std::exchange(toggles_, {})) {
    old->node()->SetActive(false);  // Gives up its place in the list at once.
    Destroy(old->node());
  }
  // A repeated set must stay where it is: only its own wall has its shelf.
  for (const auto& set :
       Collection().modelSetList | std::views::take(ModelSetData::DefaultSetsCount)) {
    toggles_.push_back(Instantiate(toggleTemplate, togglesSpot)->Get<DebugCollectionToggle>());
    toggles_.back()->Initilalize(set);
  }
}

void DebugScreen::OnAcceptButtonClickHandler() {
  // none_of is true for an empty list, so the first test keeps a screen without toggles from being
  // refused.
  if (!toggles_.empty() && std::ranges::none_of(toggles_, &DebugCollectionToggle::IsOn)) {
    return LogError("With every set closed there would be no egg to choose");
  }
  for (DebugCollectionToggle* toggle : toggles_) {
    toggle->IsOn() ? toggle->OpenSet() : toggle->CloseSet();
  }
  // Brings the opened sets to the front, where UnlockWallsOfReachableSets expects them when it
  // turns their number into walls.
  Collection().SortByAchiveLevel();
  // With this left on, UpdateForRandomFlow could deal out the levels by position again and undo
  // the choice.
  GameStash::Get().useRemote = false;
  Restart();
}

void DebugScreen::OnAcceptToOpenShelves() {
  const std::string_view text = shelvesCountToOpenField->text;
  const size_t most = Collection().modelSetList.size();
  size_t count = 0;
  // Parsing into an unsigned type refuses a minus sign, and the comparison with the end refuses
  // "12a". The upper limit also keeps the later cast to int within the range that CompleteShelves
  // accepts.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  if (error != std::errc() || end != text.end() || count > most) {
    return LogError("'{}' is not a number of shelves from 0 to {}", text, most);
  }
  // After a jump backwards, old records would say that the later sets have no eggs left.
  PlayerData::Instance().savedModelSets.Dispose();
  // Must follow the dropping of the old records, since its last step works out progress for the
  // completed sets anew.
  Collection().CompleteShelves(static_cast<int>(count));
  Restart();
}

void DebugScreen::Restart() {
  // Done before the reload, so that the scene starts with these walls already in the save.
  UnlockWallsOfReachableSets(Collection());
  Hide();
  Scene::Current().Reload();
}

void DebugCallButton::Created() {
  node()->Get<Button>()->OnClick.Subscribe(this, &DebugCallButton::OnClickHandler);
  if (!Service<Application>().isDevelopmentRun) node()->SetActive(false);
}

void DebugCallButton::OnClickHandler() { hideButton ? debugScreen->Hide() : debugScreen->Show(); }

}  // namespace eggshelf
