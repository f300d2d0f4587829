#pragma once

#include <memory>

#include "game/feedback/feedback_guard.h"
#include "game/input/input_handler.h"
#include "game/phases/tool_grip.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class NozzleTool;
class SoundData;

/// The player's side of every variant with a hose or a vacuum: the finger works the tool and turns
/// the stand, and the hint, the hold sound and the vibration go with it.
class NozzleControl : public Component {
 public:
  Ref<NozzleTool> hammer;
  Ref<EggSpot> eggSpot;
  /// A hose runs as soon as the finger is down; a vacuum waits for it to move.
  bool startsOnPress = false;
  /// Both are optional.
  std::shared_ptr<SoundData> holdSound;
  std::shared_ptr<SoundData> holdSoundStart;
  TutorialHint hint;

  /// Raised only for the touches that count.
  Event<> OnPress;
  Event<> OnTap;

  // The variant's steps, in order. Touches count from `Open` until `Close`.
  void Initialize();
  void Play();
  void Open();
  /// Lets go of the tool and switches it off.
  void Close();
  /// Silences all that the variant started. A tool that was not closed keeps its effects.
  void End();

 private:
  enum class State { Waiting, Open, Closed };

  void Update() override;

  void OnTouchDownHandler(const TouchEvent& touch);
  void OnTouchDragHandler(const TouchEvent& touch);
  void OnTouchUpHandler(const TouchEvent& touch);

  State state_ = State::Waiting;
  ToolGrip grip_;
  FeedbackGuard feedback_;
};

}  // namespace eggshelf
