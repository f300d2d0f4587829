#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/phases/link/part_tray.h"
#include "content/stage/stage.h"
#include "content/toy/toy_parts.h"
#include "content/toy/toy_stand.h"
#include "content/ui/hint_hand.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/link/link_phase.h"
#include "game/phases/link/model_parts_container.h"
#include "game/phases/link/part_linker.h"
#include "game/save/game_stash.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/screens/ui_screens.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

// The toy stands in the upper two thirds of the picture, over the tray.
constexpr View kLinkView{{0, 2.7f, -6.4f}, stage::kToySpot + Vec3(0, 0.56f, 0)};
/// What fits between the podium and the banner in that view.
constexpr float kFittingHeight = 2.25f;
constexpr Layer kTrayLayer = FreeLayer(4);
constexpr Layer kMoveLayer = FreeLayer(5);

/// Steps back from a tall toy, whose feet keep their place in the picture.
View ViewOfToy() {
  const LinkModel* toy = GameStash::Get().linkModel;
  const float scale = toy ? std::max(1.f, ToyBounds(*toy).max.y / kFittingHeight) : 1;
  const auto scaled = [scale](Vec3 point) {
    return stage::kToySpot + (point - stage::kToySpot) * scale;
  };
  return {scaled(kLinkView.position), scaled(kLinkView.target)};
}

/// An unseen wall across the view.
Node* AddSurface(Camera* view, std::string name, float depth, Layer layer) {
  Node* surface = view->node()->AddChild(std::move(name), kForward * depth);
  surface->layer = layer;
  BoxCollider* wall = surface->Add<BoxCollider>();
  wall->size = {30, 30, 0.1f};
  wall->center = kForward * wall->size.z / 2.f;
  wall->isTrigger = true;
  return surface;
}

/// It passes through the held part's ghost. Below that it steps towards the camera, so that the
/// part comes up in front of the tray, the podium and the toy instead of through them.
Node* AddMoveSurface(Camera* view) {
  constexpr float kStepDown = 0.62f;
  constexpr float kBeforeTray = 0.78f;
  const float toyDepth = view->node()->InverseTransformPoint(stage::kToySpot + kUp).z;
  const float stepOut = toyDepth - PartTray::kDepth + kBeforeTray;
  Node* surface = AddSurface(view, "MoveSurface", 0, kMoveLayer);
  BoxCollider* step = surface->Add<BoxCollider>();
  step->size = {30, 30, stepOut};
  step->center = {0, -kStepDown - step->size.y / 2, -stepOut / 2};
  step->isTrigger = true;
  return surface;
}

PartLinker* AddLinker(Node* root, Camera* view) {
  PartLinker* linker = root->Add<PartLinker>();
  // A touch anywhere on a dish takes its part.
  AddSurface(view, "TraySurface", PartTray::kDepth, kTrayLayer);
  linker->gripMask = MaskOf(Layer::Choose, kTrayLayer);
  linker->gripRadius = 0.42f;
  linker->moveSurface = AddMoveSurface(view);
  linker->rayMoveMask = MaskOf(kMoveLayer);
  linker->gripOffset = 0.15f * view->node()->up();
  return linker;
}

/// The podium and the ghost spring up while the parts fly to the tray.
void SpringUp(Node* node, float delay) {
  node->SetLocalScale(0.f);
  tween::Scale(node, 1.f, 0.5f).Delay(delay).Ease(Ease::OutBack);
}

/// Has the hint's hand carry the first loose part to its ghost; false when none is loose.
bool AimHint(const LinkPhase& phase) {
  const auto& pairs = phase.linkModel->CorrectPairs();
  const auto loose =
      std::ranges::find_if(pairs, [](const LinkPair& pair) { return !pair.linkPart->IsInAim(); });
  if (loose == pairs.end()) return false;
  const auto onScreen = [&](const Component* place) {
    return Vec2(phase.phaseView->WorldToScreenPoint(place->node()->position()));
  };
  const auto hints = UIScreens::Instance().GetElement<TutorialsScreen>();
  ui::AimDraggingHand(*hints->GetTutorialScreen<LinkTutorialScreen>(), onScreen(loose->linkPart),
                      onScreen(loose->correctProjection));
  return true;
}

void BuildLinkPhase(Node* root) {
  using namespace effects;
  const Palette& palette = ChosenSetLook().palette;
  // In good time for the last step.
  AssetLoadUtility::PreloadAssetAsync(DioramaTemplate(ChosenSetLook()));
  LinkPhase* phase = root->Add<LinkPhase>();
  phase->phaseView = AddView(root, ViewOfToy());
  phase->modelSpot = root->AddChild("ModelSpot", stage::kToySpot);
  phase->partLinker = AddLinker(root, phase->phaseView);
  phase->partsContainer = root->Add<ModelPartsContainer>();
  root->Add<PartTray>()->Build(phase->phaseView, *phase->partsContainer, palette);
  phase->completeFxes = {
      AddEffect(root, GoneWithin(Confetti(), 1.55f), stage::kToySpot + 1.3f * kUp),
      AddEffect(root, Sparkles(), stage::kToySpot + 1.2f * kUp, 1.3f),
  };
  phase->hint.aim = [phase] { return AimHint(*phase); };
  SpringUp(AddToyStand(root, palette), 0.15f);
  phase->OnToyPlaced.Subscribe(phase, [](LinkModel* toy) { SpringUp(toy->ScaleablePart(), 0.4f); });
}

}  // namespace

Template LinkPhaseTemplate() { return {"LinkPhase", BuildLinkPhase}; }

}  // namespace eggshelf
