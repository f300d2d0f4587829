/*
 * Builds the foil phase in which a knife scrapes dragon scales off the egg. The Fish holds the
 * scales and the points that mark the egg's edges, the knife is a node of its own, and the Cleaner
 * holds the settings for moving the knife and for the cut. The egg spot comes first, since the
 * fish and the egg hang from it and the cleaner refers to it.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effect_parts.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/phases/foil/foil_stage.h"
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/phases/foil/dragon_foil_phase.h"
#include "game/tools/scraping/bezier_way.h"
#include "game/tools/scraping/cleaner.h"
#include "game/tools/scraping/fish.h"

namespace eggshelf {
namespace {

constexpr Vec2 kHalfShell{0.85f, 1.15f};
// The knife goes below the lowest scales, to break them off, but not up behind the interface.
constexpr float kKnifeTop = 1.02f, kKnifeBottom = -1.3f;

Node* AddFish(Node* eggSpot) {
  Node* node = eggSpot->AddChild("Fish");
  // Its -x faces the camera and its y, about which the scales lift, points right.
  node->SetLocalRotation(LookRotation(kUp, kRight));
  auto* fish = node->Add<Fish>();
  // The four edge points are children of the egg spot and not of the turned fish node, so plain up
  // and right hold for them.
  fish->topPoint = eggSpot->AddChild("Top", kUp * kHalfShell.y);
  fish->botPoint = eggSpot->AddChild("Bottom", kDown * kHalfShell.y);
  fish->leftPoint = eggSpot->AddChild("Left", kLeft * kHalfShell.x);
  fish->rightPoint = eggSpot->AddChild("Right", kRight * kHalfShell.x);
  fish->firstSideScalesParent = node->AddChild("Front");
  fish->secondSideScalesParent = node->AddChild("Back");
  // The world rotation is reset because the fish node is turned and the model would otherwise lie
  // on its side. FindSides comes after the model and the parents for both sides are there.
  AddCoatedModel(node, "props/scales#egg", ChosenSetLook())->SetRotation(kNoRotation);
  fish->FindSides();
  // The egg under them casts the shadow.
  for (Renderer* scale : node->GetAllInChildren<Renderer>()) scale->castShadows = false;
  return node;
}

Node* AddKnife(Node* root) {
  Node* knife = root->AddChild("Knife", stage::kEggCenter + Vec3(0, kKnifeTop, -0.98f));
  Node* reach = AddModel(knife, "props/scales#reach");
  auto* blade = reach->GetInChildren<MeshRenderer>();
  // This mesh is kept for its shape and never drawn; the coated knife added below is what the
  // player sees. Sibling order is set by hand: the hidden blade is 0 and the visible knife 1.
  blade->SetEnabled(false);
  blade->node()->SetParent(knife);
  blade->node()->SetSiblingIndex(0);
  AddCoatedModel(knife, "props/scales#knife", ChosenSetLook())->SetSiblingIndex(1);
  return knife;
}

void BuildChips(Node* root) {
  const Palette& colors = ChosenSetLook().palette;
  ParticleSystem& chips =
      effects::AddLayer(root, {effects::Picture::Chip, effects::Picture::Twinkle}, kWhite);
  chips.palette = {colors.main, colors.accent, effects::Lighter(colors.main, 0.7f)};
  chips.startSpeed = {1, 2.5f};
  chips.startSize = {0.08f, 0.2f};
  chips.startRotation = effects::kAnyAngle;
  chips.lifetime = {0.35f, 0.6f};
  chips.sizeOverLife = effects::ShrinkAtEnd();
  chips.gravity = 0.6f;
  chips.cameraOffset = 0.4f;
}

Cleaner* AddCleaner(Node* root, Node* eggSpot) {
  Node* node = root->AddChild("Cleaner");
  auto* cleaner = node->Add<Cleaner>();
  // It keeps a little ahead of the finger, and drags behind while it cuts.
  // Faster than the finger, so that a stroke no longer than the egg clears it from top to bottom.
  cleaner->speed = 0.28f;
  cleaner->cutSpeed = 0.23f;
  cleaner->eggSpot = eggSpot;
  // The centre and the half height come from the same two limits: the middle is (1.02 - 1.3) / 2 =
  // -0.14 and the half height 1.16, which gives back -1.3 to 1.02. Change the limits, not these
  // lines.
  cleaner->centerPointTransform =
      node->AddChild("Center", stage::kEggCenter + kUp * (kKnifeTop + kKnifeBottom) / 2.f);
  cleaner->bounds = {0.58f, (kKnifeTop - kKnifeBottom) / 2, 0};
  cleaner->closeCurve = {{0, 0}, {0.2f, 0.6f}, {0.56f, 1}, {0.82f, 0.7f}, {1, 0.1f}};
  cleaner->closeCurveX = {{0, 1}, {0.25f, 0.22f}, {0.5f, 0}, {0.75f, 0.22f}, {1, 1}};
  cleaner->knifeOffsetByY = 0.45f;
  cleaner->knifeOffsetByX = 0.3f;
  cleaner->knifeCutOffset = 0.05f;
  cleaner->offsetByNonCut = -0.15f;
  cleaner->bezierWay = node->Add<BezierWay>();
  cleaner->squamaFlyingSpeed = 6.5f;
  cleaner->squamaCountToExit = 3;
  cleaner->cutFX = AddEffect(node, {"Chips", BuildChips});
  return cleaner;
}

void Build(Node* root) {
  auto* phase = root->Add<DragonFoilPhase>();
  phase->phaseView = AddView(root, stage::kEggView);
  // The phase and its arrival must refer to the same spot.
  phase->eggSpot = phase->arrival.eggSpot = root->AddChild("EggSpot", stage::kEggCenter);
  phase->egg = AddEggPlace(phase->eggSpot);
  // The fish serves as the foil too, so both fields point to one node.
  phase->eggFoil = phase->defaultFish = AddFish(phase->eggSpot);
  phase->defaultKnife = AddKnife(root);
  phase->cleaner = AddCleaner(root, phase->eggSpot);
  // The arrival takes the scales and the chocolate as separate parts, so both have to be built by
  // now.
  phase->arrival.eggParts = {phase->defaultFish, phase->egg.chocolateEggPlace};
}

}  // namespace

AssetRef<Template> DragonFoilTemplate() {
  return FoilVariant({"DragonFoilPhase", Build}, {"props/scales"});
}

}  // namespace eggshelf
