/*
 * Builds a foil phase in which a skull around the egg is washed with a hose and then opens in two.
 * The triangles of each washable part are sorted by vertex colour into sub-meshes, so that palette
 * materials can stand in for those colours. The parts then hang on two hinges at one point, which
 * the opening clip turns and moves apart. Build joins the skull to the egg spot, the tool rig and
 * the nozzle control, which comes last because it takes both the hose and the egg spot.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/phases/foil/foil_stage.h"
#include "content/stage/stage.h"
#include "content/tools/nozzle_templates.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "game/egg/color_object.h"
#include "game/egg/egg_spot.h"
#include "game/phases/foil/skull_foil_phase.h"
#include "game/phases/nozzle_control.h"
#include "game/tools/hose_cleaner.h"

namespace eggshelf {
namespace {

constexpr char kSkull[] = "props/skull";
constexpr float kHiddenEggScale = 0.7f;
constexpr float kBrushRadius = 0.35f;
constexpr Vec3 kJawHinge{0, -0.55f, 0.55f};
// As the recipe has them.
constexpr Color kSocket = Rgb(0x2c1a4a);
constexpr Color kDozing = Rgb(0x584090);

/// Gives the renderer a sub-mesh for each colour, made of the triangles that come nearest to it.
void SplitByColor(MeshRenderer& renderer, const std::vector<Color>& colors) {
  // The renderer's mesh is changed in place. It needs a colour for each vertex and whole triangles
  // in its index list, and there has to be at least one colour to choose from.
  Mesh& mesh = *renderer.mesh();
  std::vector<std::vector<uint32_t>> groups(colors.size());
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
    // The first corner decides for the whole triangle, even if the other two differ in colour. On
    // a tie the earlier colour in the list wins.
    const auto nearest = std::ranges::min_element(
        colors, {}, [&](Color color) { return glm::distance(color, Color(mesh.colors[*corner])); });
    std::copy_n(corner, 3, std::back_inserter(groups[nearest - colors.begin()]));
  }
  mesh.indices.clear();
  mesh.subMeshes.clear();
  // A colour that no triangle chose still gets an empty sub-mesh, so sub-mesh n always belongs to
  // colour n. Groups of 6, 0 and 9 indices give the ranges {0, 6}, {6, 0} and {6, 9}.
  for (const std::vector<uint32_t>& group : groups) {
    mesh.subMeshes.push_back({uint32_t(mesh.indices.size()), uint32_t(group.size())});
    mesh.indices.insert(mesh.indices.end(), group.begin(), group.end());
  }
  mesh.Changed();
}

/// The mask takes the place of the vertex colours, so each colour becomes a material.
ColorObject* MakeWashable(Node* part, const Palette& palette) {
  auto* renderer = part->Get<MeshRenderer>();
  MakeHittable(part);
  // These three are only keys to the model's vertex colours. Their order is that of the materials
  // below, so white turns to cream, red to the main colour and blue to the accent.
  SplitByColor(*renderer, {kWhite, Rgb(0xff0000), Rgb(0x0000ff)});
  renderer->sharedMaterials.clear();
  for (Color color : {Rgb(0xfffaf0), palette.main, palette.accent})
    renderer->sharedMaterials.push_back(Material::Create("Wash", color));
  auto* washable = part->Add<ColorObject>();
  washable->drawDistance = kBrushRadius;
  return washable;
}

Node* AddHinge(Node* skull, const std::string& name, std::initializer_list<const char*> parts) {
  // Both hinges stand at kJawHinge, so the halves swing about the joint of the jaw and not about
  // the skull's origin.
  Node* hinge = skull->AddChild(name, kJawHinge);
  for (const char* part : parts) skull->Find(part)->SetParent(hinge);
  return hinge;
}

/// It giggles, throws its head back, and both halves pop away from the egg.
Clip Opening(Node* head, Node* chin, Node* eggCarrier, Ref<ParticleSystem> pop) {
  // Shared by both halves so that they vanish together. They keep their full size until 0.72 of
  // the clip, about 0.94 seconds in.
  const Curve vanish{{0, 1}, {0.72f, 1}, {0.8f, 1.05f}, {1, 0}};
  const auto nod = [](float time, float degrees) { return Clip::Key{time, {degrees, 0, 0}}; };
  // Key times are shares of the 1.3 seconds. The two giggles fill the first 0.4, or 0.52 seconds,
  // and the halves begin to move apart only after that. Head and chin turn opposite ways, which
  // opens the mouth.
  return Clip(1.3f)
      .Turn(head, {nod(0, 0), nod(0.1f, 12), nod(0.2f, 0), nod(0.3f, 14), nod(0.4f, 0),
                   nod(0.62f, 48), nod(1, 80)})
      .Turn(chin, {nod(0, 0), nod(0.1f, -9), nod(0.2f, 0), nod(0.3f, -10), nod(0.4f, 0),
                   nod(0.62f, -24), nod(1, -50)})
      .Move(head, {{0.4f, kZero}, {0.6f, {0, 0.75f, 0.1f}}, {1, {0, 1.15f, 0.9f}}})
      .Move(chin, {{0.4f, kZero}, {0.62f, {0, -0.12f, 0}}, {1, {0, -0.6f, 0}}})
      .Scale(head, vanish)
      .Scale(chin, vanish)
      .Move(eggCarrier, {{0.55f, kZero}, {0.85f, 0.25f * kUp}, {1, 0.2f * kUp}})
      .Call(0.9f, pop, [pop] { pop->Play(); });
}

void AddSkull(SkullFoilPhase& phase, Node* holder, const SetLook& set) {
  Node* skull = phase.skull = AddCoatedModel(holder, kSkull, set);
  // A child of the skull itself and of neither hinge, so the turning halves do not carry it along;
  // the opening clip lifts it by keys of its own.
  phase.skullRoot = skull->AddChild("EggCarrier");
  for (const char* part : {"cranium", "jaw"})
    phase.colorObjects.push_back(MakeWashable(skull->Find(part), set.palette));

  auto* eyes = skull->Find("eyes")->Get<MeshRenderer>();
  SplitByColor(*eyes, {kSocket, kDozing, kWhite});
  // One slot for each of the three sub-meshes, although the material is the same.
  eyes->sharedMaterials.assign(3, SharedMaterial());
  phase.eyesSkinMR = eyes;
  // The factor that turns kDozing into the accent colour when multiplied with it. The division
  // relies on kDozing having no channel at zero.
  phase.eyesEndColor = set.palette.accent / kDozing;

  Node* head = AddHinge(skull, "Head", {"cranium", "palate", "eyes", "teeth", "flower"});
  Node* chin = AddHinge(skull, "Chin", {"jaw", "throat"});
  auto* pop =
      AddEffect(phase.node(), effects::StarBurst(set.palette.accent), stage::kEggCenter, 1.6f);
  skull->Add<Animator>()->states = {
      {.name = "shut"},
      {.name = "open", .clip = Opening(head, chin, phase.skullRoot, pop), .trigger = "open"}};
}

void Build(Node* root) {
  auto* phase = root->Add<SkullFoilPhase>();
  phase->phaseView = AddView(root, stage::kEggView);
  phase->completeSound = SoundNamed("skull_open");
  // A share of 1, not a number out of 100.
  phase->completePercent = 0.84f;
  phase->completeFxes = {AddEffect(root, effects::Sparkles(), stage::kEggCenter, 1.4f)};

  EggSpot* eggSpot = AddEggSpot(root);
  eggSpot->rotationStrength = 1.2f;
  Node* egg = eggSpot->node()->AddChild("Egg");
  AddSkull(*phase, egg, ChosenSetLook());
  phase->egg = AddEggPlace(egg);
  phase->egg.chocolateEggPlace->SetLocalScale(kHiddenEggScale);
  phase->arrival.eggSpot = eggSpot->node();
  // This node holds both the skull and the egg place, so one entry covers the two.
  phase->arrival.eggParts = {egg};

  const ToolRig rig(root);
  phase->rail = rig.rail;
  phase->hammer = AddGardenHose(rig);
  phase->control = AddNozzleControl(root, phase->hammer, eggSpot);
}

}  // namespace

AssetRef<Template> SkullFoilTemplate() {
  return FoilVariant({"SkullFoilPhase", Build}, {kSkull, kNozzles});
}

}  // namespace eggshelf
