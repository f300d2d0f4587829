#include <fmt/format.h>

#include "content/effects/effects.h"
#include "content/feedback/sound_library.h"
#include "content/fights/fights_scene.h"
#include "content/toy/light_mesh.h"
#include "content/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/vibration_initiator.h"
#include "game/fights/fight_team.h"
#include "game/fights/fighter_display_info.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

/// From front to back, on the right. They zigzag, so that no toy hides the one behind it.
constexpr Vec2 kPlaces[] = {
    {1.6f, -7.1f}, {2.9f, -3.6f}, {1.55f, -0.2f}, {3.35f, 3.2f}, {1.7f, 6.9f}};
/// Ten toys in full detail would be a frame's whole budget, so those at the back go without.
constexpr int kDetailedPlaces = 3;
/// A spot is at its toy's middle, which is what the finger and the arrow go for.
constexpr float kSpotHeight = 1;
/// Towards the other team, but not so far that the face is lost.
constexpr float kFacing = 32;  // degrees
/// Backward, or the camera would see hats and no faces.
constexpr float kLean = 10;  // degrees
constexpr float kToyScale = 1.05f;
constexpr float kBarHeight = 3.1f;
constexpr float kUnitsPerPixel = 0.0072f;

Color ColorOf(Side side) { return side == Side::Own ? kOwnColor : kRivalColor; }

FighterDisplayInfo* AddBar(Node* parent) {
  constexpr Place kBar{.position = {18, 0}, .size = {190, 50}};
  constexpr Place kFill{.size = {178, 38}};
  FighterDisplayInfo* info = parent->AddChild("Bar")->Add<FighterDisplayInfo>();
  Node* card = Canvas::AddToWorld(info->node(), "Card", {260, 90})->node();
  card->SetLocalScale(kUnitsPerPixel);
  Node* back = ui::AddImage(card, "rounded", kBar, ui::kInk)->node();
  info->hpImage = ui::AddImage(back, "rounded", kFill);
  info->hpColor = {{{0.2f, Rgb(0xff5a5a)}, {0.5f, ui::kGold}, {0.8f, ui::kLeaf}}};
  // In the ground's colour, so that it shows only where it lies over hit points.
  info->damageImage = ui::AddImage(back, "rounded", kFill, WithAlpha(ui::kInk, 0.6f));
  info->damageImage->node()->SetLocalEuler({0, 0, 180});
  info->hpLabel = ui::AddLabel(back, "", {.position = {14, 2}, .size = {140, 44}}, 34);
  info->starImage = ui::AddIcon(card, "star", ui::Square(80, {-80, 2}));
  return info;
}

/// The stand's clips move `body`, towards the other team (`ahead`) and away from it.
Animator* AddStandAnimator(Node* body, float ahead) {
  const Vec3 lunge = ahead * kRight;
  const Vec3 lean = -ahead * kForward;
  const Clip hit =
      Clip(0.35f)
          .Move(body, {{0, kZero}, {0.3f, 0.45f * lunge + 0.3f * kUp}, {1, kZero}})
          .Turn(body, {{0, kZero}, {0.3f, 22.f * lean}, {0.7f, -6.f * lean}, {1, kZero}});
  const Clip takeDamage =
      Clip(0.55f)
          .Move(body, {{0, kZero}, {0.2f, -0.4f * lunge + 0.15f * kUp}, {1, kZero}})
          .Turn(body, {{0, kZero}, {0.2f, -20.f * lean}, {0.55f, 10.f * lean}, {1, kZero}})
          .Scale(body,
                 {{0, kOne}, {0.15f, {0.82f, 1.12f, 1}}, {0.45f, {1.1f, 0.9f, 1}}, {1, kOne}});
  Animator* animator = body->Add<Animator>();
  animator->states = {
      {.name = "idle"},
      {.name = "hit", .clip = hit, .trigger = "hit", .next = "idle"},
      {.name = "hurt", .clip = takeDamage, .trigger = "takeDamage", .next = "idle", .fade = 0}};
  return animator;
}

