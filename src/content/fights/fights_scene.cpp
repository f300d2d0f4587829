/*
 * Sets up the two places of the fighting game under one parent: the room where a team is put
 * together, and the arena. The arena's FightCreator receives the fight data, the camera view, the
 * hit effect and the behaviour that handles dragging. That behaviour in turn holds the template of
 * the aim, a line with an arrow at its end.
 */
#include "content/fights/fights_scene.h"

#include "content/effects/effects.h"
#include "content/fights/ladder.h"
#include "content/models/model_nodes.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon_renderer.h"
#include "game/fights/dragable_fight_behaviour.h"
#include "game/fights/fight_creator.h"
#include "game/fights/fight_spot_aim.h"

namespace eggshelf {
namespace {

// A long lens, so that the toys at the back are nearly as large as those in front.
constexpr View kArenaView{{0, 19.55f, -29.4f}, {0, 1, 0.3f}, 26};
constexpr Color kAimColor = Rgb(0xffb400);

/// Drawn over the toys.
MaterialPtr OverlayMaterial(const char* shader) {
  // Both settings matter: with the depth test on, nearer toys would cut into the line, and in an
  // earlier queue they would be painted over it.
  const MaterialPtr material = Material::Create(shader);
  material->SetDepthTest(false);
  material->SetRenderQueue(render_queue::kOverlay);
  return material;
}

void BuildAim(Node* root) {
  FightSpotAim* aim = root->Add<FightSpotAim>();
  aim->smoothToTarget = 22;
  aim->stableColor = kAimColor;
  aim->attackColor = Rgb(0xff2f5e);
  aim->lineOffset = aim->arrowLineOffset = kZero;

  aim->line = root->AddChild("Line")->Add<LineRenderer>();
  aim->line->SetSharedMaterial(OverlayMaterial("Trail"));
  aim->line->width = 0.5f;
  aim->line->widthCurve = Curve::Linear(0.4f, 1);
  aim->line->colorGradient = {{{0, Rgb(0xffe45c)}, {1, kAimColor}}};

  Node* arrow = AddModel(root, "fights/props#arrow",
                         {.material = OverlayMaterial("Unlit"), .castsShadows = false});
  arrow->SetLocalScale(1.25f);
  aim->arrow = arrow->GetInChildren<MeshRenderer>();
  // Line and arrow share the overlay queue and ignore depth, so this order is what keeps the arrow
  // on top.
  aim->arrow->sortingOrder = 1;
}

FightBehaviour* AddBehaviour(Node* root) {
  auto* behaviour = root->Add<DragableFightBehaviour>();
  behaviour->delayBetweenTeams = 0.55f;
  behaviour->delayBetweenHits = 0.28f;
  // It reaches a boss's head, but not across the court.
  behaviour->distanceToGrabSpot = 2.5f;
  // Touch areas of the spots and the arena floors are on this layer. A collider left on another
  // one is not seen by the drag.
  behaviour->layerMask = MaskOf(kFightLayer);
  behaviour->pressIndicator = 0.15f;
  behaviour->fightSpotAimTemplate = {"Aim", BuildAim};
  return behaviour;
}

void BuildArena(Node* root) {
  FightCreator* creator = root->Add<FightCreator>();
  creator->fightData = BuildFightData();
  creator->teamSpots = {root->AddChild("Teams")};
  creator->view = AddView(root, kArenaView);
  creator->fightBehaviour = AddBehaviour(root);
  creator->hitFx = AddEffect(root, effects::StarBurst(), kZero, 1.5f);
  // Read once, while building, so the lighting must already have its normal shadow distance by
  // now.
  creator->standartShadowDistance = Lighting().shadowDistance;
  // The fighters have blob shadows; real ones would draw them all a second time.
  creator->fightingShadowDistance = 0;
}

}  // namespace

void AddFights(Node* parent) {
  BuildTeamBuilding(parent->AddChild("Team building", stage::kRoomOrigin));
  BuildArena(parent->AddChild("Arena", stage::kArenaOrigin));
}

}  // namespace eggshelf
