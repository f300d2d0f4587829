/*
 * Builds two props from coated models and prepares pieces of such props for physics. The kettle is
 * opened by hiding the cells that `CellsOnTop` picks, while `MakeLoose` stores a motion in bodies
 * that stay kinematic until a caller frees them.
 */
#include "content/props/crash_props.h"

#include "content/egg/coats.h"
#include "engine/core/random_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace eggshelf {

Node* AddKettle(Node* parent, const SetLook& set) {
  Node* kettle = AddCoatedModel(parent, "props/pumpkin#kettle", set);
  kettle->SetLocalEuler({-9, 0, 0});
  // Local positions decide which cells go, so the tilt set above has no effect on the choice.
  for (Node* cell : CellsOnTop(kettle, 0.4f, 0.5f)) cell->SetActive(false);
  return kettle;
}

Node* AddCake(Node* parent, const SetLook& set) {
  Node* cake = AddCoatedModel(parent, "props/dessert#cake", set);
  cake->SetLocalEuler(kCakeAngles);
  return cake;
}

std::vector<Ref<RigidBody>> MakeLoose(const std::vector<Node*>& pieces, float mass, float speed) {
  constexpr float kSpin = 4;
  RandomSource random;
  std::vector<Ref<RigidBody>> bodies;
  for (Node* piece : pieces) {
    RigidBody* body = bodies.emplace_back(piece->Add<RigidBody>());
    const Vec3 outward = Normalized(ProjectOnPlane(piece->localPosition(), kUp));
    body->isKinematic = true;
    body->mass = mass;
    // At speed 2 a piece gets between 1.4 and 2.6.
    body->velocity = outward * speed * random.Range(0.7f, 1.3f);
    // Up crossed with outward is the axis of rolling away from the middle; the random part makes
    // the pieces differ.
    body->angularVelocity = kSpin * (glm::cross(kUp, outward) + random.InsideUnitSphere());
  }
  return bodies;
}

std::vector<Node*> CellsOnTop(const Node* shell, float height, float radius) {
  std::vector<Node*> cells = shell->children();
  // This filters a copy of the child list, so the shell keeps its children. Cells exactly at
  // `height` or at `radius` are kept.
  std::erase_if(cells, [=](const Node* piece) {
    const Vec3 place = piece->localPosition();
    return !piece->name.starts_with("cell") || place.y < height ||
           std::hypot(place.x, place.z) > radius;
  });
  return cells;
}

}  // namespace eggshelf
