/*
 * Wraps the hosted variant's life cycle in loading and reporting. The next egg is preloaded after
 * the host's setup, and the level and its first chunk are reported once the variant has been told
 * to play. At the end, stickers and the shelf view are requested before the chunk is closed and
 * the host ends. Loading is skipped where Find gives no system.
 */
#include "game/phases/foil/foil_phase.h"

#include "engine/core/log.h"
#include "game/collection/model_set_system.h"
#include "game/save/player_data.h"
#include "game/shelves/set_room_creator.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void FoilPhase::Initialize(const LevelPhase& levelPhase) {
  VariantHost::Initialize(levelPhase);
  if (auto* sets = ModelSetSystem::Find()) sets->PreloadNextEgg();
}

void FoilPhase::Play() {
  constexpr int kChunkNumber = 1;
  VariantHost::Play();
  const std::string setName = ToString(SetType());
  const int level = PlayerData::Instance().globalLevel.Value;
  QuorKit::trackLevelStarted(setName, level);
  Log("level started {}, {}", setName, level);
  QuorKit::trackChunkStarted("Foil", kChunkNumber);
  Log("foil chunk start");
}

void FoilPhase::End() {
  auto* sets = ModelSetSystem::Find();
  if (sets && QuorKit::gameConfig().scrollStickers == 1) sets->LoadStickers();
  if (auto* rooms = SetRoomCreator::Find()) rooms->LoadActiveViewShelfObject();
  QuorKit::trackChunkCompleted();
  Log("close chunk");
  VariantHost::End();
}

}  // namespace eggshelf
