/*
 * Draws one sheet of seven cells that show water, sauce and fluid as they look in motion. Each
 * cell has a builder that hangs props and stream components under the root it is given, and a Shot
 * whose seconds say how long they run before the picture. The builders only set things up: Pouring
 * moves the bottle and lays sauce frame by frame, and Shooting fires when it starts. The plain and
 * winding cells share a builder and differ in the vortex switch.
 */
#include "content/models/model_nodes.h"
#include "content/streams/water_jet.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/streams/sauce.h"
#include "game/streams/sauce_fluid.h"
#include "game/streams/water_controller.h"
#include "game/streams/water_flow.h"
#include "game/streams/water_render.h"
#include "game/streams/water_test.h"

namespace eggshelf {
namespace {

constexpr Color kStrawberry = Rgb(0xff4f7e);
constexpr Color kCustard = Rgb(0xffd44d);

Node* AddProp(Node* parent, const std::string& name) {
  return AddModel(parent, "props/sauce#" + name);
}

/// Swings a bottle in a spiral over a pancake, and lays its sauce where it lands.
class Pouring : public Component {
 public:
  // AddPouring sets this once the nozzle exists. LateUpdate uses it unchecked, so it must be set
  // before the first frame.
  Ref<SauceFlow> flow;

 private:
  void Update() override {
    seconds_ += Time::Delta();
    // The hand turns 6 radians a second while its circle widens. After the 2.1 s of the sauce
    // pictures it has made about two turns (12.6 radians) and stands 0.15 + 0.756 = 0.906 from the
    // middle, still over the pancake, whose collider reaches 1.5.
    const float turn = 6 * seconds_, radius = 0.15f + 0.36f * seconds_;
    node()->SetLocalPosition({radius * std::cos(turn), 1.3f, radius * std::sin(turn)});
  }

  void LateUpdate() override {
    constexpr float kSettleSeconds = 0.2f;
    SauceFlow::FlowRaycastHit hit;
    // The raycast stands first, so it runs in every frame, but hits from the first 0.2 s are
    // dropped.
    if (!flow->Raycast(hit, kRaycastLayers) || seconds_ < kSettleSeconds) return;
    hit.shapeData = shape_;
    // The first hit that counts falls through to create and begin the stroke; later hits extend
    // it. All of them carry the same shape object, so its cap curves need setting only once,
    // before Begin.
    if (stroke_) return stroke_->PopulateSauce(hit);
    shape_->beginCapCurve = shape_->endCapCurve = {{0, 0}, {0.2f, 0.8f}, {1, 1}};
    stroke_ = CreateNode("Stroke")->Add<Sauce>();
    stroke_->Begin(hit);
  }

