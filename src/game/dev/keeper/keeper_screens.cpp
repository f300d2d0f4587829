/*
 * Drives the save keeper's two screens. The creation screen gathers the typed texts, the device
 * data and a fresh id into a container and hands it to the keeper, which adds the values. The
 * selection screen turns a list of containers into entries and shows those that pass the filter.
 * `Setup` has to run before either screen uses `keeper_`.
 */
#include "game/dev/keeper/keeper_screens.h"

#include <fmt/chrono.h>

#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/ui/text_input.h"
#include "game/dev/keeper/save_entry_ui.h"
#include "game/dev/keeper/save_keeper.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  // Only each `x` is replaced; the hyphens, the `4` and the `a` stay, which gives the shape of a
  // version 4 UUID.
  for (char& sign : guid) sign = sign == 'x' ? Random::Pick(kDigits) : sign;
  return guid;
}

}  // namespace

void KeeperScreen::Setup(SaveKeeper* keeper) { keeper_ = keeper; }
void KeeperScreen::Show() { node()->SetActive(true); }
void KeeperScreen::Hide() { node()->SetActive(false); }

void SaveCreationScreen::CreateSave() {
  keeper_->CreateSave({.id = NewGuid(),
                       .device = QuorKit::runtimeInfo().deviceModel,
                       .version = QuorKit::runtimeInfo().version,
                       .label = labelInput->text,
                       .description = descriptionInput->text,
                       .date = GenerateDate()});
  Hide();
}

void SaveCreationScreen::ClearAll() {
  labelInput->text.clear();
  descriptionInput->text.clear();
}

std::string SaveCreationScreen::GenerateDate() {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)));
}

void SaveSelectionScreen::Recreate(const std::vector<SaveContainer>& saves) {
  entries_.clear();
  for (Node* child : entriesDomain->children()) {
    child->SetActive(false);  // Gives up its place in the list at once.
    Destroy(child);
  }
  for (const SaveContainer& save : saves) {
    entries_.push_back(Instantiate(saveEntryTemplate, entriesDomain)->Get<SaveEntryUI>());
    entries_.back()->Setup(save, keeper_);
  }
  Filter(filter_);
}

void SaveSelectionScreen::Filter(const std::string& text) {
  // `Recreate` passes `filter_` itself; assigning a string to itself keeps its value.
  filter_ = text;
  for (SaveEntryUI* entry : entries_) entry->node()->SetActive(entry->InFilter(filter_));
}

}  // namespace eggshelf
