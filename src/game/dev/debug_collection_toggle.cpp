/*
 * Shows whether a set is unlocked at the player's level and opens it as soon as the toggle is
 * switched on; switching off changes nothing until CloseSet is called.
 */
#include "game/dev/debug_collection_toggle.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/collection/model_set.h"
#include "game/save/player_data.h"

namespace eggshelf {
namespace {

constexpr int kOpenLevel = 1;
constexpr int kClosedLevel = 100;

}  // namespace

void DebugCollectionToggle::Created() {
  toggle->OnValueChanged.Subscribe(this, [this](bool on) {
    if (on) OpenSet();
  });
}

void DebugCollectionToggle::Initilalize(std::shared_ptr<ModelSet> set) {
  label->text = ToString(set->setType);
  // Set without notifying, because the handler would call OpenSet before modelSet is assigned
  // below.
  toggle->SetOnWithoutNotify(PlayerData::Instance().level >= set->achieveLevel);
  modelSet = std::move(set);
}

bool DebugCollectionToggle::IsOn() const { return toggle->isOn(); }
void DebugCollectionToggle::OpenSet() { modelSet->achieveLevel = kOpenLevel; }
void DebugCollectionToggle::CloseSet() { modelSet->achieveLevel = kClosedLevel; }

}  // namespace eggshelf
