#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace eggshelf {

class LocalizationText;
class Text;
struct ShelfKeeperView;

/// The name of a wall, above it in its room.
class ShelfKeeperTitle : public Component {
 public:
  Ref<Text> nameLabel;
  Ref<Text> secondLabel;
  Ref<LocalizationText> localizationTitle;  ///< On the name; optional.
  Color openColor = kWhite;
  Color closeColor = kWhite;

  void Show(const ShelfKeeperView& keeperView, bool isOpen);
  void Hide(bool immediate);

 private:
  void Fade(float alpha, bool immediate);
};

}  // namespace eggshelf
