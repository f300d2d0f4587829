/*
 * Supplies the pieces of a shooting prop: a place in the world found from a screen pixel, a model
 * in the set's colours, a gentle idle, a two-state animator and a projectile's trail. A rig nests
 * node, hand and model, so the outer node can be aimed while clips move the hand inside it. The
 * clip from Hover suits Animate as its idle.
 */
#include "content/tools/prop_rig.h"

#include "content/catalogue/catalogue.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/stage/stage.h"
#include "engine/tween/animator.h"

namespace eggshelf {

Vec3 StagePoint(Vec2 pixel, float depth) {
  const View& view = stage::kEggView;
  const float pixelSize = 2 * std::tan(view.fieldOfView / 2 * kDegToRad) / kScreenSize.y;
  // Its z is 1 and it isn't normalized, so `depth` is measured along the camera's axis and not
  // along the slanted ray. The middle pixel falls on the line to the view's target.
  const Vec3 sight((pixel - kScreenSize / 2.f) * pixelSize, 1);
  return view.position + LookRotation(view.target - view.position) * sight * depth;
}

PropContainer AddPropContainer(Node* phase, Vec3 position) {
  return {phase->AddChild("Props", position)};
}

Node* AddPropModel(Node* parent, const std::string& modelName, float size) {
  Node* model = AddCoatedModel(parent, kShooterProps + ("#" + modelName), ChosenSetLook());
  model->SetLocalScale(size);
  // They hang near the camera, so their shadows would fall outside the picture.
  for (Renderer* piece : model->GetAllInChildren<Renderer>()) piece->castShadows = false;
  return model;
}

// Members are initialized in the order of their declaration, and each of these needs the one
// before, so that order in the struct must stay.
PropRig::PropRig(Node* parent, const std::string& modelName, Vec3 position, float size)
    : node(parent->AddChild("Prop")),
      hand(node->AddChild("Hand")),
      model(AddPropModel(hand, modelName, size)) {
  node->SetPosition(position);
}

Clip PropRig::Hover(float beat) const {
  constexpr int kKeys = 8;
  Clip::Keys lift, sway;
  // Nine keys for eight steps: the last repeats the first, which closes the loop. With a `beat` of
  // 0.25 the lift starts at its top, 0.025, and the sway at 0.
  for (int i = 0; i <= kKeys; ++i) {
    const float time = static_cast<float>(i) / kKeys, angle = 2 * kPi * (time + beat);
    lift.push_back({time, kUp * 0.025f * std::sin(angle)});
    sway.push_back({time, kForward * 2.5f * std::cos(angle)});
  }
  return Clip(2).Move(hand, lift).Turn(hand, sway);
}

Animator* PropRig::Animate(Clip idle, Clip shot, const std::string& sound) const {
  constexpr float kAtOnce = 0.001f;
  // The sound is looked up once, here, and played by the clip at each shot. The call has to go in
  // before `shot` is handed to the states.
  if (!sound.empty()) shot.Call(kAtOnce, node, [data = SoundNamed(sound)] { data->Play(); });
  auto* animator = node->Add<Animator>();
  animator->states = {
      {.name = "idle", .clip = idle, .loops = true, .fade = 0.2f},
      {.name = "shoot", .clip = shot, .trigger = "shoot", .next = "idle", .fade = 0.02f}};
  return animator;
}

TrailRenderer* AddStreak(Node* projectile, Color color, float width) {
  auto* trail = projectile->AddChild("Streak")->Add<TrailRenderer>();
  trail->width = width;
  trail->time = 0.16f;
  trail->colorGradient = {{{0, color}, {1, WithAlpha(color, 0.1f)}}};
  return trail;
}

Template WithSound(Template effect, std::string sound) {
  // Captured by value, since the template is used after this function has returned.
  return {effect.name, [=](Node* root) {
            effect.build(root);
            SoundNamed(sound)->Play();
          }};
}

}  // namespace eggshelf
