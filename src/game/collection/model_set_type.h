#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eggshelf {

/// Identifies a set of toys. The save holds these as numbers, so their order never changes.
enum class ModelSetType {
  Monsters,
  Fighters,
  Bandits,
  Mages,
  Unknown,  ///< No set.
  Heroes,
  Animals,
  Blocks,
  Hipsters,
  Christmas,
  Spirits,
  Dragons,
  Similar,
  Halloween,
  Plants,
  Birthday,
  Robots,
  Woody,
  Swampy,
  Ghosts,
  Eyeballs,
  Cubes,
  MonstersAsPokeball,
  HeroesAsStandart,
  BlocksAsStandart,
  SimilarAsBlocks,
  Roblox,
  Beach,
  NoName,
  Creatures,
  Toys,
  Savage,
  Aliens,
  Antiens,
  Evil,
  Pets,
  MonstersReskin,
  FightersReskin,
  BanditsReskin,
  MagesReskin,
  HeroesReskin,
  AnimalsReskin,
  BlocksReskin,
  HipstersReskin,
  ChristmasReskin,
  SpiritsReskin,
  DragonsReskin,
  SimilarReskin,
  HalloweenReskin,
  PlantsReskin,
  BirthdayReskin,
  RobotsReskin,
  WoodyReskin,
  SwampyReskin,
  GhostsReskin,
  EyeballsReskin,
  CubesReskin,
  MonstersAsPokeballReskin,
  HeroesAsStandartReskin,
  BlocksAsStandartReskin,
  SimilarAsBlocksReskin,
  RobloxReskin,
  BeachReskin,
  NoNameReskin,
  CreaturesReskin,
  ToysReskin,
  SavageReskin,
  AliensReskin,
  AntiensReskin,
  EvilReskin,
  PetsReskin,
};

/// The name of the value, as analytics and flow tags use it.
std::string ToString(ModelSetType type);
std::optional<ModelSetType> ParseModelSetType(std::string_view name);

/// The type that a reskin dresses up; any other type is its own base.
ModelSetType BaseTypeOf(ModelSetType type);

}  // namespace eggshelf
