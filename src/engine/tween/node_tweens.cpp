// The tweens of a node's position, rotation and scale.
#include "engine/core/spline.h"
#include "engine/tween/tween.h"

namespace eggshelf::tween {
namespace {

/// One value of a node, as the pair of functions that read and write it.
template <class T>
struct Channel {
  T Get(const Ref<Node>& node) const { return ((*node).*get)(); }
  void Set(const Ref<Node>& node, T value) const { ((*node).*set)(value); }

  // Pointers to members of Node, so one function below serves world and local values alike. Get
  // and Set call through them unchecked, so a channel must fill in both.
  T (Node::*get)() const = nullptr;
  void (Node::*set)(T) = nullptr;
};

constexpr Channel<Vec3> kPosition{&Node::position, &Node::SetPosition};
constexpr Channel<Vec3> kLocalPosition{&Node::localPosition, &Node::SetLocalPosition};
constexpr Channel<Vec3> kScale{&Node::localScale, &Node::SetLocalScale};
constexpr Channel<Quat> kRotation{&Node::rotation, &Node::SetRotation};
constexpr Channel<Quat> kLocalRotation{&Node::localRotation, &Node::SetLocalRotation};

// The lambdas hold copies of the Ref and the channel, so both outlive this call. The start is read
// when the delay ends, not here.
Tween Whole(Ref<Node> node, Channel<Vec3> channel, Vec3 to, float duration) {
  return To(
      &*node, [=] { return channel.Get(node); }, [=](Vec3 value) { channel.Set(node, value); }, to,
      duration);
}

Tween OneAxis(Ref<Node> node, Channel<Vec3> channel, int axis, float to, float duration) {
  const auto set = [=](float value) {
    // Reads the whole vector afresh at each step and replaces one component, so tweens on x and y
    // of one node can run side by side without undoing each other.
    Vec3 whole = channel.Get(node);
    whole[axis] = value;
    channel.Set(node, whole);
  };
  return To(
      &*node, [=] { return channel.Get(node)[axis]; }, set, to, duration);
}

Tween Arcs(Ref<Node> node, Channel<Vec3> channel, Vec3 to, float height, int jumps,
           float duration) {
  const auto begin = [=] {
    const Vec3 from = channel.Get(node);
    const auto apply = [=](float t) {
      // With 2 jumps, t = 0.25 gives arc 0.5 and the full height, as 4 * 0.5 * 0.5 is 1; at t =
      // 0.5 the first arc ends and the lift is 0. Fewer than one jump counts as one.
      const float arc = Repeat(t * std::max(jumps, 1), 1);
      channel.Set(node, LerpUnclamped(from, to, t) + kUp * (4 * height * arc * (1 - arc)));
    };
    // Speed is measured along the straight line, so higher arcs take no longer.
    return Motion{apply, glm::distance(from, to)};
  };
  // Set before the caller gets the tween, so a later call of Ease replaces it.
  return Custom(&*node, duration, begin).Ease(Ease::Linear);
}

Tween TurnTo(Ref<Node> node, Channel<Quat> channel, Quat to, float duration) {
  return Custom(&*node, duration, [=] {
    const Quat from = channel.Get(node);
    // glm::slerp takes the shorter way round; a speed-based tween divides the angle by its speed.
    return Motion{[=](float t) { channel.Set(node, glm::slerp(from, to, t)); }, Angle(from, to)};
  });
}

Tween TurnByAngles(Ref<Node> node, Channel<Quat> channel, Vec3 degrees, float duration, Turn turn) {
  if (turn == Turn::Shortest) return TurnTo(node, channel, Euler(degrees), duration);
  return Custom(&*node, duration, [=] {
    const Quat from = channel.Get(node);
    // Full starts from the present angles, the two relative turns from zero. From 10 to 370
    // degrees about y, Full makes one whole round, while Shortest would stay put. That distance is
    // 360, so at 90 degrees a second it lasts 4 s.
    const Vec3 start = turn == Turn::Full ? ToEuler(from) : kZero;
    const auto apply = [=](float t) {
      const Quat turned = Euler(LerpUnclamped(start, degrees, t));
      // The right-hand factor acts first: from * turned turns within the node's own frame, turned
      // * from turns the node as it stands about the outer axes.
      channel.Set(node, turn == Turn::Full           ? turned
                        : turn == Turn::AboutOwnAxes ? from * turned
                                                     : turned * from);
    };
    return Motion{apply, glm::distance(start, degrees)};
  });
}

// From 0 out to 1, back and forth ever less far, and home.
Curve Swings(float duration, int vibrato, float elasticity) {
  // At least two, so that one swing out remains besides the way home. A vibrato of 8 over 0.5 s
  // gives 4: keys at 0.1, 0.3 and 0.6 with values 1, -0.75 and 0.5 at full elasticity, then the
  // closing key at 1.
  const int count = std::max(2, static_cast<int>(vibrato * duration));
  std::vector<Curve::Key> keys{{0, 0}};
  for (int i = 0; i < count - 1; ++i) {
    const float reach = 1 - static_cast<float>(i) / count;
    // Each swing takes a little longer than the one before.
    const float time = static_cast<float>((i + 1) * (i + 2)) / (count * (count + 1));
    keys.push_back({time, i % 2 ? -reach * Clamp01(elasticity) : reach});
  }
  keys.push_back({1, 0});
  return Curve(std::move(keys));
}

Tween Offset(Ref<Node> node, Channel<Vec3> channel, Vec3 by, float duration) {
  return Custom(&*node, duration, [=] {
    // The start is read once and `by * t` added to it, so progress 0 means the start again. No
    // distance is given, so a speed-based tween of this kind gets a duration of 0.
    return Motion{[=, from = channel.Get(node)](float t) { channel.Set(node, from + by * t); }};
  });
}

}  // namespace

Tween Move(Ref<Node> node, Vec3 to, float duration) { return Whole(node, kPosition, to, duration); }
Tween MoveX(Ref<Node> node, float to, float duration) {
  return OneAxis(node, kPosition, 0, to, duration);
}
Tween MoveY(Ref<Node> node, float to, float duration) {
  return OneAxis(node, kPosition, 1, to, duration);
}
Tween MoveZ(Ref<Node> node, float to, float duration) {
  return OneAxis(node, kPosition, 2, to, duration);
}

Tween LocalMove(Ref<Node> node, Vec3 to, float duration) {
  return Whole(node, kLocalPosition, to, duration);
}
Tween LocalMoveX(Ref<Node> node, float to, float duration) {
  return OneAxis(node, kLocalPosition, 0, to, duration);
}
Tween LocalMoveY(Ref<Node> node, float to, float duration) {
  return OneAxis(node, kLocalPosition, 1, to, duration);
}
Tween LocalMoveZ(Ref<Node> node, float to, float duration) {
  return OneAxis(node, kLocalPosition, 2, to, duration);
}

Tween Jump(Ref<Node> node, Vec3 to, float height, int jumps, float duration) {
  return Arcs(node, kPosition, to, height, jumps, duration);
}
Tween LocalJump(Ref<Node> node, Vec3 to, float height, int jumps, float duration) {
  return Arcs(node, kLocalPosition, to, height, jumps, duration);
}

Tween FollowPath(Ref<Node> node, std::vector<Vec3> points, float duration, bool smooth) {
  return Custom(&*node, duration, [=] {
    // Built when the delay ends, so the path sets out from where the node is then.
    std::vector<Vec3> all{node->position()};
    all.insert(all.end(), points.begin(), points.end());
    const Spline path(all, {.smooth = smooth});
    return Motion{[=](float t) { node->SetPosition(path.PointAt(t * path.Length())); },
                  path.Length()};
  });
}

Tween Rotate(Ref<Node> node, Vec3 degrees, float duration, Turn turn) {
  return TurnByAngles(node, kRotation, degrees, duration, turn);
}
Tween Rotate(Ref<Node> node, Quat to, float duration) {
  return TurnTo(node, kRotation, to, duration);
}
Tween LocalRotate(Ref<Node> node, Vec3 degrees, float duration, Turn turn) {
  return TurnByAngles(node, kLocalRotation, degrees, duration, turn);
}
Tween LocalRotate(Ref<Node> node, Quat to, float duration) {
  return TurnTo(node, kLocalRotation, to, duration);
}

Tween Scale(Ref<Node> node, Vec3 to, float duration) { return Whole(node, kScale, to, duration); }
Tween Scale(Ref<Node> node, float to, float duration) { return Scale(node, Vec3(to), duration); }
Tween ScaleY(Ref<Node> node, float to, float duration) {
  return OneAxis(node, kScale, 1, to, duration);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato, float elasticity) {
  // The curve ends at 0, not 1, so the last step puts the scale back where it began.
  return Offset(node, kScale, punch, duration).Ease(Swings(duration, vibrato, elasticity));
}

}  // namespace eggshelf::tween
