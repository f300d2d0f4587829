#pragma once

#include <vector>

#include "game/save/singleton.h"
#include "game/screens/screen_element.h"
#include "game/screens/type_screen.h"

namespace eggshelf {

class Canvas;

/// Shows one composition of the elements below it at a time, and hands elements out by type.
class UIScreens : public Singleton<UIScreens> {
 public:
  using Elements = std::vector<Ref<IScreenElement>>;

  struct CompositionScreen {
    TypeScreen type = TypeScreen::NONE;
    Elements elements;
  };

  /// A step that holds its sequence until `NextSquension`.
  class WaitSquension {
   public:
    WaitSquension() { Instance().waitingSquension_ = true; }
    bool IsDone() const { return !Instance().waitingSquension_; }
  };

  Ref<Canvas> canvas;
  std::vector<CompositionScreen> compositions;
  TypeScreen CurrentScreen = TypeScreen::NONE;

  /// Fades out what the composition lacks and shows what it adds. An element that its owner shows
  /// or hides directly is the owner's business.
  void GoToScreen(TypeScreen typeScreen, bool immediately = false);

  /// The first element that is a `T`, or null. For set-up, not for every frame.
  template <class T>
  T* GetElement() {
    for (IScreenElement* element : GetElements()) {
      if (T* found = dynamic_cast<T*>(element)) return found;
    }
    return nullptr;
  }
  const Elements& GetElements();
  const Elements& ShownElements() const { return shownElements_; }

  /// While false, nothing on the canvas takes a touch.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  /// Takes no touches for this much real time.
  void WaitInteractable(float time);

  /// Runs the steps one after another, in place of any that still run.
  void GoToSquension(std::vector<Sequence> squensions);
  Sequence DoSquension(std::vector<Sequence> squensions);
  void ClearSquension();
  void NextSquension() { waitingSquension_ = false; }

 private:
  void Setup() override;
  void HideAllBut(const Elements& kept);
  Sequence BecomingInteractable(float time);

  Elements elements_;
  Elements shownElements_;
  SequenceHandle squension_;
  bool waitingSquension_ = false;
};

}  // namespace eggshelf
