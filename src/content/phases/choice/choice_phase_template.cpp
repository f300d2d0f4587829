/*
 * Builds the place where an egg is picked: a basket with a heap, a pedestal for the chosen egg, a
 * surface on which an egg is carried, and a bubble for a percentage. `BuildChoicePhase` puts them
 * below a root at `kChoiceOrigin` and hands them to the `ChoicePhase`. The order matters in two
 * places: the chooser is given the choice point, and the bubble takes its rotation from the view.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/models/model_nodes.h"
#include "content/stage/stage.h"
#include "content/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/phases/choice/choice_container.h"
#include "game/phases/choice/choice_phase.h"
#include "game/phases/choice/choice_point.h"
#include "game/phases/choice/egg_fence.h"
#include "game/phases/choice/epic_bubble.h"
#include "game/phases/choice/item_chooser.h"

namespace eggshelf {
namespace {

// The basket is at the origin and the pedestal in front of it, since punches go away from the
// camera.
constexpr View kChoiceView{{0, 14.2f, -14.2f}, {0, 0.6f, -1.85f}};
constexpr float kBasketRadius = 3;
constexpr float kBasketHeight = 1.7f;
constexpr float kStrawHeight = 0.2f;
constexpr int kWallCount = 16;
constexpr Vec3 kPedestal{0, 0, -5.6f};
constexpr Vec3 kChosenEgg = kPedestal + Vec3(0, 2.1f, 0.2f);
// Upright, and leaning back to show its front.
constexpr Vec3 kChosenAngles{-64, 0, 0};
constexpr float kCarryHeight = 3.3f;

// `top` is the middle of the upper face, so that surfaces can be given by their height. The table,
// 4 high with its top at 0, has its centre at y = -2. The box has a collider but nothing to draw.
Node* AddBox(Node* parent, std::string name, Vec3 top, Vec3 size) {
  Node* box = parent->AddChild(std::move(name), top + kDown * size.y / 2.f);
  box->Add<BoxCollider>()->size = size;
  return box;
}

void AddScenery(Node* parent, const std::string& key, Vec3 position) {
  Node* model = AddModel(parent, key);
  model->SetLocalPosition(position);
  for (MeshRenderer* renderer : model->GetAllInChildren<MeshRenderer>()) {
    // The ground takes shadows and casts none, "trim" does neither, and the other pieces only cast
    // them.
    const bool isGround = renderer->node()->name == "ground";
    renderer->receiveShadows = isGround;
    renderer->castShadows = !isGround && renderer->node()->name != "trim";
  }
}

void AddShade(Node* parent, Vec3 position, float radius) {
  // Raised a little, or the shadow would lie in the same plane as the surface and flicker.
  parent->AddChild("Shade", position + 0.05f * kUp)->Add<BlobShadow>()->radii = Vec2(radius);
}

void AddFurniture(Node* root) {
  AddScenery(root, "props/basket#cloth", kZero);
  AddScenery(root, "props/basket#basket", kZero);
  AddScenery(root, "props/basket#pedestal", kPedestal);
  AddShade(root, 0.2f * kBack, 5);
  AddShade(root, kPedestal, 2.1f);

  // Eggs rest on these plain boxes and not on the meshes of the models, so a change to the
  // basket's shape has to be repeated here.
  AddBox(root, "Table", kZero, {40, 4, 40});
  AddBox(root, "Straw", kUp * kStrawHeight, {5, 2, 5});
  constexpr float kThickness = 0.4f;
  for (int i = 0; i < kWallCount; ++i) {
    const Quat turn = Euler(0, 360.f * i / kWallCount, 0);
    // Half the thickness is added so that the inner faces stand at the basket's radius: the
    // centres are at 3.2 and the faces at 3. Walls 22.5 degrees apart need a width of about 1.19
    // there, so at 1.35 neighbours overlap and no egg slips between them.
    const Vec3 top = turn * Vec3(0, kBasketHeight, kBasketRadius + kThickness / 2);
    AddBox(root, "Wall", top, {1.35f, 3, kThickness})->SetLocalRotation(turn);
  }
  root->AddChild("Pedestal", kPedestal)->Add<SphereCollider>()->radius = 1.1f;
}

ChoiceContainer* AddContainer(Node* root) {
  ChoiceContainer* container = root->Add<ChoiceContainer>();
  container->heap = root->AddChild("Heap");
  container->eggSpawnPoint = root->AddChild("Spawn", {0, 2.8f, 0.2f});
  container->spawnRadius = 1.9f;
  container->eggSpawnPointNew = root->AddChild("DropZone", {0, 6.5f, -0.4f});
  container->spawnRadiusNewEggs = 1.8f;
  container->newEggsDropForce = 40;

  EggFence* fence = container->heap->Add<EggFence>();
  // Reaches far enough towards the camera to take in the pedestal at z = -5.6.
  fence->table = {{-2.9f, -1, -7}, {2.9f, 6, 2.6f}};
  // The same radius as the ring of walls, which must change with it.
  fence->nestRadius = kBasketRadius;
  fence->hopSpeed = 7.5f;
  return container;
}

ChoicePoint* AddChoicePoint(Node* root) {
  Node* node = root->AddChild("ChoicePoint", kChosenEgg);
  SphereCollider* trigger = node->Add<SphereCollider>();
  trigger->isTrigger = true;
  trigger->radius = 0.6f;

  ChoicePoint* point = node->Add<ChoicePoint>();
  point->chooseCenter = node->AddChild("ChooseCenter");
  point->chooseCenter->SetLocalEuler(kChosenAngles);
  // Where a carried egg is when it is seen over the pedestal.
  const Vec3 cushion = kPedestal + 1.5f * kUp;
  // An egg is carried higher than the cushion, so on the screen it covers the cushion when it is
  // on the line from the camera to it, not when it is straight above. From (0, 14.2, -14.2) to (0,
  // 1.5, -5.6) that line crosses height 3.3 at z = -6.82, about 1.2 nearer to the camera than the
  // pedestal.
  const Ray sight{kChoiceView.position, Normalized(cushion - kChoiceView.position)};
  // `value()` needs a hit, which there is as long as the camera is above the carry height and
  // looks down at the cushion.
  const Vec3 over = Plane{kUp, kUp * kCarryHeight}.Hit(sight).value();
  point->checkCenter = root->AddChild("CheckCenter", over);
  point->chooseRadius = 2;
  point->fx = AddRunningEffect(root, effects::Aura(), kPedestal + 0.8f * kUp, 1.3f);

  ParticleSystem* burst = AddEffect(node, effects::Sparkles(), kZero, 1.6f);
  point->OnSelectEgg.Subscribe(burst, [burst] { burst->Play(); });
  return point;
}

ItemChooser* AddChooser(Node* root, ChoicePoint* point) {
  // The finger's ray meets this first, so an egg is carried above the heap.
  Node* surface = AddBox(root, "CarrySurface", kUp * kCarryHeight, {60, 0.1f, 60});
  // A trigger does not stop bodies, so new eggs, which start from 6.5, fall through the surface at
  // 3.3 into the basket.
  surface->Get<Collider>()->isTrigger = true;
  ItemChooser* chooser = root->Add<ItemChooser>();
  chooser->choicePoint = point;
  return chooser;
}

EpicBubble* AddBubble(Node* root, const Camera& view) {
  constexpr float kUnitsPerPixel = 0.0052f;
  Node* node = root->AddChild("EpicBubble", kChosenEgg + Vec3(1.8f, 0.15f, -1.1f));
  // Turned like the camera, so the card is parallel to the picture and is not foreshortened.
  node->SetLocalRotation(view.node()->localRotation());
  EpicBubble* bubble = node->Add<EpicBubble>();
  bubble->scaleBody = node->AddChild("Body");

  Node* card = Canvas::AddToWorld(bubble->scaleBody, "Card", {300, 300})->node();
  // 300 pixels become 1.56 units. This scale is on the card and not on `scaleBody`, so the body
  // can be scaled from 0 to 1 without losing it.
  card->SetLocalScale(kUnitsPerPixel);
  ui::AddImage(card, "chance_bubble", ui::Square(300));
  ui::AddIcon(card, "crown", ui::Square(130, {14, 66}));
  bubble->percentText =
      ui::AddLabel(card, "", {anchor::kCenter, {14, -30}, {210, 110}}, 92, ui::kGold);
  return bubble;
}

void BuildChoicePhase(Node* root) {
  root->SetLocalPosition(stage::kChoiceOrigin);
  ChoicePhase* phase = root->Add<ChoicePhase>();
  phase->phaseView = AddView(root, kChoiceView);
  AddFurniture(root);
  phase->choiceContainer = AddContainer(root);
  phase->choicePoint = AddChoicePoint(root);
  phase->itemChooser = AddChooser(root, phase->choicePoint);
  phase->epicBubble = AddBubble(root, *phase->phaseView);
}

}  // namespace

Template ChoicePhaseTemplate() { return {"ChoicePhase", BuildChoicePhase}; }

}  // namespace eggshelf
