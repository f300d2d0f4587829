#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/tween/clip.h"

namespace eggshelf {

/// Plays clips, one state at a time. It begins in its first state each time that it is enabled.
///
///   animator->states = {{.name = "idle", .clip = sway, .loops = true},
///                       {.name = "hit", .clip = flinch, .trigger = "hit", .next = "idle"}};
class Animator : public Component {
 public:
  struct State {
    std::string name;
    Clip clip;
    bool loops = false;
    /// The trigger that starts this state, from any state and from itself.
    std::string trigger;
    /// The bool that holds this state while it is true; afterwards comes `next`.
    std::string whileBool;
    /// The only states that the trigger or the bool leaves; empty for all. A trigger stays set
    /// until a state takes it.
    std::vector<std::string> from;
    /// Where to go when the clip ends; empty to hold its last pose.
    std::string next;
    /// The float that gives the clip's time, from 0 to 1, in place of the clock.
    std::string timeParameter;
    /// The float that shifts a loop by a share of its length.
    std::string offsetParameter;
    std::string tag;
    /// Seconds over which the transforms blend in from the pose before.
    float fade = 0.08f;
  };

  std::vector<State> states;
  /// 0 freezes it; a state that follows a float is not affected.
  float speed = 1;

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  /// Switches to the state of that name.
  void Play(const std::string& name);

  const State& CurrentState() const;

 private:
  friend class AnimatorList;

  /// A node that some clip moves.
  struct Bone {
    struct Values {
      Vec3 position = kZero;
      Quat rotation = kNoRotation;
      Vec3 scale = kOne;
    };
    Values Read() const;

    Ref<Node> node;
    Values rest;
    Values faded;                         // What it showed when the state began.
    bool isPosed[Clip::kPartCount] = {};  // Away from rest by a clip's doing.
  };

  void Created() override;
  void Enabled() override;

  void Advance();
  void TakeTransition();
  void Enter(size_t state);
  void Show(float time, float blend);
  void PoseBone(Bone& bone, float time, float blend);
  void RaiseEvents(float from, float to);

  std::map<std::string, float> floats_;
  std::set<std::string> triggers_;
  std::vector<Bone> bones_;
  size_t state_ = 0;
  float time_ = 0;
  float fadeLeft_ = 0;
  float shownTime_ = -1;
  bool isFresh_ = true;  // The state has not had a frame yet.
  bool isListed_ = false;
};

}  // namespace eggshelf
