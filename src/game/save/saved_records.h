#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/collection/model_set_type.h"

/// The records of the save. The game names them through PlayerData, as `PlayerData::NewItem`;
/// saved_json.cpp lists the members that are stored.
namespace eggshelf::saved {

/// A toy that the player owns.
struct NewItem {
  std::string name;
  bool isNew = false;
  ModelSetType setType{};
  int locationSpot = 0;
  int shelfId = 0;

  NewItem() = default;
  NewItem(std::string toyName, bool isNewToy, ModelSetType type, int shelf)
      : name(std::move(toyName)), isNew(isNewToy), setType(type), shelfId(shelf) {}
};

/// A sticker on an owned toy; its pose is relative to the toy's body.
struct SavedSticker {
  std::string modelName;
  std::string stickerName;
  int shelfId = 0;
  Vec3 localPosition{0.f};
  Quat localRotation{1.f, 0.f, 0.f, 0.f};
  Vec3 stickerAngleOffset{0.f};  ///< Of the scalable point, in degrees.
  Vec3 localScale{0.f};          ///< Of the scalable point.
  Vec3 mainLocalScale{0.f};
  int stickerMeshIndex = 0;
  Vec2 flipBookScale{0.f};
  float flipBookSpeed = 0.f;
  float flipBookTextureScale = 0.f;
  std::string sdfTextureName;  ///< Empty for a sticker without glitter.
  bool isDuplicate = false;    ///< On the second copy of a toy.

  bool operator==(const SavedSticker&) const = default;
};

/// An unlocked wall of shelves, by the name of its object.
struct SavedShelfKeeper {
  std::string name;
};

/// How far the player is through one set.
struct SavedModelSet {
  ModelSetType setType{};
  int shelfId = 0;
  int modelId = 0;  ///< Eggs opened so far, the wheel's included.
  std::vector<std::string> rewardedModels;
  int countOfSavedRewardModels = 0;

  SavedModelSet() = default;
  SavedModelSet(ModelSetType type, int shelf) : setType(type), shelfId(shelf) {}

  /// The position of the next toy in the set's level order.
  int ModelId() const { return modelId - countOfSavedRewardModels; }
  void UpdateModelId(int id) { modelId = id; }
  void IncreaseModelId() { ++modelId; }
  void IncreaseCountOfSavedRewardModels() { ++countOfSavedRewardModels; }
  void AddRewardedModel(const std::string& name);
};

/// Which hints have been shown.
struct Tutorial {
  bool chooseEggShowed = false;
  bool foilEggShowed = false;
  bool crashEggShowed = false;
  bool openCapsuleShowed = false;
  bool linkModelShowed = false;
  bool stickModelShowed = false;
  bool dragonFoilShowed = false;
  bool pokeballFoilShowed = false;
  bool lozaFoilShowed = false;
  bool frescaFoilShowed = false;
  bool roboFoilShowed = false;
  bool lightningCrashShowed = false;
  bool blastersCrashShowed = false;
  bool frogsCrashShowed = false;
  bool tntCrashShowed = false;
  bool hooverCrashShowed = false;
  bool locationDragShowed = false;
  bool physalisHoldShowed = false;
  bool fortuneWheelShowed = false;
  bool chooseDuplicateShowed = false;
  bool tapTeamShowed = false;
  bool teamCombineShowed = false;
  bool dragFightShowed = false;
};

struct Settings {
  bool isSoundEnable = true;
  bool isMusicEnable = true;
  bool isVibrationEnable = false;
};

/// One place in the fight team.
struct TeamMember {
  std::string memberName;
  int shelfId = 0;

  bool IsFree() const { return memberName.empty(); }
  void Free() { memberName.clear(); }
};

struct FightLevel {
  int id = 0;                         ///< Fights won.
  std::vector<std::string> fighters;  ///< Enemies already drawn for the next fight.

  void IncreaseLevel();
};

/// Whether the player should be told about a strong new toy.
struct FightWarningData {
  bool isNeedToShow = false;
  int countOfSilverOpens = 0;
  int countOfGoldOpens = 0;

  /// Counts an opened toy: the first five silver and the first five gold ones earn the hint.
  void CheckForWarning(int currentModelStar);
};

}  // namespace eggshelf::saved
