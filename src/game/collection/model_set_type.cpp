/*
 * Converts set types to names and back, and leads a reskin to the type it is based on. Names of
 * reskins aren't stored: ToString builds them from the base name, and ParseModelSetType searches
 * through what ToString returns.
 */
#include "game/collection/model_set_type.h"

#include <array>

namespace eggshelf {
namespace {

// Indexed by the enum's number, so the order must match the base types. The static_assert below
// notices a missing or extra name, but not two swapped ones.
constexpr std::array kBaseNames = {"Monsters",
                                   "Fighters",
                                   "Bandits",
                                   "Mages",
                                   "Unknown",
                                   "Heroes",
                                   "Animals",
                                   "Blocks",
                                   "Hipsters",
                                   "Christmas",
                                   "Spirits",
                                   "Dragons",
                                   "Similar",
                                   "Halloween",
                                   "Plants",
                                   "Birthday",
                                   "Robots",
                                   "Woody",
                                   "Swampy",
                                   "Ghosts",
                                   "Eyeballs",
                                   "Cubes",
                                   "MonstersAsPokeball",
                                   "HeroesAsStandart",
                                   "BlocksAsStandart",
                                   "SimilarAsBlocks",
                                   "Roblox",
                                   "Beach",
                                   "NoName",
                                   "Creatures",
                                   "Toys",
                                   "Savage",
                                   "Aliens",
                                   "Antiens",
                                   "Evil",
                                   "Pets"};

constexpr int kFirstReskin = static_cast<int>(ModelSetType::MonstersReskin);
constexpr int kLastReskin = static_cast<int>(ModelSetType::PetsReskin);
static_assert(kBaseNames.size() == kFirstReskin);

}  // namespace

std::string ToString(ModelSetType type) {
  const int number = static_cast<int>(type);
  // Numbers outside the enum come back as digits, such as "71". This check must precede the
  // lookup: BaseTypeOf would turn 71 into 36, one past the last name.
  if (number < 0 || number > kLastReskin) return std::to_string(number);
  const std::string base = kBaseNames[static_cast<size_t>(BaseTypeOf(type))];
  return number < kFirstReskin ? base : base + "Reskin";
}

std::optional<ModelSetType> ParseModelSetType(std::string_view name) {
  for (int number = 0; number <= kLastReskin; ++number) {
    // Compares whole names, case included. Digits that ToString gives for a number outside the
    // enum aren't parsed back.
    if (ToString(ModelSetType{number}) == name) return ModelSetType{number};
  }
  return std::nullopt;
}

ModelSetType BaseTypeOf(ModelSetType type) {
  // With the first reskin at 36, MagesReskin (39) gives 3 and stays Mages, while HeroesReskin (40)
  // gives 4 and moves up to 5, Heroes, to step over Unknown.
  const int reskin = static_cast<int>(type) - kFirstReskin;
  if (reskin < 0) return type;
  // Reskins repeat the base types in order, except that Unknown has none.
  return ModelSetType{reskin < static_cast<int>(ModelSetType::Unknown) ? reskin : reskin + 1};
}

}  // namespace eggshelf