void AddStand(FightSpot& spot, Side side) {
  const float ahead = side == Side::Own ? 1 : -1;
  spot.stand = spot.standCenter->AddChild("Stand");
  spot.standRb = spot.stand->Add<RigidBody>();
  spot.standRb->isKinematic = true;
  BlobShadow* shadow = spot.stand->Add<BlobShadow>();
  shadow->radii = Vec2(1.35f);
  shadow->groundHeight = stage::kArenaOrigin.y + 0.02f;

  Node* body = spot.stand->AddChild("Body");
  spot.standMeshRenderer = AddBumperStand(body, ColorOf(side));
  spot.standAnimator = AddStandAnimator(body, ahead);
  spot.modelSpot = body->AddChild("Toy", kStandTop);
  spot.modelSpot->SetLocalRotation(Euler(kLean, 0, 0) * Euler(0, -ahead * kFacing, 0));
  spot.scaleUpMultip = kToyScale;
  spot.standRadius = 0.95f;

  spot.touchArea = spot.stand->AddChild("Touch area");
  spot.touchArea->layer = kFightLayer;
  spot.touchArea->Add<BoxCollider>([](BoxCollider& pane) {
    pane.isTrigger = true;
    pane.center = {0, 1.15f, 0};
    pane.size = {1.7f, 2.3f, 0.1f};
  });
}

void AddAttack(FightSpot& spot) {
  spot.moveToTargetDuration = 0.32f;
  // It draws back a little before it dashes.
  spot.toTargetCurve = {{0, 0}, {0.25f, -0.04f}, {0.8f, 0.85f}, {1, 1}};
  spot.delayToHit = 0;
  spot.delayToTakeDamage = 0.1f;
  spot.delayToMoveBack = 0.12f;
  spot.moveFromTargetDuration = 0.35f;
  spot.fromTargetCurve = Curve::EaseInOut();
  spot.moveTrailFx = AddEffect(spot.standCenter, effects::SparkleTrail(), 0.4f * kUp, 1.8f);
}

void AddHighlight(FightSpot& spot) {
  spot.fx = spot.standCenter->AddChild("Highlight", 0.06f * kUp);
  AddRunningEffect(spot.fx, RipplesEffect(kWhite));
  spot.fx->SetActive(false);
  spot.selectableColor = Rgb(0xfff04a);
  spot.grabFxColor = Rgb(0xff9a1f);
  spot.hittableColor = Rgb(0xff1f3d);
}

void AddFeedback(FightSpot* spot) {
  const Template burst = effects::Together(
      {effects::Scaled(effects::Puff(), 2.2f), effects::Scaled(effects::Sparkles(), 2.2f)});
  ParticleSystem* poof = AddEffect(spot->node(), burst);
  spot->OnGrab.Subscribe(spot, [] { SoundNamed("pop")->Play(); });
  spot->OnDash.Subscribe(spot, [] { SoundNamed("whoosh")->Play(); });
  spot->OnDamage.Subscribe(spot, [] {
    SoundNamed("fight_hit")->Play();
    VibrationInitiator::Instance().QuickVibrate();
  });
  spot->OnKnockOut.Subscribe(poof, [poof] {
    poof->Play();
    SoundNamed("sparkle")->Play();
  });
}

void DressToy(const FightSpot& spot, bool isDetailed) {
  spot.Model()->DisableShadows();
  if (isDetailed) return;
  for (const LightMesh* light : spot.Model()->node()->GetAllInChildren<LightMesh>()) {
    if (light->mesh) light->node()->Get<MeshRenderer>()->sharedMesh = light->mesh;
  }
}

void AddSpot(Node* team, Side side, int place) {
  const Vec2 ground = kPlaces[place];
  Node* node = team->AddChild(fmt::format("{} {}", team->name, place + 1),
                              {side == Side::Own ? -ground.x : ground.x, kSpotHeight, ground.y});
  FightSpot* spot = node->Add<FightSpot>();
  spot->standCenter = node->AddChild("Ground", kSpotHeight * kDown);
  AddStand(*spot, side);
  AddAttack(*spot);
  AddHighlight(*spot);
  AddFeedback(spot);
  spot->fighterDisplayInfo = AddBar(node);
  spot->fighterInfoDefaultPos = spot->standCenter->AddChild("Bar's place", kBarHeight * kUp);
  spot->fighterInfoHighestPos =
      spot->standCenter->AddChild("Boss bar's place", (kBarHeight + 2.4f) * kUp);
  spot->OnFighterReady.Subscribe(spot, [=] { DressToy(*spot, place < kDetailedPlaces); });
}

}  // namespace

Template FightTeamTemplate(Side side) {
  return {side == Side::Own ? "OwnTeam" : "RivalTeam", [side](Node* root) {
            root->Add<FightTeam>()->spotMaterials = {Material::Create("Toon", ColorOf(side))};
            // The rivals are counted from their last child, and each is to face its own number.
            const int count = std::size(kPlaces);
            for (int i = 0; i < count; ++i)
              AddSpot(root, side, side == Side::Own ? i : count - 1 - i);
          }};
}

}  // namespace eggshelf
