/*
 * Turns the ladder's JSON into the FightData that the arena plays from: star values, arenas,
 * fights and the two teams. Arenas and teams go in as templates, so their nodes are made only when
 * one is instantiated. Keys are read with at(), which throws when one is missing, so an incomplete
 * ladder fails here and not in the middle of a fight.
 */
#include "content/fights/ladder.h"

#include <nlohmann/json.hpp>

#include "content/fights/fights_scene.h"
#include "content/models/model_nodes.h"
#include "content/models/part_motion.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "game/fights/fight_location.h"

namespace eggshelf {
namespace {

using nlohmann::json;

AssetRef<Template> ArenaTemplate(const std::string& name) {
  const std::string key = "fights/arenas#" + name;
  // Holds its own copy of the key, because the template runs long after this function has
  // returned.
  const auto build = [key](Node* root) {
    root->Add<FightLocation>();
    AddPartMotions(AddModel(root, key, {.castsShadows = false}), *Asset<Model>(key));
    // The arrow's tip slides over this, wherever on the screen the finger is.
    Node* floor = root->AddChild("Floor");
    floor->layer = kFightLayer;
    floor->Add<BoxCollider>([](BoxCollider& box) {
      box.isTrigger = true;
      box.size = {40, 0.1f, 80};
    });
  };
  return {Template{"Arena_" + name, build}, {key}};
}

FightLevel ReadFight(const json& fight) {
  FightLevel level{.moneyReward = fight.at("coins"), .fighterDatas = {}};
  for (const json& rival : fight.at("rivals")) {
    // A rival is an array of star level and two star data values; a fourth value makes it a boss
    // and is its scale. So [2, 5, 1] is a plain rival at scale 1, and [2, 5, 1, 1.6] a boss at
    // 1.6.
    const bool isBoss = rival.size() > 3;
    level.fighterDatas.push_back({.starLevel = rival.at(0),
                                  .starData = {rival.at(1), rival.at(2)},
                                  .isBoss = isBoss,
                                  .scaleMultiplier = isBoss ? rival.at(3).get<float>() : 1});
    // One boss among the rivals is enough to make it a boss fight.
    level.isBoss |= isBoss;
  }
  return level;
}

}  // namespace

std::vector<SpritePtr> FightStarSprites() {
  std::vector<SpritePtr> sprites;
  for (const std::string& rank : AssetNames("art/fight_stars")) {
    sprites.push_back(Asset<Sprite>("art/fight_stars#" + rank));
  }
  return sprites;
}

FightData BuildFightData() {
  const json ladder = json::parse(*Asset<std::string>("fights/ladder"));
  FightData data;
  data.changeLocationLevels = ladder.at("fightsPerArena");
  data.repeatStartIndex = ladder.at("repeatFrom");
  data.stars = FightStarSprites();
  for (const json& star : ladder.at("stars")) {
    data.playerStarsData.starDatas.push_back({star.at(0), star.at(1)});
  }
  for (const json& arena : ladder.at("arenas")) data.fightLocations.push_back(ArenaTemplate(arena));
  for (const json& fight : ladder.at("fights")) data.fightLevels.push_back(ReadFight(fight));
  // The order counts: the player's own team is at index 0, the rivals at 1.
  for (const Side side : {Side::Own, Side::Rival}) {
    data.teams.push_back({FightTeamTemplate(side), {"fights/props"}});
  }
  return data;
}

}  // namespace eggshelf
