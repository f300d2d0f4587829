#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/collection/model_set.h"
#include "game/shelves/epic_screen_data.h"

namespace eggshelf {

class LocalizationText;
class ShelfEnvironment;
class ShelfItem;
class ShelfObject;
class Text;

/// The shelf of one set: its name, its toys, and a decoration for when they are all owned.
class Shelf : public Component {
 public:
  static constexpr const char* LocalizationUnkownKey = "set_unknown";

  ModelSetType setType{};
  std::string setName;
  Color closeColor = kWhite;
  Color openColor = kWhite;
  Ref<Text> nameLabel;
  Ref<LocalizationText> localizationText;  ///< On the label; optional.
  Ref<Node> nameObject;                    ///< All that the epic view leaves out.
  Ref<Node> shelfObject;                   ///< Where the board goes.
  Ref<ShelfEnvironment> shelfEnvironment;  ///< Optional.
  Template fullOpenFx;
  /// They stay the shelf's even while they stand in a team.
  std::vector<Ref<ShelfItem>> shelfItems;
  int ShelfId = 0;

  std::string LocalizationKey() const;
  /// What the label says once the shelf is open.
  const std::string& SetName() const { return setName; }

  /// Shows the set's name, and its decoration if it is complete. With `checkCurrentSet` the set
  /// being played goes without, so that the level's finish can pop it up.
  void Open(bool checkCurrentSet);
  void Close();

  void ShowEnviroment(bool immediate);
  void HideEnviroment(bool immediate);
  void SpawnFullOpenFx();
  void KillFullOpenFx();

  /// Gives it its board, the first time only.
  void InitializeShelfObject(const Template& shelfObjectTemplate);

  /// Raises an error for a toy that is not among `modelInfos`.
  void GenerateStars(const Template& shelfStarTemplate, const ModelInfos& modelInfos);
  bool IsStarsGenerated() const { return isStarsGenerated_; }
  void OpenUsefullStars();
  void HideAllStars();

  /// Turns a copy of the played set's shelf into a part of the interface. Gives its epic toy.
  ShelfItem* ToEpicView(const EpicScreenData& screenData);
  void ScaleUpItems();
  void ScaleDownItems();
  /// Shrinks away and is destroyed.
  void Hide();

 private:
  void Disabled() override { KillFullOpenFx(); }

  Ref<Node> activeFullOpenFx_;
  Ref<ShelfObject> shelfObjectMain_;
  bool isStarsGenerated_ = false;
};

}  // namespace eggshelf
