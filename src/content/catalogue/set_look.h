// What content is told about a set or a wall in order to draw it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/collection/model_set_type.h"

namespace eggshelf {

inline constexpr Color kMilkChocolate = Rgb(0x7d3f1e);

struct Palette {
  Color main = kWhite;
  Color second = kWhite;
  Color accent = kWhite;
  Color backdrop = kWhite;  ///< Light and calm.
};

struct ToyLook {
  std::string name;   ///< Unique among all toys; its template and its nodes bear it.
  std::string model;  ///< The key of its baked model.
  int fightStar = 1;
};

struct SetLook {
  ModelSetType type = ModelSetType::Unknown;
  std::string name;  ///< As the player sees it.
  Palette palette;
  // What its wrapper shows: a file of art/prints, and a picture of art/emblems.
  std::string print = "waves";
  std::string emblem = "star";
  Color chocolate = kMilkChocolate;
  std::vector<ToyLook> toys;  ///< The last is the epic one.
  // The names of the variants that its eggs play.
  std::string foil;
  std::string crash;
  std::string capsule;
};

struct WallLook {
  std::string name;
  Color missingToy = kWhite;  ///< Of the silhouettes on its shelves.
};

}  // namespace eggshelf
