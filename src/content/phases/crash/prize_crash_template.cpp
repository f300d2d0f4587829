// The tiered cake, and the balloons that carry it off.
#include "content/capsule/closed_capsule.h"
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/props/crash_props.h"
#include "content/stage/stage.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "game/phases/crash/prize_crash_phase.h"
#include "game/props/dessert_controller.h"
#include "game/props/prize_baloon.h"
#include "game/props/rocket_wick_controller.h"

namespace eggshelf {
namespace {

constexpr float kFillingSeconds = 0.5f;

/// Slides a piece out of the cake, so that it can rise past the tiers above.
void DrawOut(Node* piece) {
  // Comes to 0.35 seconds, less than the 0.5 of the filling, so the piece is clear of the cake
  // before the balloon flies.
  constexpr float kSeconds = 0.7f * kFillingSeconds;
  const Vec3 outward = ProjectOnPlane(piece->position() - stage::kEggCenter, kUp);
  // Goes mainly along -z, whichever side the piece is on: one that sits 1 to the right moves 0.15
  // right, 0.05 up and 0.65 along -z.
  const Vec3 way = Vec3(0.15f * outward.x, 0.05f, -0.65f);
  tween::Move(piece, piece->position() + way, kSeconds);
  tween::Scale(piece, 0.62f, kSeconds);
}

// The root must be a child of the piece to be lifted, because the clip draws out the root's
// parent.
void BuildBalloon(Node* root) {
  Node* knot = AddModel(root, "props/dessert#balloon", {.castsShadows = false});
  Node* ball = knot->Find("ball");
  auto* balloon = knot->Add<PrizeBaloon>();
  balloon->ballRenderer = ball->Get<Renderer>();
  balloon->joint = knot->Add<Joint>();
  balloon->rigidbody = knot->Add<RigidBody>();
  balloon->rigidbody->isKinematic = true;
  balloon->rigidbody->useGravity = false;
  balloon->rigidbody->freezeRotation = glm::bvec3(true);
  balloon->rigidbody->mass = 100;  // So that its load does not drag it about.

  // The calls sit at the clip's two ends: the piece starts to slide as the ball begins to swell,
  // and the balloon flies once it is full.
  const Clip fill =
      Clip(kFillingSeconds)
          .Scale(ball, {{0, {0.5f, 1, 0.5f}}, {0.6f, {1.12f, 0.92f, 1.12f}}, {1, kOne}})
          .Call(0, balloon, [root] { DrawOut(root->parent()); })
          .Call(1, balloon, [balloon] { balloon->Fly(); });
  knot->Add<Animator>()->states = {{.name = "fill", .clip = fill}};
}

DessertController* AddDessert(Node* stand, const SetLook& set) {
  constexpr int kLastPieces = 3;
  Node* cake = AddCake(stand, set);
  auto* dessert = cake->Add<DessertController>();
  for (Node* piece : cake->children()) {
    auto* body = piece->Add<RigidBody>();
    body->isKinematic = true;
    body->angularDamping = 4;
    MeshCollider* collider = MakeHittable(piece);
    // Compares before it counts. From a count of zero, the first three pieces stay hittable, while
    // the fourth and later ones lose their collider for now and join the second side. The count
    // still takes in every piece.
    if (dessert->dessertsCount++ >= kLastPieces) continue;
    collider->SetEnabled(false);
    dessert->secondSide.push_back(collider);
  }
  dessert->rotationSpeed = 0.45f;
  dessert->rotationDelay = 0.7f;
  dessert->prizeBaloonTemplate = {"Balloon", BuildBalloon};
  dessert->balloonScaleEase = Ease::OutBack;
  dessert->balloonSpawnParticle = effects::Scaled(effects::StarBurst(set.palette.accent), 0.4f);
  for (Color color : {set.palette.accent, set.palette.second, set.palette.main})
    dessert->materials.push_back(Material::Create("Toon", color));
  return dessert;
}

void Build(Node* root) {
  auto* phase = root->Add<PrizeCrashPhase>();
  // SetUpPropPhase runs within this line and makes the finale, so the capsule is there for the
  // wick below.
  phase->dessert = AddDessert(SetUpPropPhase(*phase), ChosenSetLook());
  phase->hitSound = SoundNamed("balloon_lift");
  phase->wickController = AddWick(phase->finale.capsule);
  // There may be no wick, so the pointer is checked before it is emptied.
  if (phase->wickController) phase->wickController->fillAmount = 0;
}

}  // namespace

AssetRef<Template> PrizeCrashTemplate() {
  return CrashVariant({"PrizeCrashPhase", Build}, {kDessertProps});
}

}  // namespace eggshelf
