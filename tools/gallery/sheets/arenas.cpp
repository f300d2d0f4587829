// Every arena, with the boss fight that is held in it.
#include "content/fights/fights_scene.h"
#include "content/game_scene.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/camera/eye.h"
#include "game/collection/model_set_system.h"
#include "game/fights/fight_creator.h"
#include "game/fights/fight_roster.h"

namespace eggshelf {
namespace {

// Frames that run once the staging is over and before the picture: seven of 0.1 s, so 0.7 s of
// world time for movements still under way.
constexpr int kSettlingFrames = 7;
constexpr float kStep = 0.1f;

// The position counts through the list of sets from 0 and has to lie within it.
ModelInfos ToysOfSet(int position) {
  return ModelSetSystem::Instance().modelSetData.modelSetList.at(position)->modelInfos;
}

Sequence Staging(FightData* data, int arena, Ref<Node> stage) {
  // Levels count from 0, and the boss holds the last one of an arena's run. If
  // changeLocationLevels were 5, arena 0 would get level 4 and arena 1 level 9.
  const int bossFight = (arena + 1) * data->changeLocationLevels - 1;
  // Arena n takes sets 2n and 2n + 1, so arena 3 pits set 6 against set 7. The list needs two sets
  // for each arena.
  const ModelInfos own = ToysOfSet(2 * arena);
  const ModelInfos rivals = ToysOfSet(2 * arena + 1);
  // Both sets of models and the location are awaited first, because the code below uses
  // loadedLocation and sets up the teams without waiting.
  co_await LoadModels(own);
  co_await LoadModels(rivals);
  co_await data->LoadLocationForLevel(bossFight);
  Instantiate(*data->loadedLocation, stage);

  FightTeam* team = Instantiate(FightTeamTemplate(Side::Own), stage)->Get<FightTeam>();
  team->InitializeTeam(own, data->stars, data->playerStarsData);
  for (FightSpot* spot : team->FightSpots()) spot->HighlightAsUseable();
  team = Instantiate(FightTeamTemplate(Side::Rival), stage)->Get<FightTeam>();
  team->InitializeTeam(rivals, data->stars, data->GetFightLevel(bossFight));
  team->FightSpots().front()->HighlightAsTarget();
  team->FightSpots().front()->CheckForFutureHP(data->playerStarsData.starDatas.front().damage);
}

}  // namespace

void DrawArenas(Gallery& gallery) {
  Instantiate({"Arenas", BuildIdleGame});
  FightCreator& creator = FightCreator::Instance();
  Eye::Instance().DoCamera(creator.view, 0, Ease::Linear, true);
  const int arenas = std::ssize(creator.fightData.fightLocations);
  ContactSheet sheet(arenas, {540, 960});
  for (int arena = 0; arena < arenas; ++arena) {
    const Ref<Node> stage = creator.node()->AddChild("Fight");
    // The staging is a sequence, so it gets on while the loop below runs frames; a picture taken
    // at once could show a half-built fight.
    const SequenceHandle staging = creator.StartSequence(Staging(&creator.fightData, arena, stage));
    while (staging.IsRunning()) World::Current().RunFrame(kStep);
    for (int frame = 0; frame < kSettlingFrames; ++frame) World::Current().RunFrame(kStep);
    sheet.AddScreen();
    // All arenas share one world, so this one has to go before the next is built in it.
    Destroy(stage);
  }
  sheet.Save(gallery, "arenas");
}

}  // namespace eggshelf
