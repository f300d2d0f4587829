#pragma once

#include <typeinfo>

#include "game/screens/tutorials/tutorial_overlays.h"

namespace eggshelf {

/// Hosts the hint overlays, and shows or hides one by its type.
class TutorialsScreen : public FadingScreen {
 public:
  void Hide(bool immediately) override;
  void HideTutorials(bool immediately);
  void InitializeTutorialScreens();

  /// These two raise an error when there is no such overlay.
  void ShowTutorial(const std::type_info& type, bool immediately);
  void HideTutorial(const std::type_info& type, bool immediately);
  template <class T>
  void ShowTutorial(bool immediately) {
    ShowTutorial(typeid(T), immediately);
  }
  template <class T>
  void HideTutorial(bool immediately) {
    HideTutorial(typeid(T), immediately);
  }

  /// Logs an error and gives null when there is no such overlay.
  template <class T>
  T* GetTutorialScreen() {
    return static_cast<T*>(GetTutorialScreen(typeid(T)));
  }

 private:
  void Hidden() override { HideTutorials(true); }
  ITutorialScreen* GetTutorialScreen(const std::type_info& type);
  ITutorialScreen* Find(const std::type_info& type);
  ITutorialScreen& Require(const std::type_info& type);

  std::vector<Ref<ITutorialScreen>> tutorialScreens_;
};

}  // namespace eggshelf
