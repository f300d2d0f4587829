/*
 * Shows one snapshot as five labels, matches them against a filter, and hands its own copy of the
 * container to the keeper for removal or restoring.
 */
#include "game/dev/keeper/save_entry_ui.h"

#include <cctype>

#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/dev/keeper/save_keeper.h"

namespace eggshelf {

bool ContainsExt::ContainsUniform(std::string_view source, std::string_view part) {
  // The parameter is unsigned because `std::tolower` is undefined for the negative values that
  // bytes above 127 have where `char` is signed.
  const auto lower = [](unsigned char sign) { return std::tolower(sign); };
  return part.empty() || !std::ranges::search(source, part, {}, lower, lower).empty();
}

void SaveEntryUI::Setup(const SaveContainer& container, SaveKeeper* keeper) {
  saveData_ = container;
  keeper_ = keeper;
  label->text = container.label;
  version->text = "Version: " + container.version;
  device->text = "Device: " + container.device;
  description->text = container.description;
  date->text = "Date: " + container.date;
}

bool SaveEntryUI::InFilter(const std::string& filter) const {
  // A filter of blanks alone passes every entry; any other is matched as typed, spaces included.
  if (filter.find_first_not_of(" \t\r\n") == std::string::npos) return true;
  // The prefixes are searched too, so "device" matches every entry that has been set up.
  return std::ranges::any_of(
      std::array{label, version, device, description, date},
      [&](Text* shown) { return ContainsExt::ContainsUniform(shown->text, filter); });
}

void SaveEntryUI::Remove() { keeper_->RemoveSave(saveData_); }

void SaveEntryUI::Restore() {
  if (keeper_->RestoreSave(saveData_)) Service<Application>().Quit();
}

}  // namespace eggshelf
