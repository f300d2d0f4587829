/*
 * Assembles the breakable eggs and the places that hold them. For a shell, the pieces of a model
 * become still physics bodies that know their neighbours, and one component on the shell reacts to
 * blows. Separate helpers add a crumbling egg, make a single piece hittable, and prepare a place
 * with a template for each set in the catalogue.
 */
#include "content/egg/breakable_egg.h"

#include "content/catalogue/catalogue.h"
#include "content/egg/set_eggs.h"
#include "content/stage/stage.h"
#include "engine/assets/assets.h"
#include "engine/core/random_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"

namespace eggshelf {
namespace {

/// Squashes the shell a little at each blow.
class Flinch : public Component {
  void Enabled() override {
    // The event belongs to the class and not to one egg, so a part killed anywhere squashes every
    // shell with this component enabled. Disabled has to unsubscribe for that reason.
    EggPart::OnKillPart.Subscribe(this, [this] {
      // A squash in progress is left to finish, so quick blows do not start from an already
      // distorted scale.
      if (!squash_.IsActive()) squash_ = tween::PunchScale(node(), {0.04f, -0.035f, 0.04f}, 0.18f);
    });
  }
  void Disabled() override { EggPart::OnKillPart.Unsubscribe(this); }

  Tween squash_;
};

EggPart* MakePart(Node* node, const MeshPtr& mesh, float mass) {
  node->layer = kEggPartLayer;
  // Its own triangles: a hull would stand proud of its neighbours and take their blows.
  node->Add<MeshCollider>()->mesh = mesh;
  auto* body = node->Add<RigidBody>();
  // Kinematic bodies ignore gravity and pushes, which holds the shell together while its parts are
  // in place.
  body->isKinematic = true;
  body->mass = mass;
  return node->Add<EggPart>();
}

}  // namespace

std::vector<Node*> AddShellParts(BreakableShell& shell, const std::string& modelKey,
                                 const ModelLook& look) {
  const auto model = Asset<Model>(modelKey);
  const std::vector<Node*> nodes = AddPieces(shell.node(), *model, look);
  // Every part gets the same push, so uneven masses are what makes them scatter.
  RandomSource random;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const ModelPiece& piece = model->pieces[i];
    // Pieces without neighbours are only shown: they get no collider, body or EggPart.
    if (!piece.neighbours.empty()) MakePart(nodes[i], piece.mesh, random.Range(0.7f, 1.3f));
  }
  // A second pass, because a link needs the EggPart of both ends to exist. A piece named as a
  // neighbour must therefore list neighbours itself.
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (int neighbour : model->pieces[i].neighbours)
      nodes[i]->Get<EggPart>()->connectedEggs.push_back(nodes[neighbour]->Get<EggPart>());
  }
  shell.node()->Add<Flinch>();
  return nodes;
}

ChocolateEgg* AddCrumblingEgg(Node* root, EggPartSound sound, int minimumCount) {
  auto* egg = root->Add<ChocolateEgg>();
  egg->hitSoundType = sound;
  egg->destroyableCount = 3;
  egg->checkForMinimum = true;
  egg->minimumCount = minimumCount;
  return egg;
}

// The piece must already have its renderer, as the collider shares that mesh.
MeshCollider* MakeHittable(Node* piece) {
  piece->layer = kEggPartLayer;
  auto* collider = piece->Add<MeshCollider>();
  collider->mesh = piece->Get<MeshRenderer>()->sharedMesh;
  return collider;
}

EggBySet AddEggPlace(Node* holder) {
  EggBySet egg;
  egg.chocolateEggPlace = holder->AddChild("EggPlace");
  // Only templates are stored, so no egg is built here.
  for (const CatalogueText::Set& set : Service<Catalogue>().sets())
    egg.chocolateEggSets.push_back({set.look.type, ChocolateEggTemplate(set.look)});
  return egg;
}

EggSpot* AddEggSpot(Node* parent) {
  auto* spot = parent->AddChild("EggSpot", stage::kEggCenter)->Add<EggSpot>();
  // The value is 70 in the middle and rises to 115 at either end.
  spot->rotationCurve = {{-1, 115}, {0, 70}, {1, 115}};
  return spot;
}

}  // namespace eggshelf
