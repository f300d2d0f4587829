/*
 * Builds the crash phase in which a cat swats at the dot of a laser on the egg. `Build` puts the
 * phase, the egg and the effects on the root, and the laser, the cat and its paw into a container
 * of props. The paw is a model apart from the cat, joined to it by an arm, so the cat has to be
 * built first to give its shoulder. The template is then wrapped by `CrashVariant` with the key of
 * the props.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effect_parts.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/stage/stage.h"
#include "content/tools/prop_rig.h"
#include "content/tools/tether.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "game/egg/egg_spot.h"
#include "game/egg/intersect_sphere.h"
#include "game/phases/crash/cat_hand_crash_phase.h"
#include "game/tools/shooters/cat_hand.h"
#include "game/tools/shooters/laser.h"

namespace eggshelf {
namespace {

constexpr Color kRay = Rgb(0xff2848);
constexpr Vec3 kCatPlace{0.66f, 0, -1.25f};
// The point of the egg's front at which the laser is first aimed.
constexpr Vec3 kEggFront = stage::kEggCenter + 0.74f * kBack;

void BuildDot(Node* root) {
  effects::Aim(kRay).build(root);
  // A small white disc over a larger red one makes a dot with a hot core.
  for (const auto& [color, size] : {std::pair{kRay, 0.2f}, std::pair{kWhite, 0.09f}}) {
    ParticleSystem& dot = effects::AddLayer(root, {effects::Picture::Disc}, color);
    dot.loops = true;
    // A new disc comes every 0.2 seconds and lives for 0.25, so two overlap for a moment and the
    // dot does not blink.
    dot.duration = 0.2f;
    dot.bursts = {{0, 1}};
    dot.lifetime = 0.25f;
    dot.startSpeed = 0;
    dot.startSize = size;
    // With no speed and in local space, the discs stay with the node when the dot is moved over
    // the egg.
    dot.space = Space::Local;
    dot.cameraOffset = 0.3f;
  }
}

Laser* AddLaser(Node* container) {
  Node* node = container->AddChild("Laser");
  node->SetPosition(StagePoint({330, 430}, 3.6f));
  node->LookAt(kEggFront);
  // Tipped down a little, or it would be seen end on.
  Node* pointer = AddCoatedModel(node, "props/critters#laser_pointer", ChosenSetLook());
  // Only the model is tipped. The beam hangs on `node`, which still looks straight at the egg.
  pointer->SetLocalEuler({-24, 10, 0});
  pointer->SetLocalScale(0.72f);
  for (Renderer* piece : pointer->GetAllInChildren<Renderer>()) piece->castShadows = false;

  auto* laser = node->Add<Laser>();
  laser->beamTransform =
      AddModel(node, "props/critters#beam",
               {.material = Material::Create("Beam", kRay), .castsShadows = false});
  laser->beamTransform->Add<LaserBeam>();
  // The renderer is on a piece below the root of the model, hence the search among the children.
  laser->beamRenderer = laser->beamTransform->GetInChildren<MeshRenderer>();
  laser->beamFx = AddEffect(node, effects::Glitter(kRay), kZero, 0.12f);
  // Gives the beam its first aim, once the fields for its parts are filled.
  laser->UpdateBeamPosition(kEggFront);
  return laser;
}

/// Gives its shoulder.
Node* AddCat(Node* container) {
  Node* cat = AddModel(container, "props/critters#cat");
  cat->SetPose({kCatPlace, Euler(0, 24, 0)});
  cat->SetLocalScale(0.85f);
  Clip watching(1.8f);
  // The first and last keys agree for both parts, so the loop closes without a jump. The head is
  // never level: it stays bent by 16 to 20 degrees.
  watching.Turn(cat->Find("tail"), {{0, kZero}, {0.5f, {0, 0, -26}}, {1, kZero}})
      .Turn(cat->Find("skull"), {{0, {16, 0, -4}}, {0.5f, {20, 8, -12}}, {1, {16, 0, -4}}});
  cat->Add<Animator>()->states = {{.name = "watch", .clip = watching, .loops = true}};
  return cat->Find("shoulder");
}

CatHand* AddPaw(Node* container, Node* shoulder) {
  Node* node = container->AddChild("Paw");
  // Reckoned from `kCatPlace`, so that the paw goes along when the cat is moved.
  node->SetPosition(kCatPlace + Vec3(-0.5f, 0.62f, -0.05f));
  auto* hand = node->Add<CatHand>();
  hand->moveDuration = 0.12f;
  // Hangs beside the container and not in it, so moving the props does not move the point.
  hand->backDuration = 0.25f;
  // High above the egg, so that the toes point up and the pads show.
  hand->targetLook = container->parent()->AddChild("PawLook", {-1.6f, 7, 0.2f});

  Node* paw = AddModel(node, "props/critters#paw");
  paw->SetLocalPosition(0.14f * kUp);
  // The arm starts at the shoulder and ends at the wrist. The two belong to different models with
  // their own motion, and the tether keeps them joined.
  AddModel(shoulder, "props/critters#arm")->Add<Tether>()->end = paw->Find("wrist");
  // Both clips animate `paw` inside `node`, which leaves `node` itself free for the tweens that
  // carry the hand to the egg and back.
  Clip waiting(0.9f), swat(0.3f);
  waiting.Turn(paw, {{0, {0, -9, 0}}, {0.5f, {0, 9, 0}}, {1, {0, -9, 0}}})
      .Scale(paw, Curve::Constant(0.8f));
  swat.Turn(paw, {{0, {-25, 28, 0}}, {0.3f, {35, -24, 0}}, {1, kZero}})
      .Move(paw, {{0, {0, 0.15f, 0.12f}}, {0.3f, {0, 0, -0.14f}}, {1, kZero}})
      .Scale(paw, Curve{{0, 1.1f}, {0.3f, 1.3f}, {1, 0.9f}})
      .Call(0.05f, hand, [swipe = SoundNamed("cat_swipe")] { swipe->Play(); })
      .Call(0.9f, hand, [hand] {
        // This runs 0.27 seconds into the swat. A hand that is still being tweened is left alone,
        // so that the way home does not cut across a move under way.
        if (!tween::IsTweening(hand->node())) hand->ToStartTransform();
      });
  hand->animator = node->Add<Animator>();
  // The swat ends unturned at scale 0.9, while waiting starts at -9 degrees and 0.8; the fade of
  // 0.2 evens that out. The hit fades in over only 0.02, so that it answers its trigger almost at
  // once.
  hand->animator->states = {
      {.name = "wait", .clip = waiting, .loops = true, .fade = 0.2f},
      {.name = "hit", .clip = swat, .trigger = "hit", .next = "wait", .fade = 0.02f}};
  return hand;
}

void Build(Node* root) {
  auto* phase = root->Add<CatHandCrashPhase>();
  phase->phaseView = AddView(root, stage::kEggView);
  phase->eggSpot = AddEggSpot(root);
  phase->egg = AddEggPlace(phase->eggSpot->node());
  phase->finale = AddFinale(*phase->eggSpot);
  phase->firstSide.intersectSphere = AddFirstSideProbe(root);
  phase->hitMask = kEggPartMask;
  phase->reload.hitReload = 0.3f;
  phase->destroyFriendsCount = 2;
  phase->holdSound = SoundNamed("laser_hold");
  phase->hitFx = AddEffect(root, ChocolateHit(effects::Scaled(effects::Ring(), 0.5f)));
  phase->targetFx = AddRunningEffect(root, {"Dot", BuildDot});
  // The effect is made running, so it is hidden by switching off its node.
  phase->targetFx->node()->SetActive(false);

  phase->laserContainer = AddPropContainer(root, {0, 0, kCatPlace.z});
  Node* props = phase->laserContainer.node;
  phase->laser = AddLaser(props);
  // The cat is added while the argument is worked out, so its shoulder exists before the arm is
  // hung on it.
  phase->catHand = AddPaw(props, AddCat(props));
}

}  // namespace

AssetRef<Template> CatHandCrashTemplate() {
  // The models that are loaded by key above all have `props/critters` before the hash; one from
  // elsewhere would need its key in this list.
  return CrashVariant({"CatHandCrashPhase", Build}, {"props/critters"});
}

}  // namespace eggshelf
