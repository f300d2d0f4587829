#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "game/collection/model_set_type.h"
#include "game/phases/capsule/epic_offer.h"
#include "game/screens/screen_element.h"
#include "game/shelves/epic_screen_data.h"

namespace eggshelf {

class CanvasGroup;
class Image;
class LocalizationText;
class Shelf;
class Text;

/// The title of one set.
class EpicSetView : public Component {
 public:
  Ref<LocalizationText> localizationText;

  void UpdateTitle(const std::string& localiztionKey);
};

/// Shows an epic toy in its place on a copy of its set's shelf, while it is on offer.
class EpicToyScreen : public Component, public IScreenElement, public IEpicToyScreen {
 public:
  /// A title that has been made for one set.
  struct EpicToySet {
    ModelSetType setType{};
    Ref<Node> setObject;

    EpicSetView* SetView() const { return setObject->Get<EpicSetView>(); }
    std::string LocalizationKey() const;
    void Show() const { setObject->SetActive(true); }
    void Hide() const { setObject->SetActive(false); }
    EpicToySet Duplicate() const { return *this; }
  };

  Event<> OnOkButtonClick;
  /// For the looks: the copy has been made.
  Event<Shelf*> OnShelfPlaced;

  std::vector<EpicToySet> toySets;
  /// They fade in one after another, once the toy has been seen to leave its capsule.
  std::array<Ref<CanvasGroup>, 3> group;
  Ref<Button> okButton;  ///< Optional.
  Ref<Image> topPanelImage;
  Ref<Node> topPanelInfo;
  Ref<Text> setName;
  /// Of the shelf, from the middle of the canvas in the interface camera's space.
  Vec3 setPlaneOffset{0, 0, -10};
  float setScale = 45;
  Ref<Node> shineRT;
  /// The toy's breathing.
  Curve epicItemScalingCurve{{0, 0}, {0.5f, 1}, {1, 0}};
  EpicScreenData epicScreenData;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;
  /// Presents the set's current toy.
  void SetupShelf(std::shared_ptr<ModelSet> targetSet) override;
  /// Shows that set's title, or else the one that stands for all.
  void InitializeSet(ModelSetType setType);

 private:
  void Created() override;
  void SetPanels(float shown);
  void Highlight(Node* epicToy);
  void RemoveShelf();

  Ref<Shelf> shelf_;
  Timeline panels_;
  Tween highlight_;
};

}  // namespace eggshelf