  std::shared_ptr<SauceShapeData> shape_ = std::make_shared<SauceShapeData>();
  Ref<Sauce> stroke_;
  float seconds_ = 0;
};

SauceFlow* AddPouring(Node* root, Color color) {
  auto* pancake = AddProp(root, "pancake")->Add<BoxCollider>();
  pancake->size = {3, 0.56f, 3};
  auto* pouring = root->AddChild("Hand")->Add<Pouring>();
  AddProp(pouring->node(), "bottle");
  Node* nozzle = pouring->node()->AddChild("Nozzle");
  // A pitch of 90 degrees turns the nozzle's forward axis straight down, towards the pancake.
  nozzle->SetLocalEuler({90, 0, 0});
  return pouring->flow = nozzle->Add<SauceFlow>([color](SauceFlow& flow) {
    flow.maxParticles = 80;
    flow.valve = 1;
    flow.flowSize = 0.08f;
    flow.material = Material::Create("Toon", color);
  });
}

void Sprinkles(Node* root) {
  AddProp(root, "pancake");
  std::vector<Mat4> places;
  for (int i = 0; i < 70; ++i) {
    // Turning by the golden angle while the radius grows with the square root of i spreads the
    // sprinkles evenly, without visible rows. The first lies about 0.08 from the middle, the last
    // 0.115 * sqrt(69.5), about 0.96.
    const Vec3 at = Euler(0, i * 137.5f, 0) * Vec3(0.115f * std::sqrt(i + 0.5f), 0.3f, 0);
    places.push_back(Compose(at, Euler(0, i * 67.f, 0), kOne));
  }
  auto* detail = root->AddChild("Sprinkles")->Add<SauceDetail>();
  detail->Prepare(root, Asset<Model>("props/sauce#sprinkle")->pieces.at(0).mesh,
                  Material::Create("Toon", kStrawberry));
  detail->PopulateMesh(places);
}

void Flask(Node* root) {
  const MeshPtr shape = Asset<Model>("props/sauce#flask")->pieces.at(0).mesh;
  const MaterialPtr glass = Material::Create("Toon", WithAlpha(kWhite, 0.3f));
  glass->SetBlend(Blend::Alpha);
  // Glass and fluid share one mesh. The glass is 6 percent larger so that the two surfaces do not
  // coincide and flicker.
  AddMesh(root->AddChild("Glass"), shape, glass)->node()->SetLocalScale(1.06f);
  auto* fluid = AddMesh(root->AddChild("Fluid"), shape, Material::Create("Fluid", kStrawberry))
                    ->node()
                    ->Add<SauceFluid>();
  fluid->minFill = -0.7f;
  fluid->maxFill = 0.7f;
  fluid->SetFluidAmount(0.55f);
  fluid->SetFluidWobble({9, 0, 0}, true);
}

Node* AddSpout(Node* root, Vec3 position, float pitch) {
  Node* spout = root->AddChild("Spout", position);
  // The yaw of 90 turns forward to +x, across the picture, and the negated pitch raises it, so a
  // pitch of 45 aims up and to the right.
  spout->SetLocalEuler({-pitch, 90, 0});
  // The bottle pours along its own -y, as it does in AddPouring; this turn brings that onto the
  // spout's forward axis.
  AddProp(spout, "bottle")->SetLocalEuler({-90, 0, 0});
  return spout;
}

void Jet(Node* root) {
  AddWaterJet(AddSpout(root, {-1.3f, 0.9f, 0}, 45), {.speed = 7, .radius = 0.1f, .reach = 3.6f})
      ->DoValve(1, 0.1f);
}

/// Fires once, as soon as it is there.
class Shooting : public WaterTest {
  // Under the spout's parent, the shot no longer follows the spout but still belongs to the
  // subject's tree, and is destroyed with it.
  void Started() override { Fire()->SetParent(node()->parent()); }
};

void AddShot(Node* root, bool winds) {
  AddSpout(root, {-1.2f, 0.6f, 0}, 0)->Add<Shooting>()->waterPathTemplate = {
      "Shot", [winds](Node* shot) {
        shot->Add<WaterController>()->speed = 6;
        auto* path = shot->Add<WaterPath>();
        path->height = 4;
        path->density = 2.4f;
        path->count = 40;
        auto* render = shot->Add<WaterRender>();
        render->size = 0.11f;
        render->enableVortex = winds;
        render->vortexRadius = 0.14f;
        render->vortexSpeed = 70;
        LookLikeWater(*render);
      }};
}

}  // namespace

/// The three kinds of stream. Only the jet has a place in a level.
void DrawStreams(Gallery& gallery) {
  const Bounds table{{-1.3f, 0, -1.3f}, {1.3f, 2.4f, 1.3f}};
  // The jet and both shots share this frame, so their sizes can be compared between cells.
  const Bounds range{{-2.2f, 0, -0.5f}, {2, 2.6f, 0.5f}};
  ContactSheet sheet(4);
  sheet.Add("Jet", Jet, {.frame = range, .seconds = 1});
  sheet.Add("Shot", [](Node* root) { AddShot(root, false); }, {.frame = range, .seconds = 0.4f});
  sheet.Add("Winding shot", [](Node* root) { AddShot(root, true); },
            {.frame = range, .seconds = 0.4f});
  sheet.Add("Flask", Flask);
  const Shot pouring{.tilt = 28, .frame = table, .seconds = 2.1f};
  sheet.Add(
      "Sauce", [](Node* root) { AddPouring(root, kStrawberry); }, pouring);
  sheet.Add(
      "Winding sauce", [](Node* root) { AddPouring(root, kCustard)->enableVortex = true; },
      pouring);
  sheet.Add("Sprinkles", Sprinkles, {.tilt = 35});
  sheet.Save(gallery, "streams");
}

}  // namespace eggshelf
