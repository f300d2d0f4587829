/*
 * Mimes touches with a picture of a hand whose place is that of its fingertip. `AddHand` nests the
 * nodes, `Pressing` makes the clip of a press, and the public functions add their own tracks to it
 * before `Play` hands it to an animator on the root. The picture moves within the tip and the tip
 * moves within the group, so a press and a drag add up without disturbing each other. Key times
 * are shares of the clip, from 0 to 1.
 */
#include "content/ui/hint_hand.h"

#include "engine/tween/animator.h"
#include "game/screens/tutorials/tutorial_overlays.h"

namespace eggshelf::ui {
namespace {

constexpr Vec2 kHandSize{232, 290};
// The fingertip's spot as shares of the picture's width and height. As the pivot, it stays put
// while the picture turns and scales.
constexpr Vec2 kFingertip{0.39f, 0.94f};
constexpr float kUsualTilt = 24;
constexpr float kDotSpacing = 52;
constexpr float kRaisedScale = 1.16f;
constexpr float kPressedScale = 0.92f;

struct Hand {
  Node* root = nullptr;
  CanvasGroup* group = nullptr;
  Node* tip = nullptr;  // Carries the others.
  Image* ripple = nullptr;
  Node* picture = nullptr;
  Vec3 raised = kZero;  // Where the picture hovers before it presses.
};

Hand AddHand(Node* parent, const Place& place, float tilt = kUsualTilt) {
  Hand hand;
  hand.root = AddBox(parent, "Hand", place);
  hand.group = AddGroup(hand.root, "Gesture");
  hand.tip = AddBox(hand.group->node(), "Fingertip", {});
  hand.ripple = AddImage(hand.tip, "ring", Square(190), WithAlpha(kWhite, 0));
  Image* picture = AddImage(hand.tip, "hand", {.size = kHandSize});
  picture->rectTransform()->SetPivot(kFingertip);
  hand.picture = picture->node();
  hand.picture->SetLocalEuler({0, 0, tilt});
  // Turned with the picture, so that the hand backs off along its own slant. At a tilt of 24
  // degrees it hovers about 20 pixels to the right of the touched point and 46 below it.
  hand.raised = hand.picture->localRotation() * Vec3{0, -50, 0};
  return hand;
}

/// Comes down by `down`, stays until `up` and rises again. Times are shares of the clip.
Clip Pressing(const Hand& hand, float seconds, float down, float up) {
  // The hand is back up three quarters of the way from `up` to the end: with `up` at 0.42, that is
  // at 0.855.
  const float risen = Lerp(up, 1.f, 0.75f);
  // Dividing by the length makes the ring spread for half a second in a clip of any length. In one
  // of 0.8 seconds pressed at 0.3, it ends at 0.925. The limit has it gone before the clip ends.
  const float rippled = std::min(down + 0.5f / seconds, 0.98f);
  Image* ripple = hand.ripple;
  // The ring's alpha is still 0 a hundredth before the press, so that it appears at once instead
  // of fading in. The setter captures the image's pointer by value, because it runs long after
  // this function has returned.
  return Clip(seconds)
      .Move(hand.picture,
            {{down * 0.3f, hand.raised}, {down, kZero}, {up, kZero}, {risen, hand.raised}})
      .Scale(hand.picture, Curve{{down * 0.3f, kRaisedScale},
                                 {down, kPressedScale},
                                 {up, kPressedScale},
                                 {risen, kRaisedScale}})
      .Scale(ripple->node(), Curve{{down, 0.25f}, {rippled, 1.2f}})
      .Value(ripple, Curve{{down - 0.01f, 0}, {down, 1}, {rippled, 0}},
             [ripple](float alpha) { ripple->color.a = alpha; });
}

void FadeInAndOut(const Hand& hand, Clip& clip) {
  CanvasGroup* group = hand.group;
  // Hidden from the start, before the animator has set anything. The fade is over at 0.98, so the
  // jump back to the beginning of a loop is not seen.
  group->alpha = 0;
  clip.Value(group, Curve{{0, 0}, {0.08f, 1}, {0.88f, 1}, {0.98f, 0}},
             [group](float alpha) { group->alpha = alpha; });
}

Node* Play(const Hand& hand, Clip clip, const std::string& timeParameter = "") {
  hand.root->Add<Animator>([&](Animator& animator) {
    // A clip that follows a time parameter does not loop; whoever sets the parameter decides where
    // it stands.
    animator.states = {{.name = "gesture",
                        .clip = std::move(clip),
                        .loops = timeParameter.empty(),
                        .timeParameter = timeParameter,
                        .fade = 0}};
  });
  return hand.root;
}

/// Evenly spaced points along a smooth line through the given ones.
std::vector<Vec2> Dots(const std::vector<Vec2>& way) {
  // A point's index serves as its time, so x and y can each be a curve over the same scale. There
  // must be at least one point, as the first one is also the first dot.
  std::vector<Curve::Key> xs, ys;
  for (const Vec2& point : way) {
    xs.push_back({static_cast<float>(xs.size()), point.x});
    ys.push_back({static_cast<float>(ys.size()), point.y});
  }
  const Curve x(xs), y(ys);
  std::vector<Vec2> dots{way.front()};
  // Walks the line in fine steps and sets a dot at the first step that lies 52 pixels or more from
  // the last dot, measured straight. The gaps are thus even however far apart the given points
  // are.
  for (float t = 0; t < way.size(); t += 0.005f) {
    const Vec2 point{x.Evaluate(t), y.Evaluate(t)};
    if (glm::distance(point, dots.back()) >= kDotSpacing) dots.push_back(point);
  }
  return dots;
}

}  // namespace

Node* AddTappingHand(Node* parent, const Place& place, float tilt) {
  const Hand hand = AddHand(parent, place, tilt);
  // In each loop the finger lands after 0.24 seconds and lifts after 0.34.
  return Play(hand, Pressing(hand, 0.8f, 0.3f, 0.42f));
}

Node* AddHoldingHand(Node* parent, const Place& place) {
  // In this function `kUp` is the moment when the finger lifts, not the direction.
  constexpr float kDown = 0.14f, kUp = 0.82f;
  const Hand hand = AddHand(parent, place);
  Image* track = AddImage(hand.tip, "ring", Square(230), WithAlpha(kWhite, 0.6f));
  Image* timer = AddImage(track->node(), "ring", Square(230), kLeaf);
  timer->fill = Image::Fill::Radial;
  // The rings were added after the picture and would cover it otherwise.
  hand.picture->SetAsLastSibling();

  Clip clip = Pressing(hand, 2.4f, kDown, kUp);
  clip.Scale(track->node(), Curve{{kDown - 0.03f, 0}, {kDown + 0.06f, 1}, {kUp, 1}, {0.9f, 0}});
  // The timer is full 0.04 before the finger lifts, so that the hold is seen to be complete. Being
  // a child of the track, it also grows and shrinks with it.
  clip.Value(timer, Curve{{kDown, 0}, {kUp - 0.04f, 1}},
             [timer](float amount) { timer->fillAmount = amount; });
  return Play(hand, std::move(clip));
}

Node* AddDraggingHand(Node* parent, const Place& place, const std::vector<Vec2>& way,
                      float seconds) {
  // The finger rests a moment after landing and again after arriving, so that press, drag and
  // release can be told apart.
  constexpr float kDown = 0.18f, kSetOff = 0.24f, kArrive = 0.74f, kUp = 0.8f;
  const Hand hand = AddHand(parent, place);
  Clip clip = Pressing(hand, seconds, kDown, kUp);
  FadeInAndOut(hand, clip);

  const std::vector<Vec2> dots = Dots(way);
  Clip::Keys keys{{0, Vec3(dots.front(), 0)}};
  for (size_t i = 0; i < dots.size(); ++i) {
    // Equal times between evenly spaced dots give a steady speed. With 11 dots, the sixth is
    // reached at 0.24 + 0.5 * 0.5 = 0.49.
    const float time = Lerp(kSetOff, kArrive, InverseLerp(0, dots.size() - 1, i));
    keys.push_back({time, Vec3(dots[i], 0)});
    Node* dot = AddImage(hand.group->node(), "dot", Square(30, dots[i]))->node();
    // A dot pops up just as the finger passes over it.
    clip.Scale(dot, Curve{{time - 0.02f, 0}, {time + 0.03f, 1}});
  }
  // Keeps the tip at the last dot while the finger lifts and fades.
  keys.push_back({1, keys.back().value});
  // The dots are siblings of the tip and were added later, so the tip has to move in front of
  // them.
  hand.tip->SetAsLastSibling();
  return Play(hand, std::move(clip.Move(hand.tip, keys)));
}

void AimDraggingHand(ITutorialScreen& overlay, Vec2 from, Vec2 to) {
  constexpr float kSeconds = 2;
  Destroy(overlay.hand);
  // The hand's place is `from`, and the way is measured from there: a drag from (200, 300) to
  // (500, 700) has a way that ends at (300, 400).
  overlay.hand =
      AddDraggingHand(overlay.node(), {anchor::kBottomLeft, from}, {{0, 0}, to - from}, kSeconds);
  overlay.hand->SetActive(false);  // Until the overlay has faded in.
}

Node* AddDrivenHand(Node* parent, float pressTime) {
  const Hand hand = AddHand(parent, {});
  // The clip lasts one second, so a share of it is also a time in seconds. Pressed at 0.5, the
  // finger lifts at 0.6 and is fully raised at 0.9.
  Clip clip = Pressing(hand, 1, pressTime, pressTime + 0.1f);
  FadeInAndOut(hand, clip);
  return Play(hand, std::move(clip), "time");
}

}  // namespace eggshelf::ui
