#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "playtest/robot.h"
#include "playtest/situation.h"

namespace eggshelf {

/// How the robot plays each phase and screen. A move is one gesture or so, decided from what the
/// scene shows at that moment; it is made again and again until the game goes on. So it must cope
/// with coming too early, and with whatever a stray finger has done in between.
class Playbook {
 public:
  using Move = std::function<Sequence(Robot&)>;

  /// With every move of the game.
  Playbook();

  /// For something that lies over any screen, while `isShown`. These come first.
  void OnOverlay(std::function<bool()> isShown, Move move) { overlays_.push_back({isShown, move}); }
  /// For a side trip that the robot sets out on by itself, when `isDue`. These come next.
  void OnErrand(std::function<bool(const Robot&)> isDue, Move move) {
    errands_.push_back({isDue, move});
  }
  /// For a screen that takes over from the phase, or comes between levels.
  void OnScreen(TypeScreen screen, Move move) { screens_[screen] = move; }
  /// For a phase, or a variant of one, while no screen has a move.
  template <class Phase>
  void OnPhase(Sequence (*move)(Robot&, Ref<Phase>)) {
    phases_[typeid(Phase)] = [move](Robot& robot) {
      return move(robot, static_cast<Phase*>(Situation::Now().phase.get()));
    };
  }

  /// Null when there is nothing to do but wait.
  const Move* MoveFor(const Situation& situation, const Robot& robot) const;

 private:
  struct Overlay {
    std::function<bool()> isShown;
    Move move;
  };

  struct Errand {
    std::function<bool(const Robot&)> isDue;
    Move move;
  };

  std::vector<Overlay> overlays_;
  std::vector<Errand> errands_;
  std::map<TypeScreen, Move> screens_;
  std::map<std::type_index, Move> phases_;
};

}  // namespace eggshelf
