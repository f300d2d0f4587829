/*
 * Builds an egg that can be chosen: one physics body that carries two looks of the set's wrapper,
 * the light one shown and the detailed one hidden at first. The title hangs under the detailed
 * look and is built from a template of its own. `EggTemplate` only pairs the build function with a
 * list of bundles; the nodes are made when the template is built.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/egg/wrapped_egg.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/tween/animator.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "game/phases/choice/egg.h"

namespace eggshelf {
namespace {

constexpr const char* kHullModel = "props/basket#egg_hull";
// A punch from the pedestal lands an egg of this mass in the basket.
constexpr float kMass = 10;
// Wrappers stand upright; the egg's long axis is its z.
constexpr Vec3 kLaidDown{90, 0, 0};

constexpr float kTitleRadius = 1.32f;
constexpr float kWidestTitle = 150;  // Degrees of the arch.
constexpr float kLargestLetter = 0.46f;
constexpr float kTracking = 0.07f;  // Ems.
constexpr float kLetterMass = 0.4f;

// The letter's node stays at the centre of the arch and only turns; the text sits one radius out
// along the node's up, so the turn carries it along the arch. Being kinematic, the body is not
// moved by gravity or hits.
void AddLetter(Node* title, char sign, float degrees, float size) {
  Node* letter = title->AddChild("Letter");
  letter->SetLocalEuler({0, 0, degrees});
  RigidBody* body = letter->Add<RigidBody>();
  body->isKinematic = true;
  body->mass = kLetterMass;
  Text* text = Text::AddToWorld(letter, {sign}, size, Vec2(2 * size));
  text->node()->SetLocalPosition(kUp * kTitleRadius);
}

/// The set's name, in an arch that springs up over the egg.
void BuildTitle(Node* title, const SetLook& set) {
  const auto width = [](char sign) { return Service<Font>().Advance(sign) + kTracking; };
  float ems = 0;
  for (char sign : set.name) ems += width(sign);
  // The arch is about 3.46 units long, so names up to some 7.5 ems keep the largest size and one
  // of 10 ems shrinks to about 0.35. For an empty name the quotient is infinite and the cap holds.
  const float size = std::min(kLargestLetter, kWidestTitle * kDegToRad * kTitleRadius / ems);
  const float degreesPerEm = size / kTitleRadius * kRadToDeg;

  title->SetLocalPosition(0.35f * kBack);
  // Starts half the width to one side, which centres the name. At full size an em spans about 20
  // degrees, so in a name 4 ems wide a first letter of 1 em has its middle at -1.5 and turns by 30
  // degrees.
  float pen = -ems / 2;
  for (char sign : set.name) {
    const float middle = pen + width(sign) / 2;
    if (sign != ' ') AddLetter(title, sign, -middle * degreesPerEm, size);
    pen += width(sign);
  }
  title->Add<Animator>()->states = {
      {.name = "appear",
       .clip = Clip(0.4f).Scale(title, Curve{{0, 0.3f}, {0.65f, 1.1f}, {1, 1}}),
       .fade = 0}};
}

/// Most eggs never reach the pedestal, so a title is made only when it is first seen.
class TitleMaker : public Component {
 public:
  Template title;

 private:
  void Created() override { Instantiate(title, node()); }
};

Node* AddLook(Node* body, const SetLook& set, WrapperDetail detail) {
  Node* look = body->AddChild("Look");
  look->SetLocalEuler(kLaidDown);
  AddWrappedEgg(look, set, detail);
  return look;
}

void BuildEgg(Node* root, const SetLook& set) {
  Egg* egg = root->Add<Egg>();
  egg->setType = set.type;
  egg->body = root->AddChild("Body");
  egg->originalModel = AddLook(egg->body, set, WrapperDetail::Detailed);
  // Must come before the title spot is added, so that `TitleMaker` sleeps until its template has
  // been set and the look is shown.
  egg->originalModel->SetActive(false);
  egg->optimizedModel = AddLook(egg->body, set, WrapperDetail::Light);
  egg->titleSpot = egg->originalModel->AddChild("TitleSpot");
  egg->titleSpot->Add<TitleMaker>()->title = {"Title",
                                              [set](Node* title) { BuildTitle(title, set); }};
  egg->uniqueTorque = true;

  root->layer = Layer::Choose;
  MeshCollider* collider = root->Add<MeshCollider>();
  // Every set collides with this one hull, whatever the shape of its wrapper.
  collider->mesh = Asset<Model>(kHullModel)->pieces.at(0).mesh;
  collider->convex = true;
  collider->friction = 0.35f;
  collider->bounciness = 0.15f;
  RigidBody* body = root->Add<RigidBody>();
  body->mass = kMass;
  body->linearDamping = 0.3f;
  body->angularDamping = 3;
}

}  // namespace

AssetRef<Template> EggTemplate(const SetLook& set) {
  std::vector<std::string> bundles = WrappedEggBundles(set);
  bundles.push_back(kHullModel);
  return {Template{"Egg" + ToString(set.type), [set](Node* root) { BuildEgg(root, set); }},
          bundles};
}

}  // namespace eggshelf
