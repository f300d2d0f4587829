// The rocket: it takes off, loops back into view, and bursts like a firework around a small
// capsule.
#include "content/capsule/closed_capsule.h"
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/feedback/sound_library.h"
#include "content/phases/capsule/capsule_variants.h"
#include "content/stage/stage.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "game/feedback/sound.h"
#include "game/phases/capsule/rocket_capsule_phase.h"
#include "game/props/rocket_wick_controller.h"

namespace eggshelf {
namespace {

// The length of the whole flight clip, with the sinking of the small capsule after the burst.
constexpr float kFlightSeconds = 2.7f;
constexpr float kBurst = 0.64f;  // Of the flight; the small capsule sinks for the rest of it.
// The loop ends here, the firework goes off here and the small capsule first appears here, so that
// one seems to come out of the other.
constexpr Vec3 kBurstPoint{0, 0.35f, 0};
constexpr Vec3 kNozzle{0, -0.68f, 0};

/// Straight up, then once round a loop that ends at the burst, with its nose along its way.
void AddFlightPath(Clip& clip, Node* rocket) {
  constexpr int kLoopKeys = 12;
  constexpr float kLoopStart = 0.3f;
  constexpr float kLoopRadius = 0.42f;
  constexpr float kLoopDepth = 1.5f;
  // The rocket crouches by 0.1 before it rises, in time with the squashed scale at 0.07 below.
  Clip::Keys way = {{0, kZero}, {0.07f, 0.1f * kDown}, {0.18f, 0.05f * kUp}};
  Clip::Keys turn = {{0.18f, kZero}};
  // Both ends are included, which makes 13 keys. At shares 0 and 1 the offset `round` is zero, so
  // the loop starts and ends at `kBurstPoint`.
  for (int key = 0; key <= kLoopKeys; ++key) {
    const float share = static_cast<float>(key) / kLoopKeys;
    const float angle = 2 * kPi * share;
    const float time = Lerp(kLoopStart, kBurst, share);
    // A quarter of the way round the offset is (-0.42, 0.59, 1.06). Half way it is (-0.84, 0,
    // 1.5), the farthest from the camera, which stands at negative z.
    const Vec3 round(kLoopRadius * (std::cos(angle) - 1), 1.4f * kLoopRadius * std::sin(angle),
                     kLoopDepth * std::sin(angle / 2));
    way.push_back({time, kBurstPoint + round});
    turn.push_back({time, kForward * 360.f * share});
  }
  clip.Move(rocket, way)
      .Turn(rocket, turn)
      .Scale(rocket, {{0, kOne},
                      {0.07f, {1.12f, 0.82f, 1.12f}},
                      {0.17f, {0.85f, 1.05f, 0.85f}},
                      {kLoopStart, Vec3(0.55f)},
                      {kBurst - 0.06f, Vec3(0.5f)},
                      {kBurst, Vec3(0.7f)}});
}

Template Firework(const Palette& palette) {
  using namespace effects;
  return Together({Scaled(StarBurst(palette.accent), 1.2f), Scaled(Sparks(palette.main), 2),
                   Ring(palette.second), CapsuleConfetti(palette)});
}

}  // namespace

// Three nodes share the work. `node` carries the capsule and its scale, `flyer` below the hover
// carries the rocket along its path, and `prize` is the small capsule, which waits unseen until
// the burst. The clips at the end tie them together by the same `kBurst`.
void BuildRocketCapsulePhase(Node* root) {
  using namespace effects;
  const Palette& palette = ChosenSetLook().palette;
  RocketCapsulePhase* phase = root->Add<RocketCapsulePhase>();
  SetUpCapsulePhase(*phase, palette);
  phase->openDetectTime = 0.98f;
  // 2.7 * 0.64 = 1.73 seconds, the moment at which the flight clip switches the hull off.
  phase->destroyRocketTime = kFlightSeconds * kBurst;
  phase->holdSound = SoundNamed("rocket_hold");
  phase->launchSound = SoundNamed("rocket_launch");

  Node* node = root->AddChild("Capsule", stage::kEggCenter);
  tween::Scale(node, kCapsuleScale, 0.25f);
  Node* rocket = AddRocket(AddHover(node), palette);
  // The effects outlive the hull.
  Node* flyer = rocket->parent()->AddChild("Flyer");
  // The flyer takes the rocket's place below the hover. The path moves the flyer, while the burst
  // switches off only the rocket, so smoke and fire fly along with the hull and are still there
  // after it.
  rocket->SetParent(flyer);
  Node* prize = AddStandardCapsule(node, palette);
  prize->SetActive(false);

  RocketCapsule* capsule = node->Add<RocketCapsule>();
  capsule->toysPoint = node->AddChild("ToysPoint");
  capsule->wickController = AddWick(rocket);
  capsule->wickController->wickParticle =
      AddRunningEffect(capsule->wickController->node(), Fizz(), kZero, 0.5f);
  capsule->hideObjects = {prize};
  capsule->hideCapsulePartsByAnimation = true;
  phase->capsule = capsule;
  // The phase and the wick's controller hold the same particle system, not one each.
  phase->wickParticle = capsule->wickController->wickParticle;
  phase->holdFx = AddEffect(flyer, Smoke(), kNozzle, 0.5f);
  phase->rocketFire = AddEffect(flyer, Together({Scaled(Fire(), 0.7f), SparkleTrail()}), kNozzle);
  phase->rocketLaunchedParticle = AddEffect(node, Puff(), kNozzle, 0.9f);
  // `node` grows to 1.4 times its size, and 1 / 1.4 takes that back, so the firework keeps its own
  // measure.
  phase->openFx = AddEffect(node, Firework(palette), kBurstPoint, 1 / kCapsuleScale);
  phase->delayToRotate = 0.12f;
  ParticleSystem* puff = AddEffect(node, Together({Puff(), StarBurst()}), kZero, 0.7f);

  Clip flight(kFlightSeconds);
  AddFlightPath(flight, flyer);
  // The hull goes and the prize comes at the same share of the clip, which is also the last key of
  // the path. If one of these moves without the others, there is a gap or both are seen at once.
  // The pop and the firework are called from the clip for the same reason.
  flight.Active(rocket, 0, kBurst)
      .Active(prize, kBurst)
      .Move(prize, {{kBurst, kBurstPoint}, {0.75f, 1.1f * kBurstPoint}, {1, kZero}})
      .Turn(prize, {{kBurst, {0, -360, 40}}, {0.85f, {0, -60, -12}}, {1, kZero}})
      .Scale(prize, Curve{{kBurst, 0.1f}, {0.72f, 0.6f}, {1, 0.7f}})
      .Call(kBurst, phase, [phase] {
        Sound::Instance().CapsulePop();
        phase->ActivateOpenFx();
      });
  // Begins at 0.7, the scale at which the flight leaves the prize. The state has no fade, so a
  // different first key would show as a jump.
  const Clip hide = Clip(0.16f)
                        .Scale(prize, Curve{{0, 0.7f}, {0.6f, 0.85f}, {1, 0.3f}})
                        .Active(prize, 0, 1)
                        .Call(0.6f, puff, [puff] { puff->Play(); });
  capsule->animator = node->Add<Animator>();
  // "burning" has no trigger and takes its time from the parameter `time`, so its clip is 1 long
  // and the shiver, up to 4 degrees, follows that parameter. The other two states wait for their
  // triggers.
  capsule->animator->states = {{.name = "burning",
                                .clip = Clip(1).Turn(flyer, Tremble({0, 0, 4}, 1)),
                                .timeParameter = "time"},
                               {.name = "flight", .clip = flight, .trigger = "open"},
                               {.name = "hide", .clip = hide, .trigger = "hide", .fade = 0}};
}

}  // namespace eggshelf
