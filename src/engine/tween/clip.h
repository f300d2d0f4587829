#pragma once

#include <functional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace eggshelf {

/// Keyframes for an `Animator`. Times run from 0 to 1 over the clip's length, and the keys of a
/// transform are relative to its rest pose: the one it has when the animator is created.
///
///   Clip(0.4f).Move(lid, {{0, kZero}, {0.5f, kUp}, {1, kZero}}).Call(0.5f, box, [box] {
///   box->Pop(); })
class Clip {
 public:
  struct Key {
    float time = 0;
    Vec3 value = kZero;
  };
  using Keys = std::vector<Key>;

  /// A clip with no keys holds the rest pose.
  Clip() = default;
  explicit Clip(float seconds) : length_(seconds) {}

  /// Offsets in the parent's space.
  Clip& Move(Ref<Node> node, const Keys& keys);
  /// Degrees about the node's own axes, angle by angle, so a key may lie beyond a full turn.
  Clip& Turn(Ref<Node> node, const Keys& keys);
  /// Factors.
  Clip& Scale(Ref<Node> node, const Keys& keys);
  Clip& Scale(Ref<Node> node, const Curve& uniform);
  /// The node is active from `from` until just before `until`.
  Clip& Active(Ref<Node> node, float from, float until = 2);
  /// Any other value, such as a material's, for as long as `owner` exists.
  Clip& Value(Ref<const Object> owner, Curve curve, std::function<void(float)> set);
  /// An event: called each time that the clip passes this time going forward.
  Clip& Call(float time, Ref<const Object> owner, Action action);

 private:
  friend class Animator;

  enum Part { kPosition, kRotation, kScale, kPartCount };

  struct Track {
    Vec3 Evaluate(float time) const;

    Ref<Node> node;
    Part part = kPosition;
    Curve axes[3];
  };
  struct ValueTrack {
    Ref<const Object> owner;
    Curve curve;
    std::function<void(float)> set;
  };
  struct ClipEvent {
    float time = 0;
    Ref<const Object> owner;
    Action action;
  };

  Clip& AddTrack(Ref<Node> node, Part part, const Keys& keys);

  float length_ = 1;
  std::vector<Track> tracks_;
  std::vector<ValueTrack> values_;
  std::vector<ClipEvent> events_;
};

}  // namespace eggshelf
