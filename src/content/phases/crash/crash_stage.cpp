#include "content/phases/crash/crash_stage.h"

#include "content/capsule/closed_capsule.h"
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "game/egg/egg_spot.h"
#include "game/egg/intersect_sphere.h"
#include "game/phases/crash/prop_crash_phase.h"
#include "game/phases/crash/tap_crash_phase.h"

namespace eggshelf {

CrashFinale AddFinale(EggSpot& eggSpot) {
  Node* stand = eggSpot.node();
  Node* capsule = stand->AddChild("Capsule");
  AddClosedCapsule(capsule, ChosenSetLook());
  return {.capsule = capsule,
          .completeFxes = {AddEffect(stand->parent(), effects::Reveal(), stand->localPosition())}};
}

IntersectSphere* AddFirstSideProbe(Node* root) {
  // Large and far off, so that it takes a flat slice of the front. What the slice leaves there is
  // out of reach after the turn, and must be few enough parts to fall with the last of the back.
  constexpr float kProbeRadius = 4;
  constexpr float kSliceDepth = 0.56f;  // From the egg's middle.
  auto* probe = root->AddChild("Probe", stage::kEggCenter + kBack * (kSliceDepth + kProbeRadius))
                    ->Add<IntersectSphere>();
  probe->radius = kProbeRadius;
  probe->layerMask = kEggPartMask;
  return probe;
}

void SetUpTapPhase(TapCrashPhase& phase, bool turns) {
  Node* root = phase.node();
  phase.phaseView = AddView(root, stage::kEggView);
  phase.eggSpot = AddEggSpot(root);
  phase.finale = AddFinale(*phase.eggSpot);
  phase.hitMask = kEggPartMask;
  phase.reload.hitReload = 0.22f;
  if (turns) phase.firstSide.intersectSphere = AddFirstSideProbe(root);
}

Node* SetUpPropPhase(PropCrashPhase& phase) {
  EggSpot* stand = AddEggSpot(phase.node());
  phase.phaseView = AddView(phase.node(), stage::kEggView);
  phase.finale = AddFinale(*stand);
  phase.hitMask = kEggPartMask;
  return stand->node();
}

Template ChocolateHit(Template flash) {
  const Template crumbs = effects::Crumbs(ChosenSetLook().chocolate);
  return flash ? effects::Together({crumbs, flash}) : crumbs;
}

AssetRef<Template> CrashVariant(Template variant, std::vector<std::string> needs) {
  needs.insert(needs.end(), {"props/eggs", "props/capsules", "effects/atlas"});
  return {std::move(variant), std::move(needs)};
}

}  // namespace eggshelf
