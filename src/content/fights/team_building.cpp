/*
 * Builds the row of spots where the player puts a team together, and the fight stars on the
 * shelved toys. The stars do not draw themselves: each registers with a StarBatch on the root,
 * which merges the visible ones into one mesh per material every time draws are collected. The
 * spots come from a template that TeamContainer holds, along with the range to spread them over.
 */
#include <map>

#include "content/effects/effects.h"
#include "content/feedback/sound_library.h"
#include "content/fights/fights_scene.h"
#include "content/fights/ladder.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/quad.h"
#include "game/feedback/sound_data.h"
#include "game/fights/team_combiner.h"
#include "game/fights/team_container.h"
#include "game/fights/team_picker.h"
#include "game/fights/team_spot.h"
#include "game/shelves/shelf_item_star.h"

namespace eggshelf {
namespace {

/// On the rug, below the lowest shelves and between the arrows that page the walls.
constexpr Vec3 kRow{0, 0.05f, -7.3f};
constexpr float kRowLength = 4.9f;
constexpr float kStandScale = 0.6f;

constexpr float kStarSize = 0.66f;
constexpr Vec3 kStarFromFeet{0, 0.2f, -0.85f};

/// Left to `StarBatch` to draw.
class BatchedStar : public MeshRenderer {
 public:
  // Empty on purpose, or the star would be drawn twice. The node still carries the mesh, material
  // and active state that the batch reads.
  void CollectDraws(const Camera&, std::vector<Draw>&) override {}

 private:
  // By now it belongs to its toy, which may stand in either row of the shelf.
  void Started() override { node()->SetPosition(node()->parent()->position() + kStarFromFeet); }
};

/// Draws all stars of one colour at once: a full wall has no fifty draws to spare.
class StarBatch : public Renderer {
 public:
  std::vector<Ref<BatchedStar>> stars;

  void CollectDraws(const Camera&, std::vector<Draw>& draws) override {
    // The meshes are emptied but kept, so their memory serves again. A material whose stars are
    // all hidden now stays in the map with no indices and is passed over below.
    for (auto& [material, mesh] : meshes_) {
      mesh.positions.clear();
      mesh.normals.clear();
      mesh.uvs.clear();
      mesh.indices.clear();
    }
    for (const BatchedStar* star : stars) {
      // A star may be gone along with its toy, which leaves an empty reference in the list.
      if (!star || !star->IsActiveAndEnabled()) continue;
      // The star's matrix takes its corners into world space, so stars from different toys can
      // share one mesh.
      meshes_[star->sharedMaterial()].Append(*star->sharedMesh, star->node()->matrix());
    }
    for (auto& [material, mesh] : meshes_) {
      if (mesh.indices.empty()) continue;
      mesh.Changed();
      draws.push_back(MakeWorldDraw(mesh, *material));
    }
  }

 private:
  std::map<MaterialPtr, Mesh> meshes_;
};

// The materials are made here, once for the template, and not in the build function. The batch
// groups by material pointer, so materials of a star's own would cost one draw per star.
Template StarTemplate(Ref<StarBatch> batch) {
  std::vector<MaterialPtr> materials;
  for (const SpritePtr& sprite : FightStarSprites()) {
    const MaterialPtr material = materials.emplace_back(Material::Create("Unlit"));
    material->SetMainTexture(sprite->texture);
    material->SetBlend(Blend::Alpha);
  }
  return {"Star", [=](Node* root) {
            root->SetLocalScale(kStarSize);
            // Starts hidden, and the batch leaves it out until it is activated.
            root->SetActive(false);
            BatchedStar* quad = batch->stars.emplace_back(root->Add<BatchedStar>());
            quad->sharedMesh = UnitQuad();
            ShelfItemStar* star = root->Add<ShelfItemStar>();
            star->starMaterials = materials;
            star->meshRenderer = quad;
          }};
}

void BuildSpot(Node* root) {
  TeamSpot* spot = root->Add<TeamSpot>();
  Node* stand = root->AddChild("Stand");
  stand->SetLocalScale(kStandScale);
  AddBumperStand(stand, kOwnColor);
  stand->Add<BlobShadow>()->radii = Vec2(1.3f);
  // The toy's spot is beside the stand and not under it, so the toy is not shrunk too. The height
  // has to be scaled by hand instead: 0.6 * 0.37 = 0.222.
  spot->modelSpot = root->AddChild("Toy", kStandScale * kStandTop);
  spot->scaleUpMultip = 1;
  // This one is a child of the stand, so its offset shrinks with it: (0.37 + 0.1) * 0.6 = 0.282
  // above the spot.
  spot->standFx = AddEffect(stand, RipplesEffect(kWhite), kStandTop + 0.1f * kUp, 0.6f);
  spot->modelStandFx =
      AddEffect(root, effects::Together({effects::Puff(), effects::Sparkles()}), {0, 0.5f, -0.5f});
  root->Add<BoxCollider>([](BoxCollider& box) {
    box.center = {0, 0.75f, 0};
    box.size = {1.22f, 2.3f, 1.2f};
  });
  // A spot that now holds a toy pops; one that has just been emptied whooshes.
  spot->OnSpotStateChanged.Subscribe(
      spot, [spot] { SoundNamed(spot->shelfItem() ? "pop" : "whoosh")->Play(); });
}

}  // namespace

void BuildTeamBuilding(Node* root) {
  StarBatch* stars = root->Add<StarBatch>();
  stars->castShadows = false;
  root->Add<TeamCombiner>()->shelfStarTemplate = StarTemplate(stars);
  root->Add<TeamPicker>()->maxDistanceToPick = 1.1f;

  TeamContainer* container = root->AddChild("Spots", kRow)->Add<TeamContainer>();
  container->teamSpotTemplate = {"TeamSpot", BuildSpot};
  container->spawnRange = kRowLength;
  container->shakeItemCurve = {{0, 0.5f}, {0.15f, 1}, {0.4f, 0}, {0.65f, 0.8f}, {1, 0.5f}};
  container->shakeDirection = 0.2f * kRight;
  container->shakeDuration = 0.4f;
}

}  // namespace eggshelf
