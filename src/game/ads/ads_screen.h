#pragma once

#include <functional>
#include <string>

#include "game/save/singleton.h"

namespace eggshelf {

class Button;
class CanvasGroup;
class Text;

/// The simulated advertisement of a development run. It needs a canvas of its own, since the
/// game's takes no touches while an advertisement plays.
class AdsScreen : public Singleton<AdsScreen> {
 public:
  Ref<CanvasGroup> group;
  Ref<Button> close;
  Ref<Node> process;
  Ref<Text> title;

  /// Reports true when left to run out, false when closed.
  void Show(std::string place, std::function<void(bool)> callback);
  void Close();

 private:
  void Setup() override;
  Sequence Playing(std::string place);
  Sequence Hiding(bool result);

  std::function<void(bool)> resultCallback_;
};

}  // namespace eggshelf
