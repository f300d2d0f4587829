// The layers of an egg, and the hammer that breaks it.
#include "content/capsule/closed_capsule.h"
#include "content/catalogue/catalogue.h"
#include "content/egg/set_eggs.h"
#include "content/models/model_nodes.h"
#include "engine/scene/node.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"

namespace eggshelf {
namespace {

// Returns the node whose children are the cells, which AddCrackedEgg relies on.
Node* AddChocolate(Node* root) {
  return AddModel(root, kChocolateCells, {.material = ChocolateMaterial(kMilkChocolate)});
}

// Knocks a hole into the shell and lays some of what fell out on the ground.
void AddCrackedEgg(Node* root) {
  // Centre and radius of the hole. A cell at (0.25, 0.6, -0.1) is 0.45 away and falls out; one at
  // (0.25, -0.3, -0.55) is 0.9 away and stays.
  constexpr Vec3 kBlow{0.25f, 0.6f, -0.55f};
  constexpr float kReach = 0.72f;
  // Used up from the back: the first cell within reach lands on the right, the second on the left.
  std::vector<Vec3> restingPlaces = {{-0.62f, -0.88f, -0.3f}, {0.56f, -0.88f, -0.35f}};
  AddStandardCapsule(root, ChosenSetLook().palette)->SetLocalEuler({0, 0, -8});
  for (Node* cell : AddChocolate(root)->children()) {
    if (glm::distance(cell->localPosition(), kBlow) > kReach) continue;
    // Once both places are taken, further cells within reach are hidden instead of laid down.
    cell->SetActive(!restingPlaces.empty());
    if (restingPlaces.empty()) continue;
    // A cell's position also gives the direction in which it faces outwards. Turning that
    // direction nearly upright lays the piece with its outer side up. This must come before the
    // position is overwritten.
    cell->SetLocalRotation(FromToRotation(cell->localPosition(), {0, 1, 0.15f}));
    cell->SetLocalPosition(restingPlaces.back());
    restingPlaces.pop_back();
  }
}

void AddOpenCapsule(Node* root) {
  // The model has to keep a node named lid, since the lid alone is moved and tilted.
  Node* top = AddStandardCapsule(root, ChosenSetLook().palette)->Find("lid");
  top->SetLocalPosition({0.12f, 0.5f, 0.1f});
  top->SetLocalEuler({35, 0, -20});
}

void AddRaisedHammer(Node* root) { AddModel(root, "props/hammer")->SetLocalEuler({0, 0, 22}); }

}  // namespace

void DrawProps(Gallery& gallery) {
  // Shared by the whole and the cracked egg, so that both appear at the same scale.
  const Shot egg{.frame = Bounds::Around(kZero, {1.6f, 2, 1})};
  ContactSheet sheet(3, {520, 600});
  sheet.Add("Chocolate", AddChocolate, egg);
  sheet.Add("Cracked", AddCrackedEgg, egg);
  sheet.Add("Capsule", [](Node* root) { AddStandardCapsule(root, ChosenSetLook().palette); });
  sheet.Add("Open", AddOpenCapsule, {.tilt = 22});
  sheet.Add("Hammer", AddRaisedHammer, {.turn = -24});
  sheet.Save(gallery, "props");
}

}  // namespace eggshelf
